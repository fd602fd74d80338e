/*
 * Paints the pictures at run time with QPainter. Each function takes a blank pixmap whose size is
 * given in twips and then places its shapes mostly as fractions of the resulting pixel size, so
 * the drawing keeps its proportions at another scale. The envelope, the arrow and the red round
 * button are shared helpers that the public functions combine. No picture is kept here: each call
 * paints a new one.
 */
#include "texts/Mailbilder.h"

#include "frame/Bildmaler.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace kh::Mailbilder {
namespace {

// Common size in twips of the pictures in the recipient frame: Abschicken, Abbrechen, OkKnopf and
// Daumen.
constexpr QSize Knopfgröße(1200, 990);
const QColor Papier(250, 248, 235);

// Converts once from twips to pixels; whatever reads width() or height() of the pixmap afterwards
// works in pixels.
QPixmap leer(int breite, int höhe) { return Bildmaler::leer(twips(breite), twips(höhe)); }

// A green arrow pointing right, its tip at `spitze`.
void pfeil(QPainter& p, QPointF spitze, qreal länge)
{
    // Half the height of the arrow head; the other measures follow from it. With a length of 100,
    // d is 30: the head reaches 42 back from the tip and is 60 high, the shaft is 27 thick.
    const qreal d = länge * 0.3;
    QPainterPath weg;
    weg.moveTo(spitze);
    weg.lineTo(spitze.x() - d * 1.4, spitze.y() - d);
    weg.lineTo(spitze.x() - d * 1.4, spitze.y() - d * 0.45);
    weg.lineTo(spitze.x() - länge, spitze.y() - d * 0.45);
    weg.lineTo(spitze.x() - länge, spitze.y() + d * 0.45);
    weg.lineTo(spitze.x() - d * 1.4, spitze.y() + d * 0.45);
    weg.lineTo(spitze.x() - d * 1.4, spitze.y() + d);
    weg.closeSubpath();
    p.setPen(QPen(QColor(0, 90, 0), 1.5));
    p.setBrush(QColor(40, 190, 60));
    p.drawPath(weg);
}

QPixmap roterKnopf(int breite, int höhe, const std::function<void(QPainter&, const QRectF&)>& inhalt)
{
    QPixmap bild = leer(breite, höhe);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The shorter side less 4 pixels gives a true circle with room for its outline. A pixmap of 96
    // by 68 gets a circle of 64 at x 16, y 2.
    const qreal seite = std::min(bild.width(), bild.height()) - 4;
    const QRectF kreis((bild.width() - seite) / 2, (bild.height() - seite) / 2, seite, seite);
    p.setPen(QPen(QColor(120, 0, 0), 2));
    p.setBrush(QColor(215, 35, 35));
    p.drawEllipse(kreis);
    // The content gets the middle 60 % of the circle's width and 50 % of its height, which keeps
    // it off the rim. Pen and brush are still those of the circle, so the callback has to set its
    // own.
    inhalt(p, kreis.adjusted(seite * 0.2, seite * 0.25, -seite * 0.2, -seite * 0.25));
    return bild;
}

// A closed envelope with its flap, filling `r`.
void UmschlagMalen(QPainter& p, const QRectF& r, const QColor& farbe)
{
    // Works on the caller's painter and leaves antialiasing, pen and brush changed. Umschlag and
    // Abschicken set no antialiasing themselves and depend on this call for smooth edges.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 80), 2));
    p.setBrush(farbe);
    p.drawRect(r);
    // The path stays open: its top edge is already there as the upper side of the rectangle.
    QPainterPath klappe;
    klappe.moveTo(r.topLeft());
    klappe.lineTo(r.center().x(), r.top() + r.height() * 0.55);
    klappe.lineTo(r.topRight());
    p.drawPath(klappe);
}

} // namespace

QPixmap Ring(int breite, int höhe)
{
    QPixmap bild = leer(breite, höhe);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 80, 220), 4));
    // Inset by half the pen width of 4, so the line is not cut off at the edge. No brush is set,
    // which leaves the inside see-through.
    p.drawEllipse(QRectF(2, 2, bild.width() - 4, bild.height() - 4));
    return bild;
}

QPixmap EigenerBrief()
{
    QPixmap bild = leer(1395, 1065);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    const QRectF blatt(bild.width() * 0.15, 3, bild.width() * 0.6, bild.height() - 6);
    p.drawRect(blatt);
    // Lines at one to four sixths of the sheet, so the lowest third stays blank: at a height of 60
    // they lie 10, 20, 30 and 40 below the top.
    for (int z = 1; z <= 4; ++z)
        p.drawLine(QPointF(blatt.left() + 6, blatt.top() + z * blatt.height() / 6),
                   QPointF(blatt.right() - 6, blatt.top() + z * blatt.height() / 6));
    Bildmaler::emoji(p, QRectF(bild.width() * 0.4, bild.height() * 0.3, bild.width() * 0.6, bild.height() * 0.7),
                     QStringLiteral("✍️"));
    return bild;
}

QPixmap Umschlag(int nummer)
{
    // Narrower than its control: the slot icons stand closer than they are wide.
    QPixmap bild = leer(1200, 990);
    QPainter p(&bild);
    // Equal margins on opposite sides, 22 % left and right and 20 % above and below, centre the
    // envelope.
    const QRectF r(bild.width() * 0.22, bild.height() * 0.2, bild.width() * 0.56, bild.height() * 0.6);
    UmschlagMalen(p, r, Papier);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(int(r.height() * 0.5));
    p.setFont(f);
    p.setPen(QColor(20, 60, 160));
    // Pushing the top of the text box down by 35 % centres the number at 67.5 % of the envelope's
    // height, below the tip of the flap at 55 %.
    p.drawText(r.adjusted(0, r.height() * 0.35, 0, 0), Qt::AlignCenter, QString::number(nummer));
    return bild;
}

QPixmap Sendeknopf()
{
    return roterKnopf(1440, 1020, [](QPainter& p, const QRectF& r) {
        UmschlagMalen(p, r, Papier);
        // The tip lies 15 % of the envelope's width beyond its right side and the tail at 55 % of
        // that width, so the arrow seems to leave the letter.
        pfeil(p, QPointF(r.right() + r.width() * 0.15, r.bottom()), r.width() * 0.6);
    });
}

QPixmap Müllknopf()
{
    return roterKnopf(1485, 1080, [](QPainter& p, const QRectF& r) { Bildmaler::emoji(p, r, QStringLiteral("🗑️")); });
}

QPixmap Abschicken(int stellung)
{
    QPixmap bild = leer(Knopfgröße.width(), Knopfgröße.height());
    QPainter p(&bild);
    const QRectF r(bild.width() * 0.05, bild.height() * 0.2, bild.width() * 0.6, bild.height() * 0.6);
    UmschlagMalen(p, r, Papier);
    // Only the tip moves between the two positions. The arrow spans 0.4 to 0.8 of the width for 0
    // and 0.57 to 0.97 for any other value; its tail starts over the envelope both times, as that
    // ends at 0.65.
    pfeil(p, QPointF(bild.width() * (stellung == 0 ? 0.8 : 0.97), r.center().y()), bild.width() * 0.4);
    return bild;
}

QPixmap Abbrechen()
{
    QPixmap bild = leer(Knopfgröße.width(), Knopfgröße.height());
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(210, 20, 20), bild.height() * 0.16, Qt::SolidLine, Qt::RoundCap));
    // The margins leave room for the round line ends, which reach half the pen width, 8 % of the
    // height, beyond the corners.
    const QRectF r = QRectF(bild.rect()).adjusted(bild.width() * 0.25, bild.height() * 0.15, -bild.width() * 0.25,
                                                  -bild.height() * 0.15);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    return bild;
}

QPixmap OkKnopf()
{
    QPixmap bild = leer(Knopfgröße.width(), Knopfgröße.height());
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Taken from the height alone, which fits because Knopfgröße is wider than it is high.
    const qreal seite = bild.height() - 4;
    const QRectF kreis((bild.width() - seite) / 2, 2, seite, seite);
    p.setPen(QPen(QColor(0, 80, 0), 2));
    p.setBrush(QColor(60, 170, 70));
    p.drawEllipse(kreis);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(int(seite * 0.4));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(kreis, Qt::AlignCenter, QStringLiteral("OK"));
    return bild;
}

QPixmap Daumen(bool hoch)
{
    QPixmap bild = leer(Knopfgröße.width(), Knopfgröße.height());
    QPainter p(&bild);
    UmschlagMalen(p, QRectF(3, bild.height() * 0.25, bild.width() * 0.65, bild.height() * 0.6), Papier);
    const QRectF feld(bild.width() * 0.45, 0, bild.width() * 0.55, bild.height() * 0.75);
    p.setPen(Qt::NoPen);
    p.setBrush(hoch ? QColor(40, 190, 60) : QColor(220, 40, 40));
    p.drawEllipse(feld);
    // Inset by 6 pixels on each side, so a coloured rim stays visible around the thumb.
    Bildmaler::emoji(p, feld.adjusted(6, 6, -6, -6), hoch ? QStringLiteral("👍") : QStringLiteral("👎"));
    return bild;
}

QPixmap Kinder(int anzahl)
{
    QPixmap bild = leer(540, 525);
    QPainter p(&bild);
    if (anzahl == 1) {
        Bildmaler::emoji(p, QRectF(bild.rect()), QStringLiteral("🧒"));
        return bild;
    }
    const QString kinder[3] = {QStringLiteral("👧"), QStringLiteral("🧒"), QStringLiteral("👦")};
    // Each child is half the picture wide and shifted by half of that, so neighbours overlap. With
    // a width of 36 they stand at 0, 9 and 18, the middle one at the top and the outer two at the
    // bottom. Any number other than 1 ends up here.
    const qreal w = bild.width() / 2.0;
    for (int i = 0; i < 3; ++i)
        Bildmaler::emoji(p, QRectF(i * w / 2, i == 1 ? 0 : bild.height() - w, w, w), kinder[i]);
    return bild;
}

} // namespace kh::Mailbilder
