#pragma once
#include <QPixmap>

namespace kh {

// The main screen's own pictures, drawn for this program.
namespace HauptBilder {

const QPixmap& Hintergrund();          // the machine with its screen, 800 x 600
QPixmap Maschine(int übungsnummer);    // machines 1..11
QPixmap Namen();                       // the back knob with the class names
QPixmap Image5(int index);             // 0 class choice, 1 child choice
QPixmap Sprachmaschine();              // the speech engine's picture of the about box

} // namespace HauptBilder
} // namespace kh
