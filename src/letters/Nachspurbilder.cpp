/*
 * Draws the pictures of the tracing chooser at fixed pixel sizes, anew on each call. The robot's
 * poses come from two SVG figures turned by different angles, and the button's two looks from one
 * set of painting steps with different sizes and colours.
 */
#include "letters/Nachspurbilder.h"

#include "frame/Bildmaler.h"

#include <QLinearGradient>
#include <QPainter>
#include <array>

namespace kh::Nachspurbilder {

QPixmap Roboter(int bild)
{
    // The small robot's drawing, tilted about its feet.
    static constexpr std::array<double, 6> neigung = {0, 0, -16, -32, 16, 32};
    // Out-of-range numbers fall back to the nearest pose, 9 to 5 for example, which keeps the
    // array index valid.
    const int i = std::clamp(bild, 0, 5);
    const QPixmap figur = Bildmaler::svg(i == 0 ? QStringLiteral(":/bilder/roboter0.svg")
                                                : QStringLiteral(":/bilder/roboter1.svg"),
                                         170, 214);
    QPixmap ergebnis = Bildmaler::leer(330, 260);
    QPainter p(&ergebnis);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moves the origin to the feet before rotating, so that they stay in place. The figure is then
    // drawn with its bottom centre there: -85 is half of 170, -214 its full height. Positive
    // angles turn clockwise, to the right.
    p.translate(165, 250);
    p.rotate(neigung[size_t(i)]);
    p.drawPixmap(-85, -214, figur);
    return ergebnis;
}

QPixmap OkKnopf(int aussehen)
{
    const bool gedrückt = aussehen == 1;
    QPixmap bild = Bildmaler::leer(78, 36);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The raised face is 29 high, and its side, shifted down by 4, ends at 35 of 36 pixels.
    // Pressed, the side is left out and the face grows to 32.
    const QRectF oval(2, 2, 74, gedrückt ? 32 : 29);
    if (!gedrückt) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 70, 30));
        p.drawEllipse(oval.translated(0, 4));                     // the button's side
    }
    QLinearGradient licht(0, oval.top(), 0, oval.bottom());
    licht.setColorAt(0, gedrückt ? QColor(40, 140, 60) : QColor(130, 230, 140));
    licht.setColorAt(1, gedrückt ? QColor(30, 110, 45) : QColor(30, 150, 55));
    p.setPen(QPen(QColor(15, 60, 25), 2));
    p.setBrush(licht);
    p.drawEllipse(oval);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(oval.translated(gedrückt ? 1 : 0, gedrückt ? 1 : 0), Qt::AlignCenter, QStringLiteral("OK"));
    return bild;
}

} // namespace kh::Nachspurbilder
