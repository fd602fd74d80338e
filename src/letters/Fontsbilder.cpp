/*
 * Paints the eye on its stand in layers, from back to front, with positions and radii taken as
 * fractions of the pixmap's size. The flag offen changes the lids, the iris and the lashes, while
 * stand and housing stay the same.
 */
#include "letters/Fontsbilder.h"

#include "frame/Bildmaler.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kh::Fontsbilder {

QPixmap Auge(bool offen)
{
    QPixmap bild = Bildmaler::leer(twips(1845), twips(2580));
    const qreal w = bild.width(), h = bild.height();
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor dunkel(40, 30, 60);

    // The stand: a brass post on a round foot.
    p.setPen(QPen(dunkel, 2));
    p.setBrush(QColor(205, 160, 60));
    p.drawRect(QRectF(w * 0.45, h * 0.5, w * 0.1, h * 0.38));
    p.drawEllipse(QRectF(w * 0.12, h * 0.86, w * 0.76, h * 0.12));

    // The lens housing: a purple ring around the eye.
    const QPointF mitte(w / 2, h * 0.3);
    const qreal r = w * 0.46;
    p.setBrush(QColor(140, 90, 200));
    p.setPen(QPen(dunkel, 3));
    p.drawEllipse(mitte, r, r);

    // The eye itself, an almond shape.
    QPainterPath mandel;
    mandel.moveTo(mitte.x() - r * 0.85, mitte.y());
    // A quadratic curve rises only half as far as its control point: 1.1 r gives an open lid 0.55
    // r high, 0.15 r a slit of 0.075 r.
    mandel.quadTo(mitte.x(), mitte.y() - r * (offen ? 1.1 : 0.15), mitte.x() + r * 0.85, mitte.y());
    mandel.quadTo(mitte.x(), mitte.y() + r * (offen ? 1.1 : 0.15), mitte.x() - r * 0.85, mitte.y());
    p.setBrush(offen ? QColor(Qt::white) : QColor(250, 215, 180));
    p.drawPath(mandel);

    if (offen) {
        p.setBrush(QColor(60, 150, 90));
        p.drawEllipse(mitte, r * 0.38, r * 0.38);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(mitte, r * 0.17, r * 0.17);
        p.setBrush(Qt::white);
        p.drawEllipse(mitte + QPointF(-r * 0.12, -r * 0.12), r * 0.07, r * 0.07);
    }

    // Lashes: up over the open eye, down under the closed one.
    p.setPen(QPen(dunkel, 3, Qt::SolidLine, Qt::RoundCap));
    // y grows downwards, so -1 points up. The five lashes fan out from -0.7 to 0.7 radians, each
    // 0.3 r long, and their feet lie close to the lid's curve.
    const qreal richtung = offen ? -1 : 1;
    for (int i = -2; i <= 2; ++i) {
        const qreal winkel = i * 0.35;
        const QPointF fuß(mitte.x() + std::sin(winkel) * r * 0.6, mitte.y() + richtung * r * (offen ? 0.5 : 0.1));
        p.drawLine(fuß, fuß + QPointF(std::sin(winkel) * r * 0.3, richtung * std::cos(winkel) * r * 0.3));
    }
    p.end();
    return bild;
}

} // namespace kh::Fontsbilder
