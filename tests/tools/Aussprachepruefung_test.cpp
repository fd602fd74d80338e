#include "frame/Wortlisten.h"
#include "platform/Aussprache.h"
#include "support/Stimme.h"
#include "words/Aufgabentabelle.h"
#include "words/Wortkettentabelle.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>

// The voice's reading of every word the program speaks on its own (word
// list, word machine, pad, word chain), checked against what German
// spelling says about it. Catches a wrong reading without restating the
// pronunciation table: a word the voice gets wrong fails until the table
// has a row for it.

using namespace kh;

namespace {

QStringList allesGesprocheneWörter()
{
    QStringList wörter = Wortschatz(false);
    const Aufgabentabelle aufgaben(1);
    for (int n = 1; n <= Aufgabentabelle::Zeilenzahl; ++n)
        for (int i = 0; i < 5; ++i)
            wörter << QString(aufgaben.Zeile(n).Wortmuster).replace(u'&', aufgaben.Zeile(n).Buchstabensatz[i]);
    QFile pad(QStringLiteral(KH_FIXTURES "/../../tools/daten/inhalt/pad-anlautwoerter.csv"));
    EXPECT_TRUE(pad.open(QIODevice::ReadOnly));
    for (const QString& z : QString::fromUtf8(pad.readAll()).split(u'\n'))
        if (!z.startsWith(u'#') && z.count(u';') >= 3)
            wörter << z.section(u';', 2, 2).trimmed();
    for (const Wortkettenroh& w : Wortkettentabelle)
        wörter << QString::fromUtf8(w.wort).remove(u'*');
    for (const char* w : Wortkettenstartwörter)
        wörter << QString::fromUtf8(w).remove(u'*');
    QStringList einmal;
    QSet<QString> gesehen;
    for (const QString& w : wörter)
        if (!gesehen.contains(w.toLower())) {
            gesehen << w.toLower();
            einmal << w;
        }
    return einmal;
}

struct Gelesen {
    QString wort, phoneme;
};

// Every word with the voice's reading, read once for the whole file.
const std::vector<Gelesen>& gelesen()
{
    static const std::vector<Gelesen> liste = [] {
        const QStringList wörter = allesGesprocheneWörter();
        const QStringList phoneme = Stimmlesung(wörter);
        std::vector<Gelesen> l;
        EXPECT_EQ(phoneme.size(), wörter.size());
        for (qsizetype i = 0; i < std::min(wörter.size(), phoneme.size()); ++i)
            l.push_back({wörter[i], phoneme[i]});
        return l;
    }();
    return liste;
}

bool istVokalbuchstabe(QChar c) { return QStringLiteral("aeiouäöüy").contains(c); }

// A written vowel: where it stands and, for two letters, which pair.
struct Kern {
    qsizetype anfang, ende;
};

// The written syllable nuclei: single vowel letters, or the pairs German
// writes for one sound (ie, ei, ai, au, eu, äu, aa, ee, oo).
std::vector<Kern> schriftkerne(const QString& w)
{
    static const QStringList paare = {"ie", "ei", "ai", "au", "eu", "äu", "aa", "ee", "oo", "ey", "ay"};
    std::vector<Kern> kerne;
    for (qsizetype i = 0; i < w.size(); ++i) {
        if (!istVokalbuchstabe(w[i]) || (w[i] == u'u' && i > 0 && w[i - 1] == u'q'))
            continue;
        const qsizetype länge = paare.contains(w.mid(i, 2)) ? 2 : 1;
        kerne.push_back({i, i + länge});
        i += länge - 1;
    }
    return kerne;
}

// What the spelling says of the length of the vowel at `k`: true long,
// false short, nullopt where it does not decide.
std::optional<bool> schriftlänge(const QString& w, const Kern& k)
{
    const QString kern = w.mid(k.anfang, k.ende - k.anfang);
    if (kern == u"ie" || (kern.size() == 2 && kern[0] == kern[1]))
        return true;
    if (kern.size() == 2)
        return std::nullopt; // a diphthong
    qsizetype j = k.ende;
    while (j < w.size() && !istVokalbuchstabe(w[j]) && w[j].isLetter())
        ++j;
    const QString folge = w.mid(k.ende, j - k.ende);
    const bool vokalDanach = j < w.size() && istVokalbuchstabe(w[j]);
    if (folge.startsWith(u'h') || folge.startsWith(u'ß'))
        return true;
    if (folge.startsWith(QLatin1String("ch")) || folge.startsWith(QLatin1String("sch")) || folge.startsWith(u'q'))
        return std::nullopt; // Buch, Bach; Dusche, Tasche
    if (folge.size() >= 2 && (folge[0] == folge[1] || folge.startsWith(QLatin1String("ck")) || folge.startsWith(QLatin1String("tz"))))
        return false;
    // gh, ph, th, rh: one sound; x: two.
    static const QRegularExpression einLaut(QStringLiteral("^(.|[gptr]h)$"));
    const bool einKonsonant = einLaut.match(folge).hasMatch() && folge != u"x";
    // A stop or f before l or r begins the next syllable (Ze-bra, I-glu).
    static const QRegularExpression silbenanfang(QStringLiteral("^[bdgkptf][lr]$"));
    if (folge.isEmpty())
        return true; // open syllable at the word's end or before another vowel
    if (vokalDanach && (einKonsonant || silbenanfang.match(folge).hasMatch()))
        return true;
    if (!vokalDanach && einKonsonant)
        return std::nullopt; // Tal, Bus
    return false;
}

// The stressed vowel of a reading and the number of vowels before it.
struct Betont {
    qsizetype davor;
    QString vokal;
};
std::optional<Betont> betont(const QString& phoneme)
{
    const qsizetype marke = phoneme.indexOf(u'\'');
    if (marke < 0)
        return std::nullopt;
    const QStringList danach = Vokallaute(phoneme.mid(marke));
    if (danach.isEmpty())
        return std::nullopt;
    return Betont{Vokallaute(phoneme.left(marke)).size(), danach[0]};
}

// Words whose stressed vowel's length the spelling rules above get wrong.
const QHash<QString, const char*> Längenausnahmen = {
    {"wüste", "long ü before st"},
    {"küste", "long ü before st"},
    {"mond", "long o before nd"},
    {"obst", "long o before bst"},
    {"herd", "long e before rd"},
    {"pferd", "long e before rd"},
    {"erdbeere", "Erd- as in Erde"},
    {"adler", "long a before dl"},
    {"ölfass", "compound of Öl"},
    {"öllampe", "compound of Öl"},
    {"ölkanne", "compound of Öl"},
    {"nashorn", "compound of Nase"},
    {"bart", "long a before rt"},
    {"zart", "long a before rt"},
    {"harz", "long a before rz"},
    {"lars", "long a before rs, as in Bart"},
    {"malt", "long a of malen"},
    {"keks", "long e before ks"},
    {"osterei", "long o before st, as in Ostern"},
    {"flugzeug", "compound of Flug"},
    {"hubschrauber", "compound of Hub"},
    {"sparschwein", "compound of Spar"},
    {"nilpferd", "compound of Nil"},
    {"ananas", "short a in an open syllable, loan word"},
    {"mama", "short a in a nursery word"},
    {"papa", "short a in a nursery word"},
    {"kamera", "short a, from Latin"},
};

// The stressed vowel is long or short as the spelling says, where it says:
// doubled consonant, ck, tz, two or more consonants in one syllable make it
// short; h after it, ie, a doubled vowel, an open syllable make it long.
TEST(Aussprachepruefung, BetonterVokalHatDieLängeDerSchreibung)
{
    ASSERT_GT(gelesen().size(), size_t(500));
    int geprüft = 0;
    for (const auto& [wort, phoneme] : gelesen()) {
        const QString w = wort.toLower();
        const auto b = betont(phoneme);
        const std::vector<Kern> kerne = schriftkerne(w);
        // Where the voice hears more or fewer vowels than are written, the
        // stressed one cannot be placed.
        if (!b || qsizetype(kerne.size()) != Vokallaute(phoneme).size() || Längenausnahmen.contains(w))
            continue;
        const auto soll = schriftlänge(w, kerne[size_t(b->davor)]);
        const bool doppellaut = b->vokal.size() == 2 && b->vokal[1] != u':';
        if (!soll || doppellaut || b->vokal == u"@" || b->vokal == u"3")
            continue;
        ++geprüft;
        EXPECT_EQ(b->vokal.endsWith(u':'), *soll)
            << wort.toStdString() << " [" << phoneme.toStdString() << "]: the spelling says a "
            << (*soll ? "long" : "short") << " stressed vowel";
    }
    EXPECT_GT(geprüft, 300);
}

// The spelling's rules on the cases that fooled the voice.
TEST(Aussprachepruefung, SchreibungEntscheidetDieLänge)
{
    const struct {
        const char* wort;
        int kern;
        std::optional<bool> lang;
    } fälle[] = {
        {"blume", 0, true},   {"zebra", 0, true},   {"iglu", 0, true},     {"kabel", 0, true},
        {"hamster", 0, false}, {"gans", 0, false},  {"bürste", 0, false},  {"kapuze", 1, true},
        {"wasser", 0, false}, {"jacke", 0, false},  {"katze", 0, false},   {"kuh", 0, true},
        {"biene", 0, true},   {"boot", 0, true},    {"tal", 0, std::nullopt}, {"buch", 0, std::nullopt},
        {"joghurt", 0, true}, {"hexe", 0, false},   {"baum", 0, std::nullopt}, {"klo", 0, true},
    };
    for (const auto& f : fälle) {
        const QString w = QString::fromUtf8(f.wort);
        EXPECT_EQ(schriftlänge(w, schriftkerne(w)[size_t(f.kern)]), f.lang) << f.wort;
    }
}

// chs is said ks, and a g or h that starts a syllable between two vowels is
// spoken, not dropped (an h before an unstressed e only marks length).
TEST(Aussprachepruefung, KonsonantenWerdenGesprochen)
{
    static const QRegularExpression zeichen(QStringLiteral("\\([a-z]+\\)|[_!|',%=:]"));
    // Pinguin: after ng, a g before u and a vowel is spoken too.
    static const QRegularExpression gZwischenVokalen(QStringLiteral("[aeiouäöü]g[aeiouäöü]|ngu[aeiouäöü]"));
    static const QRegularExpression hZwischenVokalen(QStringLiteral("[aeiouäöü]h[aiouäöü]"));
    for (const auto& [wort, phoneme] : gelesen()) {
        const QString w = wort.toLower();
        const QString laute = QString(phoneme).remove(zeichen);
        if (w.contains(QLatin1String("chs"))) {
            EXPECT_TRUE(laute.contains(QLatin1String("ks"))) << wort.toStdString() << " [" << phoneme.toStdString() << "]";
        }
        EXPECT_GE(laute.count(u'g'), w.count(gZwischenVokalen)) << wort.toStdString() << " [" << phoneme.toStdString() << "]";
        EXPECT_GE(laute.count(u'h'), w.count(hZwischenVokalen)) << wort.toStdString() << " [" << phoneme.toStdString() << "]";
    }
}

} // namespace
