/*
 * Draws the pointer once in code and hands out the same cursor from then on.
 */
#include "frame/Zeiger.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kh {
namespace {

QCursor zeichnen()
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath pfeil;
    pfeil.moveTo(2, 2);
    pfeil.lineTo(2, 25);
    pfeil.lineTo(8, 20);
    pfeil.lineTo(13, 30);
    pfeil.lineTo(18, 28);
    pfeil.lineTo(13, 18);
    pfeil.lineTo(21, 18);
    pfeil.closeSubpath();
    p.setPen(QPen(QColor(0x1d, 0x2a, 0x44), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xff, 0xcc, 0x1a));
    p.drawPath(pfeil);
    p.end();
    // The hot spot (2, 2) is the arrow's tip, the point where the path starts; move both together.
    return QCursor(bild, 2, 2);
}

} // namespace

const QCursor& Handzeiger()
{
    // Drawn at the first call, which needs the running GUI application because a QPixmap is used.
    static const QCursor zeiger = zeichnen();
    return zeiger;
}

} // namespace kh
