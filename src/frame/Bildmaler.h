#pragma once
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace kh {

// Drawing helpers for the program's own pictures.
namespace Bildmaler {

// An SVG of the program's resources rendered at `breite` x `hoehe` pixels.
QPixmap svg(const QString& resource, int breite, int hoehe);
// The same as an image: may be drawn in any thread, as it needs no fonts
// (the program's SVGs carry their lettering as outlines). A picture that
// covers its whole area is drawn faster without an alpha channel (RGB32).
QImage svgZeichnen(const QString& resource, int breite, int hoehe,
                   QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// Draws an emoji from the colour emoji font, centred and scaled into `ziel`.
void emoji(QPainter& p, const QRectF& ziel, const QString& zeichen);

// A transparent picture to draw on.
QPixmap leer(int breite, int hoehe);

// A rounded card of `größe` with the program's dark outline of width `stift`.
void karte(QPainter& p, const QSizeF& größe, const QColor& füllung, qreal stift, qreal radius);

// A picture of one emoji on a transparent ground.
QPixmap emojiBild(const QString& zeichen, int breite, int hoehe);

} // namespace Bildmaler
} // namespace kh
