#include "Datenbau.h"

#include <QPainter>
#include <QRadialGradient>

// The background of "Buchstaben unterscheiden". Places are the screen's
// control places in pixels (twips / 15).

namespace kh::daten {
namespace {

// A round loudspeaker in a wooden box, front view: the invisible speaker
// spot lies over it.
void lautsprecherbox(QPainter& p, QRectF r)
{
    p.setPen(QPen(QColor(70, 45, 20), 2));
    p.setBrush(QColor(180, 120, 60));
    p.drawRoundedRect(r, 6, 6);
    const QPointF m = r.center();
    const qreal rad = std::min(r.width(), r.height()) * 0.4;
    QRadialGradient membran(m, rad);
    membran.setColorAt(0, QColor(120, 120, 130));
    membran.setColorAt(1, QColor(30, 30, 40));
    p.setBrush(membran);
    p.setPen(QPen(QColor(20, 20, 25), 2));
    p.drawEllipse(m, rad, rad);
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(m, rad * 0.3, rad * 0.3);
}

QImage fontsmaschine()
{
    QImage bild = Bild::wand(QColor(200, 185, 240), QColor(120, 95, 185));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    // The letter board: light paper in a dark frame.
    p.setPen(QPen(QColor(50, 35, 90), 4));
    p.setBrush(QColor(90, 65, 150));
    p.drawRoundedRect(QRectF(150, 22, 512, 484), 16, 16);
    p.setBrush(QColor(255, 252, 238));
    p.setPen(QPen(QColor(50, 35, 90), 2));
    p.drawRoundedRect(QRectF(160, 32, 492, 464), 10, 10);

    // The key picture's frame and the speaker below it.
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(50, 35, 90), 3));
    p.drawRoundedRect(QRectF(46, 43, 62, 62), 8, 8);
    lautsprecherbox(p, QRectF(60, 172, 67, 82));

    // The robot's floor.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 55, 110));
    p.drawEllipse(QRectF(10, 405, 136, 26));

    // The name plate, the meter's bracket and the lever's plate.
    p.setBrush(QColor(250, 245, 225));
    p.setPen(QPen(QColor(50, 35, 90), 2));
    // The plate leaves the name room for its accents and tails above the bracket.
    p.drawRoundedRect(QRectF(654, 6, 142, 33), 6, 6);
    p.setBrush(QColor(90, 65, 150));
    p.drawRoundedRect(QRectF(664, 40, 120, 62), 8, 8);
    p.drawRoundedRect(QRectF(646, 300, 140, 198), 12, 12);

    Bild::titel(p, QRectF(16, 540, 480, 50), QStringLiteral("Buchstaben unterscheiden"), 28, QColor(255, 250, 225));
    return bild;
}

const Schritt hintergrund{"Buchstaben-unterscheiden-Hintergrund", 300, [](Datenbau& b) {
    b.bmp("Screens\\fonts.bmp", fontsmaschine());
}};

} // namespace
} // namespace kh::daten
