#include "platform/Wortzerlegung.h"

#include "platform/Aussprache.h"
#include "platform/Sprachsynthese.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <hunspell/hunspell.hxx>
#include <memory>
#include <mutex>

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

// Endings that make a word of their own, never a part of a compound.
bool istAbleitung(const QString& teil)
{
    static const QStringList ableitungen = {
        QStringLiteral("in"),  QStringLiteral("innen"), QStringLiteral("ei"),   QStringLiteral("chen"),
        QStringLiteral("lein"), QStringLiteral("schaft"), QStringLiteral("ung"), QStringLiteral("heit"),
        QStringLiteral("keit"), QStringLiteral("ier")};
    return ableitungen.contains(teil);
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

bool istHauptwort(const QString& wort) { return kopf(wort).has_value(); }

// `wort` is `hauptwort` with `endung` and the dictionary has it as one of
// that noun's forms (Monde, Hotels; not Hanse of Hans).
bool istFormVon(const QString& wort, const QString& hauptwort, QLatin1String endung)
{
    if (bekannt(wort))
        return false;
    const auto k = kopf(hauptwort);
    if (!k)
        return false;
    const QStringList stämme = hauptwortstämme(*k + endung);
    for (const QString& s : hauptwortstämme(*k))
        if (stämme.contains(s))
            return true;
    return false;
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

// A part of a compound that is a table noun: its phonemes, and whether
// the dictionary's flags let it stand in its place.
struct Teil {
    QString phoneme;
    bool passt;
};

// The first part: a table noun, bare or with its link (Blumen-, Clowns-).
std::optional<Teil> vorderteil(const QString& teil)
{
    if (const auto p = Aussprache(teil); p && istHauptwort(teil))
        return Teil{*p, kannAnfangen(teil)};
    for (const Endung& e : Endungen) {
        if (!e.fuge || !teil.endsWith(e.schrift))
            continue;
        const QString stamm = teil.chopped(e.schrift.size());
        if (const auto p = Aussprache(stamm); p && istHauptwort(stamm))
            return Teil{mitEndung(stamm, *p, e), kannAnfangen(teil) || istFormVon(teil, stamm, e.schrift)};
    }
    return std::nullopt;
}

// The last part: a table noun or its form.
std::optional<Teil> hinterteil(const QString& teil)
{
    auto p = Aussprache(teil);
    if (p && !istHauptwort(teil))
        p.reset();
    if (!p)
        p = Formlesung(teil);
    if (!p)
        return std::nullopt;
    return Teil{*p, kannEnden(teil)};
}

// The cut after `n` letters as the dictionary has it. Where it knows the
// whole word as a form of an entry of its own, that entry must be the
// first part and the rest or a noun the rest is a form of (Kanufahrers of
// Kanufahrer; not Zweifels of Zweifel); elsewhere the parts' flags decide.
bool schnittPasst(const QString& wort, qsizetype n, bool teilePassen)
{
    const QStringList stämme = hauptwortstämme(wort);
    if (stämme.isEmpty())
        return teilePassen;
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
    const QString p = Eigenlesung(rest);
    if (p.isEmpty() || p.contains(u' ') || p.contains(u'('))
        return std::nullopt;
    return p;
}

QString nebenbetont(QString phoneme) { return phoneme.replace(u'\'', u','); }

} // namespace

std::optional<QString> Formlesung(const QString& wort)
{
    const QString w = wort.toLower();
    for (const Endung& e : Endungen) {
        if (!w.endsWith(e.schrift))
            continue;
        const QString stamm = w.chopped(e.schrift.size());
        if (const auto p = Aussprache(stamm); p && istFormVon(w, stamm, e.schrift))
            return mitEndung(stamm, *p, e);
    }
    return std::nullopt;
}

std::optional<QString> Zusammensetzungslesung(const QString& wort)
{
    const QString w = wort.toLower();
    // A word the dictionary knows in small letters is no compound of nouns
    // (überfallen, unsereiner).
    const auto zerlegbar = [&](const QString& rest) { return rest.size() >= 2 && !istAbleitung(rest) && !bekannt(w); };
    // The table noun first, its longest form first; the rest must be a
    // noun (Adlern-asen is not, Adler-nasen is).
    for (qsizetype n = w.size() - 2; n >= 2; --n) {
        const QString rest = w.mid(n);
        const auto vorn = vorderteil(w.left(n));
        if (!vorn || !zerlegbar(rest) || !istHauptwort(rest) || !schnittPasst(w, n, vorn->passt && kannEnden(rest)))
            continue;
        if (const auto hinten = restlesung(rest))
            return vorn->phoneme + nebenbetont(*hinten);
    }
    // The table noun last: the other part begins compounds or is a noun
    // the dictionary has not joined to it (Wiesen-).
    for (qsizetype n = 2; n <= w.size() - 2; ++n) {
        const QString rest = w.left(n);
        const auto hinten = hinterteil(w.mid(n));
        if (!hinten || !zerlegbar(rest) || !(kannAnfangen(rest) || istHauptwort(rest)) || !schnittPasst(w, n, hinten->passt))
            continue;
        if (const auto vorn = restlesung(rest))
            return *vorn + nebenbetont(hinten->phoneme);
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
