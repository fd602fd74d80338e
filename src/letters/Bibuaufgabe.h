#pragma once
#include "letters/Lautgruppen.h"

#include <QString>

class QRandomGenerator;

namespace kh {

// The letter forms a task of "Buchstaben lernen" shows for a sound: the small
// form in small letters ("sch"); the capital form "Sch", or "SCH" in capitals
// only (Schreibweise 2).
QString Kleinform(int laut);
QString Großform(int laut, int schreibweise);

// The rare sounds y, x, c, v and ch that a pad layout can lock away.
bool istGiftschranklaut(int laut);

// One task: four candidates and the position (1..4) of the target among them.
struct Bibuaufgabe {
    Kandidaten kandidaten{};
    int zielposition = 0;
    int ziel() const { return zielposition ? kandidaten[size_t(zielposition - 1)].laut : 0; }
};

// Draw passes until the target differs from `vorigesZiel` and, with the lock
// on, is no rare sound. `vorigesZiel` becomes every target that passed the
// first test, also one the lock then rejects. Each pass succeeds with a
// probability of more than four in five, so the bound is never reached in
// practice; past it a position of the last pass that passes both tests is
// taken (one always does, as only one group holds rare sounds).
Bibuaufgabe BibuaufgabeZiehen(QRandomGenerator& zufall, int& vorigesZiel, bool giftschrank);

} // namespace kh
