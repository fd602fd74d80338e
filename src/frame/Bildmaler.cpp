/*
 * Turns emoji, SVG resources and simple shapes into pictures. An emoji is rasterised once per
 * string into a cache and then scaled into each target, while an SVG is rendered anew on each
 * call. The cache is shared without a lock, so emoji drawing must stay in one thread; the SVG path
 * does not touch it.
 */
#include "frame/Bildmaler.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace kh::Bildmaler {
namespace {

// The emoji font draws its glyphs as bitmaps of one size; each is drawn
// once at that size and scaled down from there.
constexpr int Glyphgröße = 136;

// The reference points into the cache, and a later insertion may move the entries: use it before
// asking for another glyph, as emoji() does.
const QImage& glyph(const QString& zeichen)
{
    static QHash<QString, QImage> schon;
    auto it = schon.find(zeichen);
    if (it != schon.end())
        return *it;
    QImage bild(Glyphgröße, Glyphgröße, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(109);
    p.setFont(f);
    p.drawText(QRect(0, 0, Glyphgröße, Glyphgröße), Qt::AlignCenter, zeichen);
    // A QImage copied under an active painter is copied in full; ended first, the cache can share
    // the pixels.
    p.end();
    return *schon.insert(zeichen, bild);
}

} // namespace

QPixmap leer(int breite, int hoehe)
{
    QPixmap bild(breite, hoehe);
    bild.fill(Qt::transparent);
    return bild;
}

void karte(QPainter& p, const QSizeF& größe, const QColor& füllung, qreal stift, qreal radius)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x22, 0x31, 0x3f), stift));
    p.setBrush(füllung);
    // The pen is centred on the path, so the rectangle is inset by half its width: with a pen of 4
    // and a width of 100 it runs from 2 to 98 and the outline covers 0 to 100.
    p.drawRoundedRect(QRectF(stift / 2, stift / 2, größe.width() - stift, größe.height() - stift), radius, radius);
}

QImage svgZeichnen(const QString& resource, int breite, int hoehe, QImage::Format format)
{
    QImage bild(breite, hoehe, format);
    // A new QImage holds uninitialised memory, which would show wherever the SVG draws nothing.
    bild.fill(Qt::transparent);
    QSvgRenderer r(resource);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p);
    return bild;
}

QPixmap svg(const QString& resource, int breite, int hoehe)
{
    return QPixmap::fromImage(svgZeichnen(resource, breite, hoehe));
}

void emoji(QPainter& p, const QRectF& ziel, const QString& zeichen)
{
    const qreal seite = std::min(ziel.width(), ziel.height());
    // A target of 200 x 100 gives a side of 100 and a square starting at x 50, y 0, so the glyph
    // is never stretched.
    const QRectF quadrat(ziel.center().x() - seite / 2, ziel.center().y() - seite / 2, seite, seite);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(quadrat, glyph(zeichen));
    p.restore();
}

QPixmap emojiBild(const QString& zeichen, int breite, int hoehe)
{
    QPixmap bild = leer(breite, hoehe);
    QPainter p(&bild);
    emoji(p, QRectF(0, 0, breite, hoehe), zeichen);
    return bild;
}

} // namespace kh::Bildmaler
