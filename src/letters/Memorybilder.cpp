/*
 * Paints the two players and the card back with QPainter instead of loading them from files. A
 * player's drawing steps are passed to figur, which supplies the canvas, the scaling and the glow
 * of the light version. The public functions keep the results in static variables and hand out
 * copies that share the same pixels. Since these are QPixmaps, the first call needs a running GUI
 * application.
 */
#include "letters/Memorybilder.h"

#include "frame/Bildmaler.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace kh::Memorybilder {
namespace {

const QColor Umriss(0x22, 0x31, 0x3f);

// The light version: the same figure, lighter and with a white glow, so it
// stands out when it blinks over the player's own picture.
QColor farbe(const QColor& c, bool hell) { return hell ? c.lighter(150) : c; }

// Figures are drawn on a 100 x 100 grid and scaled to the picture.
QPixmap figur(int größe, bool hell, const std::function<void(QPainter&)>& malen)
{
    QPixmap bild = Bildmaler::leer(größe, größe);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // At 32 pixels one grid unit is 0.32 pixel. Pen widths scale along with the shapes, so a pen
    // of 4 comes out about 1.3 pixels wide.
    p.scale(größe / 100.0, größe / 100.0);
    // The glow is painted before the figure so that it lies behind it, and at 170 of 255 it lets
    // some of the background through.
    if (hell) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(QRectF(2, 2, 96, 96));
    }
    malen(p);
    return bild;
}

void auge(QPainter& p, const QPointF& mitte, qreal r)
{
    p.setPen(QPen(Umriss, 3));
    p.setBrush(Qt::white);
    p.drawEllipse(mitte, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(Umriss);
    p.drawEllipse(mitte + QPointF(r * 0.25, 0), r * 0.5, r * 0.5);
}

QPixmap vogel(bool hell)
{
    return figur(twips(480), hell, [hell](QPainter& p) {
        p.setPen(QPen(Umriss, 4));
        // Tail and wing behind the round body.
        p.setBrush(farbe(QColor(0xe8, 0xa8, 0x10), hell));
        // The tail's point at x = 20 lies inside the body, which starts at x = 14 and is painted
        // afterwards, hiding the joint.
        QPolygonF schwanz;
        schwanz << QPointF(20, 58) << QPointF(4, 44) << QPointF(6, 70);
        p.drawPolygon(schwanz);
        p.setBrush(farbe(QColor(0xff, 0xd8, 0x20), hell));
        p.drawEllipse(QRectF(14, 22, 66, 64));
        p.setBrush(farbe(QColor(0xf0, 0xb8, 0x18), hell));
        p.drawEllipse(QRectF(26, 50, 34, 22));
        // Beak pointing right.
        p.setBrush(farbe(QColor(0xf0, 0x70, 0x20), hell));
        QPolygonF schnabel;
        schnabel << QPointF(76, 42) << QPointF(96, 50) << QPointF(76, 58);
        p.drawPolygon(schnabel);
        auge(p, QPointF(62, 40), 9);
        // Legs.
        p.setPen(QPen(QColor(0xf0, 0x70, 0x20), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(40, 86), QPointF(38, 96));
        p.drawLine(QPointF(54, 86), QPointF(56, 96));
    });
}

QPixmap frosch(bool hell)
{
    return figur(twips(480), hell, [hell](QPainter& p) {
        p.setPen(QPen(Umriss, 4));
        const QColor grün = farbe(QColor(0x3c, 0xb0, 0x3c), hell);
        p.setBrush(grün);
        // Body and the two eye bumps on top.
        p.drawEllipse(QRectF(8, 34, 84, 56));
        p.drawEllipse(QRectF(18, 16, 26, 26));
        p.drawEllipse(QRectF(56, 16, 26, 26));
        p.setPen(Qt::NoPen);
        // Painted in the body's green without a pen, it wipes out the outlines where the eye bumps
        // overlap the body, so that head and body look like one shape.
        p.drawRect(QRectF(22, 34, 56, 10));
        auge(p, QPointF(31, 29), 8);
        auge(p, QPointF(69, 29), 8);
        // Wide smile and a light belly.
        p.setBrush(farbe(QColor(0xb8, 0xe8, 0x90), hell));
        // Has no outline because auge left the painter without a pen.
        p.drawEllipse(QRectF(30, 62, 40, 24));
        p.setPen(QPen(Umriss, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock:
        // from 200 to 340 degrees is the lower part of the ellipse, hence a smile.
        p.drawArc(QRectF(28, 38, 44, 20), 200 * 16, 140 * 16);
    });
}

QPixmap rücken()
{
    const int größe = twips(720);
    QPixmap bild = Bildmaler::leer(größe, größe);
    QPainter p(&bild);
    Bildmaler::karte(p, QSizeF(größe, größe), Qt::white, 2.5, 5);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    // Multiplying first matters in whole numbers: 48 * 2 / 3 is 32, while 2 / 3 alone would be 0.
    f.setPixelSize(größe * 2 / 3);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1f, 0x4f, 0xe0));
    p.drawText(QRectF(0, 0, größe, größe), Qt::AlignCenter, QStringLiteral("?"));
    return bild;
}

} // namespace

QPixmap Vogel(bool hell)
{
    static const QPixmap bild[2] = {vogel(false), vogel(true)};
    return bild[hell ? 1 : 0];
}

QPixmap Frosch(bool hell)
{
    static const QPixmap bild[2] = {frosch(false), frosch(true)};
    return bild[hell ? 1 : 0];
}

QPixmap Kartenrücken()
{
    static const QPixmap bild = rücken();
    return bild;
}

} // namespace kh::Memorybilder
