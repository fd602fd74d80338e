/*
 * Each picture here is a function that paints one German word straight onto the QPainter it is
 * given, using fixed coordinates, and the table at the end ties the word to its function. Depth
 * comes from painting order alone: background first, then whatever stands in front, so moving a
 * block of calls changes what hides what. The painter's pen and brush are the shared state; they
 * stay as last set, also across the small helpers for curves, stems, crocus flowers and bird eyes.
 * Most shapes therefore follow a line that sets their fill, and the outline pen is put back after
 * each spell of unoutlined or thick strokes.
 */
#include "Wortzeichnung.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

// Word pictures of plants, animals, landscapes and food, painted on a
// 240 x 240 field.

namespace kh::daten {
namespace {

// Turns degrees into the radians that std::cos and std::sin expect: 60 * Grad is a third of pi.
constexpr double Grad = std::numbers::pi / 180;
const QColor Blatt(0x43, 0xa0, 0x47);
const QColor BlattDunkel(0x2e, 0x7d, 0x32);

// A closed shape through `punkte`, each joined by a smooth curve.
QPainterPath rund(const std::vector<QPointF>& punkte)
{
    // The points are control points, not points on the outline: the curve runs from the midpoint
    // of one side to the midpoint of the next and is only pulled towards the corner between them.
    // The petals in knospe have their top corner at y = 20 with both neighbouring midpoints at y =
    // 45, so the curve peaks at 32.5. To make a shape reach a certain spot, place the corner
    // beyond it.
    QPainterPath weg;
    // The list must hold at least one point. With none, n - 1 wraps round to a huge unsigned
    // index.
    const size_t n = punkte.size();
    weg.moveTo((punkte[n - 1] + punkte[0]) / 2);
    // The modulo joins the last point to the first, so the final curve ends exactly where moveTo
    // began and the seam is as smooth as the other joints.
    for (size_t i = 0; i < n; ++i)
        weg.quadTo(punkte[i], (punkte[i] + punkte[(i + 1) % n]) / 2);
    weg.closeSubpath();
    return weg;
}

void stängel(QPainter& p, QPointF unten, QPointF oben)
{
    p.setPen(QPen(BlattDunkel, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(unten, oben);
    // Hands the normal outline pen back, since callers go straight on to filled shapes without
    // setting a pen themselves. The brush is left alone.
    p.setPen(umriss());
}

void distel(QPainter& p)
{
    // A thistle: a purple brush on a spiky green head, prickly leaves.
    stängel(p, {120, 236}, {120, 120});
    p.setBrush(Blatt);
    // One leaf is built for the right and mirrored about the stem at x = 120 by the sign of
    // `seite`. Odd steps are pushed down by 16, which makes the prickles: on the right the edge
    // runs (138, 202), (156, 172), (174, 174), (192, 144), (210, 146).
    for (int seite : {-1, 1}) {
        QPolygonF blatt;
        blatt << QPointF(120, 200);
        for (int i = 1; i <= 5; ++i)
            blatt << QPointF(120 + seite * (i * 18), 200 - i * 14 + (i % 2 ? 16 : 0));
        blatt << QPointF(120 + seite * 20, 212);
        p.drawPolygon(blatt);
    }
    p.setBrush(QColor(0x8b, 0x3f, 0xb0));
    QPainterPath pinsel;
    pinsel.moveTo(86, 80);
    // Thirteen points spread over the 68 units from x = 86 to 154, alternating between y = 36 and
    // y = 20, give the frayed top edge. The 68.0 keeps the division in floating point, so the last
    // point lands on 154.
    for (int i = 0; i <= 12; ++i)
        pinsel.lineTo(86 + i * 68.0 / 12, i % 2 ? 20 : 36);
    pinsel.lineTo(154, 80);
    pinsel.closeSubpath();
    p.drawPath(pinsel);
    p.setBrush(Blatt);
    // Painted after stem and brush, because it covers the upper end of the one at y = 120 and the
    // straight lower edge of the other at y = 80.
    p.drawEllipse(QRectF(82, 70, 76, 66));
    p.setPen(umriss(2));
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) {
            const QPointF m(94 + i * 13, 86 + j * 16);
            p.drawLine(m, m + QPointF(8, -6));
        }
}

void knospe(QPainter& p)
{
    // A closed rose bud: red petals peeping out of green sepals.
    stängel(p, {120, 236}, {120, 120});
    p.setBrush(Blatt);
    p.drawPath(rund({{124, 190}, {190, 150}, {206, 166}, {150, 196}}));
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawPath(rund({{120, 20}, {156, 70}, {150, 120}, {90, 120}, {84, 70}}));
    p.setBrush(Blatt);
    // The sepals are one zigzag with tips at y = 70, 56 and 70 and notches at y = 108, laid over
    // the petals so that red shows between the tips. Its lowest corner at y = 150 also hides the
    // top of the stem.
    QPainterPath kelch;
    kelch.moveTo(120, 150);
    kelch.lineTo(76, 70);
    kelch.lineTo(104, 108);
    kelch.lineTo(120, 56);
    kelch.lineTo(136, 108);
    kelch.lineTo(164, 70);
    kelch.closeSubpath();
    p.drawPath(kelch);
}

// `fuss` is the lower end of the stem and `höhe` roughly the height of the whole plant: the stem
// takes 45 percent, the petals rise about another 60 percent above it. With a foot at y = 222 and
// a height of 200 the flower starts at y = 132 and its highest control point is at y = 12. The
// bulge of the petals stays 40 above the stem whatever the height, so very small heights would
// distort the flower.
void krokusblüte(QPainter& p, QPointF fuss, double höhe, QColor farbe)
{
    p.setPen(QPen(BlattDunkel, 6));
    p.drawLine(fuss, fuss - QPointF(0, höhe * 0.45));
    p.setPen(umriss());
    p.setBrush(farbe);
    const QPointF k = fuss - QPointF(0, höhe * 0.45);
    p.drawPath(rund({k, k + QPointF(-30, -40), k + QPointF(-22, -höhe * 0.55), k + QPointF(0, -höhe * 0.6),
                     k + QPointF(22, -höhe * 0.55), k + QPointF(30, -40)}));
    // A lighter, narrower petal in front of the outer ones gives the flower depth; the stamen
    // follows last so that it lies on top of both.
    p.setBrush(farbe.lighter(125));
    p.drawPath(rund({k, k + QPointF(-12, -40), k + QPointF(0, -höhe * 0.5), k + QPointF(12, -40)}));
    p.setBrush(QColor(0xff, 0xb3, 0x00));
    p.drawEllipse(k + QPointF(0, -18), 5, 9);
}

void krokus(QPainter& p)
{
    // Three crocuses coming up from the soil among thin leaves.
    p.setPen(umriss());
    p.setBrush(QColor(0x79, 0x55, 0x48));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so 0
    // to 180 * 16 is the upper half of the ellipse. The flat side lies at half the height of the
    // rectangle, here y = 230. The other domes and heaps use the same call.
    p.drawChord(QRectF(10, 190, 220, 80), 0, 180 * 16);
    p.setPen(QPen(Blatt, 5, Qt::SolidLine, Qt::RoundCap));
    for (int x : {40, 80, 150, 196})
        p.drawLine(QPointF(x, 212), QPointF(x + 8, 140));
    // The two outer flowers come first and the tallest, with its foot 8 lower, last, so it stands
    // in front where they overlap.
    krokusblüte(p, {70, 214}, 170, QColor(0x9c, 0x4d, 0xcc));
    krokusblüte(p, {170, 214}, 150, QColor(0xf4, 0xf0, 0xff));
    krokusblüte(p, {120, 222}, 200, QColor(0x7e, 0x57, 0xc2));
}

void hügel(QPainter& p)
{
    // A round green hill under a blue sky, one tree on top.
    p.setBrush(QColor(0xbb, 0xde, 0xfb));
    // The sky is painted before a pen is set, so its edge takes whatever pen the caller left on
    // the painter.
    p.drawRect(QRectF(0, 40, 240, 180));
    p.setPen(umriss());
    p.setBrush(QColor(0x7c, 0xb3, 0x42));
    QPainterPath hügel;
    hügel.moveTo(0, 220);
    // The control points at y = 70 only pull the curve up; at the middle it reaches 0.25 * 220 +
    // 0.75 * 70 = 107.5. The tree trunk ends at y = 108 to stand on that top, so changing the hill
    // means moving the tree too.
    hügel.cubicTo(40, 70, 200, 70, 240, 220);
    hügel.closeSubpath();
    p.drawPath(hügel);
    p.setBrush(QColor(0x8d, 0x5a, 0x2b));
    p.drawRect(QRectF(114, 72, 12, 36));
    p.setBrush(BlattDunkel);
    p.drawEllipse(QRectF(96, 36, 48, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    p.drawEllipse(QPointF(210, 64), 16, 16);
}

void grube(QPainter& p)
{
    // A deep pit dug into the meadow, the earth heaped beside it, a spade
    // stuck in the heap.
    p.setPen(umriss());
    p.setBrush(QColor(0x7c, 0xb3, 0x42));
    p.drawRect(QRectF(0, 120, 240, 100));
    p.setBrush(QColor(0x5d, 0x40, 0x37));
    p.drawEllipse(QRectF(20, 140, 150, 60));
    // The darker ellipse lies inside the brown one, leaving a ring of earth as the rim of the pit.
    p.setBrush(QColor(0x3e, 0x27, 0x23));
    p.drawEllipse(QRectF(40, 154, 110, 40));
    p.setBrush(QColor(0x8d, 0x6e, 0x63));
    p.drawChord(QRectF(160, 100, 80, 70), 0, 180 * 16);
    p.setPen(QPen(QColor(0x8d, 0x5a, 0x2b), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(196, 130), QPointF(214, 40));
    p.setPen(umriss());
    // The blade is painted after the handle and covers its lower end at (196, 130).
    p.setBrush(QColor(0xa8, 0xb2, 0xbc));
    p.drawPolygon(QPolygonF({{186, 124}, {208, 128}, {200, 160}, {184, 152}}));
}

void wabe(QPainter& p)
{
    // Honeycomb: golden hexagon cells, some full of honey, a bee on top.
    p.setPen(umriss(3, QColor(0xa0, 0x6a, 0x00)));
    // `r` runs from the centre of a cell to a corner. The hexagons stand on a corner, so they are
    // about 1.73 r wide; columns 1.75 r apart and rows 1.5 r apart make them fit almost without
    // gaps. Odd rows move right by 0.87 r, half a cell. All the distances depend on `r` and must
    // keep these ratios.
    const double r = 26;
    for (int zeile = 0; zeile < 5; ++zeile)
        for (int spalte = 0; spalte < 5; ++spalte) {
            const QPointF m(30 + spalte * r * 1.75 + (zeile % 2) * r * 0.87, 30 + zeile * r * 1.5 + 20);
            QPolygonF sechseck;
            // The added 30 degrees turns the hexagon so that corners point up and down, which the
            // row spacing relies on.
            for (int i = 0; i < 6; ++i)
                sechseck << m + QPointF(r * std::cos((60 * i + 30) * Grad), r * std::sin((60 * i + 30) * Grad));
            // Every third cell in reading order is pale. Five cells to a row is not a multiple of
            // three, so the pale ones shift from row to row (columns 0 and 3, then 1 and 4, then
            // 2) rather than forming stripes.
            p.setBrush((zeile * 5 + spalte) % 3 ? QColor(0xff, 0xb3, 0x00) : QColor(0xff, 0xe0, 0x82));
            p.drawPolygon(sechseck);
        }
    emojiMalen(p, QStringLiteral("🐝"), QRectF(150, 150, 80, 80));
}

// Paints a white disc of radius `r` with a pupil a little over half as wide. It returns with the
// outline pen set and the brush black, so a filled shape painted afterwards needs its own brush.
void vogelauge(QPainter& p, QPointF m, double r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(m, r, r);
    p.setBrush(Qt::black);
    p.drawEllipse(m, r * 0.55, r * 0.55);
    p.setPen(umriss());
}

void pelikan(QPainter& p)
{
    // A white pelican with its long bill and big orange pouch.
    p.setPen(umriss());
    // The legs start at y = 196, above the lower edge of the body, which is painted next and hides
    // their tops.
    p.setBrush(QColor(0xff, 0xa7, 0x26));
    p.drawRect(QRectF(96, 196, 8, 36));
    p.drawRect(QRectF(120, 196, 8, 36));
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.drawPath(rund({{40, 170}, {60, 120}, {140, 110}, {180, 150}, {150, 206}, {70, 206}}));
    p.setBrush(QColor(0xe0, 0xe0, 0xe0));
    p.drawPath(rund({{60, 150}, {110, 124}, {160, 150}, {120, 176}}));
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.drawPath(rund({{150, 140}, {136, 90}, {140, 40}, {170, 22}, {190, 40}, {170, 80}, {176, 140}}));
    p.setBrush(QColor(0xff, 0x8f, 0x00));
    QPainterPath beutel;
    beutel.moveTo(180, 44);
    beutel.lineTo(236, 70);
    beutel.cubicTo(226, 110, 200, 116, 180, 70);
    beutel.closeSubpath();
    p.drawPath(beutel);
    p.setBrush(QColor(0xff, 0xca, 0x28));
    // The bill follows the pouch so that it covers the pouch's straight upper edge and the pouch
    // seems to hang from it.
    p.drawPolygon(QPolygonF({{178, 34}, {238, 64}, {236, 72}, {180, 48}}));
    vogelauge(p, {168, 36}, 6);
}

void fasan(QPainter& p)
{
    // A cock pheasant: a tail longer than the whole bird, barred and
    // pointed; a copper body with dark spots, a white ring round the neck,
    // a dark green head with a big red face and little ear tufts.
    p.setPen(umriss());
    p.setBrush(QColor(0xb0, 0x8a, 0x5a));
    p.drawPolygon(QPolygonF({{104, 128}, {0, 58}, {2, 70}, {96, 156}}));
    p.setPen(QPen(QColor(0x4e, 0x34, 0x2e), 3));
    // The bars shrink with the tail: the vertical distance between their ends is 16 - 2 * i, so 14
    // at the body and 2 near the tip. An eighth bar would have no height left.
    for (int i = 1; i < 8; ++i)
        p.drawLine(QPointF(98 - i * 12, 132 - i * 8.4), QPointF(92 - i * 11.5, 148 - i * 10.4));
    p.setPen(umriss());
    p.setBrush(QColor(0x78, 0x84, 0x90));
    p.drawRect(QRectF(140, 180, 7, 44));
    p.drawRect(QRectF(162, 180, 7, 44));
    p.setBrush(QColor(0xc8, 0x62, 0x1e));
    p.drawEllipse(QRectF(86, 104, 124, 86));
    p.setBrush(QColor(0x8d, 0x4a, 0x18));
    p.drawEllipse(QRectF(100, 116, 76, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3e, 0x27, 0x23));
    for (const QPointF& f : {QPointF(120, 170), QPointF(140, 176), QPointF(160, 172), QPointF(182, 162),
                             QPointF(190, 140), QPointF(130, 130), QPointF(150, 138)})
        p.drawEllipse(f, 4, 3);
    p.setPen(umriss());
    p.setBrush(QColor(0xc8, 0x62, 0x1e));
    p.drawPolygon(QPolygonF({{176, 112}, {190, 70}, {212, 70}, {206, 126}}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{188, 80}, {213, 80}, {212, 90}, {186, 90}}));
    p.setBrush(QColor(0x1b, 0x5e, 0x20));
    // The head goes over the upper end of the neck and part of the ring; the red face, the bill
    // and the eye then build up on it in that order.
    p.drawEllipse(QRectF(184, 28, 40, 56));
    p.drawPolygon(QPolygonF({{188, 36}, {182, 18}, {196, 30}}));
    p.drawPolygon(QPolygonF({{216, 36}, {224, 18}, {212, 30}}));
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawEllipse(QRectF(196, 36, 28, 30));
    p.setBrush(QColor(0xf0, 0xe6, 0xb0));
    p.drawPolygon(QPolygonF({{220, 50}, {240, 58}, {220, 64}}));
    vogelauge(p, {210, 48}, 4);
}

void falke(QPainter& p)
{
    // A falcon on a post: slate back, pale barred chest, dark moustache,
    // hooked yellow bill.
    p.setPen(umriss());
    p.setBrush(QColor(0x8d, 0x6e, 0x63));
    p.drawRect(QRectF(80, 200, 90, 40));
    p.setBrush(QColor(0x54, 0x6e, 0x7a));
    // The tail is painted between post and body: it hangs down in front of the wood while its
    // upper end disappears under the back.
    p.drawPolygon(QPolygonF({{100, 180}, {150, 180}, {146, 226}, {104, 226}}));
    p.drawPath(rund({{80, 200}, {70, 110}, {110, 70}, {170, 110}, {166, 200}}));
    p.setBrush(QColor(0xf5, 0xe6, 0xc8));
    p.drawPath(rund({{104, 196}, {96, 120}, {124, 96}, {152, 120}, {146, 196}}));
    p.setPen(QPen(QColor(0x6d, 0x4c, 0x41), 3, Qt::SolidLine, Qt::RoundCap));
    // Five rows of three short strokes, from y = 120 to 176 and x = 108 to 136, fill the pale
    // chest. The wings are painted afterwards and frame it from both sides.
    for (int y = 120; y < 190; y += 14)
        for (int x = 108; x < 146; x += 14)
            p.drawLine(QPointF(x, y), QPointF(x + 6, y + 2));
    p.setPen(umriss());
    p.setBrush(QColor(0x45, 0x5a, 0x64));
    p.drawPath(rund({{80, 200}, {60, 120}, {90, 96}, {100, 180}}));
    p.drawPath(rund({{168, 200}, {190, 120}, {160, 96}, {150, 180}}));
    p.drawEllipse(QRectF(90, 20, 70, 70));
    p.setBrush(QColor(0xf5, 0xe6, 0xc8));
    p.drawPath(rund({{134, 60}, {150, 50}, {160, 80}, {130, 90}}));
    p.setBrush(QColor(0x26, 0x32, 0x38));
    p.drawPolygon(QPolygonF({{128, 54}, {136, 54}, {132, 84}, {124, 80}}));
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawEllipse(QPointF(140, 46), 10, 10);
    vogelauge(p, {140, 46}, 6);
    QPainterPath schnabel;
    schnabel.moveTo(152, 50);
    schnabel.cubicTo(172, 48, 176, 62, 166, 74);
    schnabel.lineTo(154, 64);
    schnabel.closeSubpath();
    p.drawPath(schnabel);
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawRect(QRectF(110, 196, 10, 10));
    p.drawRect(QRectF(130, 196, 10, 10));
}

void rabe(QPainter& p)
{
    // A raven perched upright on a branch, seen from the side: the heavy
    // black beak, shaggy throat feathers, a long wedge of a tail, glossy
    // black plumage with a blue sheen. Not the pad's little round bird.
    const QColor schwarz(0x1f, 0x1f, 0x26), flügel(0x2b, 0x2f, 0x45), glanz(0x79, 0x86, 0xcb);
    p.setPen(umriss());
    // The branch comes before the bird, so tail and feet lie in front of it.
    glied(p, QPolygonF({{6, 200}, {120, 194}, {234, 184}}), HolzDunkel, 14); // the branch
    glied(p, QPolygonF({{196, 188}, {222, 160}}), HolzDunkel, 7);
    p.setBrush(schwarz);
    p.drawPolygon(QPolygonF({{146, 150}, {216, 208}, {204, 230}, {136, 176}})); // tail
    p.drawPath(rund({{84, 88}, {64, 130}, {84, 178}, {130, 188}, {170, 160}, {150, 110}, {126, 80}}));
    p.drawEllipse(QPointF(102, 68), 30, 28);
    p.drawPolygon(QPolygonF({{80, 84}, {72, 98}, {82, 96}, {76, 110}, {88, 104}, {86, 118}, {100, 100}}));
    p.setBrush(flügel);
    p.drawPath(rund({{118, 98}, {160, 114}, {196, 196}, {170, 176}, {124, 150}}));
    p.setPen(QPen(glanz, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starts at 40 degrees and sweeps 80 further, to 120 degrees, which keeps the gleam on the top
    // of the head.
    p.drawArc(QRectF(84, 46, 40, 36), 40 * 16, 80 * 16); // sheen on the crown
    p.drawLine(QPointF(140, 124), QPointF(176, 178));
    p.drawLine(QPointF(132, 132), QPointF(164, 178));
    p.setPen(QPen(QColor(0x42, 0x42, 0x42), 5, Qt::SolidLine, Qt::RoundCap)); // legs gripping the branch
    // Each leg runs down to y = 194, close to the middle line of the branch at that spot, and then
    // a toe reaches forward to the left. If the branch moves, these heights have to move with it.
    for (const double x : {112.0, 132.0}) {
        p.drawLine(QPointF(x, 180), QPointF(x - 2, 194));
        p.drawLine(QPointF(x - 2, 194), QPointF(x - 12, 198));
    }
    p.setPen(umriss());
    p.setBrush(QColor(0x33, 0x33, 0x3a));
    QPainterPath schnabel; // deep at the base, the upper half hooked over the tip
    schnabel.moveTo(80, 54);
    schnabel.cubicTo(58, 52, 30, 60, 18, 82);
    schnabel.cubicTo(34, 80, 56, 84, 82, 86);
    schnabel.closeSubpath();
    p.drawPath(schnabel);
    // Splits the beak into an upper and a lower half. It stops at x = 30, short of the tip at x =
    // 18, so the upper half closes over the end.
    p.drawLine(QPointF(80, 72), QPointF(30, 76));
    vogelauge(p, {98, 62}, 7);
}

void kröte(QPainter& p)
{
    // A toad: a squat brown-olive body with warts and golden eyes.
    p.setPen(umriss());
    p.setBrush(QColor(0x82, 0x77, 0x3a));
    // The hind legs go behind the body and the front legs, further down, before it, which makes
    // the toad sit.
    p.drawPath(rund({{20, 210}, {40, 150}, {70, 140}, {60, 200}}));
    p.drawPath(rund({{220, 210}, {200, 150}, {170, 140}, {180, 200}}));
    p.setBrush(QColor(0x9e, 0x8e, 0x4a));
    p.drawPath(rund({{20, 200}, {30, 120}, {120, 70}, {210, 120}, {220, 200}, {120, 214}}));
    p.setBrush(QColor(0xc8, 0xbc, 0x7a));
    p.drawPath(rund({{60, 200}, {80, 160}, {160, 160}, {180, 200}}));
    p.setBrush(QColor(0x6b, 0x60, 0x2c));
    for (const QPointF& w : {QPointF(70, 130), QPointF(96, 110), QPointF(150, 106), QPointF(176, 128),
                             QPointF(56, 166), QPointF(190, 168), QPointF(124, 98), QPointF(40, 184)})
        p.drawEllipse(w, 7, 6);
    p.setBrush(QColor(0x82, 0x77, 0x3a));
    p.drawPath(rund({{40, 224}, {50, 190}, {90, 200}, {80, 228}}));
    p.drawPath(rund({{200, 224}, {190, 190}, {150, 200}, {160, 228}}));
    // The eyes mirror about x = 120, with centres at x = 82 and 158. Each is built from lid,
    // golden iris and a flat black bar as the pupil, so the brush has to be set anew for every
    // layer.
    for (int seite : {-1, 1}) {
        p.setBrush(QColor(0x9e, 0x8e, 0x4a));
        p.drawEllipse(QPointF(120 + seite * 38, 92), 22, 20);
        p.setBrush(QColor(0xff, 0xb3, 0x00));
        p.drawEllipse(QPointF(120 + seite * 38, 90), 13, 12);
        p.setBrush(Qt::black);
        p.drawRect(QRectF(120 + seite * 38 - 9, 87, 18, 5));
    }
    p.setBrush(Qt::NoBrush);
    // From 200 degrees over 140 to 340 degrees is the lower part of the ellipse: a wide mouth with
    // raised corners.
    p.drawArc(QRectF(70, 100, 100, 50), 200 * 16, 140 * 16);
}

void oase(QPainter& p)
{
    // An oasis: a pool of water among dunes, with palm trees.
    p.setBrush(QColor(0xbb, 0xde, 0xfb));
    p.drawRect(QRectF(0, 20, 240, 200));
    p.setPen(umriss());
    p.setBrush(QColor(0xf4, 0xc2, 0x6b));
    QPainterPath düne;
    düne.moveTo(0, 220);
    düne.lineTo(0, 130);
    düne.cubicTo(60, 100, 100, 150, 150, 130);
    düne.cubicTo(190, 110, 220, 120, 240, 130);
    düne.lineTo(240, 220);
    düne.closeSubpath();
    p.drawPath(düne);
    p.setBrush(QColor(0x29, 0x9b, 0xe8));
    // The pool is laid over the dunes and the palms over both, so the trees stand at the front of
    // the scene.
    p.drawEllipse(QRectF(30, 168, 180, 40));
    emojiMalen(p, QStringLiteral("🌴"), QRectF(20, 60, 100, 120));
    emojiMalen(p, QStringLiteral("🌴"), QRectF(130, 40, 100, 130));
}

void iglu(QPainter& p)
{
    // An igloo of snow blocks with its arched entrance, on the snow.
    p.setPen(umriss(3, QColor(0x4a, 0x78, 0xa8)));
    p.setBrush(QColor(0xe3, 0xf2, 0xfd));
    p.drawRect(QRectF(0, 190, 240, 30));
    p.setBrush(QColor(0xf8, 0xfc, 0xff));
    // Upper half of an ellipse centred on (120, 190) with half axes 100 and 140. The flat side
    // therefore rests on the snow line at y = 190, and the rows of blocks below are computed from
    // the same numbers.
    p.drawChord(QRectF(20, 50, 200, 280), 0, 180 * 16);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i < 4; ++i) {
        const double y = 190 - i * 34;
        // Solves the ellipse equation for half the width of the dome at height `y`, so each row
        // ends on the outline: about 97 at y = 156, 87 at y = 122 and 68 at y = 88. 190 - y must
        // not exceed 140, or the square root gets a negative number; a fifth row at this spacing
        // would do that.
        const double halb = 100 * std::sqrt(1 - std::pow((190 - y) / 140.0, 2));
        p.drawLine(QPointF(120 - halb, y), QPointF(120 + halb, y));
        // Upright joints 36 apart, running down to the row below. Odd rows shift by 18, half a
        // block, so the joints are staggered as in masonry.
        for (int j = -2; j <= 2; ++j)
            p.drawLine(QPointF(120 + j * 36 + (i % 2) * 18, y), QPointF(120 + j * 36 + (i % 2) * 18, y + 34));
    }
    p.setBrush(QColor(0xe3, 0xf2, 0xfd));
    // The arch and the dark opening differ in height, but both rectangles have their middle at y =
    // 190, so both flat sides meet the ground.
    p.drawChord(QRectF(150, 130, 80, 120), 0, 180 * 16);
    p.setBrush(QColor(0x26, 0x32, 0x38));
    p.drawChord(QRectF(166, 150, 48, 80), 0, 180 * 16);
}

void lawine(QPainter& p)
{
    // An avalanche: snow thundering down a mountain side in big clouds.
    p.setBrush(QColor(0xbb, 0xde, 0xfb));
    p.drawRect(QRectF(0, 0, 240, 220));
    p.setPen(umriss());
    p.setBrush(QColor(0x78, 0x90, 0x9c));
    p.drawPolygon(QPolygonF({{0, 220}, {90, 20}, {240, 220}}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{64, 78}, {90, 20}, {116, 72}, {100, 66}, {90, 80}, {78, 70}}));
    p.setPen(umriss(3, QColor(0x90, 0xa4, 0xae)));
    // The clouds overlap in list order, later ones in front, and mostly grow towards the valley,
    // so the snow seems to swell as it comes down.
    for (const QRectF& ball : {QRectF(90, 70, 50, 40), QRectF(110, 100, 60, 50), QRectF(130, 130, 70, 56),
                               QRectF(96, 140, 60, 50), QRectF(150, 160, 80, 60), QRectF(60, 170, 90, 56),
                               QRectF(120, 180, 80, 44)})
        p.drawEllipse(ball);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3e, 0x27, 0x23));
    p.drawRect(QRectF(214, 186, 8, 28));
    p.setBrush(BlattDunkel);
    p.drawPolygon(QPolygonF({{200, 196}, {218, 150}, {236, 196}}));
}

void felsen(QPainter& p)
{
    // A great lump of rock by the sea, wider than high like no mountain:
    // heavy grey blocks with light tops, dark sides and cracks, surf at
    // its foot, a gull above and grass on top to show how big it is.
    const QColor hell(0xbd, 0xbd, 0xbd), mittel(0x9e, 0x9e, 0x9e), dunkel(0x6d, 0x6d, 0x6d);
    p.setPen(umriss());
    p.setBrush(QColor(0x1e, 0x88, 0xe5));
    p.drawRect(QRectF(0, 196, 240, 40));
    // One boulder: its front face, its top face and the base colour. The two polygons repeat the
    // corners of their common edge, such as (26, 128), (56, 118) and (80, 112) in the first, so a
    // corner moved in one must move in the other or a gap opens.
    struct Block {
        QPolygonF vorn, oben;
        QColor farbe;
    };
    const Block blöcke[] = {
        {{{10, 206}, {14, 160}, {26, 128}, {56, 118}, {80, 112}, {96, 150}, {100, 206}},
         {{26, 128}, {50, 104}, {110, 92}, {80, 112}, {56, 118}}, mittel},
        {{{80, 206}, {76, 140}, {84, 92}, {130, 80}, {170, 70}, {180, 130}, {186, 206}},
         {{84, 92}, {120, 56}, {160, 52}, {196, 48}, {170, 70}, {130, 80}}, hell},
        {{{170, 206}, {172, 150}, {170, 120}, {200, 114}, {222, 116}, {230, 160}, {234, 206}},
         {{170, 120}, {188, 100}, {232, 100}, {222, 116}, {200, 114}}, mittel},
    };
    for (const Block& b : blöcke) {
        p.setBrush(b.farbe);
        p.drawPolygon(b.vorn);
        // The top face is derived from the base colour, so light from above stays the same for all
        // blocks.
        p.setBrush(b.farbe.lighter(118));
        p.drawPolygon(b.oben);
    }
    p.setBrush(dunkel);
    // The shaded side shares the edge from (170, 70) to (196, 48) with the top of the middle block
    // and is painted after all the blocks, so it stands before the right one.
    p.drawPolygon(QPolygonF({{170, 70}, {196, 48}, {200, 120}, {170, 120}}));
    p.setPen(umriss(3, QColor(0x42, 0x42, 0x42)));
    for (const QLineF& riss : {QLineF(110, 100, 122, 150), QLineF(122, 150, 112, 190), QLineF(40, 140, 60, 170),
                               QLineF(200, 140, 210, 176)})
        p.drawLine(riss);
    p.setPen(umriss());
    p.setBrush(Qt::white);
    // Ten ellipses 24 wide at a spacing of 24 touch one another across the full 240 and hide the
    // lower edge of the rocks at y = 206.
    for (int x = 0; x < 240; x += 24)
        p.drawEllipse(QPointF(x + 12, 204), 12, 7);
    p.setPen(umriss(2, BlattDunkel));
    p.setBrush(Blatt);
    for (const QPointF& g : {QPointF(130, 60), QPointF(150, 56)})
        p.drawPolygon(QPolygonF({g + QPointF(-10, 4), g + QPointF(-4, -14), g + QPointF(0, 0), g + QPointF(6, -16),
                                 g + QPointF(10, 4)}));
    p.setPen(umriss(3));
    p.setBrush(Qt::NoBrush);
    // Two arcs side by side, each from 20 to 160 degrees, are the gull's raised wings.
    p.drawArc(QRectF(30, 20, 24, 16), 20 * 16, 140 * 16);
    p.drawArc(QRectF(52, 20, 24, 16), 20 * 16, 140 * 16);
}

void ferkel(QPainter& p)
{
    // A little piglet in front of its big mother, so the small one is seen
    // as the young.
    emojiMalen(p, QStringLiteral("🐖"), QRectF(0, 20, 170, 170));
    emojiMalen(p, QStringLiteral("🐖"), QRectF(150, 150, 80, 80));
}

void nebel(QPainter& p)
{
    // Fog over a path through a meadow: the near tree is clear, each tree
    // further along fades more into the grey, and soft white bands of mist
    // drift across everything.
    p.setBrush(QColor(0xcf, 0xd8, 0xdc));
    p.drawRect(QRectF(0, 20, 240, 200));
    p.setBrush(QColor(0xa7, 0xb5, 0xae));
    p.drawRect(QRectF(0, 150, 240, 70));
    p.setBrush(QColor(0xe0, 0xdc, 0xd0));
    p.drawPolygon(QPolygonF({{70, 220}, {170, 220}, {126, 150}, {114, 150}}));
    // `fuß` is the point where the trunk meets the ground. All measures scale with `größe`, and
    // the crown ends at 1.1 times that: a tree of 120 standing at y = 206 reaches up to y = 74.
    const auto baum = [&p](QPointF fuß, double größe, QColor farbe) {
        p.setBrush(farbe.darker(130));
        p.drawRect(QRectF(fuß.x() - größe * 0.07, fuß.y() - größe * 0.5, größe * 0.14, größe * 0.5));
        p.setBrush(farbe);
        QPainterPath krone; // three round clumps of leaves
        // The clumps overlap. The winding rule keeps the overlaps filled, where Qt's default
        // odd-even rule would cut holes, and simplified() then merges them into one outline
        // without lines inside the crown.
        krone.setFillRule(Qt::WindingFill);
        krone.addEllipse(QPointF(fuß.x() - größe * 0.18, fuß.y() - größe * 0.66), größe * 0.24, größe * 0.22);
        krone.addEllipse(QPointF(fuß.x() + größe * 0.18, fuß.y() - größe * 0.68), größe * 0.24, größe * 0.22);
        krone.addEllipse(QPointF(fuß.x(), fuß.y() - größe * 0.86), größe * 0.27, größe * 0.24);
        p.drawPath(krone.simplified());
    };
    // A band of mist centred on `y`, clear at both edges and densest in the middle, where
    // `deckkraft` is the alpha from 0 to 255. The gradient spans exactly the filled rectangle, so
    // no hard edge shows. fillRect uses neither the pen nor the brush of the painter.
    const auto schwaden = [&p](double y, double höhe, int deckkraft) {
        QLinearGradient weich(0, y - höhe / 2, 0, y + höhe / 2);
        weich.setColorAt(0, QColor(255, 255, 255, 0));
        weich.setColorAt(0.5, QColor(255, 255, 255, deckkraft));
        weich.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(0, y - höhe / 2, 240, höhe), weich);
    };
    // Works from far to near, with mist in between: each band veils what is already there, so the
    // far trees lie under more layers than the near one. The first band, from y = 103 to 153, also
    // blurs the feet of the two smallest trees. Tree colours darken and sizes grow in the same
    // order.
    baum({142, 150}, 40, QColor(0xc4, 0xcd, 0xca));
    baum({98, 152}, 52, QColor(0xb4, 0xc0, 0xbb));
    schwaden(128, 50, 210);
    baum({180, 170}, 80, QColor(0x94, 0xa8, 0x9d));
    schwaden(100, 60, 180);
    // Only the near tree gets this outline; the trees before it are painted with the pen the
    // caller left.
    p.setPen(umriss(2, QColor(0x3e, 0x4b, 0x44)));
    baum({46, 206}, 120, QColor(0x5b, 0x7a, 0x68));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 20, 240, 200), QColor(255, 255, 255, 60)); // even the near tree is veiled
    schwaden(176, 50, 170);
    schwaden(60, 50, 170);
}

void gras(QPainter& p)
{
    // A tuft of grass: many long blades in two greens.
    for (int i = 0; i < 17; ++i) {
        const double x = 20 + i * 12;
        // The blades fan out from the middle one: i = 8 stands upright, the outermost lean 48 to
        // either side.
        const double neigung = (i - 8) * 6.0;
        QPainterPath halm;
        // Each blade is 12 wide at the root, the same as the spacing, so the roots form a closed
        // row. The control points stay near `x` at y = 140, so a blade rises straight and bends
        // only towards its tip, which ends at y = 30, 60 or 90 in turn.
        halm.moveTo(x - 6, 230);
        halm.quadTo(x, 140, x + neigung, 30 + (i % 3) * 30);
        halm.quadTo(x + 2, 140, x + 6, 230);
        halm.closeSubpath();
        p.setBrush(i % 2 ? Blatt : QColor(0x7c, 0xb3, 0x42));
        p.setPen(umriss(2, BlattDunkel.darker(130)));
        p.drawPath(halm);
    }
}

void salami(QPainter& p)
{
    // A salami sausage, cut, with two slices in front.
    auto scheibe = [&p](QPointF m, double r) {
        p.setPen(umriss());
        p.setBrush(QColor(0xc6, 0x28, 0x28));
        p.drawEllipse(m, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xe0, 0xe0));
        // Nine flecks of fat: the angle advances by 77 degrees and the distance cycles through
        // 0.2, 0.4 and 0.6 of `r`, which looks scattered yet is the same on every run. The
        // farthest fleck ends at 0.72 r, inside the slice. The factor (i % 3 + 1) / 3 works
        // because the product before it is already floating point; computed on its own it would be
        // an integer division.
        for (int i = 0; i < 9; ++i)
            p.drawEllipse(m + QPointF(r * 0.6 * std::cos(i * 77 * Grad) * (i % 3 + 1) / 3,
                                      r * 0.6 * std::sin(i * 77 * Grad) * (i % 3 + 1) / 3),
                          r * 0.12, r * 0.1);
    };
    p.setPen(umriss());
    p.setBrush(QColor(0x8d, 0x3a, 0x2a));
    // The corner radius is half the height of 80, which rounds the ends to half circles.
    p.drawRoundedRect(QRectF(10, 40, 180, 80), 40, 40);
    p.setPen(QPen(QColor(0xe0, 0xd0, 0xc0), 3));
    for (int x = 40; x < 180; x += 30)
        p.drawLine(QPointF(x, 42), QPointF(x + 14, 118));
    // This slice has the radius of the sausage and sits on its middle line at y = 80, so it covers
    // the right end and reads as the cut face.
    scheibe({180, 80}, 40);
    scheibe({90, 176}, 46);
    scheibe({190, 180}, 42);
}

void praline(QPainter& p)
{
    // Three chocolates in paper cups.
    auto praline = [&p](QPointF m, QColor schokolade, QColor deko) {
        p.setPen(umriss());
        p.setBrush(QColor(0xd8, 0x43, 0x15));
        QPolygonF förmchen;
        // The lower edge of the cup zigzags between 40 and 34 below `m` for the pleats; the two
        // points after the loop close it with a wider rim at the height of `m`.
        for (int i = 0; i <= 8; ++i)
            förmchen << m + QPointF(-44 + i * 11, i % 2 ? 34 : 40);
        förmchen << m + QPointF(52, 0) << m + QPointF(-52, 0);
        p.drawPolygon(förmchen);
        p.setBrush(schokolade);
        // The flat side of this half ellipse lies at `m.y()`, on the rim of the cup, and with 46
        // to each side it fits within the rim's 52.
        p.drawChord(QRectF(m.x() - 46, m.y() - 50, 92, 100), 0, 180 * 16);
        p.setPen(QPen(deko, 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath linie;
        linie.moveTo(m + QPointF(-30, -20));
        for (int i = 1; i <= 4; ++i)
            linie.lineTo(m + QPointF(-30 + i * 15, i % 2 ? -34 : -20));
        p.drawPath(linie);
    };
    praline({70, 110}, QColor(0x4e, 0x2a, 0x1e), QColor(0xf5, 0xf0, 0xe6));
    praline({170, 110}, QColor(0xf5, 0xf0, 0xe6), QColor(0x4e, 0x2a, 0x1e));
    // The third sits lower and is painted last, so it overlaps the two behind it.
    praline({120, 190}, QColor(0x6d, 0x3c, 0x24), QColor(0xff, 0xc1, 0x07));
}

void hafen(QPainter& p)
{
    // A harbour: a quay wall, a ship moored at it, a lighthouse on the mole.
    p.setBrush(QColor(0xbb, 0xde, 0xfb));
    p.drawRect(QRectF(0, 10, 240, 150));
    p.setBrush(QColor(0x1e, 0x88, 0xe5));
    p.drawRect(QRectF(0, 150, 240, 80));
    p.setPen(umriss());
    p.setBrush(QColor(0x9e, 0x9e, 0x9e));
    // The wall lies across the water, which stays visible above and below it. Its top at y = 170
    // is also where the lighthouse stands.
    p.drawRect(QRectF(0, 170, 240, 30));
    p.setPen(QPen(QColor(0x61, 0x61, 0x61), 2));
    for (int x = 20; x < 240; x += 40)
        p.drawLine(x, 170, x, 200);
    p.setPen(umriss());
    p.setBrush(Qt::white);
    p.drawRect(QRectF(196, 60, 22, 110));
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawRect(QRectF(196, 84, 22, 18));
    p.drawRect(QRectF(196, 124, 22, 18));
    p.setBrush(QColor(0xff, 0xee, 0x58));
    p.drawRect(QRectF(194, 40, 26, 20));
    p.setBrush(QColor(0x42, 0x42, 0x42));
    p.drawPolygon(QPolygonF({{190, 42}, {207, 24}, {224, 42}}));
    // The ship follows the wall and hides part of it, so it lies on the near side.
    emojiMalen(p, QStringLiteral("🚢"), QRectF(10, 60, 170, 120));
    p.setPen(QPen(QColor(0x42, 0x42, 0x42), 3));
    p.drawLine(QPointF(40, 160), QPointF(30, 182));
    // The bollard is painted after the rope and covers its end at (30, 182), so the rope looks
    // tied to it.
    p.setBrush(QColor(0x42, 0x42, 0x42));
    p.drawRoundedRect(QRectF(22, 176, 16, 14), 4, 4);
}

} // namespace

// The functions above have internal linkage, so this table is how they are reached from outside: a
// new picture needs an entry here. The helpers are left out because they take more than the
// painter.
const Wortzeichnungen natur{
    {"Distel", distel}, {"Knospe", knospe},   {"Krokus", krokus}, {"Hügel", hügel},   {"Grube", grube},
    {"Wabe", wabe},     {"Pelikan", pelikan}, {"Fasan", fasan},   {"Falke", falke},   {"Rabe", rabe},   {"Kröte", kröte},
    {"Oase", oase},     {"Iglu", iglu},       {"Lawine", lawine}, {"Nebel", nebel},   {"Felsen", felsen}, {"Ferkel", ferkel},   {"Gras", gras},
    {"Salami", salami},
    {"Praline", praline}, {"Hafen", hafen},
};

} // namespace kh::daten
