/*
 * Checks the table of sound groups against its lookup functions, then the two random draws that
 * pick candidates from it. The table is read by group and column, both counted from 1, and must
 * agree with Gruppengröße and GruppeVonLaut. The draws run on generators with fixed seeds, so
 * every run sees the same sequence and the tolerances cannot fail by chance.
 */
#include "letters/Lautgruppen.h"
#include "pad/Tasten.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace kh;

TEST(Lautgruppen, TabelleHältEinundreißigLauteInSiebenGruppen)
{
    const auto& t = Lautgruppen();
    std::set<int> laute;
    int mitglieder = 0;
    // Both loops start at 0 because row 0, column 0 and the columns past a group's end must hold
    // 0; group 3, with two members, is filled in columns 1 and 2 only.
    for (int g = 0; g <= Gruppenzahl; ++g)
        for (int c = 0; c <= Spaltenzahl; ++c) {
            const int s = t[size_t(g)][size_t(c)];
            if (g == 0 || c == 0 || c > Gruppengröße(g)) {
                EXPECT_EQ(s, 0) << g << "," << c;
                continue;
            }
            ++mitglieder;
            laute.insert(s);
            EXPECT_EQ(GruppeVonLaut(s), g);
        }
    EXPECT_EQ(mitglieder, 31);
    // As many different sounds as filled places means that no sound stands in two groups.
    EXPECT_EQ(laute.size(), 31u);
    const std::vector<int> größen = {4, 5, 2, 2, 14, 2, 2};
    for (int g = 1; g <= Gruppenzahl; ++g)
        EXPECT_EQ(Gruppengröße(g), größen[size_t(g - 1)]);
    // au, l, ö and r stand in no group.
    for (const char* name : {"Au", "L", "Ö", "R"}) {
        int laut = 0;
        for (int s = 1; s <= Lautzahl; ++s)
            if (Lautname(s) == QString::fromUtf8(name))
                laut = s;
        // 0 here means the name was not found, which would otherwise look like a sound without a
        // group.
        ASSERT_NE(laut, 0);
        EXPECT_EQ(GruppeVonLaut(laut), 0) << name;
    }
    EXPECT_EQ(Lautname(t[1][1]), QStringLiteral("W"));
    EXPECT_EQ(Lautname(t[5][14]), QStringLiteral("Qu"));
    EXPECT_EQ(Lautname(t[7][2]), QStringLiteral("M"));
}

TEST(Lautgruppen, VierKandidatenAusVierGruppenGleichverteilt)
{
    QRandomGenerator zufall(4101);
    constexpr int Züge = 70000;
    std::map<int, int> lautZähler;
    std::map<int, int> gruppeAnStelle1;
    for (int n = 0; n < Züge; ++n) {
        const Kandidaten k = VierKandidatenZiehen(zufall);
        std::set<int> gruppen;
        for (const Kandidat& c : k) {
            ASSERT_GE(c.spalte, 1);
            ASSERT_LE(c.spalte, Gruppengröße(c.gruppe));
            ASSERT_EQ(c.laut, Lautgruppen()[size_t(c.gruppe)][size_t(c.spalte)]);
            ASSERT_NE(GruppeVonLaut(c.laut), 0);
            gruppen.insert(c.gruppe);
            ++lautZähler[c.laut];
        }
        ASSERT_EQ(gruppen.size(), 4u);
        // Counting the first place alone shows that the order of the four favours no group: each
        // should lead about 10000 times, give or take 500.
        ++gruppeAnStelle1[k[0].gruppe];
    }
    // Each group is one of the four in 4/7 of the draws, shared evenly among
    // its members.
    for (const auto& [laut, zahl] : lautZähler) {
        // For the group of 14 this gives 70000 * 4 / 7 / 14, about 2857 draws per sound; for a
        // group of two, 20000.
        const double erwartet = Züge * 4.0 / 7.0 / Gruppengröße(GruppeVonLaut(laut));
        EXPECT_NEAR(zahl, erwartet, erwartet * 0.08) << Lautname(laut).toStdString();
    }
    // A sound that is never drawn has no entry in the map, so the loop above would pass over it.
    EXPECT_EQ(lautZähler.size(), 31u);
    for (int g = 1; g <= Gruppenzahl; ++g)
        EXPECT_NEAR(gruppeAnStelle1[g], Züge / 7.0, Züge / 7.0 * 0.05) << g;
}

TEST(Lautgruppen, SpaltenZiehenBleibtInDenKurzenGruppen)
{
    QRandomGenerator zufall(7);
    std::set<int> gesehen;
    for (int n = 0; n < 200; ++n)
        for (const Kandidat& c : SpaltenZiehen({3, 4, 6, 7}, zufall)) {
            EXPECT_TRUE(c.spalte == 1 || c.spalte == 2);
            gesehen.insert(c.laut);
        }
    // Four groups of two members give eight sounds, so both columns of each group must have come
    // up.
    EXPECT_EQ(gesehen, (std::set<int>{28, 7, 29, 20, 4, 22, 19, 18}));
}
