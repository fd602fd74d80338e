/*
 * Paints pictures for the text screens in code, each call returning a new pixmap without keeping
 * any state. Measures are given in twips and converted to pixels; the shapes are then mostly laid
 * out from the pixmap's width and height, while pen widths and small insets are fixed pixel
 * counts. The three emoji buttons are left to Bildmaler.
 */
#include "texts/Textbilder.h"

#include "frame/Bildmaler.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>

namespace kh::Textbilder {
namespace {

QPixmap leer(int breiteTwips, int höheTwips)
{
    return Bildmaler::leer(twips(breiteTwips), twips(höheTwips));
}

} // namespace

QPixmap Marke(bool grün)
{
    QPixmap bild = leer(585, 330);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(grün ? QColor(40, 190, 60) : QColor(220, 40, 40));
    p.drawRoundedRect(QRectF(1, 1, bild.width() - 2, bild.height() - 2), 8, 8);
    p.setPen(QPen(Qt::white, 2.5));
    const QRectF r(bild.width() / 2 - 6, 4, 12, bild.height() - 8);
    // Green gets a tick, red a cross, so the two marks differ in shape as well as colour. The
    // tick's second stroke runs 4 pixels past the box r and is the longer one.
    if (grün) {
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.center().x(), r.bottom()));
        p.drawLine(QPointF(r.center().x(), r.bottom()), QPointF(r.right() + 4, r.top()));
    } else {
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
    }
    return bild;
}

QPixmap Kreis()
{
    QPixmap bild = leer(900, 945);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(240, 60, 30), 4));
    // The inset of 2 is half the pen width, which keeps the ring's outer edge inside the pixmap.
    p.drawEllipse(QRectF(2, 2, bild.width() - 4, bild.height() - 4));
    return bild;
}

// Paints from back to front: horn, stalks and eyes first, then the body over their lower ends, and
// the mouth last. Moving the body forward in this order would leave those ends visible on it.
QPixmap Lesebot(bool augenAuf)
{
    QPixmap bild = leer(1080, 1200);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = bild.width(), h = bild.height();
    const QRectF körper(w * 0.12, h * 0.35, w * 0.76, h * 0.6);
    p.setPen(QPen(Qt::black, 2));
    // The horn on top and the two eyes on stalks.
    p.setBrush(QColor(230, 120, 30));
    QPainterPath horn;
    horn.moveTo(w * 0.45, körper.top() + 4);
    // No higher than the eyes: on the mail screen the name plate lies just above.
    horn.lineTo(w * 0.5, h * 0.08);
    horn.lineTo(w * 0.55, körper.top() + 4);
    horn.closeSubpath();
    p.drawPath(horn);
    for (qreal x : {w * 0.3, w * 0.7}) {
        p.drawLine(QPointF(x, körper.top() + 6), QPointF(x, h * 0.2));
        // Has to be set on each pass, because an open eye leaves the brush black for its pupil.
        p.setBrush(Qt::white);
        const QRectF auge(x - w * 0.1, h * 0.08, w * 0.2, h * 0.16);
        p.drawEllipse(auge);
        if (augenAuf) {
            p.setBrush(Qt::black);
            p.drawEllipse(auge.center(), w * 0.04, w * 0.04);
        } else {
            p.drawLine(QPointF(auge.left() + 2, auge.center().y()), QPointF(auge.right() - 2, auge.center().y()));
        }
    }
    p.setBrush(QColor(255, 215, 0));
    p.drawEllipse(körper);
    p.setBrush(QColor(90, 60, 20));
    // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock. From 180
    // degrees over another 180 gives the lower half of the ellipse, a laughing mouth.
    p.drawChord(QRectF(w * 0.35, h * 0.6, w * 0.3, h * 0.2), 180 * 16, 180 * 16);
    return bild;
}

// Draws a letter A in the style or size the key stands for, or four lines for an alignment. A name
// outside the first two groups ends in the last branch, and there everything but "links" and
// "rechts" is drawn centred.
QPixmap Formattaste(const QString& art, int gewählt)
{
    QPixmap bild = leer(435, 450);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, bild.width() - 2, bild.height() - 2);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(gewählt ? QColor(255, 225, 40) : Qt::white);
    p.drawRoundedRect(r, 4, 4);
    QFont f = p.font();
    f.setFamilies({QStringLiteral("Liberation Serif")});
    f.setPixelSize(int(r.height() * 0.7));
    if (art == QStringLiteral("fett") || art == QStringLiteral("kursiv") || art == QStringLiteral("unter")) {
        f.setBold(art == QStringLiteral("fett"));
        f.setItalic(art == QStringLiteral("kursiv"));
        f.setUnderline(art == QStringLiteral("unter"));
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("A"));
    } else if (art == QStringLiteral("klein") || art == QStringLiteral("mittel") || art == QStringLiteral("groß")) {
        const double anteil = art == QStringLiteral("klein") ? 0.4 : art == QStringLiteral("mittel") ? 0.6 : 0.85;
        f.setPixelSize(int(r.height() * anteil));
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("A"));
    } else {
        const int a = art == QStringLiteral("links") ? 0 : art == QStringLiteral("rechts") ? 1 : 2;
        p.setPen(QPen(Qt::black, 2));
        // Long and short lines alternate: 0.75, 0.5, 0.75 and 0.5 of the width, at 0.22, 0.40,
        // 0.58 and 0.76 of the height. The uneven lengths make the alignment visible.
        for (int z = 0; z < 4; ++z) {
            const qreal länge = (z % 2 ? 0.5 : 0.75) * r.width();
            const qreal y = r.top() + r.height() * (0.22 + 0.18 * z);
            const qreal x = a == 0 ? r.left() + 4 : a == 1 ? r.right() - 4 - länge : r.center().x() - länge / 2;
            p.drawLine(QPointF(x, y), QPointF(x + länge, y));
        }
    }
    return bild;
}

// The size equals that of the cmdFormat fields in paletteBauen, as Bilderknopf's does that of
// cmdBilder.
QPixmap Formatknopf()
{
    return Bildmaler::emojiBild(QStringLiteral("🎨"), twips(1050), twips(1020));
}

QPixmap Bilderknopf()
{
    return Bildmaler::emojiBild(QStringLiteral("🖼️"), twips(1080), twips(1050));
}

QPixmap Druckknopf()
{
    return Bildmaler::emojiBild(QStringLiteral("🖨️"), twips(480), twips(480));
}

// Size and ground colour repeat those of frmFormat in paletteBauen, so a change there is needed
// here as well.
QPixmap Palette()
{
    QPixmap bild(twips(2325), twips(2520));
    bild.fill(QColor(255, 255, 192));
    QPainter p(&bild);
    p.setPen(QPen(QColor(180, 150, 60), 3));
    // The 3 pixel pen reaches one pixel to either side of its line, so the rectangle is drawn in
    // to keep the border whole. Right and bottom take 2 because drawRect paints one pixel further
    // there.
    p.drawRect(bild.rect().adjusted(1, 1, -2, -2));
    return bild;
}

} // namespace kh::Textbilder
