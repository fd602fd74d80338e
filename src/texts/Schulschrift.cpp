/*
 * Turns a settings number into a font name by exact comparison, so 1.5 yields nothing.
 */
#include "texts/Schulschrift.h"

namespace kh {

QString Schulschrift(double wert)
{
    if (wert == 1)
        return QStringLiteral("KorvoN");
    if (wert == 2)
        return QStringLiteral("KorvoS");
    if (wert == 3)
        return QStringLiteral("KorvoB");
    return {};
}

} // namespace kh
