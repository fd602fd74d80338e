/*
 * Turns layout measures into pixels, twips for rectangles and points for fonts, so that windows
 * can state their design units directly.
 */
#pragma once
#include "platform/Twips.h"

#include <QFont>
#include <QRect>

namespace kh {

inline QRect Platz(int links, int oben, int breite, int höhe)
{
    return {twips(links), twips(oben), twips(breite), twips(höhe)};
}

inline QFont Schrift(const QString& name, double punkt, bool fett = false, bool kursiv = false)
{
    QFont f(name);
    f.setPixelSize(punktInPixel(punkt));
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

} // namespace kh
