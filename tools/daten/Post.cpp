#include "Datenbau.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

// The story gallery's and the mail screen's backgrounds and the new-mail
// chime. The spoken question of the waste bin is in sprache-post.csv.

namespace kh::daten {
namespace {

constexpr double Pi = std::numbers::pi;

// A reading room: a wall with a frame around the story box, a wooden ledge
// for the story icons, a bookshelf at the bottom and a board for the list.
QImage textgalerie()
{
    QImage bild = Bild::leinwand({800, 600}, QColor(192, 192, 192));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wand(0, 0, 0, 600);
    wand.setColorAt(0, QColor(250, 226, 170));
    wand.setColorAt(1, QColor(226, 180, 110));
    p.fillRect(bild.rect(), wand);
    p.setPen(QPen(QColor(120, 70, 30), 6));
    p.setBrush(QColor(245, 245, 240));
    p.drawRect(QRectF(18, 21, 614, 397));              // frame of the story box
    p.setPen(QPen(QColor(90, 55, 25), 3));
    p.setBrush(QColor(170, 110, 60));
    p.drawRect(QRectF(8, 448, 640, 90));               // ledge of the icons
    // Bookshelf along the floor.
    p.setBrush(QColor(140, 90, 45));
    p.drawRect(QRectF(8, 546, 720, 50));
    const QColor rücken[] = {{200, 50, 50}, {50, 120, 200}, {60, 160, 80}, {230, 180, 40}, {150, 70, 160}};
    for (int i = 0; i < 34; ++i) {
        p.setBrush(rücken[i % 5]);
        p.drawRect(QRectF(14 + i * 21, 552 + (i % 3) * 3, 17, 40 - (i % 3) * 3));
    }
    // The list's board.
    p.setBrush(QColor(120, 75, 35));
    p.drawRoundedRect(QRectF(658, 146, 135, 348), 8, 8);
    Bild::schild(p, QRectF(652, 8, 142, 34), QString(), QColor(255, 248, 220), Qt::black);
    return bild;
}

// A post office: a counter round the letter box and a shelf for the
// envelopes. Nothing below the shelf looks like a letter: only real letters
// may, since a child tries to open whatever does.
QImage mails()
{
    QImage bild = Bild::leinwand({800, 600}, QColor(192, 192, 192));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wand(0, 0, 0, 600);
    wand.setColorAt(0, QColor(150, 200, 240));
    wand.setColorAt(1, QColor(70, 120, 190));
    p.fillRect(bild.rect(), wand);
    p.setPen(QPen(QColor(20, 50, 100), 5));
    p.setBrush(QColor(250, 210, 40));
    p.drawRoundedRect(QRectF(14, 14, 622, 300), 12, 12);  // counter round the letter box
    p.setPen(QPen(QColor(20, 50, 100), 3));
    p.setBrush(QColor(235, 235, 245));
    p.drawRoundedRect(QRectF(10, 340, 722, 100), 10, 10); // shelf of the envelopes
    // The name plate ends above the read-aloud robot's eyes.
    Bild::schild(p, QRectF(652, 4, 142, 34), QString(), QColor(255, 248, 220), Qt::black);
    Bild::titel(p, QRectF(300, 455, 330, 60), QStringLiteral("Post"), 30, QColor(255, 240, 120), Qt::AlignCenter);
    return bild;
}

// "You have got mail": three rising bell tones.
Pcm neueMail()
{
    constexpr int Rate = 22050;
    Pcm klang;
    klang.rate = Rate;
    const double töne[] = {784, 988, 1319};
    for (int k = 0; k < 3; ++k) {
        const int n = int(Rate * (k == 2 ? 0.5 : 0.16));
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / Rate;
            const double v = (std::sin(2 * Pi * töne[k] * t) + 0.3 * std::sin(4 * Pi * töne[k] * t)) * std::exp(-t / 0.15);
            klang.samples.push_back(std::int16_t(v * 12000));
        }
    }
    return klang;
}

const Schritt post{"Galerie und Post", 320, [](Datenbau& b) {
    b.bmp("Screens\\Textgalerie.bmp", textgalerie());
    b.bmp("Screens\\Mails.bmp", mails());
    b.wav("wav\\neuemail.wav", neueMail());
}};

} // namespace
} // namespace kh::daten
