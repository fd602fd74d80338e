/*
 * Paints simple objects with Qt drawing calls, one function per picture, and hands them out in a
 * table from a German noun to its painter. The functions sit in an unnamed namespace, so other
 * code reaches them through Paddinge() and a new picture needs both a function and an entry there.
 * Coordinates are fixed numbers for a field of about 192 by 192 units. Later shapes cover earlier
 * ones, so the order of the calls is part of each picture. No function saves or restores the
 * painter, and some set just a brush at first, so the pen in force at the call shows in the
 * result.
 */
#include "Padzeichnungen.h"

#include <QPainterPath>

// Things of the house, school and play on the pad keys.

namespace kh::daten {
namespace {

void sparschwein(QPainter& p)
{
    // A pink pig with a slot on its back and a coin going in.
    const QColor rosa(0xf4, 0x8f, 0xb1);
    p.setBrush(rosa);
    // The legs reach from y 140 to 176 and come before the body, whose ellipse ends at y 162 and
    // hides their upper ends.
    for (int x : {46, 70, 116, 140})
        p.drawRoundedRect(QRect(x, 140, 18, 36), 5, 5);
    p.drawEllipse(QRect(24, 66, 150, 96));
    p.drawPolygon(QPolygon({{132, 76}, {150, 46}, {158, 84}}));
    p.setBrush(QColor(0xec, 0x64, 0x8c));
    p.drawEllipse(QRect(164, 96, 24, 34));
    p.setBrush(QColor(0x5d, 0x23, 0x33));
    p.drawEllipse(QRect(170, 104, 5, 8));
    p.drawEllipse(QRect(178, 114, 5, 8));
    p.drawEllipse(QPoint(150, 98), 5, 5);
    p.drawRoundedRect(QRect(76, 68, 40, 8), 3, 3);
    p.setBrush(QColor(0xf2, 0xb8, 0x1c));
    // The coin spans y 22 to 70 and the slot starts at y 68, both centred on x 96. Drawn after the
    // slot, the coin overlaps its edge and seems to drop in.
    p.drawEllipse(QRect(80, 22, 32, 48));
    p.setPen(QPen(rosa.darker(130), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. 300 * 16
    // is thus a curl of 300 degrees, open at the lower right.
    p.drawArc(QRect(6, 86, 24, 24), 0, 300 * 16);
}

void xylofon(QPainter& p)
{
    // The loop below takes one colour per bar, so its bound of 6 and the length of this array must
    // change together.
    const QColor farben[] = {QColor(0xe7, 0x4c, 0x3c), QColor(0xf3, 0x9c, 0x12), QColor(0xf1, 0xc4, 0x0f),
                             QColor(0x2e, 0xcc, 0x71), QColor(0x34, 0x98, 0xdb), QColor(0x9b, 0x59, 0xb6)};
    for (int i = 0; i < 6; ++i) {
        p.setBrush(farben[i]);
        // Each bar starts 10 lower and is 20 shorter than the one before, which keeps all of them
        // centred on y 100: bar 0 runs from 30 to 170, bar 5 from 80 to 120. The step of 27 at a
        // width of 22 leaves gaps of 5.
        p.drawRoundedRect(QRect(18 + i * 27, 30 + i * 10, 22, 140 - i * 20), 5, 5);
    }
    p.setPen(QPen(QColor(0x6d, 0x4c, 0x41), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(120, 176, 178, 120);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6d, 0x4c, 0x41));
    p.drawEllipse(QPoint(178, 118), 11, 11);
}

void umhang(QPainter& p)
{
    // A red cape with a dark collar and a golden clasp.
    const QColor rot(0xc6, 0x28, 0x28);
    p.setPen(QPen(rot.darker(160), 4));
    p.setBrush(rot);
    QPainterPath umhang;
    umhang.moveTo(70, 28);
    umhang.lineTo(122, 28);
    umhang.cubicTo(150, 80, 176, 140, 182, 180);
    umhang.cubicTo(130, 190, 62, 190, 10, 180);
    umhang.cubicTo(16, 140, 42, 80, 70, 28);
    p.drawPath(umhang);
    p.setPen(QPen(rot.darker(130), 3));
    // The folds fan out from the neck: the upper end has a quarter of the hem's distance from the
    // middle, in integer division. For x = 126 the line runs from 103 down to 126, for x = 66 from
    // 89 down to 66.
    for (int x : {66, 96, 126})
        p.drawLine(96 + (x - 96) / 4, 44, x, 182);
    p.setPen(QPen(rot.darker(160), 4));
    p.setBrush(rot.darker(150));
    // The collar covers the cape's straight top edge at y 28 and ends at y 40, just above the
    // folds, which begin at y 44.
    p.drawRoundedRect(QRect(56, 14, 80, 26), 12, 12);
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawEllipse(QPoint(96, 38), 11, 11);
}

void unterhemd(QPainter& p)
{
    // A white sleeveless vest with narrow straps, ribbed.
    QPainterPath hemd;
    hemd.moveTo(56, 10);
    hemd.lineTo(76, 10);
    // The neckline: with both control points at y 56 the curve sinks to about y 44 at x 96, not to
    // 56 itself.
    hemd.cubicTo(80, 56, 112, 56, 116, 10);
    hemd.lineTo(136, 10);
    hemd.cubicTo(138, 52, 150, 70, 162, 80);
    hemd.lineTo(162, 184);
    hemd.lineTo(30, 184);
    hemd.lineTo(30, 80);
    // The last curve ends on the starting point, so the outline is complete without
    // closeSubpath().
    hemd.cubicTo(42, 70, 54, 52, 56, 10);
    p.setPen(QPen(QColor(0x54, 0x6e, 0x7a), 5));
    p.setBrush(QColor(0xf4, 0xf8, 0xfc));
    p.drawPath(hemd);
    p.setPen(QPen(QColor(0xb0, 0xbe, 0xc5), 3));
    for (int x = 46; x < 160; x += 14)
        p.drawLine(x, 96, x, 178);
}

void ordner(QPainter& p)
{
    // The blue lever-arch file of the classroom shelf: spine label, finger hole.
    p.setPen(QPen(QColor(0x0d, 0x47, 0xa1), 4));
    p.setBrush(QColor(0x1e, 0x88, 0xe5));
    p.drawRoundedRect(QRect(44, 8, 104, 178), 8, 8);
    p.setBrush(Qt::white);
    p.drawRect(QRect(66, 30, 60, 80));
    p.setPen(QPen(QColor(0x90, 0xa4, 0xae), 3));
    for (int y : {50, 66, 82, 98})
        p.drawLine(74, y, 118, y);
    // The ruled lines needed a thin grey pen, so the dark blue one is set again to give the finger
    // hole the same outline as the cover.
    p.setPen(QPen(QColor(0x0d, 0x47, 0xa1), 4));
    p.setBrush(QColor(0x0d, 0x2b, 0x5e));
    p.drawEllipse(QPoint(96, 146), 16, 16);
}

void ofen(QPainter& p)
{
    // A round iron stove on legs with its pipe, fire behind the door.
    const QColor eisen(0x45, 0x45, 0x4d);
    p.setBrush(eisen);
    p.drawRect(QRect(84, 2, 24, 50));
    // The body overlaps the lower end of the pipe, and the lighter top plate drawn later hides the
    // joint; it sticks out 6 units on either side.
    p.drawRoundedRect(QRect(40, 44, 112, 128), 24, 24);
    p.drawRect(QRect(50, 168, 14, 22));
    p.drawRect(QRect(128, 168, 14, 22));
    p.setBrush(eisen.lighter(160));
    p.drawRect(QRect(34, 44, 124, 14));
    p.setBrush(QColor(0x21, 0x21, 0x21));
    p.drawRoundedRect(QRect(60, 86, 72, 60), 8, 8);
    p.setBrush(QColor(0xff, 0x6d, 0x00));
    QPainterPath feuer;
    feuer.moveTo(66, 142);
    feuer.cubicTo(64, 112, 80, 110, 82, 96);
    feuer.cubicTo(92, 110, 96, 118, 98, 104);
    feuer.cubicTo(112, 116, 126, 120, 126, 142);
    // Closing the path draws the flat base at y 142, inside the door opening, which ends at y 146.
    // The yellow core below stands on the same base.
    feuer.closeSubpath();
    p.drawPath(feuer);
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    p.drawEllipse(QRect(84, 120, 24, 22));
}

void übungsheft(QPainter& p)
{
    // An open exercise book: ruled pages with lines of practised letters.
    p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 6));
    p.setBrush(QColor(0x66, 0xbb, 0x6a));
    p.drawRoundedRect(QRect(4, 30, 184, 140), 6, 6);
    p.setPen(QPen(QColor(0x78, 0x90, 0x9c), 3));
    p.setBrush(Qt::white);
    p.drawRect(QRect(14, 38, 80, 124));
    // The pages leave 4 units between x 94 and 98, where the green cover shows through as the
    // spine.
    p.drawRect(QRect(98, 38, 80, 124));
    p.setPen(QPen(QColor(0x90, 0xca, 0xf9), 2));
    for (int y = 58; y < 160; y += 20) {
        p.drawLine(20, y, 88, y);
        p.drawLine(104, y, 172, y);
    }
    p.setPen(QPen(QColor(0x15, 0x65, 0xc0), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Half circles from 180 degrees over another 180 form the lower half of their box, which ends
    // at y, so the bows sit on the ruled line. The bounds give five rows of four; the sixth line
    // and the right page stay blank.
    for (int y = 58; y < 140; y += 20)
        for (int x = 24; x < 80; x += 18)
            p.drawArc(QRect(x, y - 12, 12, 12), 180 * 16, 180 * 16);
}

void überraschung(QPainter& p)
{
    // A jack-in-the-box: a funny head on a spring jumping out of a box.
    p.setPen(QPen(QColor(0x8e, 0x0b, 0x16), 4));
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawRect(QRect(40, 118, 112, 70));
    p.setBrush(QColor(0xff, 0xd5, 0x2e));
    p.drawPolygon(QPolygon({{152, 118}, {188, 92}, {188, 104}, {156, 126}})); // lid
    for (const QPoint& s : {QPoint(66, 146), QPoint(124, 160)})
        p.drawEllipse(s, 9, 9);
    p.setPen(QPen(QColor(0x75, 0x75, 0x75), 6, Qt::SolidLine, Qt::RoundCap));
    QPolygon feder;
    // Even steps put a corner at x 112, odd ones at x 80, each 9 higher, from y 118 to 64. The
    // last corner lies inside the head, which is painted afterwards and hides the end of the
    // spring.
    for (int i = 0; i <= 6; ++i)
        feder << QPoint(i % 2 ? 80 : 112, 118 - i * 9);
    p.drawPolyline(feder);
    p.setPen(QPen(QColor(0x8d, 0x6e, 0x63), 3));
    p.setBrush(QColor(0xff, 0xe0, 0xb2));
    p.drawEllipse(QPoint(96, 44), 30, 28);
    p.setBrush(QColor(0x8e, 0x24, 0xaa));
    p.drawPolygon(QPolygon({{70, 26}, {96, -4}, {122, 26}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawEllipse(QPoint(96, 48), 7, 7);
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(86, 38), 4, 4);
    p.drawEllipse(QPoint(106, 38), 4, 4);
}

void gabel(QPainter& p)
{
    // One table fork, no knife beside it.
    QPainterPath gabel;
    // The outline runs up and down four prongs, each 10 wide with gaps of 10, then round the
    // handle and back. It mirrors about x 97, so a changed point on one side needs its partner
    // moved too: 106 and 88 at the neck, for example.
    gabel.moveTo(62, 8);
    gabel.lineTo(72, 8);
    gabel.lineTo(72, 58);
    gabel.lineTo(82, 58);
    gabel.lineTo(82, 8);
    gabel.lineTo(92, 8);
    gabel.lineTo(92, 58);
    gabel.lineTo(102, 58);
    gabel.lineTo(102, 8);
    gabel.lineTo(112, 8);
    gabel.lineTo(112, 58);
    gabel.lineTo(122, 58);
    gabel.lineTo(122, 8);
    gabel.lineTo(132, 8);
    gabel.lineTo(132, 70);
    gabel.cubicTo(132, 92, 108, 96, 106, 110);
    gabel.lineTo(110, 176);
    gabel.cubicTo(110, 192, 84, 192, 84, 176);
    gabel.lineTo(88, 110);
    gabel.cubicTo(86, 96, 62, 92, 62, 70);
    gabel.closeSubpath();
    p.setPen(QPen(QColor(0x45, 0x5a, 0x64), 4));
    p.setBrush(QColor(0xcf, 0xd8, 0xdc));
    p.drawPath(gabel);
}

void nagel(QPainter& p)
{
    // A big iron nail, flat head up, point down.
    p.setPen(QPen(QColor(0x37, 0x47, 0x4f), 4));
    p.setBrush(QColor(0x9e, 0xa7, 0xad));
    p.drawPolygon(QPolygon({{84, 30}, {108, 30}, {104, 150}, {96, 188}, {88, 150}}));
    // The head comes after the shaft, so its lower edge at y 34 covers the shaft's flat top at y
    // 30.
    p.drawRoundedRect(QRect(50, 10, 92, 24), 8, 8);
    p.setPen(QPen(QColor(0xec, 0xef, 0xf1), 4));
    p.drawLine(92, 40, 92, 140);
}

void inliner(QPainter& p)
{
    // An inline skate: a boot over four wheels in one row.
    p.setPen(QPen(QColor(0x1a, 0x23, 0x7e), 4));
    p.setBrush(QColor(0x39, 0x49, 0xab));
    QPainterPath schuh;
    schuh.moveTo(40, 14);
    schuh.lineTo(104, 14);
    schuh.lineTo(106, 86);
    schuh.cubicTo(150, 96, 178, 104, 178, 128);
    schuh.lineTo(178, 138);
    schuh.lineTo(32, 138);
    // Closing the path draws the straight back of the boot from the sole up to the ankle.
    schuh.closeSubpath();
    p.drawPath(schuh);
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawRect(QRect(38, 40, 68, 14));
    p.drawRect(QRect(40, 76, 66, 14));
    p.setBrush(QColor(0x9e, 0x9e, 0x9e));
    p.drawRect(QRect(28, 138, 150, 14));
    p.setBrush(QColor(0x8e, 0x24, 0xaa));
    // Wheels of radius 17 set 38 apart leave 4 units between them, and their tops just reach the
    // rail, which ends at y 152.
    for (int x : {48, 86, 124, 162})
        p.drawEllipse(QPoint(x, 168), 17, 17);
}

void aufzug(QPainter& p)
{
    // A lift: steel doors half open in a frame, up and down buttons beside.
    p.setBrush(QColor(0x60, 0x7d, 0x8b));
    p.drawRect(QRect(10, 6, 140, 184));
    p.setBrush(QColor(0xff, 0xf3, 0xc4));
    // The bright cabin fills the whole opening first. Each door then covers 40 of its 116 units,
    // so 36 stay visible in the middle.
    p.drawRect(QRect(22, 30, 116, 160));
    p.setPen(QPen(QColor(0x45, 0x5a, 0x64), 3));
    p.setBrush(QColor(0xb0, 0xbe, 0xc5));
    p.drawRect(QRect(22, 30, 40, 160));
    p.drawRect(QRect(98, 30, 40, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x45, 0x5a, 0x64));
    p.drawRoundedRect(QRect(158, 64, 30, 70), 6, 6);
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawPolygon(QPolygon({{173, 72}, {184, 92}, {162, 92}}));
    p.drawPolygon(QPolygon({{162, 106}, {184, 106}, {173, 126}}));
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawPolygon(QPolygon({{80, 10}, {92, 24}, {68, 24}}));
}

void vier(QPainter& p)
{
    // The digit on a blue tile, as on the class's number cards.
    p.setBrush(QColor(0x1e, 0x88, 0xe5));
    p.drawRoundedRect(QRect(14, 14, 164, 164), 28, 28);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // A size in pixels keeps the digit in proportion to the tile; a size in points would vary with
    // the resolution of the paint device.
    f.setPixelSize(150);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(14, 14, 164, 164), Qt::AlignCenter, QStringLiteral("4"));
}

void yogamatte(QPainter& p)
{
    // A purple exercise mat lying flat, its far end still rolled up: no
    // strap, which made the rolled mat look like a bag.
    const QColor lila(0x8e, 0x24, 0xaa);
    // Kept in a variable because the light stripe needs its own pen in between, and the roll then
    // goes back to this one.
    const QPen linie = umriss(4, lila.darker(170));
    p.setPen(linie);
    p.setBrush(lila);
    // The mat is 124 wide in front and 104 at the back, which makes it look flat on the ground.
    // The roll hides the far edge at y 92.
    p.drawPolygon(QPolygonF({{4, 180}, {128, 180}, {188, 92}, {84, 92}}));
    p.setPen(QPen(lila.lighter(140), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 168), QPointF(116, 168)); // a light stripe along the edge
    p.setPen(linie);
    p.drawRoundedRect(QRectF(70, 58, 110, 42), 20, 20); // the roll
    p.setBrush(lila.lighter(130));
    p.drawEllipse(QRectF(158, 56, 32, 46));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(166, 66, 16, 26));
    p.drawEllipse(QRectF(171, 74, 6, 10));
}

} // namespace

// The reference stays valid until the program ends. Names are matched exactly, code unit by code
// unit, so an umlaut must be spelled in the same Unicode form as here.
const std::map<QString, Maler>& Paddinge()
{
    // Built once, at the first call. If a name were listed twice, the map would keep the first
    // entry and drop the second without an error.
    static const std::map<QString, Maler> maler = {
        {QStringLiteral("Sparschwein"), sparschwein}, {QStringLiteral("Xylofon"), xylofon},
        {QStringLiteral("Umhang"), umhang},     {QStringLiteral("Unterhemd"), unterhemd},
        {QStringLiteral("Ordner"), ordner},     {QStringLiteral("Ofen"), ofen},
        {QStringLiteral("Übungsheft"), übungsheft}, {QStringLiteral("Überraschung"), überraschung},
        {QStringLiteral("Gabel"), gabel},       {QStringLiteral("Nagel"), nagel},
        {QStringLiteral("Inliner"), inliner},   {QStringLiteral("Aufzug"), aufzug},
        {QStringLiteral("Yogamatte"), yogamatte}, {QStringLiteral("Vier"), vier},
    };
    return maler;
}

} // namespace kh::daten
