#include "Datenbau.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

// The tracing exercise's media: the backgrounds of its three screens and
// the tick of the blinking right answer. Places are the screens' control
// places in pixels (twips / 15).

namespace kh::daten {
namespace {

constexpr double Pi = std::numbers::pi;

QImage grundfläche()
{
    QImage bild = Bild::leinwand({800, 600}, QColor(192, 192, 192));
    QPainter p(&bild);
    QLinearGradient wand(0, 0, 0, 600);
    wand.setColorAt(0, QColor(205, 215, 225));
    wand.setColorAt(1, QColor(165, 175, 190));
    p.fillRect(bild.rect(), wand);
    return bild;
}

void namensschild(QPainter& p, QRectF r)
{
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(QColor(250, 245, 225));
    p.drawRoundedRect(r.adjusted(-4, -3, 4, 3), 6, 6);
}

// A board with a wooden frame around a film area.
void tafel(QPainter& p, QRectF film, qreal rand)
{
    p.setPen(QPen(QColor(80, 50, 25), 2));
    p.setBrush(QColor(170, 115, 60));
    p.drawRoundedRect(film.adjusted(-rand, -rand, rand, rand), rand / 2, rand / 2);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(120, 90, 60), 1));
    p.drawRect(film);
}

void lautsprecher(QPainter& p, QRectF r)
{
    const QPointF m = r.center();
    const qreal s = std::min(r.width(), r.height()) / 70.0;
    p.setPen(QPen(QColor(40, 40, 40), 2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(70, 70, 80));
    QPainterPath körper;
    körper.moveTo(m + QPointF(-24, -9) * s);
    körper.lineTo(m + QPointF(-10, -9) * s);
    körper.lineTo(m + QPointF(6, -24) * s);
    körper.lineTo(m + QPointF(6, 24) * s);
    körper.lineTo(m + QPointF(-10, 9) * s);
    körper.lineTo(m + QPointF(-24, 9) * s);
    körper.closeSubpath();
    p.drawPath(körper);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 2; ++i) {
        const qreal w = 10.0 * i * s;
        p.drawArc(QRectF(m + QPointF(10 - w, -w), QSizeF(2 * w, 2 * w)), -50 * 16, 100 * 16);
    }
}

// The pad's bench: a light field for the keys with their captions.
void padbank(QPainter& p, QRectF r)
{
    p.setPen(QPen(QColor(70, 80, 110), 3));
    p.setBrush(QColor(250, 246, 230));
    p.drawRoundedRect(r, 10, 10);
}

void schrift(QPainter& p, QRectF r, const QString& text, int pixel, QColor farbe)
{
    QFont f(QStringLiteral("Andika"));
    f.setPixelSize(pixel);
    f.setBold(true);
    p.setFont(f);
    p.setPen(farbe);
    p.drawText(r, Qt::AlignCenter, text);
}

// The chooser: two framed previews with their titles, a floor for the big
// robot between them.
QImage wahlbild()
{
    QImage bild = grundfläche();
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient boden(0, 340, 0, 600);                       // a dark floor under the robot
    boden.setColorAt(0, QColor(95, 105, 125));
    boden.setColorAt(1, QColor(55, 62, 80));
    p.fillRect(QRectF(0, 340, 800, 260), boden);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 65, 60));
    p.drawEllipse(QRectF(222, 318, 300, 34));                    // the robot's stand
    tafel(p, QRectF(96, 189, 92, 81), 12);
    tafel(p, QRectF(558, 191, 91, 78), 12);
    schrift(p, QRectF(20, 130, 244, 40), QStringLiteral("Selbst wählen"), 24, QColor(40, 60, 120));
    schrift(p, QRectF(482, 130, 244, 40), QStringLiteral("Erkennen"), 24, QColor(40, 60, 120));
    namensschild(p, QRectF(658, 14, 131, 22));
    return bild;
}

// A tracing screen: the board of the film, the pad bench and the name
// plate; the free-choice screen adds the key picture's frame and the
// speaker.
QImage übungsbild(QRectF film, QRectF schild, bool freiwahl)
{
    QImage bild = grundfläche();
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    tafel(p, film, 14);
    if (freiwahl) {
        p.setPen(QPen(QColor(80, 80, 80), 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(57, 45, 60, 60), 6, 6);
        lautsprecher(p, QRectF(69, 180, 63, 73));
    }
    padbank(p, QRectF(22, 368, 704, 230));
    namensschild(p, schild);
    return bild;
}

// The blink of a right answer: a short bright ping.
Pcm ping()
{
    constexpr int Rate = 22050;
    Pcm klang;
    klang.rate = Rate;
    const int n = Rate / 12;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / Rate;
        const double v = (std::sin(2 * Pi * 1568 * t) + 0.4 * std::sin(2 * Pi * 2349 * t)) * std::exp(-t / 0.03);
        klang.samples.push_back(std::int16_t(9000 * v));
    }
    return klang;
}

const Schritt nachspuren{"Nachspuren", 320, [](Datenbau& b) {
    b.bmp(QStringLiteral("Screens\\Nachspuren0.bmp"), wahlbild());
    b.bmp(QStringLiteral("Screens\\nachspuren1.bmp"), übungsbild({177, 24, 370, 315}, {658, 15, 131, 22}, true));
    b.bmp(QStringLiteral("Screens\\Nachspuren2.bmp"), übungsbild({177, 21, 370, 318}, {660, 14, 131, 22}, false));
    b.wav(QStringLiteral("wav\\points.wav"), ping());
}};

} // namespace
} // namespace kh::daten
