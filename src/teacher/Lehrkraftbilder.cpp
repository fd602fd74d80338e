/*
 * Paints the badges for the on/off switches and prepares machine pictures for the settings
 * windows. The two badges are drawn once and handed out by reference, so the code that shows them
 * can tell a switch's state by comparing pixmaps. Maschinenbild does the scaling, and Übungsbild
 * builds on it by centring the result on a framed white square.
 */
#include "teacher/Lehrkraftbilder.h"

#include "frame/Bildmaler.h"
#include "frame/HauptBilder.h"
#include "frame/Uebungstabelle.h"

#include <QPainter>
#include <QPainterPath>

namespace kh::Lehrkraftbilder {
namespace {

// Drawn at 48 pixels: a small round badge in the lower right corner, so
// the machine picture under the switch stays in sight and tells the
// switches apart.
QPixmap zeichen(bool haken)
{
    constexpr int s = 48;
    constexpr qreal r = 7;
    // The centre is 48 - 7 - 1 = 40 in both directions, so the circle reaches 47 and half of the
    // 1.5 pixel pen still fits inside the picture.
    const QPointF mitte(s - r - 1, s - r - 1);
    QPixmap bild = Bildmaler::leer(s, s);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(haken ? QColor(0, 140, 40) : QColor(210, 20, 20));
    p.drawEllipse(mitte, r, r);
    QPainterPath pfad;
    if (haken) {
        pfad.moveTo(mitte + QPointF(-3.5, 0.5));
        pfad.lineTo(mitte + QPointF(-1, 3));
        pfad.lineTo(mitte + QPointF(3.5, -3));
    } else {
        pfad.moveTo(mitte + QPointF(-3, -3));
        pfad.lineTo(mitte + QPointF(3, 3));
        pfad.moveTo(mitte + QPointF(3, -3));
        pfad.lineTo(mitte + QPointF(-3, 3));
    }
    p.strokePath(pfad, QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return bild;
}

} // namespace

const QPixmap& Kreuz(int i)
{
    // Drawn on the first call, not at program start, because a QPixmap needs a running
    // QGuiApplication.
    static const QPixmap kreuz = zeichen(false);
    static const QPixmap haken = zeichen(true);
    return i == 1 ? haken : kreuz;
}

QPixmap Maschinenbild(int k, int breite, int höhe)
{
    const QPixmap maschine = HauptBilder::Maschine(Zeile(static_cast<Uebung>(k)));
    return maschine.scaled(breite, höhe, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap Übungsbild(int k, int seite)
{
    QPixmap bild(seite, seite);
    bild.fill(Qt::white);
    QPainter p(&bild);
    const QPixmap maschine = Maschinenbild(k, seite - 4, seite - 4);
    // The scaled picture can be shorter in one direction. With seite 52, a machine of 48 x 30
    // lands at (2, 11).
    p.drawPixmap((seite - maschine.width()) / 2, (seite - maschine.height()) / 2, maschine);
    p.setPen(Qt::black);
    p.drawRect(0, 0, seite - 1, seite - 1);
    return bild;
}

} // namespace kh::Lehrkraftbilder
