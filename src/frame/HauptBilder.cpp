/*
 * Paints the main screen's pictures with QPainter or takes them from SVG resources through
 * Bildmaler, and hands them out as pixmaps. The background and the school picture can be drawn
 * ahead: vorzeichnen() starts a worker for each, and the first request collects the result,
 * waiting if it is not ready. Without that call the first request draws on the spot, so it affects
 * speed but not the outcome. Both pictures then stay in function statics, while the machines, the
 * knob and the speech picture are painted anew at each call.
 */
#include "frame/HauptBilder.h"

#include "frame/Bildmaler.h"
#include "frame/Uebungstabelle.h"
#include "platform/Twips.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <future>

namespace kh::HauptBilder {
namespace {

const QColor Dunkel(0x22, 0x31, 0x3f);

// A picture of the first screen: drawn in a worker thread while the program
// starts, when asked to, else on the spot at first use. Drawn from SVGs
// without text, so the workers never wait for the font database, nor the
// start-up window for them.
struct Vorzeichnung {
    QImage (*zeichnen)();
    // Valid just between the start of a worker and the moment abholen() takes its result.
    std::future<QImage> bild;

    // get() blocks until the worker is done and empties the future, so a second call would draw
    // the picture again; the callers therefore keep the pixmap. Workers deliver a QImage, and the
    // conversion to QPixmap happens here, in the caller's thread, because pixmaps belong to the
    // GUI thread.
    QPixmap abholen()
    {
        return QPixmap::fromImage(bild.valid() ? bild.get() : zeichnen());
    }
};

// The background covers the whole screen: opaque, it is copied, not blended.
Vorzeichnung gHintergrund{
    [] { return Bildmaler::svgZeichnen(QStringLiteral(":/bilder/haupt.svg"), 800, 600, QImage::Format_RGB32); }};
Vorzeichnung gSchule{[] { return Bildmaler::svgZeichnen(QStringLiteral(":/bilder/schule.svg"), 110, 110); }};

} // namespace

void vorzeichnen()
{
    // A picture still waiting to be collected is not started twice. The futures have no lock, so
    // this and the first requests belong in the same thread.
    for (Vorzeichnung* v : {&gHintergrund, &gSchule})
        if (!v->bild.valid())
            v->bild = std::async(std::launch::async, v->zeichnen);
}

const QPixmap& Hintergrund()
{
    static const QPixmap bild = gHintergrund.abholen();
    return bild;
}

QPixmap Maschine(const Uebungszeile& übung)
{
    const int b = twips(übung.maschine.width());
    const int h = twips(übung.maschine.height());
    const Maschinenbild& art = übung.bild;
    QPixmap bild = Bildmaler::leer(b, h);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Dunkel, 2));

    // funnel, lamp and legs
    p.setBrush(QColor(0x7f, 0x98, 0xb3));
    p.drawPolygon(QPolygonF({QPointF(12, 3), QPointF(30, 3), QPointF(26, 16), QPointF(16, 16)}));
    p.setBrush(QColor(0xff, 0xd2, 0x3f));
    p.drawEllipse(QPointF(b - 20, 10), 5, 5);
    p.setBrush(QColor(0x5d, 0x73, 0x8c));
    // The legs begin at h - 14, exactly where the body ends: 16 + (h - 30). With h = 100 the body
    // spans 16 to 86 and the legs 86 to 98.
    p.drawRect(QRectF(18, h - 14, 10, 12));
    p.drawRect(QRectF(b - 28, h - 14, 10, 12));

    // body
    QLinearGradient verlauf(0, 16, 0, h - 12);
    verlauf.setColorAt(0, art.farbe.lighter(125));
    verlauf.setColorAt(1, art.farbe.darker(115));
    p.setBrush(verlauf);
    const QRectF körper(5, 16, b - 10, h - 30);
    p.drawRoundedRect(körper, 10, 10);

    // gear on the side
    p.setBrush(QColor(0xff, 0xe0, 0x8a));
    QPen zähne(Dunkel, 4, Qt::CustomDashLine);
    zähne.setDashPattern({1.0, 1.0});
    p.setPen(zähne);
    p.drawEllipse(QPointF(b - 13, h / 2.0 + 2), 6, 6);
    // Back to the solid pen, or the window's frame would be dashed like the gear.
    p.setPen(QPen(Dunkel, 2));

    // the screen window with the exercise's sign
    const QRectF fenster(körper.left() + 12, körper.top() + 7, körper.width() - 34, körper.height() - 14);
    p.setBrush(QColor(0xff, 0xfd, 0xf3));
    p.drawRoundedRect(fenster, 7, 7);
    const QString zeichen = QString::fromUtf8(art.zeichen);
    if (art.buchstaben) {
        QFont f(QStringLiteral("KorvoN"));
        f.setBold(true);
        // As large as the window's height allows, smaller for longer text.
        for (int größe = int(fenster.height() * 0.62); größe > 8; --größe) {
            // The first size that leaves 10 pixels of width free wins. A window 60 high starts at
            // 37; if nothing fits, the text keeps the last size tried, 9.
            f.setPixelSize(größe);
            if (QFontMetrics(f).horizontalAdvance(zeichen) <= fenster.width() - 10)
                break;
        }
        p.setFont(f);
        p.setPen(Dunkel);
        p.drawText(fenster, Qt::AlignCenter, zeichen);
    } else {
        Bildmaler::emoji(p, fenster.adjusted(4, 4, -4, -4), zeichen);
    }
    return bild;
}

QPixmap Namen()
{
    const int b = twips(1665), h = twips(2460);
    QPixmap bild = Bildmaler::leer(b, h);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF mitte(b / 2.0, 50);
    p.setPen(QPen(Dunkel, 3));
    p.setBrush(QColor(0x5d, 0x73, 0x8c));
    // The pole is drawn before the foot and the disc, which hide its ends: it starts at 90, while
    // the disc reaches down to 96.
    p.drawRoundedRect(QRectF(b / 2.0 - 8, 90, 16, h - 104), 4, 4);
    p.setBrush(QColor(0x7f, 0x98, 0xb3));
    p.drawEllipse(QPointF(b / 2.0, h - 10), 34, 8);

    QRadialGradient verlauf(mitte - QPointF(12, 14), 60);
    verlauf.setColorAt(0, QColor(0xff, 0xf0, 0xb0));
    verlauf.setColorAt(1, QColor(0xf0, 0xb8, 0x3c));
    p.setBrush(verlauf);
    p.drawEllipse(mitte, 46, 46);

    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Dunkel);
    // Offsets of the label centres from the middle of the disc. Each box is 32 x 22, so the upper
    // two span -36 to -4 and 4 to 36 and do not touch. The names are part of the picture and do
    // not follow the classes set up.
    const QPointF plätze[3] = {{-20, -14}, {20, -14}, {0, 20}};
    const char* namen[3] = {"1a", "1b", "1c"};
    for (int i = 0; i < 3; ++i)
        p.drawText(QRectF(mitte + plätze[i] - QPointF(16, 11), QSizeF(32, 22)), Qt::AlignCenter,
                   QString::fromLatin1(namen[i]));
    return bild;
}

QPixmap Image5(int index)
{
    if (index == 0) {
        // Kept because the worker's result can be collected just once.
        static const QPixmap schule = gSchule.abholen();
        return schule;
    }
    return Bildmaler::svg(QStringLiteral(":/bilder/kind.svg"), 110, 110);
}

QPixmap Sprachmaschine()
{
    const int b = twips(1920), h = twips(2400);
    QPixmap bild = Bildmaler::leer(b, h);
    QPainter p(&bild);
    Bildmaler::karte(p, QSizeF(b, h), QColor(0x4f, 0xb3, 0xd9), 3, 16);
    p.setPen(QPen(Dunkel, 3));
    // a speech bubble with sound waves
    QPainterPath blase;
    blase.addRoundedRect(QRectF(14, 14, b - 28, 78), 18, 18);
    blase.moveTo(34, 90);
    blase.lineTo(30, 112);
    blase.lineTo(58, 90);
    p.setBrush(Qt::white);
    // simplified() merges bubble and tail into one outline; otherwise the bubble's lower edge
    // would cut across the tail, which starts inside it at 90.
    p.drawPath(blase.simplified());
    p.setPen(QPen(QColor(0x2a, 0x7f, 0xa8), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 9; ++i) {
        const qreal x = 26 + i * 9.5;
        // Half the bar's height, from 6 to at most 28, so the bars stay between 25 and 81, inside
        // the bubble's 14 to 92.
        const qreal halb = 6 + 22 * std::abs(std::sin(i * 0.9));
        p.drawLine(QPointF(x, 53 - halb), QPointF(x, 53 + halb));
    }
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(19);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 116, b, 40), Qt::AlignCenter, QStringLiteral("eSpeak NG"));
    return bild;
}

} // namespace kh::HauptBilder
