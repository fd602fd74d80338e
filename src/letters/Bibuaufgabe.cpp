/*
 * Derives the letter forms of a sound and draws the four candidates with their target. The caller
 * keeps vorigesZiel between draws, and BibuaufgabeZiehen updates it through the reference.
 */
#include "letters/Bibuaufgabe.h"

#include "pad/Tasten.h"

#include <QRandomGenerator>

namespace kh {
namespace {

constexpr int HöchstePasszahl = 1000;

bool taugt(int laut, int vorigesZiel, bool giftschrank)
{
    return laut != vorigesZiel && !(giftschrank && istGiftschranklaut(laut));
}

} // namespace

QString Kleinform(int laut) { return Lautname(laut).toLower(); }

QString Großform(int laut, int schreibweise)
{
    return schreibweise == 2 ? Lautname(laut).toUpper() : Lautname(laut);
}

bool istGiftschranklaut(int laut) { return istGiftschranktaste(TasteVonLaut(laut)); }

Bibuaufgabe BibuaufgabeZiehen(QRandomGenerator& zufall, int& vorigesZiel, bool giftschrank)
{
    Bibuaufgabe a;
    for (int pass = 0; pass < HöchstePasszahl; ++pass) {
        a.kandidaten = VierKandidatenZiehen(zufall);
        a.zielposition = 1 + int(zufall.bounded(4));
        if (a.ziel() == vorigesZiel)
            continue;
        vorigesZiel = a.ziel();
        if (!(giftschrank && istGiftschranklaut(a.ziel())))
            return a;
    }
    // Both ways of failing a pass leave vorigesZiel equal to the current target, so this search
    // settles on a different position. The candidates themselves stay as the last pass drew them.
    for (int i = 1; i <= 4; ++i)
        if (taugt(a.kandidaten[size_t(i - 1)].laut, vorigesZiel, giftschrank)) {
            a.zielposition = i;
            break;
        }
    vorigesZiel = a.ziel();
    return a;
}

} // namespace kh
