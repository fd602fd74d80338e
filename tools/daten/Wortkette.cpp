#include "Datenbau.h"

#include "platform/Aussprache.h"

#include <QFileInfo>
#include <QPainter>

// The word chain's media: its background, the machine noises it shares with
// the word-changing machine, and the letter sounds the cells and switches of
// both machines play.

namespace kh::daten {
namespace {

// 800 x 600 pixels; the places follow the screen's controls.
QImage wortkettenmaschine()
{
    QImage bild = Bild::wand(QColor(150, 200, 235), QColor(90, 140, 190));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The machine's body with rivets.
    Bild::maschine(p, QRectF(8, 50, 528, 506), QColor(250, 190, 90), QColor(215, 130, 50), QColor(70, 40, 20));

    // The switch panel beside the green letter column.
    p.setPen(QPen(QColor(60, 60, 70), 3));
    p.setBrush(QColor(110, 110, 125));
    p.drawRoundedRect(QRectF(150, 64, 112, 302), 10, 10);

    // The chute: a glass tube over the cell that takes the letter.
    p.setBrush(QColor(225, 245, 255, 200));
    p.setPen(QPen(QColor(40, 70, 100), 3));
    p.drawRoundedRect(QRectF(262, 66, 42, 310), 12, 12);
    QPolygonF trichter;
    trichter << QPointF(258, 372) << QPointF(308, 372) << QPointF(296, 392) << QPointF(270, 392);
    p.setBrush(QColor(40, 70, 100));
    p.drawPolygon(trichter);

    // The rail the word slides on.
    p.setBrush(QColor(80, 80, 90));
    p.setPen(QPen(QColor(30, 30, 40), 2));
    p.drawRoundedRect(QRectF(18, 452, 530, 10), 5, 5);

    // The out-box and its undo lever's plate.
    p.setBrush(QColor(120, 80, 150));
    p.drawRoundedRect(QRectF(255, 462, 56, 88), 8, 8);

    // Counters and their names.
    Bild::schild(p, QRectF(400, 40, 90, 40), QStringLiteral("verschiedene Wörter"), 13);
    Bild::schild(p, QRectF(400, 138, 90, 40), QStringLiteral("Wörter in der Kette"), 13);
    p.setBrush(QColor(255, 255, 255, 120));
    p.setPen(QPen(QColor(70, 40, 20), 2));
    p.drawRoundedRect(QRectF(410, 82, 70, 44), 8, 8);
    p.drawRoundedRect(QRectF(410, 180, 70, 44), 8, 8);

    // The chain list's holder, the longest chain and the name plate.
    p.setBrush(QColor(60, 90, 60));
    p.setPen(QPen(QColor(20, 40, 20), 3));
    p.drawRoundedRect(QRectF(534, 18, 125, 482), 10, 10);
    Bild::schild(p, QRectF(666, 64, 124, 40), QStringLiteral("längste Kette"), 14);
    p.setBrush(QColor(255, 255, 255, 120));
    p.setPen(QPen(QColor(30, 60, 90), 2));
    p.drawRoundedRect(QRectF(684, 106, 86, 46), 8, 8);
    p.setBrush(QColor(250, 240, 200));
    p.drawRoundedRect(QRectF(654, 12, 142, 30), 6, 6);

    // The eye's bracket and the "Neu" plate.
    p.setBrush(QColor(90, 90, 100));
    p.setPen(QPen(QColor(30, 30, 40), 3));
    p.drawRoundedRect(QRectF(650, 188, 100, 140), 16, 16);
    Bild::schild(p, QRectF(690, 540, 50, 30), QStringLiteral("Neu"), 18);

    Bild::titel(p, QRectF(20, 558, 500, 40), QStringLiteral("Wörterkette"), 30, QColor(255, 250, 220));
    return bild;
}

const Schritt hintergrund{"Wörterkette-Hintergrund", 300, [](Datenbau& b) {
    b.bmp("Screens\\verwandeln2.bmp", wortkettenmaschine());
}};

const Schritt maschinentöne{"Wortmaschinen-Geräusche", 300, [](Datenbau& b) {
    b.wav("wav\\hebelkaputt.wav", Ton::hebelkaputt());
    b.wav("wav\\auge.wav", Ton::auge());
}};

// After the spoken tables: a letter sound that no other step wrote is said
// as a letter standing alone is, with the pad's sound of its key.
const Schritt buchstabenklänge{"Buchstabenklänge der Wortmaschinen", 510, [](Datenbau& b) {
    for (const QChar c : QStringLiteral("abcdefghijklmnopqrstuvwxyzäöü")) {
        const QString datei = QStringLiteral("wav\\%1.wav").arg(c);
        const auto phoneme = Einzelbuchstabenlaut(c);
        if (!phoneme)
            throw Baufehler(QStringLiteral("Kein Laut für '%1'.").arg(c));
        if (!QFileInfo::exists(b.pfad(datei)))
            b.wavPhoneme(datei, *phoneme);
    }
}};

} // namespace
} // namespace kh::daten
