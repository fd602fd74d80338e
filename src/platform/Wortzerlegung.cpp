#include "platform/Wortzerlegung.h"

#include "platform/Aussprache.h"
#include "platform/Sprachsynthese.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <hunspell/hunspell.hxx>
#include <memory>
#include <mutex>
#include <utility>

namespace kh {
namespace {

// Debian's German dictionary: its affix flags tell a noun's forms from a
// verb's and say which forms may begin or end a compound. Only the
// system's folder, which no login can write to.
const QString Systemordner = QStringLiteral("/usr/share/hunspell");

// Two made-up words join the dictionary, each with the flags of a word
// that can only begin a compound (Zeitungs-) or only end one (-fee): a
// part that makes a compound with one of them can stand in that place, as
// the dictionary's own compounding rules say.
constexpr const char* Anfangsprobe = "Qxq";
constexpr const char* Endprobe = "qxq";

std::mutex gSperre;
QString gOrdner;
bool gVersucht = false;
std::unique_ptr<Hunspell> gWörterbuch;

// Called with the lock held; nullptr without the dictionary's files.
Hunspell* wörterbuch()
{
    if (!gVersucht) {
        gVersucht = true;
        const QString basis = (gOrdner.isEmpty() ? Systemordner : gOrdner) + QStringLiteral("/de_DE");
        const QString aff = basis + QStringLiteral(".aff"), dic = basis + QStringLiteral(".dic");
        if (QFile::exists(aff) && QFile::exists(dic)) {
            gWörterbuch = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
            gWörterbuch->add_with_affix(Anfangsprobe, "Zeitungs");
            gWörterbuch->add_with_affix(Endprobe, "fee");
        }
    }
    return gWörterbuch.get();
}

// The dictionary's files were found.
bool wörterbuchDa()
{
    std::lock_guard sperre(gSperre);
    return wörterbuch() != nullptr;
}

// The dictionary knows the word as written; false without it.
bool buchstabiert(const QString& wort)
{
    std::lock_guard sperre(gSperre);
    Hunspell* h = wörterbuch();
    return h && h->spell(wort.toStdString());
}

// A noun as the dictionary writes it: capitals at the start and after a
// hyphen (U-Boot).
QString großgeschrieben(const QString& wort)
{
    QString w = wort.toLower();
    for (qsizetype i = 0; i < w.size(); ++i)
        if (i == 0 || w[i - 1] == u'-')
            w[i] = w[i].toUpper();
    return w;
}

// The nouns the dictionary derives the word from, written as a noun.
QStringList hauptwortstämme(const QString& wort)
{
    std::lock_guard sperre(gSperre);
    Hunspell* h = wörterbuch();
    QStringList stämme;
    if (h)
        for (const std::string& s : h->stem(großgeschrieben(wort).toStdString()))
            if (const QString stamm = QString::fromStdString(s); !stamm.isEmpty() && stamm.front().isUpper())
                stämme << stamm;
    return stämme;
}

// Known in small letters: a verb, adjective or other word, never a noun.
// A hyphen joins nouns (U-Boote): the dictionary would read its parts one
// by one and take the noun Boote for the verb.
bool bekannt(const QString& wort) { return !wort.contains(u'-') && buchstabiert(wort.toLower()); }
bool kannAnfangen(const QString& teil) { return buchstabiert(großgeschrieben(teil) + QLatin1String(Endprobe)); }
bool kannEnden(const QString& teil) { return buchstabiert(QLatin1String(Anfangsprobe) + teil.toLower()); }

// The dictionary has the word as an entry of its own, not as a compound.
bool istEintrag(const QString& wort) { return hauptwortstämme(wort).contains(großgeschrieben(wort)); }

// Endings that make a word of their own, never a part of a compound. Ei is
// a noun too: a part wherever the dictionary does not have the whole word
// as an entry (Ameisenei; not Försterei).
bool istAbleitung(const QString& teil, const QString& wort)
{
    static const QStringList ableitungen = {
        QStringLiteral("in"),   QStringLiteral("innen"), QStringLiteral("chen"), QStringLiteral("lein"),
        QStringLiteral("schaft"), QStringLiteral("ung"), QStringLiteral("heit"), QStringLiteral("keit"),
        QStringLiteral("ier")};
    return ableitungen.contains(teil) || (teil == QLatin1String("ei") && istEintrag(wort));
}

// The noun whose forms a noun takes: the noun itself, or for a compound the
// dictionary knows only as one (Flugzeug, Osterei, U-Boot) its last part.
std::optional<QString> kopf(const QString& wort)
{
    const QString w = wort.toLower().section(u'-', -1);
    if (!hauptwortstämme(w).isEmpty())
        return w;
    for (qsizetype n = w.size() - 2; n >= 2; --n)
        if (!hauptwortstämme(w.mid(n)).isEmpty() && kannAnfangen(w.left(n)))
            return w.mid(n);
    return std::nullopt;
}

// A noun as the dictionary says, or one the table marks where the
// dictionary lacks it; without the dictionary only its own.
bool istHauptwort(const QString& wort) { return kopf(wort).has_value() || (Tabellennomen(wort) && wörterbuchDa()); }

// Where `wort` is `hauptwort` with `endung` and the dictionary has it as
// one of that noun's forms (Monde, Hotels; not Hanse of Hans): the noun
// that takes the ending, `hauptwort`'s last part (kopf).
std::optional<QString> formkopf(const QString& wort, const QString& hauptwort, QLatin1String endung)
{
    if (bekannt(wort))
        return std::nullopt;
    const auto k = kopf(hauptwort);
    if (!k)
        return std::nullopt;
    const QStringList stämme = hauptwortstämme(*k + endung);
    for (const QString& s : hauptwortstämme(*k))
        if (stämme.contains(s))
            return k;
    return std::nullopt;
}

bool istFormVon(const QString& wort, const QString& hauptwort, QLatin1String endung)
{
    return formkopf(wort, hauptwort, endung).has_value();
}

// The endings of a noun's forms and the sounds they add; those a compound
// may have as its first part's link (Blumen-, Clowns-).
struct Endung {
    QLatin1String schrift;
    QLatin1String laut;
    bool fuge;
};
constexpr Endung Endungen[] = {
    {QLatin1String("ern"), QLatin1String("3n"), false}, {QLatin1String("en"), QLatin1String("@n"), true},
    {QLatin1String("er"), QLatin1String("3"), false},   {QLatin1String("es"), QLatin1String("@s"), true},
    {QLatin1String("e"), QLatin1String("@"), false},    {QLatin1String("n"), QLatin1String("n"), true},
    {QLatin1String("s"), QLatin1String("s"), true},
};

// The plural or genitive ending German gives a noun by its own last
// letters: -n after -e; -n (dative plural) and -s after -er and -el; none
// after an s sound; -s otherwise, after a full vowel and on loan words
// (Iglus, Caps).
bool regelendung(const QString& nomen, QLatin1String endung)
{
    const QString n = nomen.toLower();
    if (n.endsWith(u'e'))
        return endung == QLatin1String("n");
    if (n.endsWith(QLatin1String("er")) || n.endsWith(QLatin1String("el")))
        return endung == QLatin1String("n") || endung == QLatin1String("s");
    if (n.endsWith(u's') || n.endsWith(u'ß') || n.endsWith(u'x') || n.endsWith(u'z'))
        return false;
    return endung == QLatin1String("s");
}

// `wort` is the table noun `nomen` with `endung`: as the dictionary has
// that noun's forms, or, where it knows the word in no way at all (it
// lacks the noun or this form of it), with the noun's regular ending
// (Iglus, Salamis, Quietscheenten).
bool istForm(const QString& wort, const QString& nomen, QLatin1String endung)
{
    return istFormVon(wort, nomen, endung)
           || (regelendung(nomen, endung) && !buchstabiert(großgeschrieben(wort)) && istHauptwort(nomen));
}

// The dictionary lets the noun begin a compound, bare or with a link;
// false for a noun it lacks or has without such flags (Koala, Zebra).
// There, and where it cannot end one, a table noun stands in a compound
// with any noun the dictionary allows in the other place.
bool kannJeAnfangen(const QString& nomen)
{
    if (kannAnfangen(nomen))
        return true;
    for (const Endung& e : Endungen)
        if (e.fuge && kannAnfangen(nomen + e.schrift))
            return true;
    return false;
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

// A table noun with an ending, as its row says it.
QString mitEndung(const QString& stamm, const QString& phoneme, const Endung& e)
{
    return (e.schrift.front() == u'e' ? stimmhaft(stamm, phoneme) : phoneme) + e.laut;
}

// A form of a table noun: the noun, and the form's phonemes.
struct Form {
    QString nomen;
    QString phoneme;
};

std::optional<Form> form(const QString& wort)
{
    const QString w = wort.toLower();
    for (const Endung& e : Endungen) {
        if (!w.endsWith(e.schrift))
            continue;
        const QString stamm = w.chopped(e.schrift.size());
        if (const auto p = Aussprache(stamm); p && istForm(w, stamm, e.schrift))
            return Form{stamm, mitEndung(stamm, *p, e)};
    }
    return std::nullopt;
}

// A part of a compound that is a table noun: its phonemes, whether the
// dictionary's flags let it stand in its place, and the length of its
// link.
struct Teil {
    QString phoneme;
    bool passt;
    qsizetype fuge = 0;
};

// The first part: a table noun, bare or with its link (Blumen-, Clowns-).
std::optional<Teil> vorderteil(const QString& teil)
{
    if (const auto p = Aussprache(teil); p && istHauptwort(teil))
        return Teil{*p, kannAnfangen(teil) || !kannJeAnfangen(teil)};
    for (const Endung& e : Endungen) {
        if (!e.fuge || !teil.endsWith(e.schrift))
            continue;
        const QString stamm = teil.chopped(e.schrift.size());
        if (const auto p = Aussprache(stamm); p && istHauptwort(stamm)) {
            const bool passt = kannAnfangen(teil) || istFormVon(teil, stamm, e.schrift)
                               || (!kannJeAnfangen(stamm) && istForm(teil, stamm, e.schrift));
            return Teil{mitEndung(stamm, *p, e), passt, e.schrift.size()};
        }
    }
    return std::nullopt;
}

// The last part: a table noun or its form.
std::optional<Teil> hinterteil(const QString& teil)
{
    std::optional<Form> f;
    if (const auto p = Aussprache(teil); p && istHauptwort(teil))
        f = Form{teil, *p};
    else
        f = form(teil);
    if (!f)
        return std::nullopt;
    return Teil{f->phoneme, kannEnden(teil) || !kannEnden(f->nomen)};
}

// Where the dictionary reads the word only as a compound and has it as a
// form of a noun too, the cut must not fall inside the noun that takes
// the ending: Gewissenszweifel-s is no compound with Fels. A string the
// dictionary merely accepts without the ending (Hubschrauberbei,
// Ananasse) is no such noun: the word is no form of it.
bool basisPasst(const QString& wort, qsizetype n)
{
    bool basis = false;
    for (const Endung& e : Endungen) {
        if (!wort.endsWith(e.schrift))
            continue;
        const QString b = wort.chopped(e.schrift.size());
        if (!buchstabiert(großgeschrieben(b)) || bekannt(b))
            continue;
        const auto k = formkopf(wort, b, e.schrift);
        if (!k)
            continue;
        if (n <= b.size() - k->size())
            return true;
        basis = true;
    }
    return !basis;
}

// The cut after `n` letters as the dictionary has it. Where it knows the
// whole word as a form of an entry of its own, that entry must be the
// first part and the rest or a noun the rest is a form of (Kanufahrers of
// Kanufahrer; not Zweifels of Zweifel); elsewhere the parts' flags decide
// and the cut must split the noun the word may be a form of.
bool schnittPasst(const QString& wort, qsizetype n, bool teilePassen)
{
    const QStringList stämme = hauptwortstämme(wort);
    if (stämme.isEmpty())
        return teilePassen && basisPasst(wort, n);
    const QStringList hinten = hauptwortstämme(wort.mid(n));
    for (const QString& s : stämme)
        if (s.size() > n && s.left(n).toLower() == wort.left(n)
            && (s.mid(n).toLower() == wort.mid(n) || hinten.contains(großgeschrieben(s.mid(n)))))
            return true;
    return false;
}

// The part of a compound that is not a table word: as the table says, or
// as the voice reads it on its own; nullopt where the voice would make more
// than one word of it or switch language.
std::optional<QString> restlesung(const QString& rest)
{
    if (const auto p = Aussprache(rest))
        return p;
    if (const auto p = Formlesung(rest))
        return p;
    // A noun with its capital: the voice reads a few nouns by it (Weg).
    const QString p = Eigenlesung(istHauptwort(rest) ? großgeschrieben(rest) : rest);
    if (p.isEmpty() || p.contains(u' ') || p.contains(u'('))
        return std::nullopt;
    return p;
}

QString nebenbetont(QString phoneme) { return phoneme.replace(u'\'', u','); }

// A first part carries the compound's main stress, also where the voice
// gives it only a secondary one on its own (Photo: f,o:to:).
QString hauptbetont(QString phoneme)
{
    if (!phoneme.contains(u'\''))
        if (const qsizetype i = phoneme.indexOf(u','); i >= 0)
            phoneme[i] = u'\'';
    return phoneme;
}

} // namespace

std::optional<QString> Formlesung(const QString& wort)
{
    if (const auto f = form(wort))
        return f->phoneme;
    return std::nullopt;
}

std::optional<QString> Zusammensetzungslesung(const QString& wort)
{
    const QString w = wort.toLower();
    // A word the dictionary knows in small letters is no compound of nouns
    // (überfallen, unsereiner).
    const auto zerlegbar = [&](const QString& rest) { return rest.size() >= 2 && !istAbleitung(rest, w) && !bekannt(w); };
    // The table noun first; the rest must be a noun (Adlern-asen is not,
    // Adler-nasen is).
    // The reading and the first part's link length.
    const auto vorneLesung = [&](qsizetype n) -> std::optional<std::pair<QString, qsizetype>> {
        const QString rest = w.mid(n);
        const auto vorn = vorderteil(w.left(n));
        if (!vorn || !zerlegbar(rest) || !istHauptwort(rest) || !schnittPasst(w, n, vorn->passt && kannEnden(rest)))
            return std::nullopt;
        if (const auto hinten = restlesung(rest))
            return std::pair{vorn->phoneme + nebenbetont(*hinten), vorn->fuge};
        return std::nullopt;
    };
    // Its longest form first, but where the bare noun makes a compound
    // with the rest too, that cut wins (Kuchen-stücke, not Kuchens-tücke).
    for (qsizetype n = w.size() - 2; n >= 2; --n) {
        if (const auto lesung = vorneLesung(n)) {
            if (const auto bar = lesung->second ? vorneLesung(n - lesung->second) : std::nullopt)
                return bar->first;
            return lesung->first;
        }
    }
    // The table noun last: the other part begins compounds or is a noun
    // the dictionary has not joined to it (Wiesen-).
    for (qsizetype n = 2; n <= w.size() - 2; ++n) {
        const QString rest = w.left(n);
        const auto hinten = hinterteil(w.mid(n));
        if (!hinten || !zerlegbar(rest) || !(kannAnfangen(rest) || istHauptwort(rest)) || !schnittPasst(w, n, hinten->passt))
            continue;
        if (const auto vorn = restlesung(rest))
            return hauptbetont(*vorn) + nebenbetont(hinten->phoneme);
    }
    return std::nullopt;
}

void WörterbuchordnerSetzen(const QString& ordner)
{
    std::lock_guard sperre(gSperre);
    gOrdner = ordner;
    gVersucht = false;
    gWörterbuch.reset();
}

} // namespace kh
