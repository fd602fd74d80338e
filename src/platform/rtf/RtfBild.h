#pragma once
#include <QByteArray>
#include <QImage>

namespace kh::rtf {

enum class Bildart { Png, Jpeg, Dib, Wmf, Emf, Unbekannt };

// Decodes the data of a \pict group. Metafiles give the largest bitmap they
// carry; anything else that cannot be decoded, or a picture with a side
// longer than `maxKante`, gives a null image.
QImage bildDekodieren(Bildart art, const QByteArray& daten, int maxKante);

// A device-independent bitmap (BITMAPINFO followed by the pixels).
QImage dibDekodieren(const QByteArray& dib, int maxKante);

} // namespace kh::rtf
