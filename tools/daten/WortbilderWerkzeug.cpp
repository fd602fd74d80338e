/*
 * Pictures are built here from fixed coordinates, laid shape over shape: later shapes cover the
 * edges and joints of earlier ones, so the order of the calls is part of the drawing. Pen and
 * brush are state on the one QPainter passed in and hold until set again, so a shape takes
 * whatever the lines above it left. Tilted objects are described upright in a moved and turned
 * frame. The painters share colours and the helpers umriss() and glied(), keep no data of their
 * own between calls, and are handed out by word through the table at the end.
 */
#include "Wortzeichnung.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

// Word pictures of tools and handy things, painted on a 240 x 240 field.

namespace kh::daten {
namespace {

const QColor Metall(0xa8, 0xb2, 0xbc);
const QColor MetallDunkel(0x5d, 0x66, 0x70);

void hobel(QPainter& p)
{
    // A wooden plane pushed along a plank: the blade slants out of its
    // block between the front knob and the rear handle, and a long wood
    // shaving curls up out of it.
    const QColor span(0xf6, 0xd8, 0xa8);
    p.setPen(umriss());
    p.setBrush(QColor(0xe0, 0xb0, 0x78));
    p.drawPolygon(QPolygonF({{0, 196}, {240, 196}, {240, 226}, {0, 226}}));
    // The thin pen is for the grain of the plank only; umriss() has to be set again before the
    // block, or its outline would come out thin and light as well.
    p.setPen(QPen(HolzDunkel, 2));
    p.drawLine(QPointF(10, 206), QPointF(230, 206));
    p.drawLine(QPointF(20, 216), QPointF(180, 216));
    p.setPen(umriss());
    p.setBrush(Holz);
    // The block ends at y = 140 + 56 = 196, exactly the plank's upper edge, and the blade below
    // ends on the same line. Move one and the others must follow.
    p.drawRoundedRect(QRectF(40, 140, 170, 56), 10, 10);
    p.setBrush(HolzDunkel);
    p.drawEllipse(QPointF(68, 128), 20, 20);
    // The lambda is called on the spot, so the path for the handle needs no name in the function.
    // It takes the dark wood brush set for the knob.
    p.drawPath([] {
        QPainterPath griff;
        griff.moveTo(160, 142);
        griff.cubicTo(160, 92, 204, 82, 214, 100);
        griff.cubicTo(220, 114, 200, 118, 196, 142);
        griff.closeSubpath();
        return griff;
    }());
    p.setBrush(Metall);
    p.drawPolygon(QPolygonF({{104, 96}, {122, 96}, {146, 196}, {130, 196}}));
    p.setBrush(HolzDunkel.lighter(125));
    p.drawPolygon(QPolygonF({{124, 110}, {140, 110}, {150, 150}, {134, 150}}));
    QPainterPath locke;
    locke.moveTo(128, 140);
    locke.cubicTo(120, 80, 60, 40, 40, 70);
    locke.cubicTo(24, 96, 70, 110, 76, 84);
    locke.cubicTo(80, 66, 56, 66, 58, 80);
    // glied() wants points, not curves, so the path is flattened into a polyline first. One moveTo
    // gives one subpath, which makes first() the whole curl; on a path without elements the list
    // would be empty and first() not allowed.
    glied(p, locke.toSubpathPolygons().first(), span, 12);
}

void hebel(QPainter& p)
{
    // The machines' lever: a box on the floor, a rod swung over, a red knob.
    p.setPen(umriss());
    p.setBrush(MetallDunkel);
    p.drawRoundedRect(QRectF(50, 170, 140, 46), 8, 8);
    p.setBrush(Metall);
    p.drawRect(QRectF(110, 150, 30, 24));
    // The rod is a single 14 wide stroke without an outline. Its ends need no care, as the knob
    // (radius 24) and the pivot (radius 12) are painted over them afterwards.
    p.setPen(QPen(QColor(0x30, 0x30, 0x36), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(125, 160), QPointF(190, 52));
    p.setPen(umriss());
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawEllipse(QPointF(192, 48), 24, 24);
    p.setBrush(Metall);
    p.drawEllipse(QPointF(125, 160), 12, 12);
    p.setBrush(QColor(255, 255, 255, 170));
    // Without this the highlight would get the dark outline too. The brush is partly transparent,
    // so the red of the knob shows through.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(184, 40), 7, 7);
}

void nagel(QPainter& p)
{
    // A big steel nail, head up, point down, slanted.
    p.translate(120, 120);
    p.rotate(30);
    p.setPen(umriss());
    p.setBrush(Metall);
    QPainterPath nagel;
    nagel.moveTo(-12, -90);
    nagel.lineTo(12, -90);
    nagel.lineTo(12, 80);
    nagel.lineTo(0, 116);
    nagel.lineTo(-12, 80);
    nagel.closeSubpath();
    p.drawPath(nagel);
    p.drawRoundedRect(QRectF(-40, -112, 80, 22), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawRect(QRectF(-6, -86, 6, 160));
}

void kurbel(QPainter& p)
{
    // A crank turned round on the side of a music box: the hub, the bent
    // arm and the red grip sticking out, a round arrow for the turning
    // (a lever only swings, the crank goes round).
    p.setPen(umriss());
    p.setBrush(QColor(0x43, 0x8e, 0xd8));
    // Top, side and front of the box share corners: (110, 100) belongs to all three faces, and
    // (140, 76) to top and side. Changing one face alone opens a gap.
    p.drawPolygon(QPolygonF({{0, 100}, {110, 100}, {140, 76}, {30, 76}}));
    p.setBrush(QColor(0x2f, 0x6f, 0xb8));
    p.drawPolygon(QPolygonF({{110, 100}, {140, 76}, {140, 196}, {110, 220}}));
    p.setBrush(QColor(0x64, 0xa8, 0xee));
    p.drawRect(QRectF(0, 100, 110, 120));
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    p.drawEllipse(QPointF(55, 160), 20, 20);
    glied(p, QPolygonF({{126, 150}, {170, 150}}), Metall, 12);            // shaft
    glied(p, QPolygonF({{170, 150}, {196, 82}}), Metall, 14);             // arm
    p.setBrush(Metall);
    // Only the brush is set, because glied() leaves the pen at umriss(). The disc hides the joint
    // where shaft and arm meet at (170, 150).
    p.drawEllipse(QPointF(170, 150), 14, 14);
    glied(p, QPolygonF({{196, 82}, {226, 82}}), QColor(0xe5, 0x39, 0x35), 22); // grip
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawEllipse(QPointF(228, 82), 7, 11);
    p.setBrush(Qt::NoBrush);
    p.setPen(umriss(6, QColor(0x43, 0xa0, 0x47)));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // ellipse has its centre at (175, 109) and radii 55 and 65, so 200 + 110 = 310 degrees ends
    // near (210, 159). The arrowhead's first corner, (214, 158), sits there and must move with the
    // arc.
    p.drawArc(QRectF(120, 44, 110, 130), 200 * 16, 110 * 16);
    p.setPen(umriss(2, QColor(0x2e, 0x7d, 0x32)));
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    p.drawPolygon(QPolygonF({{214, 158}, {236, 140}, {238, 170}}));
}

void sense(QPainter& p)
{
    // A scythe stood up on its end as one knows it: the long wooden shaft
    // with its two grips, the long curved blade at the top, grass at its
    // foot.
    p.save();
    p.translate(150, 20);
    p.rotate(12);
    p.scale(0.92, 0.92);
    QPainterPath stiel;
    stiel.moveTo(0, 236);
    stiel.cubicTo(10, 160, -10, 80, 4, 14);
    glied(p, stiel.toSubpathPolygons().first(), Holz, 9);
    glied(p, QPolygonF({{2, 90}, {30, 100}}), HolzDunkel, 8);
    glied(p, QPolygonF({{4, 170}, {32, 178}}), HolzDunkel, 8);
    // No pen is set for the blade: it relies on glied() having left umriss() after the second
    // grip.
    p.setBrush(Metall);
    QPainterPath blatt;
    blatt.moveTo(8, 8);
    blatt.cubicTo(-40, -6, -130, 10, -170, 70);
    blatt.cubicTo(-120, 46, -50, 40, 6, 36);
    blatt.closeSubpath();
    p.drawPath(blatt);
    p.setPen(umriss(2, QColor(0xec, 0xef, 0xf1)));
    p.drawLine(QPointF(-20, 22), QPointF(-100, 36));
    p.restore();
    for (int i = 0; i < 9; ++i) {
        const double x = 60 + i * 14;
        QPainterPath halm;
        halm.moveTo(x - 5, 236);
        // Blades lean outwards from the middle one and vary in height by i % 3. For i = 0, x is 60
        // and the tip is at (40, 180); for i = 4 it stands straight at (116, 190); for i = 8 it
        // leans right to (192, 200).
        halm.quadTo(x, 200, x + (i - 4) * 5, 180 + (i % 3) * 10);
        halm.quadTo(x + 2, 206, x + 5, 236);
        halm.closeSubpath();
        p.setPen(umriss(2, QColor(0x2e, 0x7d, 0x32)));
        p.setBrush(i % 2 ? QColor(0x43, 0xa0, 0x47) : QColor(0x7c, 0xb3, 0x42));
        p.drawPath(halm);
    }
}

void flinte(QPainter& p)
{
    // A hunting gun: a wooden stock, a long double barrel.
    p.translate(120, 120);
    p.rotate(-30);
    p.translate(-120, -120);
    p.setPen(umriss());
    p.setBrush(MetallDunkel);
    p.drawRect(QRectF(100, 100, 140, 10));
    p.drawRect(QRectF(100, 110, 140, 10));
    p.setBrush(HolzDunkel);
    QPainterPath schaft;
    schaft.moveTo(0, 118);
    schaft.lineTo(10, 150);
    schaft.lineTo(70, 128);
    schaft.lineTo(106, 124);
    schaft.lineTo(106, 98);
    schaft.lineTo(60, 100);
    schaft.closeSubpath();
    p.drawPath(schaft);
    p.setBrush(Holz);
    p.drawRoundedRect(QRectF(128, 118, 60, 12), 5, 5);
    p.setBrush(Qt::NoBrush);
    // Starting at nine o'clock and running 180 degrees counter-clockwise gives the lower half of
    // the circle, the guard hanging under the stock.
    p.drawArc(QRectF(80, 116, 30, 30), 180 * 16, 180 * 16);
}

void kanone(QPainter& p)
{
    // An old cannon on a wooden carriage with a spoked wheel, balls beside.
    p.setPen(umriss());
    p.setBrush(HolzDunkel);
    p.drawPolygon(QPolygonF({{30, 190}, {150, 150}, {160, 176}, {40, 210}}));
    p.setBrush(QColor(0x40, 0x44, 0x4a));
    // Barrel, muzzle ring and bore are one rigid piece in this turned frame. restore() must come
    // before the wheel, whose centre is given in field coordinates.
    p.save();
    p.translate(110, 140);
    p.rotate(-22);
    p.drawRoundedRect(QRectF(-80, -26, 190, 52), 20, 20);
    p.drawRect(QRectF(100, -30, 18, 60));
    p.setBrush(QColor(0x20, 0x20, 0x24));
    p.drawEllipse(QRectF(110, -18, 12, 36));
    p.restore();
    p.setBrush(Holz);
    p.drawEllipse(QPointF(100, 180), 42, 42);
    p.setPen(QPen(HolzDunkel, 5));
    // Every line is a full diameter, so the six angles 0 to 150 give twelve spokes; 180 would
    // repeat the first. Saving and restoring in each pass keeps the turns from adding up. The half
    // length 36 stays inside the wheel's radius of 42.
    for (int w = 0; w < 180; w += 30) {
        p.save();
        p.translate(100, 180);
        p.rotate(w);
        p.drawLine(QPointF(-36, 0), QPointF(36, 0));
        p.restore();
    }
    p.setPen(umriss());
    p.setBrush(HolzDunkel);
    p.drawEllipse(QPointF(100, 180), 10, 10);
    p.setBrush(QColor(0x30, 0x30, 0x34));
    // Two balls below, one in the hollow above them. The upper centre is about 28.3 from each
    // lower one, just over two radii of 14, so they seem to touch.
    for (const QPointF& k : {QPointF(180, 206), QPointF(210, 206), QPointF(195, 182)})
        p.drawEllipse(k, 14, 14);
}

void salbe(QPainter& p)
{
    // A tube of ointment with a red cross, a dab of cream squeezed out.
    p.setPen(umriss());
    p.setBrush(QColor(0xf5, 0xf5, 0xf0));
    QPainterPath tube;
    tube.moveTo(30, 70);
    tube.lineTo(150, 86);
    tube.lineTo(170, 104);
    tube.lineTo(170, 136);
    tube.lineTo(150, 154);
    tube.lineTo(30, 170);
    tube.closeSubpath();
    p.drawPath(tube);
    p.setBrush(QColor(0x90, 0x90, 0x98));
    p.drawRect(QRectF(16, 64, 16, 112));
    p.setBrush(QColor(0x1e, 0x88, 0xe5));
    p.drawRoundedRect(QRectF(168, 104, 26, 32), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    // Both bars have their centre at (96, 111). The pen is off, as outlines would show where the
    // bars cross.
    p.drawRect(QRectF(76, 104, 40, 14));
    p.drawRect(QRectF(89, 91, 14, 40));
    p.setPen(umriss(2));
    p.setBrush(QColor(0xfa, 0xf0, 0xe0));
    QPainterPath klecks;
    klecks.moveTo(196, 120);
    klecks.cubicTo(216, 112, 232, 130, 224, 150);
    klecks.cubicTo(236, 170, 200, 180, 196, 160);
    // The last curve ends on the starting point (196, 120), which closes the outline without
    // closeSubpath().
    klecks.cubicTo(190, 150, 194, 134, 196, 120);
    p.drawPath(klecks);
}

void hupe(QPainter& p)
{
    // An old squeeze horn: a rubber ball and a curled brass trumpet.
    p.setPen(umriss());
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawEllipse(QRectF(6, 84, 74, 74));
    p.setBrush(QColor(0xf2, 0xb8, 0x1c));
    p.drawRect(QRectF(76, 110, 30, 22));
    QPainterPath rohr;
    rohr.moveTo(104, 112);
    // The upper edge runs out to the bell and the lower one comes back, so the tube widens from 20
    // at the neck (y 112 to 132) to 44 at the mouth. The ellipse painted later covers the straight
    // edge at y = 40.
    rohr.cubicTo(150, 110, 170, 90, 190, 40);
    rohr.lineTo(234, 40);
    rohr.lineTo(216, 70);
    rohr.cubicTo(190, 130, 150, 132, 104, 132);
    rohr.closeSubpath();
    p.drawPath(rohr);
    p.setBrush(QColor(0xb0, 0x80, 0x10));
    p.drawEllipse(QRectF(188, 30, 48, 20));
    p.setPen(QPen(QColor(0xff, 0xe0, 0x80), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(122, 118), QPointF(154, 110));
}

void glas(QPainter& p)
{
    // A clear drinking glass, half full of water.
    QPainterPath glas;
    glas.moveTo(60, 20);
    glas.lineTo(180, 20);
    glas.lineTo(166, 220);
    glas.lineTo(74, 220);
    glas.closeSubpath();
    p.setBrush(QColor(0xe3, 0xf2, 0xfd));
    p.setPen(umriss(4, QColor(0x5a, 0x7a, 0x90)));
    p.drawPath(glas);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x81, 0xc7, 0xf5));
    // The corners follow the slanting sides of the glass. At y = 110 the left side has moved in by
    // 14 * 90 / 200 = 6.3, to x = 66.3, so the water starts at 66.5; on the right 173.7 gives
    // 173.5. Another water level needs these worked out again.
    p.drawPolygon(QPolygonF({{66.5, 110}, {173.5, 110}, {166, 216}, {74, 216}}));
    p.setBrush(QColor(0x4f, 0xa9, 0xe8));
    p.drawEllipse(QRectF(67, 102, 106, 16));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawPolygon(QPolygonF({{78, 34}, {92, 34}, {90, 200}, {84, 200}}));
    // The rim comes last, over water and highlight, and has to be unfilled, or it would cover the
    // upper part of the glass.
    p.setBrush(Qt::NoBrush);
    p.setPen(umriss(4, QColor(0x5a, 0x7a, 0x90)));
    p.drawEllipse(QRectF(60, 12, 120, 16));
}

void tinte(QPainter& p)
{
    // A bottle of blue ink and a big blot.
    p.setPen(umriss());
    p.setBrush(QColor(0x1a, 0x23, 0x7e));
    QPainterPath blot;
    blot.moveTo(120, 170);
    for (int i = 0; i < 12; ++i) {
        const double w = i * 30 * 3.14159 / 180;
        // Long and short radii take turns to make the blot ragged; the factors 1.6 and 0.5 then
        // flatten it into a puddle. i = 0 gives (228.8, 196), i = 3 gives about (120, 221).
        const double r = i % 2 ? 50 : 68;
        blot.lineTo(120 + r * std::cos(w) * 1.6, 196 + r * std::sin(w) * 0.5);
    }
    blot.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x28, 0x35, 0xb0));
    p.drawPath(blot);
    p.setPen(umriss());
    p.setBrush(QColor(0xd0, 0xe4, 0xf0));
    p.drawRoundedRect(QRectF(70, 60, 100, 120), 14, 14);
    p.setBrush(QColor(0x1a, 0x23, 0x7e));
    p.drawRoundedRect(QRectF(76, 100, 88, 74), 10, 10);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRect(QRectF(94, 30, 52, 32));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRect(QRectF(82, 70, 8, 96));
}

void lampe(QPainter& p)
{
    // A table lamp with a shade, lit.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf1, 0x76, 200));
    // The light goes first, so that foot, stem and shade cover its edges.
    p.drawPolygon(QPolygonF({{84, 110}, {156, 110}, {200, 200}, {40, 200}}));
    p.setPen(umriss());
    p.setBrush(QColor(0x8d, 0x6e, 0x63));
    p.drawRect(QRectF(112, 110, 16, 96));
    p.drawRoundedRect(QRectF(70, 200, 100, 22), 10, 10);
    p.setBrush(QColor(0xef, 0x6c, 0x00));
    p.drawPolygon(QPolygonF({{88, 20}, {152, 20}, {190, 110}, {50, 110}}));
    p.setBrush(QColor(0xff, 0xee, 0x58));
    // The lower half of the ellipse only: its flat side lies at y = 111, right at the shade's
    // lower edge, so the bulb looks out from under it.
    p.drawChord(QRectF(100, 96, 40, 30), 180 * 16, 180 * 16);
}

void bürste(QPainter& p)
{
    // A scrubbing brush: a wooden back over a bed of bristles.
    p.setPen(QPen(QColor(0xe0, 0xc0, 0x70), 5, Qt::SolidLine, Qt::RoundCap));
    // Fifteen bristles, from x = 34 to 202. Their feet spread by 6 percent of the distance from
    // the middle: 34 ends at about 28.8, 202 at about 206.9. The tops at y = 140 vanish under the
    // dark strip painted last.
    for (int x = 34; x <= 206; x += 12)
        p.drawLine(QPointF(x, 140), QPointF(x + (x - 120) * 0.06, 196));
    p.setPen(umriss());
    p.setBrush(Holz);
    QPainterPath rücken;
    rücken.moveTo(20, 140);
    rücken.cubicTo(20, 80, 220, 80, 220, 140);
    rücken.closeSubpath();
    p.drawPath(rücken);
    p.setBrush(HolzDunkel);
    p.drawRect(QRectF(24, 132, 192, 12));
}

void korken(QPainter& p)
{
    // A cork with a corkscrew twisted into it.
    p.setPen(umriss());
    p.setBrush(QColor(0xd7, 0xa8, 0x6e));
    QPainterPath korken;
    korken.moveTo(70, 120);
    korken.lineTo(170, 120);
    korken.lineTo(160, 220);
    korken.lineTo(80, 220);
    korken.closeSubpath();
    p.drawPath(korken);
    p.setBrush(QColor(0xe8, 0xc0, 0x8a));
    p.drawEllipse(QRectF(70, 108, 100, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa0, 0x70, 0x40));
    for (const QPointF& punkt : {QPointF(96, 150), QPointF(140, 166), QPointF(110, 196), QPointF(150, 200),
                                 QPointF(92, 184), QPointF(126, 142)})
        p.drawEllipse(punkt, 4, 3);
    p.setPen(QPen(MetallDunkel, 7, Qt::SolidLine, Qt::RoundCap));
    // Only the straight part above the cork is drawn. It stops at y = 118, inside the cork's top
    // ellipse (108 to 132), and so looks sunk in.
    p.drawLine(QPointF(120, 118), QPointF(120, 40));
    p.setPen(umriss());
    p.setBrush(Metall);
    p.drawRoundedRect(QRectF(50, 22, 140, 24), 12, 12);
}

void kiste(QPainter& p)
{
    // A wooden crate of boards.
    p.setPen(umriss());
    p.setBrush(Holz);
    p.drawPolygon(QPolygonF({{30, 80}, {170, 80}, {170, 210}, {30, 210}}));
    p.setBrush(Holz.darker(115));
    p.drawPolygon(QPolygonF({{170, 80}, {220, 50}, {220, 176}, {170, 210}}));
    p.setBrush(Holz.lighter(110));
    p.drawPolygon(QPolygonF({{30, 80}, {80, 50}, {220, 50}, {170, 80}}));
    p.setPen(QPen(HolzDunkel, 3));
    // The joints split the front, 130 high from y = 80, into three boards of about 43. The two
    // lines after the loop carry them on round the corner, rising with the side's slant. The
    // corner posts come later and cover the line ends on the front.
    for (int y : {123, 166})
        p.drawLine(30, y, 170, y);
    p.drawLine(QPointF(170, 122), QPointF(220, 92));
    p.drawLine(QPointF(170, 166), QPointF(220, 134));
    p.setPen(umriss());
    p.setBrush(HolzDunkel);
    p.drawRect(QRectF(30, 80, 14, 130));
    p.drawRect(QRectF(156, 80, 14, 130));
}

void gabel(QPainter& p)
{
    // One fork, standing slanted.
    p.translate(120, 120);
    p.rotate(20);
    p.setPen(umriss());
    p.setBrush(Metall);
    QPainterPath gabel;
    gabel.moveTo(-30, -110);
    // Each pass draws the tip of a tine, goes down its right side to y = -50, crosses a gap of 4
    // and climbs to the next tip. For i = 0 that is x = -22 down and x = -18 up. The last tine has
    // no gap after it: the path stays at (38, -50), where the curve into the neck begins.
    for (int i = 0; i < 4; ++i) {
        const double x = -30 + i * 20;
        gabel.lineTo(x + 8, -110);
        gabel.lineTo(x + 8, -50);
        if (i < 3) {
            gabel.lineTo(x + 12, -50);
            gabel.lineTo(x + 12, -110);
        }
    }
    gabel.cubicTo(38, -10, 12, -20, 10, 10);
    gabel.lineTo(14, 110);
    gabel.cubicTo(10, 122, -10, 122, -14, 110);
    gabel.lineTo(-10, 10);
    gabel.cubicTo(-12, -20, -38, -10, -30, -110);
    gabel.closeSubpath();
    p.drawPath(gabel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRect(QRectF(-4, 10, 5, 96));
}

void öl(QPainter& p)
{
    // A tall bottle of golden cooking oil, a drop running down, an olive
    // sprig beside it.
    p.setPen(umriss());
    p.setBrush(QColor(0xf0, 0xf4, 0xe8));
    p.drawRect(QRectF(104, 10, 32, 70));
    p.drawRoundedRect(QRectF(70, 70, 100, 160), 30, 30);
    p.setBrush(QColor(0xf2, 0xb8, 0x1c));
    // Two units inside the bottle at the sides and the bottom, so a rim of glass stays visible;
    // the top at y = 120 is the filling height.
    p.drawRoundedRect(QRectF(72, 120, 96, 108), 26, 26);
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    p.drawRect(QRectF(100, 0, 40, 18));
    QPainterPath tropfen;
    tropfen.moveTo(188, 150);
    tropfen.cubicTo(204, 176, 206, 190, 188, 196);
    tropfen.cubicTo(170, 190, 172, 176, 188, 150);
    p.setBrush(QColor(0xf2, 0xb8, 0x1c));
    p.drawPath(tropfen);
    p.setPen(umriss(4, QColor(0x55, 0x6b, 0x2f)));
    p.drawLine(QPointF(20, 230), QPointF(44, 120));
    p.setPen(umriss(2));
    p.setBrush(QColor(0x7c, 0xb3, 0x42));
    // The leaves sit in turn left, right and left of the stem: centres (18, 200), (48, 168) and
    // (30, 136), while the stem is at x of about 27, 34 and 41 at those heights.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(28 + i * 6 + (i % 2 ? 14 : -10), 200 - i * 32), 12, 6);
    p.setBrush(QColor(0x55, 0x6b, 0x2f));
    p.drawEllipse(QPointF(48, 190), 9, 12);
}

void datum(QPainter& p)
{
    // A calendar page: rings, a red top, a grid of days, one day ringed.
    p.setPen(umriss());
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(20, 30, 200, 200), 12, 12);
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawRoundedRect(QRectF(20, 30, 200, 50), 12, 12);
    // Squares off the lower corners of the red top, which would otherwise be rounded where it
    // meets the white page.
    p.drawRect(QRectF(20, 60, 200, 20));
    p.setBrush(MetallDunkel);
    for (int x : {60, 120, 180})
        p.drawRoundedRect(QRectF(x - 6, 14, 12, 34), 6, 6);
    p.setPen(Qt::NoPen);
    for (int reihe = 0; reihe < 4; ++reihe)
        for (int tag = 0; tag < 6; ++tag) {
            p.setBrush(tag == 5 ? QColor(0xef, 0x9a, 0x9a) : QColor(0xcf, 0xd8, 0xdc));
            p.drawRoundedRect(QRectF(34 + tag * 30, 96 + reihe * 32, 24, 24), 4, 4);
        }
    p.setPen(umriss(5, QColor(0x1e, 0x88, 0xe5)));
    p.setBrush(Qt::NoBrush);
    // The centre is that of the third day in the second row: 34 + 2 * 30 + 12 = 106 and 96 + 32 +
    // 12 = 140. If the grid moves, the ring has to move too.
    p.drawEllipse(QPointF(106, 140), 22, 22);
}

void medizin(QPainter& p)
{
    // A brown medicine bottle with a red cross and a spoon of syrup.
    p.setPen(umriss());
    p.setBrush(QColor(0x8d, 0x4a, 0x18));
    p.drawRect(QRectF(64, 30, 40, 40));
    p.drawRoundedRect(QRectF(30, 60, 108, 160), 20, 20);
    p.setBrush(Qt::white);
    // adjusted() pulls both sides in by 26, so the cap runs from x = 56 to 112 and stays centred
    // on the body at x = 84. The label and the cross share that middle.
    p.drawRect(QRectF(30, 16, 108, 24).adjusted(26, 0, -26, 0));
    p.drawRect(QRectF(42, 110, 84, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawRect(QRectF(72, 120, 24, 50));
    p.drawRect(QRectF(59, 133, 50, 24));
    p.setPen(umriss());
    p.setBrush(Metall);
    p.save();
    p.translate(180, 150);
    p.rotate(-60);
    p.drawRoundedRect(QRectF(-8, 0, 16, 90), 8, 8);
    p.drawEllipse(QRectF(-26, -60, 52, 66));
    p.setBrush(QColor(0xd8, 0x1b, 0x60));
    p.drawEllipse(QRectF(-18, -50, 36, 48));
    p.restore();
}

void kabel(QPainter& p)
{
    // A long black cable laid in loops, its plug at one end.
    p.setBrush(Qt::NoBrush);
    p.setPen(umriss(10, QColor(0x26, 0x32, 0x38)));
    QPainterPath kabel;
    kabel.moveTo(10, 220);
    kabel.cubicTo(60, 230, 60, 170, 40, 150);
    for (int i = 0; i < 3; ++i) {
        const double x = 40 + i * 50;
        // A pass starts at (x, 150) and ends at (x + 50, 150), the next one's start, so the loops
        // join without a break. The third ends at (190, 150), from where the last curve leads to
        // the plug.
        kabel.cubicTo(x - 30, 110, x + 20, 70, x + 40, 110);
        kabel.cubicTo(x + 60, 150, x + 30, 190, x + 50, 150);
    }
    kabel.cubicTo(210, 120, 200, 80, 180, 60);
    p.drawPath(kabel);
    p.save();
    p.translate(180, 60);
    // The plug is drawn downwards from the cable's end; this turn makes it point up and to the
    // right, its prongs reaching about (230, 11).
    p.rotate(-135);
    p.setPen(umriss());
    p.setBrush(QColor(0x37, 0x47, 0x4f));
    p.drawRoundedRect(QRectF(-20, -10, 40, 56), 8, 8);
    p.setBrush(Metall);
    p.drawRect(QRectF(-14, 44, 8, 26));
    p.drawRect(QRectF(6, 44, 8, 26));
    p.restore();
}

} // namespace

// The painters have internal linkage, so a new one can be reached from elsewhere only through a
// row here. The words are what Wortzeichnungen::zu() is asked for, so their spelling counts,
// umlauts included.
const Wortzeichnungen werkzeug{
    {"Hobel", hobel}, {"Hebel", hebel}, {"Nagel", nagel}, {"Kurbel", kurbel},   {"Sense", sense},
    {"Flinte", flinte}, {"Kanone", kanone}, {"Salbe", salbe}, {"Hupe", hupe},
    {"Glas", glas},   {"Tinte", tinte}, {"Lampe", lampe}, {"Bürste", bürste}, {"Korken", korken},
    {"Kiste", kiste}, {"Gabel", gabel}, {"Öl", öl}, {"Datum", datum}, {"Medizin", medizin}, {"Kabel", kabel},
};

} // namespace kh::daten
