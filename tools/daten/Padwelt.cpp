/*
 * Draws landscapes, buildings and figures from plain painter shapes and emoji, and hands the
 * drawing functions out in a map keyed by motif name. gezeichnet in Padmedien.cpp looks a motif
 * up, calls its function on a 192 by 192 canvas with antialiasing on and no pen set, then scales
 * the result to 48 by 48. Coordinates are therefore in the 192 frame, and whatever is drawn before
 * the first setPen has no outline. Later shapes cover earlier ones, so the order of calls is the
 * layering. Each motif gets its own painter, so pen and brush need no resetting at the end.
 */
#include "Padzeichnungen.h"

#include <QPainterPath>
#include <QTransform>

// Places, water and the garden on the pad keys.

namespace kh::daten {

namespace {

void quelle(QPainter& p)
{
    // Water springing from between rocks into a pool on a meadow.
    p.setBrush(QColor(0x7c, 0xb3, 0x42));
    p.drawRect(QRect(0, 132, 192, 60));
    p.setBrush(QColor(0x3b, 0x9c, 0xe8));
    p.drawEllipse(QRect(84, 142, 104, 38));
    p.setBrush(QColor(0x8a, 0x80, 0x78));
    p.drawEllipse(QRect(0, 64, 86, 86));
    p.drawEllipse(QRect(46, 98, 62, 50));
    p.setBrush(QColor(0x6f, 0x66, 0x60));
    p.drawEllipse(QRect(14, 112, 52, 38));
    p.setBrush(QColor(0x3b, 0x9c, 0xe8));
    QPainterPath strahl;
    // The jet starts inside the upper rock and ends at y 152, below the pool's top edge at 142, so
    // neither end shows a gap. It shares the pool's blue and has no outline, so the two merge.
    strahl.moveTo(66, 88);
    strahl.cubicTo(116, 52, 156, 80, 150, 152);
    strahl.lineTo(132, 152);
    strahl.cubicTo(134, 102, 114, 86, 72, 106);
    strahl.closeSubpath();
    p.drawPath(strahl);
    for (const QPoint& tropfen : {QPoint(112, 52), QPoint(164, 104), QPoint(172, 132)})
        p.drawEllipse(tropfen, 7, 9);
}

void iglu(QPainter& p)
{
    p.setBrush(QColor(0xee, 0xf6, 0xff));
    p.setPen(QPen(QColor(0x6a, 0x9f, 0xc8), 4));
    // Angles count in sixteenths of a degree, so 0 to 180 * 16 keeps the upper half of the
    // ellipse. The flat base lies at half height, 40 + 260 / 2 = 170, and the doorway below
    // reaches the same ground line with 115 + 110 / 2.
    p.drawChord(QRect(12, 40, 168, 260), 0, 180 * 16);
    for (int y : {80, 115, 145})
        p.drawLine(22, y, 170, y);
    p.setBrush(QColor(0x30, 0x40, 0x58));
    p.drawChord(QRect(72, 115, 48, 110), 0, 180 * 16);
}

void unfall(QPainter& p)
{
    // Two cars run into each other, a crash star between them.
    p.save();
    // Together with the mirroring this maps x to 104 - x, so the span 0 to 104 lands on itself and
    // the car turns round in place. Without the restore afterwards, the second car and the star
    // would be mirrored and shifted too.
    p.translate(104, 0);
    p.scale(-1, 1); // facing the other car
    emojiMalen(p, QStringLiteral("🚗"), QRect(0, 78, 104, 104));
    p.restore();
    emojiMalen(p, QStringLiteral("🚗"), QRect(88, 78, 104, 104));
    emojiMalen(p, QStringLiteral("💥"), QRect(52, 8, 88, 88));
}

void überschwemmung(QPainter& p)
{
    // A house standing in brown flood water up to its windows.
    emojiMalen(p, QStringLiteral("🏠"), QRect(20, 4, 152, 152));
    p.setBrush(QColor(0x5d, 0x8a, 0xa8));
    QPainterPath wasser;
    wasser.moveTo(0, 120);
    // Six waves of 32 pixels run from x 0 to exactly 192. Control points at 108 lift each crest to
    // 120 - 0.75 * 12 = 111, since a cubic covers only three quarters of the way to them.
    for (int x = 0; x < 192; x += 32) {
        wasser.cubicTo(x + 8, 108, x + 24, 108, x + 32, 120);
    }
    wasser.lineTo(192, 192);
    wasser.lineTo(0, 192);
    wasser.closeSubpath();
    p.drawPath(wasser);
    p.setPen(QPen(QColor(0xe1, 0xf5, 0xfe), 4, Qt::SolidLine, Qt::RoundCap));
    for (int y : {146, 172})
        for (int x = 12; x < 180; x += 44)
            p.drawLine(x, y, x + 22, y);
}

void uboot(QPainter& p)
{
    // A yellow submarine with portholes, its tower and periscope.
    const QColor gelb(0xff, 0xc1, 0x07);
    p.setPen(QPen(QColor(0x8d, 0x6e, 0x00), 4));
    p.setBrush(gelb);
    p.drawRoundedRect(QRect(18, 84, 166, 72), 36, 36);
    p.drawRoundedRect(QRect(72, 50, 58, 44), 10, 10);
    p.drawPolygon(QPolygon({{18, 120}, {2, 96}, {2, 144}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x61, 0x61, 0x61), 7, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(QPolygon({{100, 50}, {100, 16}, {124, 16}}));
    // Back to the hull's outline; otherwise the portholes would get the thick grey periscope pen.
    p.setPen(QPen(QColor(0x8d, 0x6e, 0x00), 4));
    p.setBrush(QColor(0x4f, 0xc3, 0xf7));
    for (int x : {70, 108, 146})
        p.drawEllipse(QPoint(x, 120), 13, 13);
}

void äste(QPainter& p)
{
    // Three separate forked branches lying side by side, each in its own
    // brown and with a few leaves, so the picture says more than one.
    const QColor hölzer[] = {QColor(0x8d, 0x5a, 0x3b), QColor(0x6d, 0x4c, 0x41), QColor(0xa1, 0x72, 0x4e)};
    const QColor rand(0x3a, 0x2e, 0x26);
    // One branch lies along the x axis here, with twigs leaving it at x 60 and 98 on opposite
    // sides. The loop moves and turns this frame for each branch, so a changed point changes all
    // three.
    const QPointF spitze(150, 0), gabeln[] = {{60, 0}, {98, 0}}, zweige[] = {{98, -24}, {134, 22}};
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(14 + i * 44, 178);
        p.rotate(-62);
        p.setBrush(Qt::NoBrush);
        // Both passes draw the whole branch, stem and twigs, before the next begins, so no dark
        // line crosses the forks. The stem is 22 wide in the edge colour and then 16 in wood,
        // which leaves a rim of 3 pixels on each side.
        for (qreal mehr : {6.0, 0.0}) { // dark edge first, then the wood
            QPen pen(mehr > 0 ? rand : hölzer[i], 16 + mehr, Qt::SolidLine, Qt::RoundCap);
            p.setPen(pen);
            p.drawLine(QPointF(0, 0), spitze);
            pen.setWidthF(9 + mehr);
            p.setPen(pen);
            for (int z = 0; z < 2; ++z)
                p.drawLine(gabeln[z], zweige[z]);
        }
        p.setPen(umriss(2));
        p.setBrush(QColor(0xe8, 0xc9, 0x9b));
        p.drawEllipse(QPointF(0, 0), 5, 9); // the light cut end
        p.setPen(umriss(2, QColor(0x33, 0x69, 0x1e)));
        p.setBrush(QColor(0x7c, 0xb3, 0x42));
        for (const QPointF& blatt : {spitze, zweige[0], zweige[1]})
            p.drawEllipse(blatt + QPointF(8, 0), 13, 8);
        p.restore();
    }
}

void vogelhaus(QPainter& p)
{
    // A wooden bird house on a post: red roof, round entrance, a perch.
    p.setBrush(QColor(0x8d, 0x6e, 0x63));
    p.drawRect(QRect(86, 130, 20, 62));
    p.setPen(QPen(QColor(0x5d, 0x40, 0x37), 4));
    p.setBrush(QColor(0xd7, 0xa8, 0x6e));
    p.drawRect(QRect(46, 62, 100, 76));
    p.setBrush(QColor(0xc6, 0x28, 0x28));
    p.drawPolygon(QPolygon({{26, 70}, {96, 8}, {166, 70}}));
    p.setBrush(QColor(0x3e, 0x27, 0x23));
    p.drawEllipse(QPoint(96, 96), 16, 16);
    p.setPen(QPen(QColor(0x5d, 0x40, 0x37), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(96, 122, 96, 134);
    p.drawLine(82, 126, 110, 126);
}

void vorhang(QPainter& p)
{
    // Red stage curtains drawn aside under a golden pelmet.
    const QColor samt(0xc6, 0x28, 0x28);
    p.setPen(QPen(samt.darker(160), 3));
    p.setBrush(samt);
    for (bool rechts : {false, true}) {
        QPainterPath bahn;
        bahn.moveTo(4, 20);
        bahn.lineTo(92, 20);
        bahn.cubicTo(84, 70, 40, 100, 36, 110);
        bahn.cubicTo(50, 140, 62, 170, 64, 190);
        bahn.lineTo(4, 190);
        bahn.closeSubpath();
        // Mirrors the path at the middle, x to 192 - x: the inner top corner at 92 moves to 100.
        // The folds and tie knobs below repeat this by hand, so a change on one side needs its
        // counterpart.
        if (rechts)
            bahn = QTransform(-1, 0, 0, 1, 192, 0).map(bahn);
        p.drawPath(bahn);
    }
    p.setPen(QPen(samt.darker(130), 3));
    for (int x : {20, 40, 60}) {
        p.drawLine(x, 30, x - 4, 96);
        p.drawLine(192 - x, 30, 196 - x, 96);
    }
    p.setPen(QPen(QColor(0xa0, 0x76, 0x00), 3));
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    QPainterPath bogen;
    bogen.moveTo(0, 2);
    bogen.lineTo(192, 2);
    bogen.lineTo(192, 30);
    // Runs right to left because the outline has just come down the right edge. Six scallops of 32
    // pixels end at x 0, from where closing the path draws the left edge.
    for (int x = 192; x > 0; x -= 32)
        bogen.cubicTo(x - 6, 46, x - 26, 46, x - 32, 30);
    bogen.closeSubpath();
    p.drawPath(bogen);
    p.drawEllipse(QPoint(40, 110), 8, 8);
    p.drawEllipse(QPoint(152, 110), 8, 8);
}

void vogelscheuche(QPainter& p)
{
    // A scarecrow on its post: sack head with a stitched face, straw hat,
    // patched shirt on a cross bar, straw at the sleeves.
    p.setBrush(QColor(0x8d, 0x6e, 0x63));
    p.drawRect(QRect(88, 60, 16, 132));
    p.drawRect(QRect(12, 84, 168, 12));
    const QColor stroh(0xfb, 0xc0, 0x2d);
    p.setBrush(stroh);
    for (int x : {4, 172})
        p.drawPolygon(QPolygon({{x + 10, 84}, {x, 70}, {x + 4, 90}, {x - 2, 104}, {x + 10, 96}}));
    p.setPen(QPen(QColor(0x0d, 0x47, 0xa1), 3));
    p.setBrush(QColor(0x42, 0x8b, 0xf5));
    p.drawPolygon(QPolygon({{56, 78}, {136, 78}, {176, 84}, {176, 102}, {132, 104}, {126, 156}, {66, 156}, {60, 104},
                            {16, 102}, {16, 84}}));
    p.setBrush(QColor(0xef, 0x6c, 0x00));
    p.drawRect(QRect(72, 112, 20, 20));
    p.setPen(QPen(QColor(0x8d, 0x6e, 0x63), 3));
    p.setBrush(QColor(0xd7, 0xcc, 0xa8));
    p.drawEllipse(QPoint(96, 52), 28, 28);
    p.setPen(QPen(QColor(0x3e, 0x27, 0x23), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(84, 44, 90, 50);
    p.drawLine(90, 44, 84, 50);
    p.drawLine(102, 44, 108, 50);
    p.drawLine(108, 44, 102, 50);
    // The arc runs counter-clockwise from 200 to 340 degrees, through the bottom of the ellipse at
    // 270, which makes the mouth a smile.
    p.drawArc(QRect(82, 50, 28, 18), 200 * 16, 140 * 16);
    p.setPen(QPen(stroh.darker(140), 3));
    p.setBrush(stroh);
    p.drawEllipse(QRect(50, 22, 92, 16));
    p.drawRoundedRect(QRect(72, 2, 48, 30), 8, 8);
}

void jäger(QPainter& p)
{
    // A hunter from the fairy tales: green hat with a feather, green coat,
    // binoculars round his neck.
    const QColor loden(0x33, 0x69, 0x1e);
    p.setBrush(QColor(0x6d, 0x4c, 0x41));
    p.drawRect(QRect(70, 140, 22, 48));
    p.drawRect(QRect(100, 140, 22, 48));
    p.setBrush(loden);
    p.drawRoundedRect(QRect(54, 70, 84, 82), 16, 16);
    p.drawRoundedRect(QRect(36, 76, 22, 66), 10, 10);
    p.drawRoundedRect(QRect(134, 76, 22, 66), 10, 10);
    p.setBrush(QColor(0xff, 0xcc, 0xbc));
    p.drawEllipse(QPoint(96, 50), 24, 24);
    p.setBrush(QColor(0x5d, 0x40, 0x37));
    p.drawChord(QRect(78, 52, 36, 34), 180 * 16, 180 * 16); // beard
    p.setBrush(loden.darker(130));
    p.drawEllipse(QRect(58, 24, 76, 14));
    p.drawRoundedRect(QRect(74, 4, 44, 28), 8, 8);
    p.setPen(QPen(QColor(0xd3, 0x2f, 0x2f), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(116, 14, 136, 0);
    // Drops the red feather pen, which would otherwise outline the binoculars.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x21, 0x21, 0x21));
    p.drawEllipse(QPoint(84, 100), 10, 10);
    p.drawEllipse(QPoint(108, 100), 10, 10);
    p.drawRect(QRect(84, 96, 24, 8));
}

} // namespace

const std::map<QString, Maler>& Padwelt()
{
    static const std::map<QString, Maler> maler = {
        {QStringLiteral("Quelle"), quelle},   {QStringLiteral("Iglu"), iglu},
        {QStringLiteral("Unfall"), unfall},   {QStringLiteral("Überschwemmung"), überschwemmung},
        {QStringLiteral("U-Boot"), uboot},    {QStringLiteral("Äste"), äste},
        {QStringLiteral("Vogelhaus"), vogelhaus}, {QStringLiteral("Vorhang"), vorhang},
        {QStringLiteral("Vogelscheuche"), vogelscheuche}, {QStringLiteral("Jäger"), jäger},
    };
    return maler;
}

} // namespace kh::daten
