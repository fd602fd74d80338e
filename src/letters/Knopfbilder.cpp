#include "letters/Knopfbilder.h"

#include "frame/Bildmaler.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace kh::Knopfbilder {
namespace {

constexpr int Breite = 70, Höhe = 40;

QPixmap knopf(int aussehen)
{
    QPixmap bild = Bildmaler::leer(Breite, Höhe);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor rand(60, 60, 70);
    // The socket the knob sits in.
    p.setPen(QPen(rand, 1.5));
    p.setBrush(QColor(90, 90, 100));
    p.drawEllipse(QRectF(3, 14, 64, 23));
    // Ready stands out by shape and colour: a raised blue cap, never the
    // red or green that tell wrong from right.
    const std::array<QColor, 4> oben = {QColor(236, 214, 218), QColor(60, 120, 215), QColor(214, 40, 40),
                                        QColor(50, 170, 70)};
    if (aussehen == Bereit) {
        // Raised: the cap on a visible side wall, lit from above.
        p.setBrush(QColor(30, 60, 130));
        p.drawRect(QRectF(9, 12, 52, 12));
        p.drawEllipse(QRectF(9, 14, 52, 18));
        QLinearGradient licht(0, 2, 0, 22);
        licht.setColorAt(0, QColor(160, 200, 255));
        licht.setColorAt(1, oben[1]);
        p.setBrush(licht);
        p.drawEllipse(QRectF(9, 3, 52, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QRectF(20, 6, 18, 6));
        return bild;
    }
    // Pressed down: only the flat top shows, level with the socket.
    p.setBrush(oben[size_t(aussehen)]);
    p.drawEllipse(QRectF(9, 16, 52, 18));
    return bild;
}

} // namespace

QPixmap Knöpfe(int aussehen)
{
    static std::array<QPixmap, 4> bilder;
    if (aussehen < 0 || aussehen > 3)
        return QPixmap();
    QPixmap& b = bilder[size_t(aussehen)];
    if (b.isNull())
        b = knopf(aussehen);
    return b;
}

QPixmap Schallwellen()
{
    static QPixmap bild;
    if (!bild.isNull())
        return bild;
    bild = Bildmaler::leer(50, 50);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(250, 200, 20), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath welle;
        const qreal y = 12 + 13 * i;
        welle.moveTo(4, y);
        for (int x = 0; x < 4; ++x)
            welle.quadTo(4 + 11 * x + 5.5, y + (x % 2 ? 7 : -7), 4 + 11 * (x + 1), y);
        p.drawPath(welle);
    }
    return bild;
}

} // namespace kh::Knopfbilder
