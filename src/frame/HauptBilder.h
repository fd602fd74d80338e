#pragma once
#include <QPixmap>

namespace kh {

struct Uebungszeile;

// The main screen's own pictures, drawn for this program.
namespace HauptBilder {

// Starts drawing the pictures the first screen shows in worker threads, so
// that they are ready when the screen is first painted.
void vorzeichnen();

const QPixmap& Hintergrund();          // the machine with its screen, 800 x 600
QPixmap Maschine(const Uebungszeile& übung); // its machine, at its size
QPixmap Namen();                       // the back knob with the class names
QPixmap Image5(int index);             // 0 class choice, 1 child choice
QPixmap Sprachmaschine();              // the speech engine's picture of the about box

} // namespace HauptBilder
} // namespace kh
