#pragma once
#include <QPixmap>

namespace kh {

// The tracing chooser's own pictures, drawn for this program.
namespace Nachspurbilder {

// The big robot, 330 x 260: 0 upright and idle (red nose), 1 upright and
// speaking, 2 and 3 bending half and fully to the left, 4 and 5 to the
// right (2 to 5 speaking).
QPixmap Roboter(int bild);

// The OK button, an oval green push button: 0 raised, 1 pressed flat.
QPixmap OkKnopf(int aussehen);

} // namespace Nachspurbilder
} // namespace kh
