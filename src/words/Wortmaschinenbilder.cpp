/*
 * Paints the word machines' levers, eye, robots and lamp as pixmaps on a transparent ground. Each
 * picture function opens a Leinwand of a fixed size in twips, places its shapes mostly as
 * fractions of the width and height, and hands the result out through fertig(). Later shapes cover
 * earlier ones, and pen and brush stay set until changed, so the order of the calls is part of the
 * drawing. Pen widths and corner radii are in pixels and do not grow with the picture.
 */
#include "words/Wortmaschinenbilder.h"

#include "frame/Bildmaler.h"
#include "platform/Twips.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kh::Wortmaschinenbilder {
namespace {

const QColor Umriss(35, 35, 45);

// A transparent picture of the size in twips with a painter ready on it.
struct Leinwand {
    // `bild` must stand before `p`: members are built in this order and the painter opens on the
    // finished pixmap. Destruction runs the other way, so the painter goes first.
    QPixmap bild;
    QPainter p;
    qreal w, h;
    Leinwand(int breiteTwips, int höheTwips)
        : bild(Bildmaler::leer(twips(breiteTwips), twips(höheTwips))), p(&bild), w(bild.width()), h(bild.height())
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Umriss, 2));
    }
    QPixmap fertig()
    {
        // The painter has to be closed before the pixmap is copied out; nothing can be drawn on
        // this canvas afterwards.
        p.end();
        return bild;
    }
};

// A lever on a round pivot: the handle points from the pivot to `spitze`.
void hebel(QPainter& p, QPointF drehpunkt, QPointF spitze, QColor knauf, qreal dicke)
{
    p.setPen(QPen(Umriss, dicke + 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(drehpunkt, spitze);
    p.setPen(QPen(QColor(190, 190, 200), dicke, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(drehpunkt, spitze);
    // This pen and the grey brush set below remain in force for the caller's next shapes.
    p.setPen(QPen(Umriss, 2));
    p.setBrush(knauf);
    p.drawEllipse(spitze, dicke * 1.4, dicke * 1.4);
    p.setBrush(QColor(90, 90, 100));
    p.drawEllipse(drehpunkt, dicke, dicke);
}

void pfeil(QPainter& p, QPointF von, QPointF nach)
{
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(von, nach);
    // `d` is the direction at length 1. The lower bound of 1.0 avoids dividing by zero when both
    // ends coincide.
    const QPointF d = (nach - von) / std::max(1.0, std::hypot((nach - von).x(), (nach - von).y()));
    const QPointF n(-d.y(), d.x());
    // From (0,0) to (20,0) `d` is (1,0) and `n` is (0,1), so the barbs end at (14,5) and (14,-5).
    p.drawLine(nach, nach - 6 * d + 5 * n);
    p.drawLine(nach, nach - 6 * d - 5 * n);
}

} // namespace

QPixmap Schalter(bool gezogen)
{
    Leinwand l(585, 285);
    l.p.setBrush(QColor(70, 70, 80));
    l.p.drawRoundedRect(QRectF(l.w * 0.55, 2, l.w * 0.43, l.h - 4), 4, 4);
    const QPointF dreh(l.w * 0.76, l.h / 2);
    // The pivot sits on the right and the knob on the left, swinging from 0.2 down to 0.8 of the
    // height.
    hebel(l.p, dreh, gezogen ? QPointF(l.w * 0.15, l.h * 0.8) : QPointF(l.w * 0.15, l.h * 0.2), QColor(220, 40, 40), 3);
    return l.fertig();
}

QPixmap Wortrahmen()
{
    Leinwand l(4290, 870);
    QLinearGradient g(0, 0, 0, l.h);
    g.setColorAt(0, QColor(150, 160, 175));
    g.setColorAt(1, QColor(90, 100, 115));
    l.p.setBrush(g);
    // The 2 pixel pen is centred on the edge, so an inset of 1 keeps the outline whole.
    l.p.drawRoundedRect(QRectF(1, 1, l.w - 2, l.h - 2), 8, 8);
    return l.fertig();
}

QPixmap Worthebel(bool rechts, bool gezogen)
{
    Leinwand l(570, 765);
    l.p.setBrush(QColor(60, 120, 200));
    l.p.drawRoundedRect(QRectF(2, l.h * 0.62, l.w - 4, l.h * 0.36), 6, 6);
    // The sign mirrors both the lean and the arrow, so one drawing serves both levers.
    const qreal richtung = rechts ? 1 : -1;
    const QPointF dreh(l.w / 2, l.h * 0.8);
    const qreal neigung = gezogen ? 0.35 : 0.0;
    // A pulled handle leans against its arrow: the right lever's knob goes from 0.5 to 0.15 of the
    // width, the left one's to 0.85. At rest both stand upright.
    hebel(l.p, dreh, QPointF(l.w / 2 - richtung * neigung * l.w, l.h * 0.14), QColor(250, 200, 40), 3.5);
    // Drawn after the lever because it runs across the pivot at the same height.
    pfeil(l.p, QPointF(l.w / 2 - richtung * 9, l.h * 0.8), QPointF(l.w / 2 + richtung * 11, l.h * 0.8));
    return l.fertig();
}

QPixmap Rückhebel(bool gezogen, QColor knauf)
{
    Leinwand l(825, 570);
    // The base takes a darker shade of the knob's colour, so the caller chooses only one.
    l.p.setBrush(knauf.darker(170));
    l.p.drawRoundedRect(QRectF(2, l.h * 0.45, l.w - 4, l.h * 0.5), 6, 6);
    const QPointF dreh(l.w * 0.7, l.h * 0.7);
    hebel(l.p, dreh, gezogen ? QPointF(l.w * 0.15, l.h * 0.6) : QPointF(l.w * 0.3, l.h * 0.15), knauf, 3);
    return l.fertig();
}

QPixmap Auge(bool offen)
{
    Leinwand l(1260, 1860);
    l.p.setBrush(QColor(110, 110, 120));
    // The post reaches up to 0.55 of the height and the eyeball down to 0.58, so the eyeball,
    // drawn later, hides the post's top.
    l.p.drawRect(QRectF(l.w * 0.44, l.h * 0.55, l.w * 0.12, l.h * 0.4));
    l.p.drawRoundedRect(QRectF(l.w * 0.2, l.h * 0.88, l.w * 0.6, l.h * 0.1), 4, 4);
    const QRectF augapfel(4, l.h * 0.08, l.w - 8, l.h * 0.5);
    l.p.setBrush(Qt::white);
    l.p.setPen(QPen(Umriss, 3));
    l.p.drawEllipse(augapfel);
    if (offen) {
        l.p.setBrush(QColor(40, 130, 200));
        l.p.drawEllipse(augapfel.center(), l.w * 0.2, l.w * 0.2);
        l.p.setBrush(Qt::black);
        l.p.drawEllipse(augapfel.center(), l.w * 0.09, l.w * 0.09);
        l.p.setBrush(Qt::white);
        // Without a pen the glint gets no dark ring.
        l.p.setPen(Qt::NoPen);
        l.p.drawEllipse(augapfel.center() + QPointF(-l.w * 0.07, -l.w * 0.07), l.w * 0.04, l.w * 0.04);
    } else {
        l.p.setBrush(QColor(240, 190, 150));
        // Qt counts angles in sixteenths of a degree, so 180 * 16 is a half turn. The negative
        // chord covers the lower half and the positive one the upper, leaving no white of the eye.
        l.p.drawChord(augapfel, 0, -180 * 16);
        l.p.drawChord(augapfel, 0, 180 * 16);
        l.p.drawLine(QPointF(augapfel.left(), augapfel.center().y()), QPointF(augapfel.right(), augapfel.center().y()));
    }
    return l.fertig();
}

QPixmap Neuhebel(bool gezogen, QColor knauf)
{
    Leinwand l(1890, 2850);
    l.p.setBrush(QColor(80, 80, 95));
    l.p.drawRoundedRect(QRectF(l.w * 0.05, l.h * 0.35, l.w * 0.45, l.h * 0.3), 10, 10);
    const QPointF dreh(l.w * 0.28, l.h * 0.5);
    // Both knob positions lie 0.38 of the height from the pivot, one above and one below, so the
    // lever swings through evenly.
    hebel(l.p, dreh, gezogen ? QPointF(l.w * 0.72, l.h * 0.88) : QPointF(l.w * 0.72, l.h * 0.12), knauf, 7);
    return l.fertig();
}

QPixmap Roboter(bool spricht)
{
    Leinwand l(1380, 1725);
    const qreal w = l.w, h = l.h;
    // The antenna goes first; the head starts at 0.1 of the height and covers its lower end.
    l.p.drawLine(QPointF(w / 2, h * 0.12), QPointF(w / 2, h * 0.02));
    // The antenna's lamp changes colour together with the nose.
    l.p.setBrush(spricht ? QColor(60, 200, 80) : QColor(230, 50, 50));
    l.p.drawEllipse(QPointF(w / 2, h * 0.04), 5, 5);
    l.p.setBrush(QColor(170, 180, 195));
    l.p.drawRoundedRect(QRectF(w * 0.15, h * 0.1, w * 0.7, h * 0.38), 12, 12);
    l.p.drawRoundedRect(QRectF(w * 0.22, h * 0.52, w * 0.56, h * 0.44), 10, 10);
    l.p.setBrush(Qt::white);
    for (qreal x : {w * 0.35, w * 0.65})
        l.p.drawEllipse(QPointF(x, h * 0.25), w * 0.09, w * 0.09);
    l.p.setBrush(Qt::black);
    for (qreal x : {w * 0.35, w * 0.65})
        l.p.drawEllipse(QPointF(x, h * 0.25), w * 0.04, w * 0.04);
    // The nose lights up while the robot speaks.
    l.p.setBrush(spricht ? QColor(60, 200, 80) : QColor(230, 50, 50));
    l.p.drawEllipse(QPointF(w / 2, h * 0.34), w * 0.06, w * 0.06);
    l.p.setBrush(QColor(60, 60, 70));
    l.p.drawRoundedRect(QRectF(w * 0.35, h * 0.4, w * 0.3, h * 0.05), 3, 3);
    l.p.setBrush(QColor(250, 200, 40));
    l.p.drawEllipse(QPointF(w / 2, h * 0.72), w * 0.1, w * 0.1);
    l.p.setPen(QPen(Umriss, 2));
    l.p.setFont([] { QFont f(QStringLiteral("Andika")); f.setPixelSize(16); f.setBold(true); return f; }());
    // The text box is centred on the yellow button, at 0.5 of the width and 0.72 of the height;
    // moving one means moving the other.
    l.p.drawText(QRectF(w * 0.4, h * 0.62, w * 0.2, h * 0.2), Qt::AlignCenter, QStringLiteral("?"));
    return l.fertig();
}

QPixmap Infobot(bool augenAuf)
{
    Leinwand l(1200, 1575);
    const qreal w = l.w, h = l.h;
    l.p.setBrush(QColor(60, 170, 220));
    l.p.drawEllipse(QRectF(w * 0.1, h * 0.05, w * 0.8, h * 0.55));
    l.p.setBrush(QColor(40, 120, 180));
    l.p.drawRoundedRect(QRectF(w * 0.25, h * 0.58, w * 0.5, h * 0.38), 10, 10);
    for (qreal x : {w * 0.35, w * 0.65}) {
        // Set anew for each eye, since the open one before it leaves the brush black.
        l.p.setBrush(Qt::white);
        const QRectF auge(x - w * 0.1, h * 0.2, w * 0.2, h * 0.16);
        if (augenAuf) {
            l.p.drawEllipse(auge);
            l.p.setBrush(Qt::black);
            l.p.drawEllipse(auge.center(), w * 0.04, w * 0.04);
        } else {
            l.p.setPen(QPen(Umriss, 3));
            l.p.drawLine(QPointF(auge.left(), auge.center().y()), QPointF(auge.right(), auge.center().y()));
            // Back to the normal width, or the second eye and the badge would get the thicker
            // line.
            l.p.setPen(QPen(Umriss, 2));
        }
    }
    l.p.setBrush(Qt::white);
    l.p.drawEllipse(QPointF(w / 2, h * 0.77), w * 0.13, w * 0.13);
    QFont f(QStringLiteral("Andika"));
    // Tied to the width so that the letter keeps its proportion to the round badge.
    f.setPixelSize(int(w * 0.22));
    f.setBold(true);
    l.p.setFont(f);
    l.p.setPen(QColor(40, 120, 180));
    l.p.drawText(QRectF(w * 0.37, h * 0.67, w * 0.26, h * 0.2), Qt::AlignCenter, QStringLiteral("i"));
    return l.fertig();
}

QPixmap Lampe(bool an)
{
    Leinwand l(150, 150);
    // The bright centre lies up and left of the middle, which makes the glass look round; past the
    // radius the outer colour simply continues.
    QRadialGradient glas(QPointF(l.w * 0.4, l.h * 0.4), l.w / 2);
    glas.setColorAt(0, an ? QColor(200, 255, 170) : QColor(120, 130, 120));
    glas.setColorAt(1, an ? QColor(30, 190, 40) : QColor(40, 60, 40));
    l.p.setPen(QPen(Umriss, 1));
    l.p.setBrush(glas);
    // Half a pixel of inset matches the 1 pixel pen, so the rim is not cut off.
    l.p.drawEllipse(QRectF(0.5, 0.5, l.w - 1, l.h - 1));
    return l.fertig();
}

} // namespace kh::Wortmaschinenbilder
