#include "Datenbau.h"

#include "frame/Wortlisten.h"
#include "words/Aufgabentabelle.h"

#include <QPainter>
#include <QSet>

// "Wörter verwandeln": the machine's background, its lamp and level
// sounds, the spoken words of every task and of every word a distractor
// makes, and the pictures of task words the word list lacks. Its spoken
// sentence parts are in sprache-verwandeln.csv.

namespace kh::daten {
namespace {

// 800 x 600 pixels; the places follow the screen's controls.
QImage verwandelmaschine()
{
    QImage bild = Bild::wand(QColor(190, 225, 170), QColor(110, 165, 120));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The machine's body with rivets.
    Bild::maschine(p, QRectF(8, 40, 625, 515), QColor(120, 170, 225), QColor(60, 105, 170), QColor(20, 40, 80));

    // The two picture frames.
    p.setPen(QPen(QColor(60, 40, 20), 4));
    p.setBrush(QColor(250, 245, 230));
    p.drawRoundedRect(QRectF(15, 56, 212, 152), 8, 8);
    p.drawRoundedRect(QRectF(420, 57, 212, 152), 8, 8);

    // The switch panel.
    p.setPen(QPen(QColor(40, 40, 50), 3));
    p.setBrush(QColor(110, 110, 125));
    p.drawRoundedRect(QRectF(238, 108, 102, 216), 10, 10);

    // The chute: a glass tube over the box that takes the letter.
    p.setBrush(QColor(225, 245, 255, 210));
    p.setPen(QPen(QColor(30, 50, 80), 3));
    p.drawRoundedRect(QRectF(336, 114, 38, 280), 12, 12);

    // The rail the word slides on, and the out-box's tray.
    p.setBrush(QColor(70, 70, 80));
    p.setPen(QPen(QColor(30, 30, 40), 2));
    p.drawRoundedRect(QRectF(95, 458, 530, 10), 5, 5);
    p.setBrush(QColor(240, 150, 40));
    p.drawRoundedRect(QRectF(333, 466, 48, 88), 8, 8);

    // The level's plate with its ten lamp holes.
    p.setBrush(QColor(40, 50, 70));
    p.setPen(QPen(QColor(20, 20, 30), 2));
    p.drawRoundedRect(QRectF(386, 304, 136, 76), 8, 8);
    Bild::titel(p, QRectF(390, 314, 52, 25), QStringLiteral("Stufe"), 14, QColor(250, 240, 200), Qt::AlignCenter);
    p.setBrush(QColor(15, 20, 25));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i)
        p.drawEllipse(QPointF(398 + 13 * i, 370), 6.5, 6.5);

    // The eye's bracket, the meter's and the name's plates, the lever's
    // "Neu" plate.
    p.setBrush(QColor(90, 90, 100));
    p.setPen(QPen(QColor(30, 30, 40), 3));
    p.drawRoundedRect(QRectF(640, 344, 94, 144), 16, 16);
    p.setBrush(QColor(250, 240, 200));
    p.drawRoundedRect(QRectF(654, 10, 142, 30), 6, 6);
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(664, 44, 123, 2), 1, 1);
    Bild::schild(p, QRectF(650, 292, 70, 30), QStringLiteral("Neu"), 18);

    Bild::titel(p, QRectF(20, 556, 500, 40), QStringLiteral("Wörter verwandeln"), 30, QColor(255, 250, 220));
    return bild;
}

const Schritt hintergrund{"Verwandeln-Hintergrund", 300, [](Datenbau& b) {
    b.bmp("Screens\\verwandeln.bmp", verwandelmaschine());
    b.wav("wav\\Points.wav", Ton::punkt());
    b.wav("wav\\points2.wav", Ton::stufe());
}};

// After the word pictures of the word list: the words of every task, and
// every word a switch letter can make at the gap, spoken; a picture for a
// task word the list has none for, with its recording as the word list's
// pictures have. One file per word whatever its case.
const Schritt wörter{"Verwandeln-Wörter", 320, [](Datenbau& b) {
    const Aufgabentabelle tabelle(1);
    const QStringList liste = Wortschatz(false);
    QSet<QString> gesprochen, gemalt;
    for (int n = 1; n <= Aufgabentabelle::Zeilenzahl; ++n) {
        const Aufgabenzeile& z = tabelle.Zeile(n);
        for (int i = 0; i < 5; ++i) {
            const QString wort = QString(z.Wortmuster).replace(QLatin1Char('&'), z.Buchstabensatz[i]);
            // The story screen offers every picture with its recording. Decided
            // by the word list, not by the files there: the speech engine's
            // output depends on what it spoke before.
            const QString klein = wort.toLower();
            if (i < 2 && !liste.contains(wort) && !gemalt.contains(klein)) {
                gemalt << klein;
                b.gif(QStringLiteral("bilder\\dg_%1.gif").arg(klein), Bild::wortbild(wort));
                b.wavSprache(QStringLiteral("wav3\\%1\\dg_%2%3").arg(wort, klein, QStringLiteral("0.wav")), wort);
            }
            if (!gesprochen.contains(klein)) {
                gesprochen << klein;
                b.wavSprache(QStringLiteral("wav2\\%1.wav").arg(wort), wort);
            }
        }
    }
}};

} // namespace
} // namespace kh::daten
