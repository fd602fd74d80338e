#pragma once
#include <QPixmap>

namespace kh {

// The memory game's own pictures, drawn for this program. Each is drawn
// once and shared, so a slot showing it can be recognised by its picture.
namespace Memorybilder {

// The two players, 32 x 32: the yellow bird and the green frog; `hell` the
// light version that blinks as the marker and serves as the mouse pointer.
QPixmap Vogel(bool hell);
QPixmap Frosch(bool hell);

// The card back, 48 x 48: a white card with a dark border and a blue
// question mark.
QPixmap Kartenrücken();

} // namespace Memorybilder
} // namespace kh
