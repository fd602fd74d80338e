#include "Datenbau.h"

#include "frame/Satzdatei.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// The files every data folder has, the marker files of the start-up check
// among them, that are not made from content tables.

namespace kh::daten {
namespace {

// The predefined layout of every new child: as the pad editor creates a
// layout, every key in variant 1, the rare sounds locked (record 43 = 1),
// records 44 and 45 set to 1.
const Schritt standardPad{"Standard-Tastatur", 100, [](Datenbau& b) {
    b.satzdatei(QStringLiteral("Lesefibel\\'Standard.pad"), [](Satzdatei& s) {
        for (int r = 1; r <= 45; ++r)
            if (!s.ZahlSchreiben(r, Satzzahl::integer(1)))
                return false;
        return true;
    });
}};

// The story template: a valid RTF document without any text, set at the
// format palette's middle size (25 pt) so a new story starts readable.
const Schritt leereGeschichte{"Leere Geschichte", 100, [](Datenbau& b) {
    b.datei(QStringLiteral("Klassen\\Leer.rtf"),
            QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                              "\\pard\\f0\\fs50\r\n}"));
}};

const Schritt musterkind{"Musterkind", 100, [](Datenbau& b) {
    b.datei(QStringLiteral("data\\Musterklasse\\Musterkind._"), {});
}};

void wellen(QPainter& p, int y, int abstand, QColor farbe)
{
    p.setPen(QPen(farbe, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int x = (y / 7) % abstand - abstand; x < 800; x += abstand) {
        QPainterPath w;
        w.moveTo(x, y);
        w.quadTo(x + abstand / 4.0, y - 8, x + abstand / 2.0, y);
        p.drawPath(w);
    }
}

// The start screen: a small harbour by the sea with the program's name.
QImage startbild()
{
    QImage bild = Bild::leinwand({800, 600}, Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient himmel(0, 0, 0, 380);
    himmel.setColorAt(0, QColor(0x7c, 0xc8, 0xf8));
    himmel.setColorAt(1, QColor(0xe6, 0xf6, 0xff));
    p.fillRect(QRect(0, 0, 800, 380), himmel);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd8, 0x3a));
    p.drawEllipse(QPoint(565, 90), 45, 45);
    p.setBrush(Qt::white);
    for (const QPoint& w : {QPoint(140, 90), QPoint(420, 60)}) {
        p.drawEllipse(w, 60, 24);
        p.drawEllipse(w + QPoint(-40, 8), 40, 20);
        p.drawEllipse(w + QPoint(45, 6), 45, 20);
    }

    QLinearGradient meer(0, 380, 0, 600);
    meer.setColorAt(0, QColor(0x2f, 0x8c, 0xc9));
    meer.setColorAt(1, QColor(0x12, 0x4a, 0x7a));
    p.fillRect(QRect(0, 380, 800, 220), meer);
    for (int y = 410; y < 600; y += 45)
        wellen(p, y, 90, QColor(255, 255, 255, 110));

    // Lighthouse on its rock.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6b, 0x6b, 0x6b));
    p.drawEllipse(QRect(600, 350, 170, 70));
    const QPolygon turm({QPoint(660, 370), QPoint(710, 370), QPoint(700, 200), QPoint(670, 200)});
    p.setBrush(Qt::white);
    p.drawPolygon(turm);
    p.setBrush(QColor(0xd6, 0x2d, 0x2d));
    for (int y = 210; y < 370; y += 50)
        p.drawPolygon(QPolygon(turm).intersected(QPolygon(QRect(600, y, 200, 25))));
    p.setBrush(QColor(0xff, 0xe0, 0x66));
    p.drawRect(QRect(668, 176, 34, 24));
    p.setBrush(QColor(0xd6, 0x2d, 0x2d));
    p.drawPolygon(QPolygon({QPoint(660, 176), QPoint(710, 176), QPoint(685, 150)}));

    // Pier on posts.
    p.setBrush(QColor(0x8a, 0x5a, 0x2b));
    p.drawRect(QRect(0, 420, 250, 22));
    for (int x = 20; x < 250; x += 55)
        p.drawRect(QRect(x, 442, 14, 90));

    // Sailing boat.
    QPainterPath rumpf;
    rumpf.moveTo(330, 430);
    rumpf.lineTo(530, 430);
    rumpf.lineTo(495, 478);
    rumpf.lineTo(365, 478);
    rumpf.closeSubpath();
    p.setBrush(QColor(0xe0, 0x5a, 0x1e));
    p.drawPath(rumpf);
    p.setBrush(QColor(0x5a, 0x3a, 0x1c));
    p.drawRect(QRect(428, 250, 8, 180));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(440, 258), QPoint(440, 420), QPoint(530, 420)}));
    p.setBrush(QColor(0xff, 0xd8, 0x3a));
    p.drawPolygon(QPolygon({QPoint(424, 270), QPoint(424, 420), QPoint(350, 420)}));

    QFont schrift(QStringLiteral("KorvoN"));
    schrift.setPixelSize(72);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(QColor(0x1b, 0x4f, 0x8a));
    p.drawText(QRect(0, 150, 800, 100), Qt::AlignCenter, QStringLiteral("Kladdenhafen"));
    return bild;
}

const Schritt startbildschirm{"Startbild", 100, [](Datenbau& b) {
    b.bmp(QStringLiteral("Screens\\Start.bmp"), startbild());
}};

} // namespace
} // namespace kh::daten
