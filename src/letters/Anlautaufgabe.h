#pragma once
#include "pad/Anlauttastatur.h"

#include <QString>
#include <array>
#include <optional>

class QRandomGenerator;

namespace kh {

// One task of "Anlaute vergleichen": four pictures, two of which show words
// with the same initial sound, the target. The picture at Zielposition is
// the child's own pad picture of the target key; the one at
// Partnerposition another variant of that key.
struct Anlautaufgabe {
    std::array<int, 4> Bildlaut{}; // the sound drawn for positions 1..4 (at 0..3)
    int Zielposition = 0;          // 1..4
    int Partnerposition = 0;       // 1..4, never Zielposition
    int Zielvariante = 0;
    int Partnervariante = 0;

    int ziel() const { return Bildlaut[size_t(Zielposition - 1)]; }
    // The variant folder of the picture and word at position 1..4.
    int varianteAn(int position, const Tastenwerte& varianten) const;
};

// Draws a task from the sound groups. A draw is discarded when the target
// key has fewer than two picture variants, or the target is a rare sound
// (y, x, c, v, ch); with the lock on, also when a rare sound would be
// shown on any picture. When no sound can be a target at all, or a bound
// on the discarded draws is reached, there is no task (nullopt): the
// draw never hangs, whatever the variant model holds.
std::optional<Anlautaufgabe> AnlautaufgabeZiehen(QRandomGenerator& zufall, const Tastenwerte& varianten,
                                                 const Tastenwerte& variantenzahlen, bool giftschrank);

} // namespace kh
