/*
 * Plays the memory game's rules without a screen: the places of the slots, the sounds and pairing
 * of the cards, the deal, the turns and the winner. A card value of 1 to 24 is a letter, the value
 * 24 higher is its picture, and 0 is an empty slot. A turn is two calls of Aufdecken, which judge
 * the cards, followed by ZugBeenden, which carries out the result. Deals come from fixed seeds, so
 * each case meets the same cards on every run.
 */
#include "letters/Memoryspiel.h"

#include <QRandomGenerator>
#include <QSet>
#include <gtest/gtest.h>

using namespace kh;

namespace {

Memoryspiel gegeben(int kartenzahl, quint32 saat)
{
    QRandomGenerator zufall(saat);
    Memoryspiel spiel;
    spiel.NeuerStart(kartenzahl, zufall);
    return spiel;
}

// The slot holding card value `wert` (other than `ausser`); 0 when none.
int slotMit(const Memoryspiel& spiel, int wert, int ausser = 0)
{
    // Slots count from 1, so the default `ausser` of 0 leaves none out and a result of 0 can mean
    // "not found".
    for (int slot = 1; slot <= Memorybrett::Slots; ++slot)
        if (spiel.Kartenwert(slot) == wert && slot != ausser)
            return slot;
    return 0;
}

} // namespace

TEST(Memorybrett, SlotsZeilenweiseOhneMitte)
{
    // Slot 24 is the last before the free centre; from slot 25 on every card sits one field
    // further, so 25 is in column 4 of row 3, not column 3.
    const struct {
        int slot, spalte, zeile;
    } fälle[] = {{1, 0, 0}, {7, 6, 0}, {8, 0, 1}, {21, 6, 2}, {24, 2, 3}, {25, 4, 3}, {27, 6, 3}, {28, 0, 4}, {48, 6, 6}};
    for (const auto& f : fälle)
        EXPECT_EQ(Memorybrett::Stelle(f.slot), QPoint(f.spalte, f.zeile)) << f.slot;
    QSet<int> plätze;
    // Row * 7 + column makes one number of each place, so two slots sharing a field would leave
    // fewer than 48 numbers. The centre is 24.
    for (int slot = 1; slot <= Memorybrett::Slots; ++slot)
        plätze << Memorybrett::Stelle(slot).y() * 7 + Memorybrett::Stelle(slot).x();
    EXPECT_EQ(plätze.size(), 48);
    EXPECT_FALSE(plätze.contains(3 * 7 + 3));
}

TEST(Memorykarten, KlangUndPaar)
{
    EXPECT_EQ(Kartenklang(1), QStringLiteral("wav\\A.wav"));
    EXPECT_EQ(Kartenklang(17), QStringLiteral("wav\\Q.wav"));
    EXPECT_EQ(Kartenklang(23), QStringLiteral("wav\\W.wav"));
    // The values follow the alphabet up to W as 23, then Z takes 24, with no card for X or Y.
    EXPECT_EQ(Kartenklang(24), QStringLiteral("wav\\Z.wav"));
    EXPECT_EQ(Kartenklang(25), QStringLiteral("Lesefibel\\1\\Anlaut_A.wav"));
    // 41 is 17 + 24, the picture for Q, whose sound file is spelled "Qu" unlike the letter's own.
    EXPECT_EQ(Kartenklang(41), QStringLiteral("Lesefibel\\1\\Anlaut_Qu.wav"));
    EXPECT_EQ(Kartenklang(48), QStringLiteral("Lesefibel\\1\\Anlaut_Z.wav"));
    EXPECT_TRUE(Paar(3, 27));
    EXPECT_TRUE(Paar(27, 3));
    // Only a difference of exactly 24 makes a pair; 3 and 28 are 25 apart. Two equal cards do not
    // pair either, which matters because a letter can be dealt twice.
    EXPECT_FALSE(Paar(3, 28));
    EXPECT_FALSE(Paar(3, 3));
    EXPECT_FALSE(Paar(27, 27));
}

// Every slot among the first N holds a card, none beyond; each letter card
// has a picture card of its letter, so every game can be played out.
TEST(Memoryspiel, GibtGanzePaareAufDieErstenSlots)
{
    for (int kartenzahl : {14, 16, 34, 48})
        for (quint32 saat = 1; saat <= 20; ++saat) {
            const Memoryspiel spiel = gegeben(kartenzahl, saat);
            // Indexed directly by letter number, 1 to 24, with element 0 unused; a picture value
            // of 30 counts at 6.
            int buchstaben[25] = {}, bilder[25] = {};
            for (int slot = 1; slot <= Memorybrett::Slots; ++slot) {
                const int w = spiel.Kartenwert(slot);
                ASSERT_EQ(w != 0, slot <= kartenzahl) << kartenzahl << " Slot " << slot;
                if (w != 0)
                    ++(w <= 24 ? buchstaben[w] : bilder[w - 24]);
            }
            // The counts are compared with each other, not with 1, since a deal may leave a letter
            // out or repeat it.
            for (int v = 1; v <= 24; ++v)
                EXPECT_EQ(buchstaben[v], bilder[v]) << kartenzahl << " Buchstabe " << v;
            EXPECT_EQ(spiel.Spieler(), Memoryspiel::Vogel);
            EXPECT_FALSE(spiel.Geschafft());
        }
}

TEST(Memoryspiel, ZugregelnUndSpielerwechsel)
{
    Memoryspiel spiel = gegeben(14, 7);
    // Slot 1 may hold either kind of card, so its value is brought down to the letter first: a
    // picture 30 gives letter 6, and `b` then looks for 30 again.
    const int a = slotMit(spiel, spiel.Kartenwert(1) <= 24 ? spiel.Kartenwert(1) : spiel.Kartenwert(1) - 24);
    const int b = slotMit(spiel, spiel.Kartenwert(a) + 24);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    // A letter card with a card that is not its picture.
    int fremd = 1;
    while (fremd == a || Paar(spiel.Kartenwert(a), spiel.Kartenwert(fremd)))
        ++fremd;

    EXPECT_EQ(spiel.Aufdecken(a), Zug::Erste);
    // Turning up the open card again must not count as the second card, or a double click would
    // end the turn.
    EXPECT_EQ(spiel.Aufdecken(a), Zug::Nochmal);
    EXPECT_EQ(spiel.AufgedeckteKarten(), 1);
    EXPECT_EQ(spiel.Aufdecken(fremd), Zug::Fehlgriff);
    // A miss passes the move on and leaves no card turned up; only after this call can the next
    // turn begin.
    spiel.ZugBeenden();
    EXPECT_EQ(spiel.Spieler(), Memoryspiel::Frosch);
    EXPECT_EQ(spiel.AufgedeckteKarten(), 0);

    EXPECT_EQ(spiel.Aufdecken(b), Zug::Erste);
    // The picture was opened first this time, so the order within a pair does not matter. After a
    // hit the frog keeps the move and both slots become empty.
    EXPECT_EQ(spiel.Aufdecken(a), Zug::Treffer);
    spiel.ZugBeenden();
    EXPECT_EQ(spiel.Spieler(), Memoryspiel::Frosch);
    EXPECT_EQ(spiel.Punkte(Memoryspiel::Frosch), 1);
    EXPECT_EQ(spiel.Punkte(Memoryspiel::Vogel), 0);
    EXPECT_EQ(spiel.Kartenwert(a), 0);
    EXPECT_EQ(spiel.Kartenwert(b), 0);
}

// Two pairs of one letter: either letter card pairs with either picture.
TEST(Memoryspiel, GleicherBuchstabeZweimalPasstÜberKreuz)
{
    // Whether a letter comes twice depends on the deal, so seeds are tried until one has it; the
    // first such deal is played and ends the test.
    for (quint32 saat = 1; saat < 200; ++saat) {
        Memoryspiel spiel = gegeben(48, saat);
        for (int v = 1; v <= 24; ++v) {
            // Leaving out `l1` makes the second search find another card of the same value, or 0
            // if there is none.
            const int l1 = slotMit(spiel, v), l2 = slotMit(spiel, v, l1);
            if (l1 == 0 || l2 == 0)
                continue;
            const int b1 = slotMit(spiel, v + 24), b2 = slotMit(spiel, v + 24, b1);
            EXPECT_EQ(spiel.Aufdecken(l1), Zug::Erste);
            // Crossing the cards leaves `l2` and `b1`, which must still pair. The bird keeps the
            // move after the first hit, so both points are its own.
            EXPECT_EQ(spiel.Aufdecken(b2), Zug::Treffer);
            spiel.ZugBeenden();
            EXPECT_EQ(spiel.Aufdecken(b1), Zug::Erste);
            EXPECT_EQ(spiel.Aufdecken(l2), Zug::Treffer);
            spiel.ZugBeenden();
            EXPECT_EQ(spiel.Punkte(Memoryspiel::Vogel), 2);
            return;
        }
    }
    FAIL() << "no deal with a letter twice";
}

TEST(Memoryspiel, SiegerBeiGleichstandDerFrosch)
{
    // Bird scores `vogel` pairs, misses once, the frog scores the rest.
    const struct {
        int vogel, frosch;
        const char* text;
    } fälle[] = {{5, 3, "Der Vogel hat gewonnen."}, {4, 4, "Der Frosch hat gewonnen."}, {2, 6, "Der Frosch hat gewonnen."}};
    for (const auto& f : fälle) {
        // The deal has exactly as many pairs as both players will find, for example 16 cards for 5
        // and 3, so the frog's last pair clears the board.
        Memoryspiel spiel = gegeben(2 * (f.vogel + f.frosch), 3);
        const auto paarFinden = [&spiel] {
            int l = 1;
            // This search has no upper limit and relies on a letter card still being on the board.
            while (spiel.Kartenwert(l) == 0 || spiel.Kartenwert(l) > 24)
                ++l;
            const int b = slotMit(spiel, spiel.Kartenwert(l) + 24);
            spiel.Aufdecken(l);
            EXPECT_EQ(spiel.Aufdecken(b), Zug::Treffer);
            spiel.ZugBeenden();
        };
        for (int i = 0; i < f.vogel; ++i)
            paarFinden();
        int l = 1;
        while (spiel.Kartenwert(l) == 0 || spiel.Kartenwert(l) > 24)
            ++l;
        int anderes = 1;
        // At least three pairs are left here, so another letter card exists and the search ends;
        // even one of the same letter counts as a miss.
        while (spiel.Kartenwert(anderes) == 0 || anderes == l || Paar(spiel.Kartenwert(l), spiel.Kartenwert(anderes)))
            ++anderes;
        spiel.Aufdecken(l);
        spiel.Aufdecken(anderes);
        spiel.ZugBeenden();
        for (int i = 0; i < f.frosch; ++i)
            paarFinden();
        EXPECT_TRUE(spiel.Geschafft());
        EXPECT_EQ(spiel.Punkte(Memoryspiel::Vogel), f.vogel);
        EXPECT_EQ(spiel.Siegertext(), QString::fromUtf8(f.text));
    }
}
