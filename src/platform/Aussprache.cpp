#include "platform/Aussprache.h"

#include "platform/Sprachsynthese.h"
#include "platform/Tabellenzeilen.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

// The tables are compiled into this static library as a resource; a
// resource nobody names would be dropped by the linker.
static void tabelleEinbinden() { Q_INIT_RESOURCE(aussprache); }

namespace kh {
namespace {

// Inflected forms and compounds are built only from nouns (rows written
// with a capital) of four letters or more: shorter rows begin too many
// other words (Cap: Cape, Cappuccino), and the forms of verbs and small
// words are other words (malt: Malte; vor: vorn, vorbei).
constexpr qsizetype KürzestesHauptwort = 4;
// The rest of a compound, read by the voice, has a vowel and three letters
// or more in front of the table word (Rotfuchs, Seeadler), four or more
// behind it: shorter tails are suffixes (Kabeljau, Kameraden, Hotelier).
constexpr qsizetype KürzesterRestVorn = 3;
constexpr qsizetype KürzesterRestHinten = 4;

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
    QHash<QString, QString> hauptwörter;  // the same for the nouns that have forms
    std::vector<Padlaut> padlaute;
    QHash<QString, QString> nachTaste;    // key name -> phonemes
};

Tabelle laden()
{
    Tabelle t;
    for (const QStringList& f : zeilenVon(QStringLiteral("Aussprache.csv"))) {
        Ausspracheregel r{f.value(0), f.value(1), f.value(2)};
        t.nachWort.insert(r.wort.toLower(), r.phoneme);
        if (r.wort.size() >= KürzestesHauptwort && r.wort[0].isUpper())
            t.hauptwörter.insert(r.wort.toLower(), r.phoneme);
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

// The endings of a noun's forms and the sounds they add.
struct Endung {
    QLatin1String schrift;
    QLatin1String laut;
};
constexpr Endung Endungen[] = {
    {QLatin1String("ern"), QLatin1String("3n")}, {QLatin1String("en"), QLatin1String("@n")},
    {QLatin1String("er"), QLatin1String("3")},    {QLatin1String("es"), QLatin1String("@s")},
    {QLatin1String("e"), QLatin1String("@")},     {QLatin1String("n"), QLatin1String("n")},
    {QLatin1String("s"), QLatin1String("s")},
};

// German spelling: -n only after -e, -el, -er (Blumen, Kabeln, Adlern);
// -e and -es only after a consonant (Monde, Fuchses); nothing but -n and
// -s after -e. As the link of a compound only -(e)n-, and -s- after -ung.
bool endungPasst(const QString& stamm, QLatin1String endung, bool fuge)
{
    const bool aufE = stamm.endsWith(u'e');
    if (fuge && endung != QLatin1String("n") && endung != QLatin1String("en")
        && !(endung == QLatin1String("s") && stamm.endsWith(QLatin1String("ung"))))
        return false;
    if (endung == QLatin1String("n"))
        return aufE || stamm.endsWith(QLatin1String("el")) || stamm.endsWith(QLatin1String("er"));
    if (endung == QLatin1String("e") || endung == QLatin1String("es"))
        return !istVokalbuchstabe(stamm.back());
    return endung == QLatin1String("s") || !aufE;
}

// Final devoicing undone before an ending that begins with a vowel: Mond
// m'o:nt, Monde m'o:nd@. An s is voiced only after a vowel or l, m, n, r
// (Halse, but Fuchses: chs stays ks).
QString stimmhaft(const QString& stamm, QString phoneme)
{
    static const QHash<QChar, std::pair<QChar, QChar>> paare = {
        {u'b', {u'p', u'b'}}, {u'd', {u't', u'd'}}, {u'g', {u'k', u'g'}}, {u's', {u's', u'z'}}};
    const auto it = paare.constFind(stamm.back());
    if (it == paare.constEnd() || !phoneme.endsWith(it->first))
        return phoneme;
    if (it->second == u'z' && (phoneme.size() < 2 || !QStringLiteral("aAeEiIoOuUyYW@3:lmnrR").contains(phoneme[phoneme.size() - 2])))
        return phoneme;
    phoneme.back() = it->second;
    return phoneme;
}

// A noun of the table, or one of its forms (Blumen, Monde, Hotels); with
// `fuge`, the first part of a compound with its link (Blumen-, Zeitungs-).
std::optional<QString> hauptwortform(const QString& wort, bool fuge = false)
{
    const QString w = wort.toLower();
    const QHash<QString, QString>& hauptwörter = tabelle().hauptwörter;
    if (const auto it = hauptwörter.constFind(w); it != hauptwörter.constEnd())
        return *it;
    for (const Endung& e : Endungen) {
        if (!w.endsWith(e.schrift))
            continue;
        const QString stamm = w.chopped(e.schrift.size());
        const auto it = hauptwörter.constFind(stamm);
        if (it == hauptwörter.constEnd() || !endungPasst(stamm, e.schrift, fuge))
            continue;
        return (e.schrift.front() == u'e' ? stimmhaft(stamm, *it) : *it) + e.laut;
    }
    return std::nullopt;
}

bool restTaugt(const QString& rest, qsizetype kürzester)
{
    return rest.size() >= kürzester && std::any_of(rest.begin(), rest.end(), istVokalbuchstabe);
}

// The part of a compound that is not a table word: as the table says, or
// as the voice reads it on its own; nullopt where the voice would make more
// than one word of it or switch language.
std::optional<QString> restlesung(const QString& rest)
{
    if (const auto p = Aussprache(rest))
        return p;
    if (const auto p = hauptwortform(rest))
        return p;
    const QString p = Eigenlesung(rest);
    if (p.isEmpty() || p.contains(u' ') || p.contains(u'('))
        return std::nullopt;
    return p;
}

QString nebenbetont(QString phoneme) { return phoneme.replace(u'\'', u','); }

// A compound with a table noun as its first or last part: the table's row,
// the rest as the voice reads it, the main stress on the first part and
// the other part's stress made secondary (Hotelzimmer, Wiesenblumen).
std::optional<QString> zusammengesetzt(const QString& wort)
{
    const QString w = wort.toLower();
    for (qsizetype n = w.size() - KürzesterRestHinten; n >= KürzestesHauptwort; --n) {
        const QString rest = w.mid(n);
        const auto vorn = restTaugt(rest, KürzesterRestHinten) ? hauptwortform(w.left(n), true) : std::nullopt;
        if (!vorn)
            continue;
        if (const auto hinten = restlesung(rest))
            return *vorn + nebenbetont(*hinten);
    }
    for (qsizetype n = KürzesterRestVorn; n <= w.size() - KürzestesHauptwort; ++n) {
        const QString rest = w.left(n);
        const auto hinten = restTaugt(rest, KürzesterRestVorn) ? hauptwortform(w.mid(n)) : std::nullopt;
        if (!hinten)
            continue;
        if (const auto vorn = restlesung(rest))
            return *vorn + nebenbetont(*hinten);
    }
    return std::nullopt;
}

QString inKlammern(const QString& phoneme) { return QStringLiteral("[[") + phoneme + QStringLiteral("]]"); }

// A word of the table, one of its forms or compounds as phonemes; a
// hyphenated word otherwise part by part ("Nashorn-Baby").
QString gesprochen(const QString& wort)
{
    if (const auto phoneme = Aussprache(wort))
        return inKlammern(*phoneme);
    if (const auto phoneme = hauptwortform(wort))
        return inKlammern(*phoneme);
    if (wort.contains(u'-')) {
        QStringList teile = wort.split(u'-');
        for (QString& t : teile)
            t = gesprochen(t);
        return teile.join(u'-');
    }
    if (const auto phoneme = zusammengesetzt(wort))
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
