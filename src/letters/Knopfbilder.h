#pragma once
#include <QPixmap>

namespace kh {

// The program's own pictures of the two sound machines ("Buchstaben lernen",
// "Anlaute vergleichen"), drawn by code.
namespace Knopfbilder {

// The answer knob's looks, 70 x 40 pixels: 0 pressed (flat, pale), 1 ready
// (raised), 2 wrong (flat red), 3 right (flat green).
enum Aussehen { Gedrückt = 0, Bereit = 1, Falsch = 2, Richtig = 3 };
QPixmap Knöpfe(int aussehen);

// What a speaker shows while it plays: three sound waves on a transparent
// ground, 50 x 50 pixels.
QPixmap Schallwellen();

} // namespace Knopfbilder
} // namespace kh
