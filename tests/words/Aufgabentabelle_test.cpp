/*
 * Checks the table of word pairs that differ in one letter: its rows in both letter cases, the
 * words built from a row in either direction, and the row ranges of the levels. A row holds a
 * pattern with & at the gap and five letters, first the two that make the words, then the
 * distractors. WörterBilden turns such a row into a start word and a target word, which are
 * compared with the expected list below. Drawing is tested with a seeded generator, each draw
 * being told the previous row so that it cannot repeat it.
 */
#include "words/Aufgabentabelle.h"

#include <QRandomGenerator>
#include <QSet>
#include <gtest/gtest.h>

using namespace kh;

namespace {

// Row, word with letter 1, word with letter 2, distractors.
struct Erwartet {
    int zeile;
    const char* wort1;
    const char* wort2;
    const char* ablenker;
};

// Spelled in mixed case only; the expectations for capitals are derived from it. Distractors take
// the case their gap needs: capitals in row 5, where the first letter changes, small letters in
// row 6, where the second does.
const Erwartet Tabelle[] = {
    {1, "Opa", "Oma", "rxw"},       {2, "Mofa", "Sofa", "WJB"},     {3, "Kino", "Dino", "VNS"},
    {4, "Wal", "Tal", "GHL"},       {5, "Nase", "Hase", "BGR"},     {6, "Hase", "Hose", "iuü"},
    {7, "Hupe", "Lupe", "PNR"},     {8, "Lupe", "Luke", "rmt"},     {9, "Rabe", "Wabe", "GNH"},
    {10, "Dose", "Rose", "LHK"},    {11, "Dose", "Hose", "LRK"},    {12, "Hose", "Rose", "DKL"},
    {13, "Hüte", "Tüte", "GPW"},    {14, "Bügel", "Hügel", "TVZ"},  {15, "Faden", "Laden", "KMW"},
    {16, "Gabel", "Kabel", "NBZ"},  {17, "Hafen", "Haken", "sxb"},  {18, "Hebel", "Hobel", "üia"},
    {19, "Hebel", "Nebel", "WRP"},  {20, "Hobel", "Hotel", "sxr"},  {21, "Kabel", "Kamel", "frg"},
    {22, "Kegel", "Kugel", "aoi"},  {23, "Kegel", "Segel", "RPT"},  {24, "Nadel", "Nagel", "sbx"},
    {25, "Nudel", "Pudel", "RGS"},  {26, "Nabel", "Gabel", "ZBK"},  {27, "Kabel", "Nabel", "BZG"},
    {28, "Nabel", "Nebel", "oüi"},  {29, "Nabel", "Nagel", "sdx"},  {30, "Nabel", "Nadel", "xsg"},
    {31, "Nadel", "Nudel", "eio"},  {32, "Balken", "Balkon", "üia"}, {33, "Blume", "Bluse", "ptr"},
    {34, "Gras", "Glas", "nsp"},    {35, "Hunde", "Wunde", "KRB"},  {36, "Tante", "Tinte", "öeo"},
    {37, "Tante", "Taste", "rlf"},  {38, "Weste", "Wüste", "oau"},
};

} // namespace

// Every row in both cases: one gap, five letters, the listed words both
// ways round, the distractors in order and never the target letter.
TEST(Aufgabentabelle, AlleZeilenInBeidenSchreibweisen)
{
    for (int schreibweise : {1, 2}) {
        const Aufgabentabelle t(schreibweise);
        for (const Erwartet& e : Tabelle) {
            SCOPED_TRACE(testing::Message() << "Zeile " << e.zeile << ", Schreibweise " << schreibweise);
            const Aufgabenzeile& z = t.Zeile(e.zeile);
            EXPECT_EQ(z.Wortmuster.count(QLatin1Char('&')), 1);
            EXPECT_EQ(z.Buchstabensatz.size(), 5);
            // QString::toUpper turns ß into SS, which would make a word longer in capitals and
            // could shift its gap.
            EXPECT_FALSE(z.Wortmuster.contains(QStringLiteral("ß")));
            const auto fall = [schreibweise](const char* s) {
                const QString q = QString::fromUtf8(s);
                return schreibweise == 2 ? q.toUpper() : q;
            };
            // Direction 1 leads from the first word to the second, direction 2 back: row 1 gives
            // Opa to Oma, then Oma to Opa.
            for (int richtung : {1, 2}) {
                const Aufgabenwörter w = t.WörterBilden(e.zeile, richtung);
                EXPECT_EQ(w.Startwort, fall(richtung == 1 ? e.wort1 : e.wort2));
                EXPECT_EQ(w.Zielwort, fall(richtung == 1 ? e.wort2 : e.wort1));
                EXPECT_EQ(w.Wortlänge, w.Startwort.size());
                // Lücke counts from 1, left and mid from 0. For Oma with the gap at 2, left(1) is
                // "O", mid(2) is "a" and mid(1, 1) is the changing "m".
                EXPECT_EQ(w.Startwort.left(w.Lücke - 1), w.Zielwort.left(w.Lücke - 1));
                EXPECT_EQ(w.Startwort.mid(w.Lücke), w.Zielwort.mid(w.Lücke));
                EXPECT_EQ(w.Startwort.mid(w.Lücke - 1, 1), w.Startbuchstabe);
                EXPECT_EQ(w.Ablenker[0] + w.Ablenker[1] + w.Ablenker[2], fall(e.ablenker));
                for (const QString& a : w.Ablenker)
                    EXPECT_NE(a, w.Zielbuchstabe);
            }
        }
    }
}

TEST(Aufgabentabelle, BeispieleUndWortlängen)
{
    const Aufgabentabelle gemischt(1), groß(2);
    const Aufgabenwörter oma = gemischt.WörterBilden(1, 2);
    EXPECT_EQ(oma.Startwort, QStringLiteral("Oma"));
    EXPECT_EQ(oma.Zielwort, QStringLiteral("Opa"));
    EXPECT_EQ(oma.Lücke, 2);
    EXPECT_EQ(oma.Startbuchstabe, QStringLiteral("m"));
    EXPECT_EQ(oma.Zielbuchstabe, QStringLiteral("p"));
    const Aufgabenwörter balken = gemischt.WörterBilden(32, 1);
    EXPECT_EQ(balken.Wortlänge, 6);
    EXPECT_EQ(balken.Lücke, 5);
    EXPECT_EQ(groß.Zeile(14).Wortmuster, QStringLiteral("&ÜGEL"));
    EXPECT_EQ(groß.WörterBilden(14, 1).Zielwort, QStringLiteral("HÜGEL"));
    // Letter 1 and letter 2 come first, E of WESTE and Ü of WÜSTE, then the distractors OAU.
    EXPECT_EQ(groß.Zeile(38).Buchstabensatz, QStringLiteral("EÜOAU"));
    // Any other case value builds the mixed-case table.
    EXPECT_EQ(Aufgabentabelle(0).Zeile(1).Wortmuster, QStringLiteral("O&a"));
    // The & takes the place of one letter, so a pattern is as long as its words. The set must hold
    // each length from 3 to 6 and no other.
    QSet<int> längen;
    for (int n = 1; n <= Aufgabentabelle::Zeilenzahl; ++n)
        längen << int(gemischt.Zeile(n).Wortmuster.size());
    EXPECT_EQ(längen, (QSet<int>{3, 4, 5, 6}));
}

TEST(Aufgabentabelle, StufenbereicheUndZiehung)
{
    // Neighbouring levels may share a row, as 16 and 31 show, and level 6 spans the whole table.
    const std::pair<int, int> bereiche[] = {{1, 8}, {9, 16}, {16, 23}, {24, 31}, {31, 38}, {1, 38}};
    for (int stufe = 1; stufe <= 6; ++stufe) {
        const Stufenbereich b = Aufgabentabelle::StufeEinstellen(stufe);
        EXPECT_EQ(b.erste, bereiche[stufe - 1].first) << stufe;
        EXPECT_EQ(b.letzte, bereiche[stufe - 1].second) << stufe;
    }
    // A damaged level is held to the table.
    EXPECT_EQ(Aufgabentabelle::StufeEinstellen(0).erste, 1);
    EXPECT_EQ(Aufgabentabelle::StufeEinstellen(9).letzte, 38);

    // The fixed seed repeats the same draws on every run, so a failure can be reproduced.
    QRandomGenerator zufall(7);
    for (int stufe = 1; stufe <= 6; ++stufe) {
        const Stufenbereich b = Aufgabentabelle::StufeEinstellen(stufe);
        QSet<int> gezogen;
        int vorige = b.erste;
        for (int i = 0; i < 2000; ++i) {
            const int n = Aufgabentabelle::AufgabeZiehen(stufe, vorige, zufall);
            ASSERT_NE(n, vorige);
            ASSERT_GE(n, b.erste);
            ASSERT_LE(n, b.letzte);
            gezogen << n;
            vorige = n;
        }
        // Each row of the level must have turned up, the first and last included: 8 rows at levels
        // 1 to 5 and 38 at level 6.
        EXPECT_EQ(gezogen.size(), b.letzte - b.erste + 1) << stufe;
    }
}
