/*
 * Paints food, drink and oil vessels, one function per picture, and offers them through Padessen()
 * as a table from noun to painter. Two helpers serve several pictures: one draws an oil drop
 * hanging from a given point, the other an apple of any size and colour. Shapes are layered from
 * back to front on a field of 192 by 192 units. Pen and brush carry over from one call to the
 * next, also into the helpers and back out to the caller, so the NoPen and NoBrush steps between
 * shapes matter.
 */
#include "Datenbau.h"
#include "Padzeichnungen.h"

#include <QPainterPath>

// Food and oil on the pad keys.

namespace kh::daten {
namespace {

// A golden drop of oil hanging from `spitze`.
void öltropfen(QPainter& p, QPoint spitze)
{
    // The drop sets no pen, so it takes on an outline if one is active; both callers switch the
    // pen off first. The golden brush stays set afterwards.
    p.setBrush(QColor(0xf2, 0xb8, 0x1c));
    QPainterPath tropfen;
    tropfen.moveTo(spitze);
    // The two curves mirror each other about the tip's x and meet 44 units below it. The control
    // points only pull the curve, so the drop bulges about 12 to each side, not 16.
    tropfen.cubicTo(spitze + QPoint(15, 27), spitze + QPoint(16, 40), spitze + QPoint(0, 44));
    tropfen.cubicTo(spitze + QPoint(-16, 40), spitze + QPoint(-15, 27), spitze);
    p.drawPath(tropfen);
}

void öl(QPainter& p)
{
    // A bottle of golden oil with a drop beside it.
    QPainterPath flasche;
    flasche.moveTo(78, 14);
    flasche.lineTo(106, 14);
    flasche.lineTo(106, 56);
    flasche.cubicTo(140, 70, 142, 90, 142, 110);
    flasche.lineTo(142, 176);
    flasche.lineTo(42, 176);
    flasche.lineTo(42, 110);
    flasche.cubicTo(42, 90, 44, 70, 78, 56);
    flasche.closeSubpath();
    p.setBrush(QColor(0xe0, 0xe8, 0xd8));
    p.setPen(QPen(QColor(0x6a, 0x7a, 0x60), 4));
    p.drawPath(flasche);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xb8, 0x1c));
    // The oil keeps 2 units away from the glass at the sides and the bottom, so the outline drawn
    // before it stays visible.
    p.drawRect(QRect(44, 92, 96, 82));
    p.setBrush(QColor(0x8d, 0x5a, 0x2b));
    // The cork is painted over the top of the neck, down to y 20, and hides its edge at y 14.
    p.drawRect(QRect(80, 4, 24, 16));
    öltropfen(p, QPoint(168, 108));
}

// Two overlapping ellipses give the apple its dip at the top, and everything scales with `r` in
// integer division. For r = 46 the halves sit 15 to either side with radii 30 and 34, so the fruit
// is about 90 wide and 68 high.
void apfel(QPainter& p, QPoint mitte, int r, QColor farbe)
{
    p.setBrush(farbe);
    p.drawEllipse(mitte + QPoint(-r / 3, 0), r * 2 / 3, r * 3 / 4);
    p.drawEllipse(mitte + QPoint(r / 3, 0), r * 2 / 3, r * 3 / 4);
    p.setBrush(QColor(0x6d, 0x4c, 0x41));
    // The stalk starts `r` above the centre and is half as long: for r = 46 it ends 23 above the
    // centre, inside the dip, so it touches the fruit.
    p.drawRect(QRect(mitte.x() - 3, mitte.y() - r, 6, r / 2));
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    p.drawEllipse(QRect(mitte.x() + 3, mitte.y() - r - 4, r / 2, r / 4));
}

void äpfel(QPainter& p)
{
    // Several apples, so the picture says the plural.
    apfel(p, QPoint(56, 70), 46, QColor(0xe5, 0x39, 0x35));
    apfel(p, QPoint(136, 70), 46, QColor(0x7c, 0xb3, 0x42));
    // The lower apple comes last, so its stalk and leaf lie over the bottoms of the upper two.
    apfel(p, QPoint(96, 136), 46, QColor(0xf9, 0xa8, 0x25));
}

void cola(QPainter& p)
{
    // The waisted bottle of dark fizzy drink, red cap and red label.
    QPainterPath flasche;
    // The outline mirrors about x 96: x values of opposite points add up to 192, as 126 and 66 at
    // the belly or 118 and 74 at the waist.
    flasche.moveTo(84, 12);
    flasche.lineTo(108, 12);
    flasche.cubicTo(108, 40, 126, 50, 126, 84);
    flasche.cubicTo(126, 104, 114, 110, 118, 128);
    flasche.cubicTo(124, 146, 128, 160, 124, 184);
    flasche.lineTo(68, 184);
    flasche.cubicTo(64, 160, 68, 146, 74, 128);
    flasche.cubicTo(78, 110, 66, 104, 66, 84);
    flasche.cubicTo(66, 50, 84, 40, 84, 12);
    flasche.closeSubpath();
    p.setBrush(QColor(0x3b, 0x1f, 0x12));
    p.drawPath(flasche);
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawRect(QRect(82, 4, 28, 14));
    p.drawRect(QRect(66, 82, 60, 30));
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(Qt::NoBrush);
    QPainterPath welle;
    welle.moveTo(70, 102);
    welle.cubicTo(86, 86, 100, 108, 122, 92);
    p.drawPath(welle);
    p.setPen(Qt::NoPen);
    // Partly transparent white lets the dark drink tint the bubbles.
    p.setBrush(QColor(0xff, 0xff, 0xff, 160));
    for (const QPoint& blase : {QPoint(90, 140), QPoint(102, 156), QPoint(94, 168)})
        p.drawEllipse(blase, 4, 4);
}

void osterei(QPainter& p)
{
    // A painted egg: coloured bands, a zigzag and dots.
    QPainterPath ei;
    ei.addEllipse(QRect(38, 10, 116, 172));
    // With the egg as the clip, the bands and the zigzag can simply run across the field and are
    // cut off at the shell.
    p.setClipPath(ei);
    p.fillRect(QRect(0, 0, 192, 192), QColor(0x42, 0xa5, 0xf5));
    p.fillRect(QRect(0, 60, 192, 30), QColor(0xff, 0xeb, 0x3b));
    p.fillRect(QRect(0, 126, 192, 30), QColor(0xec, 0x40, 0x7a));
    p.setPen(QPen(Qt::white, 6));
    QPainterPath zacken;
    zacken.moveTo(30, 108);
    // Seven teeth of 20 units take the line from x 30 to 170, past both sides of the egg, so no
    // end of it shows.
    for (int x = 30; x < 170; x += 20) {
        zacken.lineTo(x + 10, 96);
        zacken.lineTo(x + 20, 108);
    }
    p.drawPath(zacken);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int x : {66, 96, 126})
        p.drawEllipse(QPoint(x, 40), 6, 6);
    // The outline has to be drawn unclipped, or the outer half of its stroke would be lost. This
    // switches clipping off altogether; a clip set by the caller does not come back.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x15, 0x65, 0xc0), 4));
    p.drawPath(ei);
}

void joghurt(QPainter& p)
{
    QPainterPath becher;
    becher.moveTo(40, 70);
    becher.lineTo(152, 70);
    becher.lineTo(136, 180);
    becher.lineTo(56, 180);
    becher.closeSubpath();
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.setPen(QPen(QColor(0x70, 0x90, 0xb0), 4));
    p.drawPath(becher);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0x80, 0xa0)); // strawberry label
    // The cup narrows downwards: at y 146 its left wall has come in to about x 51, so the label's
    // lower corners just meet the walls.
    p.drawRect(QRect(50, 110, 92, 36));
    p.setBrush(QColor(0xd0, 0xd8, 0xe0));
    p.drawRoundedRect(QRect(32, 56, 128, 18), 6, 6); // lid
    p.setPen(QPen(QColor(0x90, 0x90, 0x98), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(130, 62, 176, 12); // spoon
}

void ölkanne(QPainter& p)
{
    // The classic oiler: a round can with a handle, a long thin spout and a
    // drop of oil at its tip.
    const QColor blech(0xc0, 0x39, 0x2b);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(blech.darker(140), 12));
    // From 90 degrees over another 180 the arc is the left half of its box. It comes before the
    // can, which covers both ends.
    p.drawArc(QRect(2, 96, 44, 56), 90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(blech);
    p.drawRoundedRect(QRect(22, 100, 116, 84), 16, 16);
    p.drawPolygon(QPolygon({{24, 106}, {68, 60}, {92, 60}, {136, 106}}));
    p.setBrush(QColor(0x8a, 0x8a, 0x8a));
    p.drawPolygon(QPolygon({{70, 66}, {166, 12}, {174, 24}, {90, 74}}));
    p.setBrush(blech.darker(140));
    p.drawRect(QRect(22, 126, 116, 10));
    // The tip of the drop lies 10 units below the lower corner of the spout's mouth, so it appears
    // to have just fallen.
    öltropfen(p, QPoint(172, 34));
}

void öllampe(QPainter& p)
{
    // The old brass lamp: a flat pot with a handle, a long spout and a flame
    // at its tip.
    const QColor messing(0xe0, 0xa8, 0x2e);
    p.setPen(QPen(messing.darker(150), 4));
    p.setBrush(messing);
    p.drawEllipse(QRect(28, 104, 120, 56));
    p.drawPolygon(QPolygon({{120, 112}, {178, 92}, {182, 104}, {136, 140}}));
    p.drawRect(QRect(70, 154, 36, 14));
    p.drawEllipse(QRect(54, 164, 68, 16));
    p.drawEllipse(QRect(70, 88, 36, 24)); // lid
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(messing.darker(150), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRect(6, 104, 40, 44), 90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x98, 0x00));
    QPainterPath flamme;
    flamme.moveTo(180, 30);
    flamme.cubicTo(196, 60, 196, 88, 180, 90);
    // The flame mirrors about x 180 and ends at y 90, directly above the mouth of the spout, whose
    // upper corner is at y 92.
    flamme.cubicTo(164, 88, 164, 60, 180, 30);
    p.drawPath(flamme);
    p.setBrush(QColor(0xff, 0xee, 0x58));
    p.drawEllipse(QRect(174, 62, 12, 24));
}

void obst(QPainter& p)
{
    // A brown bowl full of fruit.
    emojiMalen(p, QStringLiteral("🍌"), QRect(54, 8, 96, 96));
    emojiMalen(p, QStringLiteral("🍎"), QRect(14, 48, 70, 70));
    emojiMalen(p, QStringLiteral("🍐"), QRect(110, 40, 70, 76));
    emojiMalen(p, QStringLiteral("🍊"), QRect(64, 60, 64, 64));
    p.setPen(QPen(QColor(0x5d, 0x40, 0x37), 4));
    p.setBrush(QColor(0x8d, 0x6e, 0x63));
    // The chord is the filled lower half of the ellipse, with its straight side as the rim at y
    // 113. Painted last, it hides what reaches lower; the orange's box, for example, goes down to
    // y 124.
    p.drawChord(QRect(6, 40, 180, 146), 180 * 16, 180 * 16);
}

void überraschungsei(QPainter& p)
{
    // The chocolate egg opened, brown outside and white inside: the top
    // half lifted off and tilted, the yellow toy capsule standing in the
    // lower half, so the two halves still show the whole egg's outline.
    const QColor schoko(0x7b, 0x45, 0x22), innen(0xfb, 0xf6, 0xe8);
    const QPen linie = umriss(4);
    // The rim of the lower half, used three times below: as the pale inside, as the front edge of
    // the shell and, made smaller, for the inner layer.
    const QRectF öffnung(30, 100, 124, 28);

    p.setPen(linie);
    p.setBrush(innen);
    p.drawEllipse(öffnung);
    QPainterPath kapsel;
    kapsel.addRoundedRect(QRectF(64, 58, 56, 62), 26, 26);
    p.setBrush(QColor(0xff, 0x8f, 0x00));
    p.drawPath(kapsel);
    p.save();
    // The same capsule is painted again in yellow, but only above y 86, so both colours share one
    // outline and the seam is straight. restore() removes the clip again.
    p.setClipRect(QRectF(0, 0, 192, 86));
    p.setBrush(QColor(0xff, 0xd5, 0x2e));
    p.drawPath(kapsel);
    p.restore();

    QPainterPath unten; // the lower half, its front rim over the capsule
    unten.moveTo(30, 114);
    // A positive sweep runs anticlockwise, from the left end through the bottom at y 188 to the
    // right end.
    unten.arcTo(QRectF(30, 40, 124, 148), 180, 180);
    // The negative sweep returns along the front of the rim, which dips to y 128. The shell is
    // thus cut out in a curve and leaves the pale opening above it visible.
    unten.arcTo(öffnung, 0, -180);
    unten.closeSubpath();
    p.setBrush(schoko);
    p.drawPath(unten);
    p.setPen(QPen(innen, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(öffnung.adjusted(4, 3, -4, -3), 190 * 16, 160 * 16); // white inner layer

    p.save(); // the top half, lifted and tilted, its white inside showing
    // Moving first and turning second puts the origin at the middle of the half's rim, so it tilts
    // by 22 degrees about that point. The other way round, the shift itself would be turned.
    p.translate(112, 68);
    p.rotate(22);
    QPainterPath oben;
    oben.moveTo(-62, 0);
    oben.arcTo(QRectF(-62, -70, 124, 140), 180, -180);
    oben.closeSubpath();
    p.setPen(linie);
    p.setBrush(schoko);
    p.drawPath(oben);
    p.setBrush(innen);
    // The ellipse of the inside covers the straight closing line of the shell.
    p.drawEllipse(QRectF(-62, -12, 124, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QRectF(-36, -52, 22, 30)); // shine
    p.restore();
}

void johannisbeeren(QPainter& p)
{
    // A green leaf and a hanging stalk of small shiny red berries.
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    QPainterPath blatt;
    blatt.moveTo(96, 22);
    blatt.cubicTo(140, -6, 186, 20, 178, 62);
    blatt.cubicTo(150, 70, 112, 56, 96, 22);
    p.drawPath(blatt);
    p.setPen(QPen(QColor(0x55, 0x8b, 0x2f), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath stiel;
    stiel.moveTo(96, 16);
    stiel.cubicTo(80, 60, 70, 120, 60, 176);
    p.drawPath(stiel);
    p.setPen(QPen(QColor(0x8e, 0x0b, 0x16), 2));
    // Listed from top to bottom and, after the first, right and left of the stalk in turn. Lower
    // berries are painted later and so lie over the ones above where they touch.
    const QPoint beeren[] = {{88, 50}, {110, 72}, {74, 84}, {100, 104}, {64, 116}, {92, 136}, {56, 150}, {82, 166}};
    for (const QPoint& b : beeren) {
        // Set anew for each berry, since the highlight leaves the brush white.
        p.setBrush(QColor(0xd5, 0x1a, 0x2a));
        p.drawEllipse(b, 16, 16);
        p.setBrush(QColor(255, 255, 255, 180));
        p.drawEllipse(b + QPoint(-5, -5), 4, 4);
    }
}

void nuss(QPainter& p)
{
    // A walnut: wrinkled light-brown shell with its seam.
    const QColor schale(0xc1, 0x8e, 0x5a);
    p.setPen(QPen(schale.darker(160), 5));
    p.setBrush(schale);
    p.drawEllipse(QRect(30, 18, 132, 158));
    p.setPen(QPen(schale.darker(140), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(96, 20, 96, 174);
    for (int y : {52, 84, 116, 146}) {
        // Left of the seam the arcs run from 30 to 150 degrees and bulge upwards; the right ones,
        // from 210 to 330, bulge downwards, so the wrinkles do not look mirrored.
        p.drawArc(QRect(46, y - 14, 40, 28), 30 * 16, 120 * 16);
        p.drawArc(QRect(106, y - 8, 40, 28), 210 * 16, 120 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(schale.darker(160));
    p.drawEllipse(QRect(88, 8, 16, 16));
}

void chips(QPainter& p)
{
    // An open bag of crisps with crisps spilling out in front.
    QPainterPath tüte;
    tüte.moveTo(36, 30);
    tüte.lineTo(156, 30);
    tüte.cubicTo(170, 90, 170, 140, 156, 178);
    tüte.lineTo(36, 178);
    tüte.cubicTo(22, 140, 22, 90, 36, 30);
    p.setPen(QPen(QColor(0x8e, 0x0b, 0x16), 4));
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawPath(tüte);
    p.setBrush(QColor(0xff, 0xd5, 0x2e));
    p.drawEllipse(QRect(56, 84, 80, 56));
    const QColor chip(0xf9, 0xc7, 0x4f);
    p.setPen(QPen(chip.darker(140), 3));
    p.setBrush(chip);
    // Three crisps overlap the bag's opening at y 30 and two lie at its foot; coming last, they
    // cover the red foil.
    for (const QRect& r : {QRect(44, 6, 46, 36), QRect(84, 0, 50, 38), QRect(120, 10, 42, 34), QRect(6, 150, 56, 38),
                           QRect(130, 148, 56, 40)})
        p.drawEllipse(r);
}

} // namespace

const std::map<QString, Maler>& Padessen()
{
    // Filled at the first call and kept from then on. The map sorts by name, so the order of the
    // entries here has no effect.
    static const std::map<QString, Maler> maler = {
        {QStringLiteral("Öl"), öl},         {QStringLiteral("Äpfel"), äpfel},
        {QStringLiteral("Cola"), cola},     {QStringLiteral("Osterei"), osterei},
        {QStringLiteral("Joghurt"), joghurt}, {QStringLiteral("Ölkanne"), ölkanne},
        {QStringLiteral("Öllampe"), öllampe}, {QStringLiteral("Obst"), obst},
        {QStringLiteral("Überraschungsei"), überraschungsei}, {QStringLiteral("Johannisbeeren"), johannisbeeren},
        {QStringLiteral("Nuss"), nuss},     {QStringLiteral("Chips"), chips},
    };
    return maler;
}

} // namespace kh::daten
