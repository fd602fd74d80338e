/*
 * Checks the word list of the word chain in both cases: its 247 rows, its start words, the
 * explaining sentences and the search. Fassung builds a fresh list for one case, 1 for mixed and 2
 * for capitals, and the tests read it by row number, counted from 1. The first test also runs the
 * rows through the move and the eye of the chain, so a row can fail there because of its
 * neighbours in the list. A star at the end of a word stands for an empty last cell. The totals
 * are fixed numbers and must be changed together with the list.
 */
#include "words/Wortkettenwortschatz.h"
#include "words/Wortkettenzug.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace kh;

namespace {

// The list starts out empty and is filled by WortlisteErstellen, so a test that skips this helper
// has to make that call itself.
Wortkettenwortschatz Fassung(int schreibweise)
{
    Wortkettenwortschatz w;
    w.WortlisteErstellen(schreibweise);
    return w;
}

std::string s(const QString& t) { return t.toStdString(); }

} // namespace

// Every switch letter of every row, tried under every cell as the machine
// does it, makes another word of the list; the deleting switch only where
// the word without its last letter is a listed word with an empty last cell.
TEST(Wortkettenwortschatz, JederSchalterMachtEinAnderesWort)
{
    for (int schreibweise : {1, 2}) {
        const Wortkettenwortschatz w = Fassung(schreibweise);
        // Stops the test at a wrong row count, since the loop and the totals below would only add
        // follow-up failures.
        ASSERT_EQ(w.Zeilen(), 247);
        int mitLöschen = 0;
        for (int n = 1; n <= w.Zeilen(); ++n) {
            const Wortkettenzeile& z = w.Zeile(n);
            SCOPED_TRACE(s(z.Wort));
            EXPECT_GE(z.Wort.size(), 3);
            EXPECT_LE(z.Wort.size(), 6);
            EXPECT_GE(z.Schalterbuchstaben.size(), 1);
            EXPECT_LE(z.Schalterbuchstaben.size(), 6);
            const QStringList zellen = Wortkettenzellen(z.Wort);
            QSet<QChar> gesehen;
            for (const QChar c : z.Schalterbuchstaben) {
                // A letter given twice would put two equal switches under one word.
                EXPECT_FALSE(gesehen.contains(c)) << "twice: " << s(QString(c));
                gesehen << c;
                const QString klein = QString(c).toLower();
                EXPECT_TRUE(klein == QLatin1String("*") || QStringLiteral("abcdefghijklmnopqrstuvwxyzäü").contains(klein))
                    << s(klein);
                const bool löschen = c == QLatin1Char('*');
                // The star among the switch letters is the deleting switch; the move expects a
                // blank for it, not the star.
                const QString buchstabe = löschen ? QStringLiteral(" ") : QString(c);
                if (löschen) {
                    ++mitLöschen;
                    // A starred word already has an empty last cell, so there is nothing left to
                    // delete.
                    EXPECT_FALSE(z.Wort.endsWith(QLatin1Char('*')));
                }
                bool macht = false;
                // The deleting switch is tried at the last cell only, a letter at each cell from 1
                // on. For "Bart" the star starts and ends at cell 4, while h runs through cells 1
                // to 4 and makes "hart" at cell 1.
                for (int stelle = löschen ? zellen.size() : 1; stelle <= zellen.size(); ++stelle) {
                    const Wortkettenzug zug = WortkettenzugRechnen(w, schreibweise, zellen, stelle, buchstabe);
                    const Augenbefund b = WortkettePrüfen(zug.Zellen, z.Wort, zug.Fundnummer, schreibweise);
                    // A move that gives back the same word is found in the list too, but the eye
                    // calls it unchanged, so it does not count. One cell that makes another word
                    // is enough.
                    if (b.Urteil == Augenurteil::Gefunden) {
                        macht = true;
                        if (löschen) {
                            // Deleting must lead to a row that has the empty cell itself: "Bart"
                            // becomes "Bar*", whereas "rote" could not become "rot", which has no
                            // star.
                            EXPECT_TRUE(w.Zeile(zug.Fundnummer).Wort.endsWith(QLatin1Char('*')));
                        }
                    }
                }
                EXPECT_TRUE(macht) << "switch " << s(QString(c)) << " makes no word";
            }
        }
        EXPECT_EQ(mitLöschen, 28);
    }
}

TEST(Wortkettenwortschatz, WörterEindeutigUndStartwörterGefunden)
{
    for (int schreibweise : {1, 2}) {
        const Wortkettenwortschatz w = Fassung(schreibweise);
        QSet<QString> gleich;
        int gesternt = 0;
        for (int n = 1; n <= w.Zeilen(); ++n) {
            const QString& wort = w.Zeile(n).Wort;
            gesternt += wort.endsWith(QLatin1Char('*'));
            // Compares words without star and case, because the search ignores both in mixed case:
            // "rund*" and "Rund" side by side would make its answer depend on the row order.
            const QString schlüssel = Sprechform(wort).toLower();
            EXPECT_FALSE(gleich.contains(schlüssel)) << s(wort);
            gleich << schlüssel;
        }
        EXPECT_EQ(gesternt, 23);
        ASSERT_EQ(w.Startwörter().size(), 156);
        int startGesternt = 0;
        for (const QString& start : w.Startwörter()) {
            startGesternt += start.endsWith(QLatin1Char('*'));
            int treffer = 0;
            // The comparison is exact, star and capitals included, so a start word must be spelled
            // just as its row is.
            for (int n = 1; n <= w.Zeilen(); ++n)
                treffer += w.Zeile(n).Wort == start;
            EXPECT_EQ(treffer, 1) << s(start);
            EXPECT_GT(w.ZeileVon(start), 0);
        }
        EXPECT_EQ(startGesternt, 13);
    }
}

TEST(Wortkettenwortschatz, ErklärteWörterHabenIhrenSatz)
{
    // The words are written as the rows have them, with their stars, because contains compares
    // whole entries and minds the case. That is also why only the mixed-case list is checked.
    const QStringList erklärt = QString::fromUtf8(
        "Bali beben Bund Dank Degen Dino Düne Düse fand Fang fast fasten Gaben Haft haften hager half Hanf Hang "
        "Hans Harz Hast hasten hatten hegen Hobel kaum Kilo Kobel Kübel Kunde Küste lagen Lars Last lau* lind Lisa "
        "List Loden Lore Luke Lupe Maden Mast Nabe* Nager nobel Paste Piste ragen Rang Rast rasten Rat rau* rauf "
        "raus Rebe Rind Robe Rubel Rudel Runde sägen sang Saum Segen Tasten Tau* Test Ton wegen Wesen Wogen Zobel "
        "Magen Wade* Wabe* Made* Waden Waben Laub taub").split(QLatin1Char(' '));
    ASSERT_EQ(erklärt.size(), 84);
    const Wortkettenwortschatz w = Fassung(1);
    for (int n = 1; n <= w.Zeilen(); ++n) {
        const Wortkettenzeile& z = w.Zeile(n);
        SCOPED_TRACE(s(z.Wort));
        // Works in both directions: a word named above must have a sentence, and a word not named
        // must have none.
        EXPECT_EQ(!z.Erklärung.isEmpty(), erklärt.contains(z.Wort));
        if (z.Erklärung.isEmpty())
            continue;
        // Spoken as it stands: the sentence names its word, never with the star.
        EXPECT_TRUE(z.Erklärung.contains(Sprechform(z.Wort), Qt::CaseInsensitive));
        EXPECT_FALSE(z.Erklärung.contains(QLatin1Char('*')));
    }
}

TEST(Wortkettenwortschatz, ZeilenAusDerVorlageUndGroßfassung)
{
    // Sample rows with their numbers, so that an inserted or dropped row shows as a shift. A
    // nullptr for the switch letters leaves them unchecked, as in row 181.
    const struct {
        int nummer;
        const char* wort;
        const char* schalter;
        const char* erklärung;
    } zeilen[] = {
        {2, "Bali", "d", "Bali. ist eine Insel im Indischen Ozean."},
        {5, "Bar*", "tu", ""},
        {6, "Bart", "hz*", ""},
        {8, "Baum", "ksr*", ""},
        {9, "beben", "lhgns", "Beben. heißt soviel wie zittern: ein Erdbeben"},
        {18, "Bund", "rahw", "Ein: Bund. ist etwas zusammengebundenes: ein Bund Petersilie."},
        {19, "Dank", "b", "Danke! Herzlichen Dank!"},
        {66, "Hase*", "novt", ""},
        {89, "Karten", "gw*s", ""},
        {181, "rot", nullptr, ""},
        {247, "Tanz", "k", ""},
    };
    const Wortkettenwortschatz klein = Fassung(1);
    const Wortkettenwortschatz groß = Fassung(2);
    for (const auto& z : zeilen) {
        const Wortkettenzeile& k = klein.Zeile(z.nummer);
        EXPECT_EQ(k.Wort, QString::fromUtf8(z.wort));
        if (z.schalter) {
            EXPECT_EQ(k.Schalterbuchstaben, QString::fromUtf8(z.schalter));
        }
        EXPECT_EQ(k.Erklärung, QString::fromUtf8(z.erklärung));
    }
    EXPECT_EQ(groß.Zeile(5).Wort, QStringLiteral("BAR*"));
    EXPECT_EQ(groß.Zeile(6).Schalterbuchstaben, QStringLiteral("HZ*"));
    EXPECT_EQ(groß.Zeile(17).Wort, QStringLiteral("BÜGEL"));
    // The ß stays as it is while the letters around it become capitals. QString::toUpper would
    // turn it into SS, so it cannot simply replace Großschreibung.
    EXPECT_EQ(groß.Zeile(9).Erklärung, QStringLiteral("BEBEN. HEIßT SOVIEL WIE ZITTERN: EIN ERDBEBEN"));
    EXPECT_EQ(groß.Startwörter().first(), QStringLiteral("BADEN"));
    for (int n = 1; n <= 247; ++n)
        EXPECT_EQ(groß.Zeile(n).Wort, Wortkettenwortschatz::Großschreibung(klein.Zeile(n).Wort));
}

TEST(Wortkettenwortschatz, WortSuchen)
{
    const Wortkettenwortschatz klein = Fassung(1);
    const Wortkettenwortschatz groß = Fassung(2);
    // A blank at the end asks for a row with an empty last cell, while a candidate without one may
    // still match a starred row. Mixed case ignores the capitals of the candidate, and Anfang
    // returns the first letter as the list has it; the capitals list wants an exact match. Number
    // 0 means not found, and Anfang is then not looked at.
    const struct {
        int schreibweise;
        const char* kandidat;
        int nummer;
        char anfang;
    } fälle[] = {
        {1, "Bar ", 5, 'B'},   // "Bart" with its last letter deleted
        {1, "rot ", 0, 0},     // "rote" so: "rot" has no empty cell
        {1, "bart", 6, 'B'},   // "hart" with b in cell 1
        {1, "hart", 64, 'h'},  // "Bart" with h in cell 1
        {1, "Hart", 64, 'h'},
        {1, "rund", 186, 'r'}, // found as "rund*"
        {1, "Bau", 7, 'B'},
        {1, "tar", 0, 0},
        {1, "rot", 181, 'r'},
        {2, "RUND", 186, 'R'},
        {2, "Rund", 0, 0},
        {2, "BAR ", 5, 'B'},
        {2, "bart", 0, 0},
        {1, "", 0, 0},
    };
    for (const auto& f : fälle) {
        const Wortkettenwortschatz& w = f.schreibweise == 1 ? klein : groß;
        const auto fund = w.WortSuchen(QString::fromUtf8(f.kandidat), f.schreibweise);
        EXPECT_EQ(fund.Wortnummer, f.nummer) << f.kandidat;
        if (f.nummer) {
            EXPECT_EQ(fund.Anfang, QLatin1Char(f.anfang)) << f.kandidat;
        }
    }
}

TEST(Wortkettenwortschatz, AndereSchreibweiseLässtDieListe)
{
    // An unknown case number leaves the list as it was: empty after 0, still in capitals after 7.
    // A known one replaces the rows instead of adding to them, so the count is 247 again and not
    // 494.
    Wortkettenwortschatz w;
    w.WortlisteErstellen(0);
    EXPECT_EQ(w.Zeilen(), 0);
    w.WortlisteErstellen(2);
    w.WortlisteErstellen(7);
    EXPECT_EQ(w.Zeile(1).Wort, QStringLiteral("BALD"));
    w.WortlisteErstellen(1);
    EXPECT_EQ(w.Zeilen(), 247);
    EXPECT_EQ(w.Zeile(1).Wort, QStringLiteral("bald"));
}
