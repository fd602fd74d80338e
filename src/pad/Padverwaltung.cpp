#include "pad/Padverwaltung.h"

#include "frame/Globals.h"
#include "frame/mdlDir.h"
#include "pad/Anlauttastatur.h"
#include "platform/Dateirechte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <unistd.h>

namespace kh {

bool NeuerPadnameZulässig(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && PadnameZulässig(name + QStringLiteral(".pad"));
}

bool istVordefiniert(const QString& dateiname) { return dateiname.startsWith(QLatin1Char('\'')); }

bool AnlauttastaturVorhanden(const QString& dateiname)
{
    return PadnameZulässig(dateiname) && DateiVorhanden(Anlauttastaturdatei(dateiname));
}

Anlage AnlauttastaturErzeugen(const QString& name)
{
    if (!NeuerPadnameZulässig(name))
        return Anlage::Unzulässig;
    const QString dateiname = name + QStringLiteral(".pad");
    if (AnlauttastaturVorhanden(dateiname))
        return Anlage::Vorhanden;
    const auto ordner = Datei(QStringLiteral("Lesefibel"));
    if (!ordner || !QFileInfo(*ordner).isDir())
        return Anlage::Fehler;

    QByteArray inhalt;
    for (int n = 1; n <= AnlauttastaturSätze; ++n)
        inhalt += Satzdatei::zahlSatz(Satzzahl::integer(1));
    // Written whole into a temporary file, then linked under its name: the
    // link fails when the name exists, so no layout is ever replaced and no
    // half-written one appears.
    QTemporaryFile temp(*ordner + QStringLiteral("/.neu-XXXXXX"));
    if (!temp.open() || temp.write(inhalt) != inhalt.size() || !temp.flush())
        return Anlage::Fehler;
    // A temporary file is private to its owner; the layout is shared by
    // every user of the data folder.
    Dateirechte::freigeben(temp);
    const QString ziel = *ordner + QLatin1Char('/') + dateiname;
    if (::link(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(ziel).constData()) == 0)
        return Anlage::Angelegt;
    if (errno == EEXIST)
        return Anlage::Vorhanden;
    // A file system without hard links: create exclusively and fill.
    QFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return datei.exists() ? Anlage::Vorhanden : Anlage::Fehler;
    Dateirechte::freigeben(datei);
    if (datei.write(inhalt) != inhalt.size() || !datei.flush()) {
        datei.remove();
        return Anlage::Fehler;
    }
    return Anlage::Angelegt;
}

Schreibergebnis AnlauttastaturSatzSchreiben(const QString& dateiname, int satz, const Satzzahl& wert)
{
    // Never bring back a layout that another machine deleted.
    if (!AnlauttastaturVorhanden(dateiname))
        return Schreibergebnis::Verschwunden;
    Satzdatei d;
    if (!d.ÖffnenDaten(Anlauttastaturdatei(dateiname), Satzdatei::Anlegen::Nein))
        return AnlauttastaturVorhanden(dateiname) ? Schreibergebnis::Fehler : Schreibergebnis::Verschwunden;
    if (!d.ZahlSchreiben(satz, wert))
        return Schreibergebnis::Fehler;
    return Schreibergebnis::Geschrieben;
}

Satzzahl AnlauttastaturSatzLesen(const QString& dateiname, int satz)
{
    if (!AnlauttastaturVorhanden(dateiname))
        return {};
    Satzdatei d;
    if (!d.ÖffnenDaten(Anlauttastaturdatei(dateiname), Satzdatei::Anlegen::Nein))
        return {};
    return d.ZahlLesen(satz);
}

bool AnlauttastaturLöschen(const QString& dateiname)
{
    if (!AnlauttastaturVorhanden(dateiname))
        return false;
    const auto pfad = Datei(Anlauttastaturdatei(dateiname));
    return pfad && QFile::remove(*pfad);
}

} // namespace kh
