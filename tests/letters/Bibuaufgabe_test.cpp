/*
 * Checks letter forms and the drawing of tasks without a screen. The generators have fixed seeds,
 * so each run repeats the same draws. The previous target is the only other state carried from one
 * draw to the next: BibuaufgabeZiehen reads it and leaves the new target in it.
 */
#include "letters/Bibuaufgabe.h"
#include "pad/Tasten.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <set>

using namespace kh;

namespace {

int laut(const char* name)
{
    // Searches by exact name, including case, and gives 0 for a name that does not exist.
    for (int s = 1; s <= Lautzahl; ++s)
        if (Lautname(s) == QString::fromUtf8(name))
            return s;
    return 0;
}

} // namespace

TEST(Bibuaufgabe, BuchstabenformenNachSchreibweise)
{
    const struct {
        // The forms groß1 and groß2 belong to the settings 1 and 2: Sch stays Sch with 1 and
        // becomes SCH with 2.
        const char* laut;
        const char *klein, *groß1, *groß2;
    } fälle[] = {
        {"Sch", "sch", "Sch", "SCH"}, {"Qu", "qu", "Qu", "QU"}, {"Ä", "ä", "Ä", "Ä"},
        {"Eu", "eu", "Eu", "EU"},     {"B", "b", "B", "B"},     {"Pf", "pf", "Pf", "PF"},
    };
    for (const auto& f : fälle) {
        const int s = laut(f.laut);
        EXPECT_EQ(Kleinform(s), QString::fromUtf8(f.klein));
        EXPECT_EQ(Großform(s, 1), QString::fromUtf8(f.groß1));
        EXPECT_EQ(Großform(s, 2), QString::fromUtf8(f.groß2));
    }
    std::set<int> selten;
    for (int s = 1; s <= Lautzahl; ++s)
        if (istGiftschranklaut(s))
            selten.insert(s);
    EXPECT_EQ(selten, (std::set<int>{laut("Y"), laut("X"), laut("C"), laut("V"), laut("Ch")}));
}

TEST(Bibuaufgabe, ZielWechseltUndMeidetGesperrteLaute)
{
    for (bool giftschrank : {false, true}) {
        QRandomGenerator zufall(4102);
        int voriges = 0;
        std::set<int> ziele, kandidaten;
        for (int n = 0; n < 20000; ++n) {
            // Kept before the call, which overwrites voriges.
            const int vorher = voriges;
            const Bibuaufgabe a = BibuaufgabeZiehen(zufall, voriges, giftschrank);
            ASSERT_GE(a.zielposition, 1);
            ASSERT_LE(a.zielposition, 4);
            ASSERT_NE(GruppeVonLaut(a.ziel()), 0);
            ASSERT_EQ(voriges, a.ziel());
            if (giftschrank) {
                ASSERT_FALSE(istGiftschranklaut(a.ziel()));
            } else {
                ASSERT_NE(a.ziel(), vorher); // no lock: never twice in a row
            }
            ziele.insert(a.ziel());
            for (const Kandidat& k : a.kandidaten)
                kandidaten.insert(k.laut);
        }
        // Every grouped sound is heard; the locked ones only from the other speakers.
        EXPECT_EQ(kandidaten.size(), 31u);
        // The lock takes the five rare sounds from the 31, which leaves 26 targets.
        EXPECT_EQ(ziele.size(), giftschrank ? 26u : 31u);
    }
}

TEST(Bibuaufgabe, NachGesperrtemLautDarfDasAlteZielWiederkommen)
{
    // The lock's rejection leaves the rejected sound as the previous target,
    // so the target before it may come again right away.
    QRandomGenerator zufall(99);
    int voriges = 0, wiederholt = 0;
    for (int n = 0; n < 20000; ++n) {
        const int vorher = voriges;
        if (BibuaufgabeZiehen(zufall, voriges, true).ziel() == vorher)
            ++wiederholt;
    }
    EXPECT_GT(wiederholt, 0);
    // Repeats must stay rare: fewer than 200 in 20000 draws is under one percent.
    EXPECT_LT(wiederholt, 200);
}
