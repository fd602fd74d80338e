/*
 * Lists the word pictures found in the data folder and forms the relative names of their files and
 * recordings.
 */
#include "texts/Wortbilder.h"

#include "frame/Globals.h"

#include <QDir>

namespace kh {

QString WortAusBilddatei(const QString& dateiname)
{
    // Cuts 3 characters in front and 4 behind: "dg_haus.gif" has 11, so mid(3, 4) leaves "haus".
    QString wort = dateiname.mid(3, dateiname.size() - 7);
    for (QChar& c : wort)
        if ((c >= u'a' && c <= u'z') || c == u'ä' || c == u'ö' || c == u'ü')
            c = c.toUpper();
    return wort;
}

std::vector<Wortbild> Wortbilder()
{
    std::vector<Wortbild> liste;
    const auto ordner = Datei(QStringLiteral("bilder"));
    if (!ordner)
        return liste;
    const QStringList namen = QDir(*ordner).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : namen) {
        if (name.size() <= 7 || !name.startsWith(QStringLiteral("dg_"), Qt::CaseInsensitive)
            || !name.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive) || name.contains(u'\\'))
            continue;
        liste.push_back({WortAusBilddatei(name), name});
    }
    return liste;
}

QString WortbildDatei(const Wortbild& b)
{
    return QStringLiteral("bilder\\") + b.datei;
}

QString Wortaufnahme(const QString& wort)
{
    // The ending is passed as %2 because "%10.wav" would be read as place marker 10. HAUS gives
    // wav3\HAUS\dg_HAUS0.wav.
    return QStringLiteral("wav3\\%1\\dg_%1%2").arg(wort, QStringLiteral("0.wav"));
}

} // namespace kh
