#include "Datenbau.h"

#include <QPainter>
#include <cmath>

// The memory game's background: a table with the 7 x 7 board, the score
// board of the two players, the name plate and the lever's housing.

namespace kh::daten {
namespace {

// 800 x 600 pixels; the places follow the screen's controls.
QImage memorytisch()
{
    QImage bild = Bild::leinwand({800, 600}, Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient holz(0, 0, 800, 600);
    holz.setColorAt(0, QColor(205, 150, 95));
    holz.setColorAt(1, QColor(160, 105, 60));
    p.fillRect(bild.rect(), holz);
    p.setPen(QPen(QColor(140, 90, 50, 90), 2));
    for (int y = 12; y < 600; y += 26)
        p.drawLine(QPointF(0, y), QPointF(800, y + 8));

    // The board: a green cloth with a light place for each card.
    p.setPen(QPen(QColor(30, 70, 40), 4));
    p.setBrush(QColor(60, 150, 90));
    p.drawRoundedRect(QRectF(96, 20, 502, 500), 16, 16);
    p.setPen(QPen(QColor(40, 110, 60), 2));
    p.setBrush(QColor(90, 175, 115));
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            const QRectF platz(110 + 70 * c, 33 + 70 * r, 52, 52);
            if (r == 3 && c == 3) {
                // The empty centre carries a star.
                QPolygonF stern;
                for (int i = 0; i < 10; ++i) {
                    const double w = -M_PI / 2 + i * M_PI / 5;
                    const double rad = i % 2 == 0 ? 24 : 10;
                    stern << platz.center() + QPointF(rad * std::cos(w), rad * std::sin(w));
                }
                p.save();
                p.setBrush(QColor(255, 215, 60));
                p.setPen(QPen(QColor(150, 110, 20), 2));
                p.drawPolygon(stern);
                p.restore();
                continue;
            }
            p.drawRoundedRect(platz, 6, 6);
        }

    // The score board: one row for the bird, one for the frog.
    p.setPen(QPen(QColor(50, 40, 30), 3));
    p.setBrush(QColor(250, 240, 210));
    // Each row holds its player and the score below, whole in every digit.
    p.drawRoundedRect(QRectF(640, 48, 150, 244), 12, 12);
    p.setPen(QPen(QColor(180, 160, 120), 2));
    p.drawLine(QPointF(650, 178), QPointF(780, 178));

    // The name plate, with room for the name's accents and tails.
    p.setPen(QPen(QColor(50, 40, 30), 2));
    p.setBrush(QColor(250, 240, 210));
    p.drawRoundedRect(QRectF(652, 7, 144, 33), 6, 6);

    // The lever's housing, its label beside the knob.
    p.setPen(QPen(QColor(40, 40, 50), 3));
    p.setBrush(QColor(120, 125, 140));
    p.drawRoundedRect(QRectF(628, 300, 150, 230), 14, 14);
    Bild::schild(p, QRectF(642, 310, 60, 26), QStringLiteral("Neu"), 16);

    Bild::titel(p, QRectF(100, 530, 500, 56), QStringLiteral("Anlaut-Memory"), 34, QColor(255, 250, 225), Qt::AlignCenter);
    return bild;
}

const Schritt hintergrund{"Memory-Hintergrund", 300, [](Datenbau& b) {
    b.bmp("Screens\\Memory.bmp", memorytisch());
}};

} // namespace
} // namespace kh::daten
