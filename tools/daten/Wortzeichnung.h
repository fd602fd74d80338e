#pragma once
#include <QColor>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <initializer_list>
#include <utility>

class QPainter;

namespace kh::daten {

// Word pictures painted by code. A painter gets a 240 x 240 field with
// antialiasing and no pen; what it paints is cropped and scaled to the word
// picture, so it may leave margins. Declare a table as a static object in
// any tools/daten/*.cpp:
//   const Wortzeichnungen tiere{{"Esel", esel}, {"Rabe", rabe}};
using Maler = void (*)(QPainter&);

class Wortzeichnungen {
public:
    Wortzeichnungen(std::initializer_list<std::pair<const char*, Maler>> maler);
    Wortzeichnungen(const Wortzeichnungen&) = delete;
    Wortzeichnungen& operator=(const Wortzeichnungen&) = delete;

    // The painter of `wort`, or nullptr.
    static Maler zu(const QString& wort);
};

// Colours the drawings share: skin and wood.
inline const QColor Haut(0xff, 0xcc, 0x99);
inline const QColor HautDunkel(0xe0, 0xa0, 0x70);
inline const QColor Holz(0xc8, 0x8a, 0x4a);
inline const QColor HolzDunkel(0x8d, 0x5a, 0x2b);

// The dark round-cornered outline of the drawings.
QPen umriss(qreal breite = 3, QColor farbe = QColor(0x3a, 0x2e, 0x26));

// A limb, rod or tube: a thick round-ended stroke through `punkte` in
// `farbe`, with the dark outline around it. Leaves the pen at umriss().
void glied(QPainter& p, const QPolygonF& punkte, QColor farbe, qreal breite);

// An emoji from Noto Color Emoji painted into `ort`, as part of a drawing;
// kladdenhafen-daten --emoji lists it, so that a test can tell that no
// drawing shows another word's picture.
void emojiMalen(QPainter& p, const QString& zeichen, const QRectF& ort);

} // namespace kh::daten
