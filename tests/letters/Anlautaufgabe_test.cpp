#include "letters/Anlautaufgabe.h"
#include "letters/Bibuaufgabe.h"
#include "letters/Lautgruppen.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <set>

using namespace kh;

namespace {

Tastenwerte alle(int wert)
{
    Tastenwerte t{};
    for (int k = 1; k <= Tastenzahl; ++k)
        t[size_t(k)] = wert;
    return t;
}

} // namespace

TEST(Anlautaufgabe, PaarAusZweiVariantenUndZweiFremdeGruppen)
{
    for (bool giftschrank : {false, true}) {
        QRandomGenerator zufall(4109);
        const Tastenwerte varianten = alle(1);
        bool seltenGezeigt = false;
        std::set<int> ziele;
        for (int n = 0; n < 5000; ++n) {
            const auto a = AnlautaufgabeZiehen(zufall, varianten, StandardVariantenzahlen, giftschrank);
            ASSERT_TRUE(a);
            ASSERT_NE(a->Zielposition, a->Partnerposition);
            const int ziel = a->ziel();
            ziele.insert(ziel);
            ASSERT_FALSE(istGiftschranklaut(ziel));
            const int zahl = StandardVariantenzahlen[size_t(TasteVonLaut(ziel))];
            ASSERT_GE(zahl, 2);
            ASSERT_EQ(a->Zielvariante, 1);
            ASSERT_GE(a->Partnervariante, 2);
            ASSERT_LE(a->Partnervariante, zahl);
            // The pictures other than the pair: two more groups, different
            // from each other and from the target's.
            std::set<int> gruppen;
            for (int i = 1; i <= 4; ++i) {
                if (i == a->Partnerposition)
                    continue;
                const int laut = a->Bildlaut[size_t(i - 1)];
                gruppen.insert(GruppeVonLaut(laut));
                seltenGezeigt = seltenGezeigt || istGiftschranklaut(laut);
                if (i != a->Zielposition) {
                    ASSERT_EQ(a->varianteAn(i, varianten), 1);
                }
            }
            ASSERT_EQ(gruppen.size(), 3u);
            ASSERT_EQ(gruppen.count(0), 0u);
            ASSERT_EQ(a->varianteAn(a->Partnerposition, varianten), a->Partnervariante);
        }
        // With the lock on the rare sounds appear on no picture at all.
        EXPECT_EQ(seltenGezeigt, !giftschrank);
        EXPECT_GT(ziele.size(), 20u);
    }
}

TEST(Anlautaufgabe, OhneZweiteVarianteKeineAufgabeUndKeinHängen)
{
    QRandomGenerator zufall(1);
    // A model of ones, a missing model (all 0), and one where only the rare
    // sounds have a second picture: never a task, at once.
    Tastenwerte nurSelten = alle(1);
    for (int k : Giftschranktasten)
        nurSelten[size_t(k)] = 3;
    for (const Tastenwerte& zahlen : {alle(1), alle(0), nurSelten})
        for (bool giftschrank : {false, true})
            EXPECT_FALSE(AnlautaufgabeZiehen(zufall, alle(1), zahlen, giftschrank));
}

TEST(Anlautaufgabe, EinzigeTasteMitZweiBildernWirdImmerZiel)
{
    QRandomGenerator zufall(2);
    Tastenwerte zahlen = alle(1);
    const int t = TasteVonLaut(Lautgruppen()[3][1]); // t, in a group of two
    zahlen[size_t(t)] = 2;
    Tastenwerte varianten = alle(1);
    varianten[size_t(t)] = 2;
    for (int n = 0; n < 50; ++n) {
        const auto a = AnlautaufgabeZiehen(zufall, varianten, zahlen, true);
        ASSERT_TRUE(a);
        EXPECT_EQ(TasteVonLaut(a->ziel()), t);
        EXPECT_EQ(a->Zielvariante, 2);
        EXPECT_EQ(a->Partnervariante, 1);
    }
    // A pad variant beyond the model: any variant of the model differs from it.
    varianten[size_t(t)] = 7;
    const auto a = AnlautaufgabeZiehen(zufall, varianten, zahlen, false);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Zielvariante, 7);
    EXPECT_TRUE(a->Partnervariante == 1 || a->Partnervariante == 2);
}
