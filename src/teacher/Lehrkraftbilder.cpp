#include "teacher/Lehrkraftbilder.h"

#include "frame/Bildmaler.h"
#include "frame/HauptBilder.h"
#include "frame/Uebungstabelle.h"

#include <QPainter>
#include <QPainterPath>

namespace kh::Lehrkraftbilder {
namespace {

// Drawn at 48 pixels with a light halo in the lower right, so the mark
// stands out over the machine picture it lies on and leaves most of the
// machine in sight.
QPixmap zeichen(bool haken)
{
    constexpr int s = 48;
    QPixmap bild = Bildmaler::leer(s, s);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath pfad;
    if (haken) {
        pfad.moveTo(21, 33);
        pfad.lineTo(29, 41);
        pfad.lineTo(43, 21);
    } else {
        pfad.moveTo(24, 24);
        pfad.lineTo(41, 41);
        pfad.moveTo(41, 24);
        pfad.lineTo(24, 41);
    }
    p.strokePath(pfad, QPen(QColor(255, 255, 255, 220), 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QColor farbe = haken ? QColor(0, 150, 40) : QColor(210, 20, 20);
    p.strokePath(pfad, QPen(farbe, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return bild;
}

} // namespace

const QPixmap& Kreuz(int i)
{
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
    p.drawPixmap((seite - maschine.width()) / 2, (seite - maschine.height()) / 2, maschine);
    p.setPen(Qt::black);
    p.drawRect(0, 0, seite - 1, seite - 1);
    return bild;
}

} // namespace kh::Lehrkraftbilder
