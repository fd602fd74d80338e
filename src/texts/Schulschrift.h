#pragma once
#include <QString>

namespace kh {

// The school font a settings value names: 1 KorvoN, 2 KorvoS, 3 KorvoB;
// empty for any other value (the screens then set no font).
QString Schulschrift(double wert);

} // namespace kh
