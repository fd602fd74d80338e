#pragma once
#include <QPixmap>

namespace kh::Fontsbilder {

// The check eye of "Buchstaben unterscheiden" (1845 x 2580 twips): a big
// eye on a stand that looks at the board, open or blinking.
QPixmap Auge(bool offen);

} // namespace kh::Fontsbilder
