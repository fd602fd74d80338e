#include "platform/Aussprache.h"

#include "platform/Tabellenzeilen.h"
#include "platform/Wortzerlegung.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QRegularExpression>

// The tables are compiled into this static library as a resource; a
// resource nobody names would be dropped by the linker.
static void tabelleEinbinden() { Q_INIT_RESOURCE(aussprache); }

namespace kh {
namespace {

// The rows of one of the tables.
std::vector<QStringList> zeilenVon(const QString& name)
{
    tabelleEinbinden();
    QFile f(QStringLiteral(":/aussprache/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return Tabellenzeilen(QString::fromUtf8(f.readAll()));
}

struct Tabelle {
    std::vector<Ausspracheregel> zeilen;
    QHash<QString, QString> nachWort;     // lower-case word -> phonemes
    QSet<QString> nomen;                  // lower-case nouns the dictionary lacks
    std::vector<Padlaut> padlaute;
    QHash<QString, QString> nachTaste;    // key name -> phonemes
};

Tabelle laden()
{
    Tabelle t;
    for (const QStringList& f : zeilenVon(QStringLiteral("Aussprache.csv"))) {
        Ausspracheregel r{f.value(0), f.value(1), f.value(2), f.value(3) == QLatin1String("Nomen")};
        t.nachWort.insert(r.wort.toLower(), r.phoneme);
        if (r.nomen)
            t.nomen.insert(r.wort.toLower());
        t.zeilen.push_back(std::move(r));
    }
    for (const QStringList& f : zeilenVon(QStringLiteral("Buchstabenlaute.csv"))) {
        Padlaut l{f.value(0), f.value(1)};
        t.nachTaste.insert(l.taste, l.phoneme);
        t.padlaute.push_back(std::move(l));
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

const std::vector<Padlaut>& Padlaute() { return tabelle().padlaute; }

bool Tabellennomen(const QString& wort) { return tabelle().nomen.contains(wort.toLower()); }

namespace {
bool istVokalbuchstabe(QChar c) { return QStringLiteral("aeiouyäöü").contains(c); }
} // namespace

std::optional<QString> Tastenlaut(const QString& buchstaben)
{
    const QString klein = buchstaben.toLower();
    // The short-vowel keys (ak, ek, ...) type their vowel; their names are
    // no text of their own ("ok" is a word).
    if (klein.size() == 2 && klein[1] == u'k' && istVokalbuchstabe(klein[0]))
        return std::nullopt;
    const auto it = tabelle().nachTaste.constFind(klein == u'q' ? QStringLiteral("qu") : klein);
    if (it == tabelle().nachTaste.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QString> Einzelbuchstabenlaut(QChar buchstabe) { return Tastenlaut(QString(buchstabe)); }

namespace {

QString inKlammern(const QString& phoneme) { return QStringLiteral("[[") + phoneme + QStringLiteral("]]"); }

// A word of the table, one of its forms or compounds as phonemes; a
// hyphenated word otherwise part by part ("Nashorn-Baby").
QString gesprochen(const QString& wort)
{
    if (const auto phoneme = Aussprache(wort))
        return inKlammern(*phoneme);
    if (const auto phoneme = Formlesung(wort))
        return inKlammern(*phoneme);
    if (wort.contains(u'-')) {
        QStringList teile = wort.split(u'-');
        for (QString& t : teile)
            t = gesprochen(t);
        return teile.join(u'-');
    }
    if (const auto phoneme = Zusammensetzungslesung(wort))
        return inKlammern(*phoneme);
    return wort;
}

// Letters from `anfang` to `ende` stand alone when no letter or digit is
// beside them, nor one joined to them by an apostrophe or a hyphen: not in
// "geht's", "1b", "1-b", but in "-b".
bool alleinstehend(const QString& text, qsizetype anfang, qsizetype ende)
{
    static const QString binder = QStringLiteral("'’‘´`-");
    const auto bindet = [&](qsizetype j, qsizetype schritt) {
        if (j < 0 || j >= text.size())
            return false;
        if (text[j].isLetterOrNumber())
            return true;
        const qsizetype k = j + schritt;
        return binder.contains(text[j]) && k >= 0 && k < text.size() && text[k].isLetterOrNumber();
    };
    return !bindet(anfang - 1, -1) && !bindet(ende, 1);
}

// The voice ignores phoneme input right after most marks ("(zebra",
// "»blume", "hotel/iglu" are silent there) and reads a , . : ; before it
// as a stress or length mark: a blank in between keeps the word whole. A
// , . : ; between two words is left as it is: there the voice reads the
// word right, and a blank would make the mark a pause.
void anhängen(QString& aus, const QString& wort)
{
    const qsizetype n = aus.size();
    const bool zwischenWörtern = n >= 2 && QStringLiteral(",.:;").contains(aus[n - 1])
                                 && (aus[n - 2].isLetterOrNumber() || aus[n - 2] == u']');
    if (wort.startsWith(QLatin1String("[[")) && n > 0 && !aus.back().isSpace() && !zwischenWörtern)
        aus += u' ';
    aus += wort;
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
        const QString wort = text.mid(i, ende - i);
        const auto laut = alleinstehend(text, i, ende) ? Tastenlaut(wort) : std::nullopt;
        anhängen(aus, laut ? inKlammern(*laut) : gesprochen(wort));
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
