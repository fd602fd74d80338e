/*
 * Works out where the pad's keys and labels stand and paints its pictures with QPainter. Places
 * are held in twips and turned into pixels by Platz() and twips() when something is painted.
 * Tastenplatz is the common source: the label gaps and the painted key fields both derive from it,
 * so a key that moves there takes its frame and caption along. In the same way the switch board
 * and the switch both ask knopf where the knob sits. The picture functions keep no state between
 * calls; each paints a new pixmap from its arguments.
 */
#include "pad/Schreibpadbilder.h"

#include "frame/Bildschirmkit.h"
#include "pad/Schreibpadtexte.h"
#include "pad/Tastenbeschriftung.h"
#include "pad/Tasten.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <vector>

namespace kh::Schreibpadbilder {
namespace {

// Side of the square picture keys in twips; keys 42..48 have sizes of their own in Tastenplatz.
constexpr int Tastenseite = 720;

// Rows of picture keys: top edge, first and last left edge, keys in order.
struct Reihe {
    int oben, links, rechts;
    // Key indices as they stand from left to right, which is why 14 comes after 26 and 41 before
    // 40. A row needs at least two keys, because Tastenplatz divides by their number less one.
    std::vector<int> tasten;
};
const std::array<Reihe, 3>& reihen()
{
    static const std::array<Reihe, 3> r = {{
        {405, 90, 9720, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {1485, 105, 10485, {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 14, 27, 28}},
        {2565, 810, 9750, {29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 41, 40}},
    }};
    return r;
}

// Fills the pixmap at once, since a fresh QPixmap has undefined contents. With Qt::transparent,
// whatever lies behind shows around the drawn shape.
QPixmap leinwand(int breiteTwips, int höheTwips, QColor farbe)
{
    QPixmap bild(twips(breiteTwips), twips(höheTwips));
    bild.fill(farbe);
    return bild;
}

void radierer(QPainter& p, const QRect& r, bool links)
{
    const QRectF gummi(r.x() + r.width() * 0.25, r.y() + r.height() * 0.15, r.width() * 0.5, r.height() * 0.35);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(240, 120, 150));
    p.drawRoundedRect(gummi, 3, 3);
    const qreal y = r.y() + r.height() * 0.72, l = r.x() + r.width() * 0.2, rr = r.right() - r.width() * 0.2;
    p.setPen(QPen(Qt::black, 2.5));
    p.drawLine(QPointF(l, y), QPointF(rr, y));
    // `links` chooses the end of the line that gets the arrowhead; the sign of d makes both
    // strokes run back over the line, +6 from the left end and -6 from the right.
    const qreal spitze = links ? l : rr, d = links ? 6 : -6;
    p.drawLine(QPointF(spitze, y), QPointF(spitze + d, y - 5));
    p.drawLine(QPointF(spitze, y), QPointF(spitze + d, y + 5));
}

// The knob of the switch picture (size `bild`) in position 1..3.
QRectF knopf(QSizeF bild, int stellung)
{
    const qreal h = bild.height();
    // The left edge moves from 2 to width - height - 2 in two equal steps: in a picture 50 by 17
    // it is 2, 16.5 or 31. Positions outside 1..3 are held at the nearer end.
    const qreal x = 2 + (bild.width() - h - 4) * (std::clamp(stellung, 1, 3) - 1) / 2.0;
    return {x, 1, h - 2, h - 2};
}

// A pencil lying from its end to its tip, `dicke` thick.
void stift(QPainter& p, QPointF ende, QPointF spitze, qreal dicke)
{
    const QLineF achse(ende, spitze);
    p.save();
    p.translate(ende);
    // QLineF counts angles counter-clockwise and QPainter turns clockwise, hence the minus. From
    // here on the pencil lies along the x axis from 0 to l, and its parts are shares of that
    // length.
    p.rotate(-achse.angle());
    const qreal l = achse.length(), r = dicke / 2;
    p.setPen(QPen(QColor(40, 30, 20), 1));
    p.setBrush(QColor(240, 130, 160));
    p.drawRoundedRect(QRectF(0, -r, l * 0.2, dicke), r * 0.6, r * 0.6);
    p.setBrush(QColor(175, 175, 185));
    // Overlaps the rubber, which reaches to 0.2, and so hides its rounded end.
    p.drawRect(QRectF(l * 0.14, -r, l * 0.09, dicke));
    p.setBrush(QColor(30, 90, 215));
    p.drawRect(QRectF(l * 0.23, -r, l * 0.5, dicke));
    const std::array<QPointF, 3> holz = {QPointF(l * 0.73, -r), QPointF(l, 0), QPointF(l * 0.73, r)};
    p.setBrush(QColor(245, 205, 150));
    p.drawPolygon(holz.data(), 3);
    // The lead keeps to the slope of the wood: at 0.9 of the length the point has narrowed to 0.1
    // / 0.27, about 0.37, of its half thickness.
    const std::array<QPointF, 3> mine = {QPointF(l * 0.9, -r * 0.37), QPointF(l, 0), QPointF(l * 0.9, r * 0.37)};
    p.setBrush(QColor(50, 50, 50));
    p.drawPolygon(mine.data(), 3);
    p.restore();
}

// Where an ear `höhe` high stands, its middle at x.
QRectF ohrfeld(qreal x, qreal oben, qreal höhe)
{
    // A width of 0.6 times the height gives the 3 : 5 field that ohr needs to keep its curves
    // undistorted.
    return {x - höhe * 0.3, oben, höhe * 0.6, höhe};
}

// An ear seen from the side, filling `r`, which is 3 : 5.
void ohr(QPainter& p, const QRectF& r)
{
    p.save();
    p.translate(r.topLeft());
    // The curves below are given on a grid 60 wide and 100 high.
    p.scale(r.width() / 60, r.height() / 100);
    QPainterPath aussen(QPointF(14, 44));
    aussen.cubicTo(10, 16, 28, 2, 38, 2);
    aussen.cubicTo(54, 2, 60, 16, 58, 32);
    aussen.cubicTo(56, 48, 46, 54, 44, 66);
    aussen.cubicTo(42, 82, 38, 98, 24, 98);
    aussen.cubicTo(14, 98, 8, 90, 12, 80);
    aussen.cubicTo(16, 70, 18, 58, 14, 44);
    QPainterPath innen(QPointF(24, 46));
    innen.cubicTo(22, 26, 32, 16, 40, 16);
    innen.cubicTo(50, 16, 50, 32, 44, 42);
    innen.cubicTo(38, 50, 36, 56, 34, 66);
    QPainterPath muschel(QPointF(28, 56));
    muschel.cubicTo(34, 52, 36, 60, 30, 64);
    // The pen is scaled with the grid by width / 60, so this width cancels out and the line stays
    // equally thick on large and small ears.
    const qreal strich = 90 / r.width(); // 1.5 px
    p.setPen(QPen(QColor(110, 55, 25), strich, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(240, 175, 130));
    p.drawPath(aussen);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 55, 25), strich * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(innen);
    p.drawPath(muschel);
    p.restore();
}

} // namespace

QRect Tastenplatz(int i)
{
    for (const Reihe& r : reihen())
        for (size_t n = 0; n < r.tasten.size(); ++n)
            if (r.tasten[n] == i) {
                // Multiplying before dividing keeps rounding errors from adding up and puts the
                // last key exactly at `rechts`. Key 1 lies at 90 + 1 * 9630 / 13 = 830.
                const int links = r.links + int(n) * (r.rechts - r.links) / int(r.tasten.size() - 1);
                return {links, r.oben, Tastenseite, Tastenseite};
            }
    switch (i) {
    case 42: return {855, 3420, 4365, 525};
    case 43: return {5265, 3375, 750, 570};
    case 44: return {6030, 3375, 750, 570};
    case 45: return {6795, 3375, 750, 570};
    case 46: return {7590, 3375, 720, 585};
    case 47: return {10485, 45, 720, 585};
    case 48: return {10485, 630, 720, 525};
    default: return {};
    }
}

// Label "e" belongs to key 2 (ek), so the strip is asked for with key number 4, the vowel;
// Beschriftungsstreifen then widens it left to number 3, and the caption is centred over both
// keys.
QRect Beschriftungsplatz(int j)
{
    const int taste = BeschriftungÜberTaste(j);
    if (taste < 0) {
        // Labels 37..40 lie over ".", "!", "?" and the space bar.
        static const std::array<int, 4> unter = {43, 44, 45, 42};
        // A j outside 0..40 ends here too and gets a rectangle of zero width.
        const QRect t = j >= 37 && j <= 40 ? Tastenplatz(unter[size_t(j - 37)]) : QRect();
        return {t.x(), t.y() - 300, t.width(), 300};
    }
    // Indexed by key number 1..42, hence the shift by one. Entry 0 stays a null point, which
    // Beschriftungsstreifen passes over when it searches all places for the row above.
    std::array<QPoint, 43> orte{};
    for (int k = 1; k <= Tastenzahl; ++k)
        orte[size_t(k)] = Tastenplatz(k - 1).topLeft();
    // A pair's label is given with its short-vowel key; the gap is the vowel's.
    return Beschriftungsstreifen(orte, Tastenseite, istKurzvokaltaste(taste) ? taste + 2 : taste + 1);
}

QPixmap Hintergrund()
{
    QPixmap bild = leinwand(11310, 4050, QColor(40, 90, 200));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    static const std::array<QColor, 4> ränder = {QColor(230, 60, 60), QColor(60, 170, 60), QColor(240, 180, 0),
                                                 QColor(150, 80, 200)};
    for (int i = 0; i < Schreibtastenzahl; ++i) {
        // A frame line of Rahmenrand px right round the key, so the blue
        // between the rows keeps room for the captions.
        const QRectF r = QRectF(Platz(Tastenplatz(i))).adjusted(-Rahmenrand / 2.0, -Rahmenrand / 2.0,
                                                                Rahmenrand / 2.0, Rahmenrand / 2.0);
        // The pen is centred on a rectangle enlarged by half its width, so the line begins at the
        // key's edge and reaches Rahmenrand pixels outwards.
        p.setPen(QPen(ränder[size_t(i % 4)], Rahmenrand));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r, 4, 4);
    }
    QFont f = p.font();
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    // Taken from Tastentext so that the pad shows what these keys write; the case state does not
    // affect them. The symbols must follow the loop above, whose white fill would cover them.
    for (int i : {43, 44, 45})
        p.drawText(Platz(Tastenplatz(i)), Qt::AlignCenter, Tastentext(i, Großstellung::Klein));
    // New line: an arrow down and to the left.
    const QRect z = Platz(Tastenplatz(ZeilenTaste));
    p.setPen(QPen(Qt::black, 3));
    const QPointF oben(z.center().x() + 10, z.top() + 8), knick(z.center().x() + 10, z.bottom() - 10),
        spitze(z.left() + 12, z.bottom() - 10);
    p.drawPolyline(std::array<QPointF, 3>{oben, knick, spitze}.data(), 3);
    p.drawLine(spitze, spitze + QPointF(7, -6));
    p.drawLine(spitze, spitze + QPointF(7, 6));
    radierer(p, Platz(Tastenplatz(LöschenLinks)), true);
    radierer(p, Platz(Tastenplatz(LöschenRechts)), false);
    return bild;
}

QPixmap Schalterbrett()
{
    // Drawn for what the panel shows of it, so nothing is stretched; each
    // symbol stands over the knob's place in its switch position.
    const QRect brett = Platz(Brettplatz);
    // The board's corner lies at -30, -15, outside the panel. Subtracting it enlarges the picture
    // by just that overhang, to about 1245 by 1200 twips, so it ends at the panel's right and
    // lower edge.
    QPixmap bild(Platz(Schalterfeld).size() - QSize(brett.x(), brett.y()));
    bild.fill(QColor(250, 220, 60));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Schalterplatz counts from the panel's corner, the painter from the board's.
    const QRect schalter = Platz(Schalterplatz).translated(-brett.topLeft());
    // Relies on Schalter painting on a canvas of the same 750 by 255 twips as Schalterplatz; if
    // only one of them changes, the symbols no longer stand over the knob.
    const auto mitte = [&](int stellung) { return schalter.x() + knopf(schalter.size(), stellung).center().x(); };
    const qreal oben = 3, unten = schalter.y() - 2, h = unten - oben;
    // Each pencil points at its position; the ear over the right one stands
    // a little right of it, to leave the middle symbol room.
    stift(p, QPointF(mitte(1) - h * 0.45, oben + 1), QPointF(mitte(1), unten), h * 0.2);
    const QRectF mittleresOhr = ohrfeld(mitte(2) - h * 0.12, oben, h * 0.72);
    ohr(p, mittleresOhr);
    // Painted after the ear, because the pencil starts inside it and lies across it.
    stift(p, QPointF(mittleresOhr.left() + h * 0.12, oben + h * 0.3), QPointF(mitte(2) + 0.5, unten), h * 0.16);
    ohr(p, ohrfeld(mitte(3) + h * 0.06, oben, h * 0.86));
    return bild;
}

QPixmap Schalter(int stellung)
{
    QPixmap bild = leinwand(750, 255, Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = bild.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(QRectF(2, h * 0.35, bild.width() - 4, h * 0.3), 3, 3);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 210, 0));
    p.drawEllipse(knopf(bild.size(), stellung));
    return bild;
}

QPixmap Großtaste(int n)
{
    QPixmap bild = leinwand(2880, 450, QColor(220, 235, 255));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = bild.width(), h = bild.height();
    QFont f = p.font();
    f.setPixelSize(h - 8);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, w / 4, h), Qt::AlignCenter, QStringLiteral("abc"));
    p.drawText(QRect(3 * w / 4, 0, w / 4, h), Qt::AlignCenter, QStringLiteral("ABC"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 200));
    p.drawRoundedRect(QRectF(w / 4 + 4, h * 0.35, w / 2 - 8, h * 0.3), 3, 3);
    p.setBrush(QColor(20, 50, 150));
    // Any n but 2 puts the knob at "abc". At 192 by 30 pixels its left edge is 52 or 110.
    const qreal x = n == 2 ? 3 * w / 4 - h - 4 : w / 4 + 4;
    p.drawEllipse(QRectF(x, 2, h - 4, h - 4));
    return bild;
}

QPixmap Drehknopf(int n)
{
    QPixmap bild = leinwand(465, 885, Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = bild.width(), h = bild.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 110, 110));
    p.drawRoundedRect(QRectF(w * 0.4, 4, w * 0.2, h - 8), 3, 3);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(220, 30, 30));
    const qreal d = w - 4;
    // The ball stays 2 pixels clear of the edge: at 31 by 59 pixels it is 27 across and its top
    // lies at 2 or 30. Any n but 2 puts it at the bottom.
    p.drawEllipse(QRectF(2, n == 2 ? 2 : h - d - 2, d, d));
    return bild;
}

} // namespace kh::Schreibpadbilder
