#pragma once
#include <QPixmap>

namespace kh {

// Pictures of the teacher's settings windows, drawn for this program.
namespace Lehrkraftbilder {

// The two faces of a switch: (0) a red cross, not offered; (1) a green tick,
// offered. The same picture object every time, so a switch's face can be
// told by identity.
const QPixmap& Kreuz(int i);

// The main screen's machine of exercise k fitted into a square on white,
// as the general settings show it under its switch.
QPixmap Übungsbild(int k, int seite);

// The main screen's machine of exercise k fitted into `breite` x `höhe`.
QPixmap Maschinenbild(int k, int breite, int höhe);

} // namespace Lehrkraftbilder
} // namespace kh
