/*
 * Paints five food words from plain QPainter shapes and enters them in the table that
 * Bild::wortbild searches. That function hands over a painter already scaled to the field, with no
 * pen set. Shapes go on from back to front, so the order of the calls is the layering, and moving
 * one changes what it covers. Pen and brush carry over from shape to shape, and glied resets both,
 * so a brush must be set again after it.
 */
#include "Wortzeichnung.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

// Word pictures of fruit, food and drink, painted on a 240 x 240 field.

namespace kh::daten {
namespace {

constexpr double Grad = std::numbers::pi / 180;

// A lumpy closed shape around `m`: `n` bumps of radius r give or take `buckel`.
QPainterPath knubbel(QPointF m, double r, double buckel, int n, int versatz)
{
    QPainterPath weg;
    // Runs to n inclusive, so the last curve comes back to the starting angle; n must be at least
    // 1 because it divides the circle.
    for (int i = 0; i <= n; ++i) {
        const double w = (i * 360.0 / n + versatz * 37) * Grad;
        // The remainder picks -1, 0 or +1 bumps: with r 13 and buckel 3 the radii go 10, 13, 16
        // and round again. A negative `versatz` could give a negative remainder and leave that
        // range.
        const double ri = r + ((i * 7 + versatz) % 3 - 1) * buckel;
        const QPointF punkt = m + QPointF(std::cos(w) * ri * 1.25, std::sin(w) * ri);
        // The control point is the sum of both end vectors times 0.62; 0.5 would lie on the
        // straight line between them, so the extra pushes each side outwards.
        if (i == 0)
            weg.moveTo(punkt);
        else
            weg.quadTo(m + (weg.currentPosition() - m + punkt - m) * 0.62, punkt);
    }
    weg.closeSubpath();
    return weg;
}

void melone(QPainter& p)
{
    // A yellow honeydew melon and a half of one showing its pale green
    // flesh and the seeds in the middle (not the red watermelon of the
    // pad's "W").
    const QColor schale(0xf9, 0xd3, 0x3c);
    p.setPen(umriss());
    p.setBrush(schale);
    p.drawEllipse(QRectF(0, 30, 150, 120));
    p.setPen(umriss(2, QColor(0xd8, 0xa8, 0x10)));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: 100 to 260
    // degrees is the left side, so the ribs bow to the left. The widths come out as 62, 72 and 62.
    for (int i = 1; i < 4; ++i)
        p.drawArc(QRectF(i * 30 - 16, 32, 60 - std::abs(i - 2) * 10 + 12, 116), 100 * 16, 160 * 16);
    p.setPen(umriss());
    p.setBrush(QColor(0x7c, 0x5a, 0x2b));
    p.drawRect(QRectF(70, 22, 8, 12));
    p.setBrush(schale);
    // The half melon's ellipses share the centre (165, 160), each smaller than the last, so that
    // every layer leaves a ring of the one before; the seeds circle the same point.
    p.drawEllipse(QRectF(90, 100, 150, 120));
    p.setBrush(QColor(0xf4, 0xf8, 0xd0));
    p.drawEllipse(QRectF(98, 108, 134, 104));
    p.setBrush(QColor(0xc5, 0xe1, 0x8c));
    p.drawEllipse(QRectF(106, 116, 118, 88));
    p.setBrush(QColor(0xf3, 0xc9, 0x7a));
    p.drawEllipse(QRectF(134, 136, 62, 48));
    p.setBrush(QColor(0xfb, 0xf0, 0xd8));
    p.setPen(umriss(1.5, QColor(0x9c, 0x78, 0x40)));
    for (int i = 0; i < 10; ++i) {
        const double w = i * 36 * Grad;
        p.drawEllipse(QPointF(165 + 20 * std::cos(w), 160 + 14 * std::sin(w)), 5, 3.5);
    }
}

void limonade(QPainter& p)
{
    // Lemonade: a bottle with a swing top and a glass with ice cubes, a
    // straw and bubbles; only a small slice of lemon on the rim.
    const QColor limo(0xff, 0xf1, 0x76, 220);
    p.setPen(umriss());
    p.setBrush(QColor(0xe8, 0xf5, 0xe9));
    p.drawPath([] {
        QPainterPath flasche;
        flasche.moveTo(42, 40);
        flasche.lineTo(62, 40);
        flasche.cubicTo(62, 80, 94, 90, 94, 120);
        flasche.lineTo(94, 226);
        flasche.lineTo(10, 226);
        flasche.lineTo(10, 120);
        flasche.cubicTo(10, 90, 42, 80, 42, 40);
        flasche.closeSubpath();
        return flasche;
    }());
    p.setBrush(limo);
    p.drawRoundedRect(QRectF(14, 110, 76, 112), 6, 6);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(38, 16, 28, 26), 8, 8);
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawRect(QRectF(38, 38, 28, 6));
    p.setPen(umriss(2, QColor(0x90, 0x98, 0xa0)));
    p.drawLine(QPointF(40, 26), QPointF(34, 60));
    p.drawLine(QPointF(64, 26), QPointF(70, 60));

    // Painted before the glass, whose fill is translucent, so the straw's lower part shows through
    // it.
    glied(p, QPolygonF({{176, 200}, {206, 60}, {230, 40}}), QColor(0xef, 0x53, 0x50), 7); // straw
    p.setBrush(QColor(0xe8, 0xf5, 0xe9, 200));
    p.drawPolygon(QPolygonF({{112, 90}, {220, 90}, {206, 228}, {126, 228}}));
    p.setBrush(limo);
    p.drawPolygon(QPolygonF({{115, 112}, {217, 112}, {205, 224}, {127, 224}}));
    p.setBrush(QColor(0xe1, 0xf5, 0xfe));
    p.drawRoundedRect(QRectF(128, 104, 30, 28), 4, 4);
    p.drawRoundedRect(QRectF(166, 110, 30, 28), 4, 4);
    p.setPen(umriss(1.5));
    p.setBrush(QColor(255, 255, 255, 220));
    // The first five bubbles lie in the glass, the last four in the bottle.
    for (const QPointF& b : {QPointF(140, 160), QPointF(160, 190), QPointF(186, 170), QPointF(150, 206),
                             QPointF(190, 204), QPointF(44, 150), QPointF(64, 176), QPointF(38, 200),
                             QPointF(70, 130)})
        p.drawEllipse(b, 4, 4);
    p.setPen(umriss());
    p.setBrush(QColor(0xff, 0xeb, 0x3b));
    // Both half discs are centred on (116, 90), the height of the glass's rim, so their flat sides
    // rest on it.
    p.drawPie(QRectF(92, 66, 48, 48), 0, 180 * 16);
    p.setBrush(QColor(0xff, 0xf5, 0x9d));
    p.drawPie(QRectF(98, 72, 36, 36), 0, 180 * 16);
}

void pampelmuse(QPainter& p)
{
    // A grapefruit: a big whole fruit, yellow with a rosy blush, and a half
    // with its pink segments in a thick rind.
    QRadialGradient schale(QPointF(70, 80), 90);
    schale.setColorAt(0, QColor(0xff, 0xe0, 0x82));
    schale.setColorAt(0.7, QColor(0xff, 0xc1, 0x4f));
    schale.setColorAt(1, QColor(0xf4, 0x8f, 0x6a));
    p.setPen(umriss());
    p.setBrush(schale);
    p.drawEllipse(QRectF(0, 10, 150, 144));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x9a, 0x30, 120));
    // Steps of 47 degrees scatter the pores, while `i % 3` puts them in turn on rings at one
    // third, two thirds and the full distance. The cosine and sine make the whole product a
    // double, so dividing by 3 loses nothing.
    for (int i = 0; i < 24; ++i)
        p.drawEllipse(QPointF(75 + 56 * std::cos(i * 47 * Grad) * (i % 3 + 1) / 3,
                              82 + 54 * std::sin(i * 47 * Grad) * (i % 3 + 1) / 3),
                      1.8, 1.8);
    p.setPen(umriss());
    p.setBrush(QColor(0xff, 0xc1, 0x4f));
    p.drawEllipse(QPointF(160, 158), 78, 70);
    p.setBrush(QColor(0xff, 0xf3, 0xe0));
    p.drawEllipse(QPointF(160, 158), 68, 60);
    p.setPen(umriss(1.5, QColor(0xc2, 0x18, 0x5b)));
    p.setBrush(QColor(0xf0, 0x62, 0x82));
    for (int i = 0; i < 11; ++i) {
        // Each segment gets 360 / 11, about 32.7 degrees, less 5 at either end, which leaves 10
        // degrees of pith between neighbours. The first runs from 5 to about 27.7 degrees.
        const double a = (i * 360.0 / 11 + 5) * Grad, b = ((i + 1) * 360.0 / 11 - 5) * Grad;
        QPainterPath stück;
        // The tip stays a little off the centre, on the segment's middle angle, so the segments
        // don't meet in one point.
        stück.moveTo(160 + 8 * std::cos((a + b) / 2), 158 + 7 * std::sin((a + b) / 2));
        stück.lineTo(160 + 62 * std::cos(a), 158 + 54 * std::sin(a));
        // The control point lies slightly beyond the two corners, which rounds the outer edge to
        // follow the rind.
        stück.quadTo(160 + 64 * std::cos((a + b) / 2), 158 + 56 * std::sin((a + b) / 2), 160 + 62 * std::cos(b),
                     158 + 54 * std::sin(b));
        stück.closeSubpath();
        p.drawPath(stück);
    }
}

void rosine(QPainter& p)
{
    // Raisins spilling from a little red snack box with a bunch of grapes
    // on it: dark, wrinkled, shiny.
    p.save();
    p.translate(70, 110);
    p.rotate(-12);
    p.setPen(umriss());
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawRect(QRectF(-50, -90, 100, 150));
    p.setBrush(QColor(0xb7, 0x1c, 0x1c));
    p.drawPolygon(QPolygonF({{-50, -90}, {50, -90}, {64, -118}, {-36, -118}}));
    p.setBrush(QColor(0xff, 0xf8, 0xe1));
    p.drawEllipse(QPointF(0, -14), 38, 42);
    p.setBrush(QColor(0x7b, 0x1f, 0xa2));
    p.setPen(umriss(1.5));
    for (const QPointF& t : {QPointF(-14, -30), QPointF(0, -30), QPointF(14, -30), QPointF(-7, -18), QPointF(7, -18),
                             QPointF(-14, -6), QPointF(0, -6), QPointF(14, -6), QPointF(-7, 6), QPointF(7, 6),
                             QPointF(0, 18)})
        p.drawEllipse(t, 8, 8);
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    p.drawEllipse(QPointF(12, -44), 10, 6);
    p.restore();

    // Listed roughly from the bottom of the heap upwards, so that raisins higher up overlap those
    // below.
    const std::vector<QPointF> orte{{130, 214}, {170, 210}, {210, 216}, {100, 196}, {150, 190}, {192, 188},
                                    {226, 194}, {124, 170}, {172, 166}, {208, 166}, {150, 144}};
    for (size_t i = 0; i < orte.size(); ++i) {
        const QPointF m = orte[i];
        p.setPen(umriss(2.5, QColor(0x1e, 0x0a, 0x0e)));
        p.setBrush(i % 2 ? QColor(0x4a, 0x1c, 0x2c) : QColor(0x5c, 0x26, 0x30));
        // The index serves as `versatz`: each raisin is turned 37 degrees further than the one
        // before and starts at another bump, so neighbours differ in shape.
        p.drawPath(knubbel(m, 13, 3, 7, int(i)));
        p.setPen(QPen(QColor(0x8a, 0x50, 0x5a), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(m + QPointF(-10, -4), m + QPointF(6, -8));
        p.drawLine(m + QPointF(-6, 5), m + QPointF(10, 2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(m + QPointF(-6, -8), 3, 2);
    }
}

void nudel(QPainter& p)
{
    // One big spiral noodle lying aslant: golden twists winding round a
    // darker core, each bulging out at the edges, so that the outline is
    // wavy as a spiral noodle's is.
    const double länge = 84, dicke = 26, windung = 34;
    const QColor teig(0xff, 0xd5, 0x4f);
    // Moves the origin to the middle of the field, so the noodle can be laid out along the x axis.
    // The transform is not restored, which does no harm in Bild::wortbild because its painter ends
    // right after this call.
    p.translate(120, 120);
    p.rotate(-35);
    p.setPen(umriss());
    p.setBrush(QColor(0xd4, 0x9b, 0x1a));
    p.drawRoundedRect(QRectF(-länge - 6, -dicke * 0.8, 2 * länge + 12, dicke * 1.6), dicke * 0.8, dicke * 0.8);
    // Gives five twists, starting at x = -84, -50, -16, 18 and 52; the next, 86, is past the limit
    // of 63.6. They are 17 wide at a spacing of 34, so the core shows between them.
    for (double x = -länge; x <= länge - windung * 0.6; x += windung) {
        QPainterPath windung1;
        // A twist runs from -26 to 26 while the core reaches only 20.8 to either side, which makes
        // the outline wavy.
        windung1.moveTo(x, -dicke);
        windung1.cubicTo(x + windung * 0.7, -dicke * 0.3, x + windung * 0.1, dicke * 0.3, x + windung * 0.8, dicke);
        // glied takes a polyline, so the curve is flattened first; the path has a single subpath,
        // and `first()` is the whole of it.
        glied(p, windung1.toSubpathPolygons().first(), teig, windung * 0.5);
        p.setPen(QPen(QColor(0xff, 0xf3, 0xc4), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - 2, -dicke + 2), QPointF(x + windung * 0.2, -dicke * 0.6));
        p.setPen(umriss());
    }
}

} // namespace

// Constructing this object enters the words. Lookup is by the exact spelling, capital letter
// included, and a word entered again elsewhere would replace the drawing.
const Wortzeichnungen essen{
    {"Melone", melone}, {"Limonade", limonade}, {"Pampelmuse", pampelmuse}, {"Rosine", rosine}, {"Nudel", nudel},
};

} // namespace kh::daten
