#include "platform/Aussprache.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

// The table is compiled into this static library as a resource; a resource
// nobody names would be dropped by the linker.
static void tabelleEinbinden() { Q_INIT_RESOURCE(aussprache); }

namespace kh {
namespace {

struct Tabelle {
    std::vector<Ausspracheregel> zeilen;
    QHash<QString, QString> nachWort; // lower-case word -> phonemes
};

Tabelle laden()
{
    tabelleEinbinden();
    Tabelle t;
    QFile f(QStringLiteral(":/aussprache/Aussprache.csv"));
    if (!f.open(QIODevice::ReadOnly))
        return t;
    for (const QString& zeile : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (zeile.trimmed().isEmpty() || zeile.startsWith(u'#'))
            continue;
        const QStringList felder = zeile.split(u';');
        Ausspracheregel r{felder.value(0).trimmed(), felder.value(1).trimmed(), felder.value(2).trimmed()};
        t.nachWort.insert(r.wort.toLower(), r.phoneme);
        t.zeilen.push_back(std::move(r));
    }
    return t;
}

const Tabelle& tabelle()
{
    static const Tabelle t = laden();
    return t;
}

} // namespace

const std::vector<Ausspracheregel>& Aussprachetabelle() { return tabelle().zeilen; }

std::optional<QString> Aussprache(const QString& wort)
{
    const auto it = tabelle().nachWort.constFind(wort.toLower());
    if (it == tabelle().nachWort.constEnd())
        return std::nullopt;
    return *it;
}

namespace {
// A word of the table as phonemes; a hyphenated word not in the table part
// by part ("Nashorn-Baby").
QString gesprochen(const QString& wort)
{
    if (const auto phoneme = Aussprache(wort))
        return QStringLiteral("[[") + *phoneme + QStringLiteral("]]");
    if (!wort.contains(u'-'))
        return wort;
    QStringList teile = wort.split(u'-');
    for (QString& t : teile)
        t = gesprochen(t);
    return teile.join(u'-');
}
} // namespace

QString Sprechtext(const QString& text)
{
    QString aus;
    aus.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (!text[i].isLetter()) {
            const QChar c = text[i++];
            aus += c == u'[' ? QChar(u'(') : c == u']' ? QChar(u')') : c;
            continue;
        }
        // Letters, and hyphens between letters ("U-Boot").
        qsizetype ende = i;
        while (ende < text.size()
               && (text[ende].isLetter()
                   || (text[ende] == u'-' && ende + 1 < text.size() && text[ende + 1].isLetter())))
            ++ende;
        aus += gesprochen(text.mid(i, ende - i));
        i = ende;
    }
    return aus;
}

QStringList Vokallaute(const QString& phoneme)
{
    // A language switch such as "(en)" names no sound.
    static const QRegularExpression sprachwechsel(QStringLiteral("\\([a-z]+\\)"));
    static const QString vokale = QStringLiteral("aAeEiIoOuUyYW@3");
    const QString p = QString(phoneme).remove(sprachwechsel);
    QStringList laute;
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (!vokale.contains(p[i]))
            continue;
        const QString zwei = p.mid(i, 2);
        const bool doppellaut = zwei == QLatin1String("aI") || zwei == QLatin1String("aU") || zwei == QLatin1String("OY");
        const bool lang = zwei.size() == 2 && zwei[1] == u':';
        laute << (doppellaut || lang ? zwei : QString(p[i]));
        i += doppellaut || lang;
    }
    return laute;
}

} // namespace kh
