/*
 * Checks three layers that build on each other: which class and child names are accepted, how
 * folders and marker files under Klassen turn into lists, and how a child's record files count
 * results. The file-based tests set up a TestDatenordner first, and the functions called
 * afterwards find their data there without being handed a path. Tests that write results create
 * the child's folder beforehand, because an account without a folder stays closed. Stored numbers
 * are checked for type as well as value, since Satzzahl compares by value alone.
 */
#include "frame/Kinderdateien.h"
#include "frame/Kontonamen.h"
#include "support/Testumgebung.h"

#include <QDir>
#include <QFile>
#include <cmath>

using namespace kh;

TEST(Kontonamen, RegelnFürKlassenUndKinder)
{
    // The rows fix which error wins when two could apply. U+0085 has to report Steuerzeichen,
    // while Ω, which the one-byte character set lacks, reports NichtDarstellbar. Dots and blanks
    // are refused at either end, but a name that is nothing but "." or ".." gets Punktname instead
    // of Rand. Reserved words match in either case and as whole names, so "con" fails and "Conrad"
    // passes.
    const struct {
        QString name;
        Namensfehler fehler;
    } fälle[] = {
        {QStringLiteral("3a"), Namensfehler::Keiner},
        {QStringLiteral("Anna-Lena_2"), Namensfehler::Keiner},
        {QStringLiteral("Jörg Müller"), Namensfehler::Keiner},
        {QString(), Namensfehler::Leer},
        {QStringLiteral("a/b"), Namensfehler::Zeichen},
        {QStringLiteral("a\\b"), Namensfehler::Zeichen},
        {QStringLiteral("a:b"), Namensfehler::Zeichen},
        {QStringLiteral("."), Namensfehler::Punktname},
        {QStringLiteral(".."), Namensfehler::Punktname},
        {QStringLiteral(" 3a"), Namensfehler::Rand},
        {QStringLiteral("3a "), Namensfehler::Rand},
        {QStringLiteral(".3a"), Namensfehler::Rand},
        {QStringLiteral("3a."), Namensfehler::Rand},
        {QStringLiteral("a\tb"), Namensfehler::Steuerzeichen},
        {QStringLiteral("a\nb"), Namensfehler::Steuerzeichen},
        {QString::fromUtf8("a\u0085b"), Namensfehler::Steuerzeichen},
        {QString::fromUtf8("Ωmega"), Namensfehler::NichtDarstellbar},
        {QString::fromUtf8("Zoë"), Namensfehler::Keiner},
        {QStringLiteral("con"), Namensfehler::Reserviert},
        {QStringLiteral("LPT1"), Namensfehler::Reserviert},
        {QStringLiteral("Conrad"), Namensfehler::Keiner},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(Namensprüfung(f.name), f.fehler) << f.name.toStdString();
}

TEST(Kontonamen, KindUndKlasseZusammenPassenInDieAbsenderzeile)
{
    const QString klasse = QStringLiteral("Klasse-12345");
    // The class takes 12 characters, so the child's name gets the remainder of the shared limit
    // and the pair lands exactly on it. One more x must tip the check over to ZuLang.
    const QString passt(MaxNamenZusammen - klasse.size(), QLatin1Char('x'));
    EXPECT_EQ(Kindnamensprüfung(klasse, passt), Namensfehler::Keiner);
    EXPECT_EQ(Kindnamensprüfung(klasse, passt + QLatin1Char('x')), Namensfehler::ZuLang);

    // At the limit the sender line fills one text record exactly.
    const auto satz = Satzdatei::textSatz(Absendertext(passt, klasse));
    ASSERT_TRUE(satz.has_value());
    // Both names are plain ASCII, so the character count equals the byte count. MaxNamenZusammen
    // must therefore stay at MaxTextBytes minus the fixed wording of Absendertext; longer wording
    // without a smaller limit would let names through that textSatz refuses.
    EXPECT_EQ(Absendertext(passt, klasse).size(), Satzdatei::MaxTextBytes);
    EXPECT_FALSE(Satzdatei::textSatz(Absendertext(passt + QLatin1Char('x'), klasse)).has_value());
}

TEST(Kontonamen, DasNamensfeldLässtNurDieListeDurch)
{
    // Characters outside the list are dropped without a substitute, and the rest closes up:
    // "a/b\c:d" becomes "abcd". The field is stricter than Namensprüfung, which accepts "Zoë"
    // while typing it here leaves "Zo".
    const struct {
        QString getippt;
        QString ergebnis;
    } fälle[] = {
        {QStringLiteral("Anna-Lena_2"), QStringLiteral("Anna-Lena_2")},
        {QStringLiteral("Anna.Lena"), QStringLiteral("AnnaLena")},
        {QString::fromUtf8("Zoë"), QStringLiteral("Zo")},
        {QString::fromUtf8("Ärger Öl Übel ß"), QString::fromUtf8("Ärger Öl Übel ß")},
        {QStringLiteral("a/b\\c:d"), QStringLiteral("abcd")},
        {QStringLiteral("a\x03\x18\x16\nb"), QStringLiteral("ab")},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(KindzeichenFiltern(f.getippt), f.ergebnis) << f.getippt.toStdString();
}

TEST(Kontonamen, ListenZeigenAllesWasEinPfadBenennenKann)
{
    TestDatenordner d;
    // Names made by hand or by an older version are listed too; only a name
    // that a path would read as more than one entry is not.
    for (const char* k : {"b", "A", "c", "a2", "3a ", "x\x01y", "p\\q"})
        QDir().mkpath(d.absolut(QStringLiteral("Klassen")) + QLatin1Char('/') + QString::fromLatin1(k));
    d.schreibe(QStringLiteral("Klassen/keine-klasse.txt"));
    // The folders were created out of order, so this also pins the sorting. The plain file and
    // "p\q" are missing; "3a " stays although Namensprüfung would refuse it.
    EXPECT_EQ(Klassenliste(), (QStringList{"3a ", "A", "a2", "b", "c", "x\x01y"}));

    // A child is listed through a file named after it with "._" appended. Cutting that ending off
    // ".._" leaves "." and off "._" leaves nothing, so neither may show up as a child. Opening for
    // writing is enough to create the empty file.
    for (const char* m : {"ben._", "Anna._", "carl._", "Anton._", "x\x02._", ".._", "._", "a\\b._", "notiz.txt"})
        (void)QFile(d.absolut(QStringLiteral("Klassen/b")) + QLatin1Char('/') + QString::fromLatin1(m)).open(QIODevice::WriteOnly);
    d.schreibe(QString::fromUtf8("Klassen/b/Ωmega._"));
    // A folder with the marker ending must not count as a child; the marker has to be a file.
    QDir().mkpath(d.absolut("Klassen/b/Ordner._"));
    // The class is asked for as "B" although the folder is "b", so the lookup has to ignore case
    // itself on a file system that tells the two apart.
    EXPECT_EQ(Kinderliste(QStringLiteral("B")),
              (QStringList{"Anna", "Anton", "ben", "carl", "x\x02", QString::fromUtf8("Ωmega")}));
    // The answer is the spelling on disk, not the one asked for, and ignoring case has to work
    // beyond ASCII too.
    EXPECT_EQ(VorhandenesKind(QStringLiteral("b"), QString::fromUtf8("ωMEGA")), QString::fromUtf8("Ωmega"));
    EXPECT_EQ(Kinderliste(QStringLiteral("3a ")), QStringList{});

    // A folder with folders but no markers has no children.
    QDir().mkpath(d.absolut("Klassen/c/Zoe"));
    EXPECT_TRUE(Kinderliste(QStringLiteral("c")).isEmpty());
    EXPECT_FALSE(HatKontomarken(QStringLiteral("c")));
}

namespace {

// m is the mean of the first n - 1 values and a is the nth, so m * (n - 1) restores the sum before
// a is added. The result is cut to one decimal, not rounded: m = 1.0, n = 4, a = 2 gives 5 / 4 =
// 1.25 and returns 1.2. n must be at least 1.
double altesMittel(double m, int n, int a)
{
    // The update computed in binary floating point, for comparison.
    return std::floor(10.0 * ((m * (n - 1) + a) / n)) / 10.0;
}

} // namespace

TEST(Lautstatistik, MittelInGanzenZehnteln)
{
    TestDatenordner d;
    // The folder alone is enough for the statistics to open; no marker file is needed.
    QDir().mkpath(d.absolut("Klassen/3a/Ben"));
    // Each mean is cut to tenths and the next step starts from the cut value, so the column drifts
    // from the true mean. In the last row 1, 2, 2 gives (1.5 * 2 + 2) / 3 = 1.66, stored as 1.6,
    // and the next 1 gives (1.6 * 3 + 1) / 4 = 1.45, stored as 1.4, where the true mean is 1.5.
    const struct {
        std::vector<int> versuche;
        std::vector<double> mittel;
    } fälle[] = {
        {{3, 1, 3, 4}, {3.0, 2.0, 2.3, 2.7}},
        {{1, 1, 1, 2, 1, 2, 4}, {1.0, 1.0, 1.0, 1.2, 1.1, 1.2, 1.6}},
        {{4, 4, 4}, {4.0, 4.0, 4.0}},
        {{1, 2, 2, 1}, {1.0, 1.5, 1.6, 1.4}},
    };
    // Every row gets its own sound number, because the rows write to the same child's file and a
    // reused number would carry on from the previous row's count and mean.
    int laut = 1;
    for (const auto& f : fälle) {
        Lautstatistik s(Lautstatistik::Übung::Lernen, QStringLiteral("3a"), QStringLiteral("Ben"));
        ASSERT_TRUE(s.offen());
        for (size_t i = 0; i < f.versuche.size(); ++i) {
            ASSERT_TRUE(s.Eintragen(laut, f.versuche[i]));
            EXPECT_EQ(s.RichtigGelöst(laut), long(i + 1));
            // Whole means such as 2.0 must be stored as Double too, not shrink to an integer type.
            EXPECT_EQ(s.Zahl(laut).typ(), Satzzahl::Typ::Double);
            // Compared without tolerance, so the stored value has to be the very double that the
            // decimal literal yields.
            EXPECT_EQ(s.Lösungsversuche(laut), f.mittel[i]) << "laut " << laut << " schritt " << i;
        }
        ++laut;
    }
    // The binary update cuts 1.2 * 6 + 4 = 11.1999.. / 7 down to 1.5.
    EXPECT_EQ(altesMittel(1.2, 7, 4), 1.5);
    // Records of other sounds stay untouched.
    Lautstatistik s(Lautstatistik::Übung::Lernen, QStringLiteral("3a"), QStringLiteral("Ben"));
    EXPECT_TRUE(s.Zahl(35).istLeer());
    EXPECT_FALSE(s.Eintragen(36, 1));
}

TEST(Kinderdateien, ZählerregelnBehaltenDenTyp)
{
    TestDatenordner d;
    QDir().mkpath(d.absolut("Klassen/3a/Ben"));
    const QString k = QStringLiteral("3a"), n = QStringLiteral("Ben");
    {
        LernstandVerwandeln1 v(k, n);
        ASSERT_TRUE(v.StufeZuweisen(2));
        EXPECT_EQ(v.Zahl(LernstandVerwandeln1::Stufe).typ(), Satzzahl::Typ::Single);
        EXPECT_EQ(v.Zahl(LernstandVerwandeln1::Stufenpunkte).typ(), Satzzahl::Typ::Single);
        // Ten faultless entries lift the level from 2 to 3. The level must stay Single through
        // that step, and FehlerfreiGelöst keeps its 10 instead of starting over.
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(v.FehlerfreiEintragen());
        EXPECT_EQ(v.Zahl(LernstandVerwandeln1::Stufe), Satzzahl::single(3));
        EXPECT_EQ(v.Zahl(LernstandVerwandeln1::Stufe).typ(), Satzzahl::Typ::Single);
        EXPECT_EQ(v.Zahl(LernstandVerwandeln1::FehlerfreiGelöst).ganz(), 10);
        ASSERT_TRUE(v.AufgabeEintragen(true, 3, 1, 1, 2));
        ASSERT_TRUE(v.AufgabeEintragen(false, 4, 0, 3, 5));
        // Records count from 1 and the array from 0, hence r - 1 below.
        const int erwartet[] = {3, 0, 1, 3, 1, 4, 1, 4, 2, 5, 10};
        for (int r = 1; r <= 11; ++r)
            EXPECT_EQ(v.Zahl(r).ganz(), erwartet[r - 1]) << "Satz " << r;
    }
    {
        Wortkettenstatistik w(k, n);
        ASSERT_TRUE(w.BesuchEintragen(3, 2, 5, 8, 4));
        ASSERT_TRUE(w.BesuchEintragen(1, 1, 6, 14, 1));
        // The first, second and fifth figures add up over both visits: 3 + 1, 2 + 1 and 4 + 1. The
        // third and fourth are the second visit's 6 and 14, not the sums 11 and 22.
        const int erwartet[] = {4, 3, 6, 14, 5};
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(w.Zahl(r).ganz(), erwartet[r - 1]) << "Satz " << r;
    }
}

TEST(Kinderdateien, FehlendesKontoLiestLeerUndSchreibtNichts)
{
    TestDatenordner d;
    Freigaben f(QStringLiteral("3a"), QStringLiteral("Niemand"));
    EXPECT_FALSE(f.offen());
    EXPECT_FALSE(f.Übungsfreigabe(1));
    EXPECT_FALSE(f.PadnameSchreiben(QStringLiteral("'Standard.pad")));
    // Neither opening nor the refused write may create folders, or a mistyped name would leave an
    // account behind.
    EXPECT_FALSE(QDir(d.absolut("Klassen/3a")).exists());
}

// A stored card count the game could not deal is taken as the nearest even
// count in 14..48; nothing stored (or a value no number can hold) is 48.
TEST(Kinderdateien, MemoryKartenzahlGanzePaareAufDemBrett)
{
    // An empty Satzzahl equals integer 0 by value, yet empty gives 48 and 0 gives 14, so emptiness
    // has to be asked for separately. Odd counts lie midway between two even ones and go up, 15 to
    // 16. Fractions go straight to the nearest even count: 20.5 gives 20, whereas rounding to 21
    // first would end at 22. NaN fails every range comparison and needs its own way to 48.
    const struct {
        Satzzahl satz;
        int karten;
    } fälle[] = {
        {Satzzahl(), 48},
        {Satzzahl::integer(34), 34},
        {Satzzahl::integer(14), 14},
        {Satzzahl::integer(48), 48},
        {Satzzahl::integer(15), 16},
        {Satzzahl::integer(47), 48},
        {Satzzahl::integer(12), 14},
        {Satzzahl::integer(0), 14},
        {Satzzahl::integer(-7), 14},
        {Satzzahl::integer(50), 48},
        {Satzzahl::long_(2000000), 48},
        {Satzzahl::single(20.5f), 20},
        {Satzzahl::double_(21.9), 22},
        {Satzzahl::double_(std::nan("")), 48},
        {Satzzahl::double_(1e300), 48},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(MemoryGröße::Kartenzahl(f.satz), f.karten) << f.satz.wert();
}
