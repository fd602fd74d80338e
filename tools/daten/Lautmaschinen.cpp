#include "Datenbau.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

// The two sound machines' backgrounds ("Buchstaben lernen", "Anlaute
// vergleichen") and the knob's click. Every place is the screen's control
// place in pixels (twips / 15): the speakers are drawn where their hot spots
// lie, the knobs sit on a console, the lever on its housing.

namespace kh::daten {
namespace {

// A workshop wall above a wooden floor.
void werkstatt(QPainter& p)
{
    QLinearGradient wand(0, 0, 0, 430);
    wand.setColorAt(0, QColor(238, 226, 196));
    wand.setColorAt(1, QColor(214, 196, 160));
    p.fillRect(QRectF(0, 0, 800, 430), wand);
    QLinearGradient boden(0, 430, 0, 600);
    boden.setColorAt(0, QColor(160, 112, 70));
    boden.setColorAt(1, QColor(112, 74, 44));
    p.fillRect(QRectF(0, 430, 800, 170), boden);
    p.setPen(QPen(QColor(96, 62, 36), 1));
    for (int x = 40; x < 800; x += 80)
        p.drawLine(QPointF(x, 430), QPointF(x - 30, 600));
}

// A loudspeaker box with its round cone, filling `r`.
void lautsprecherbox(QPainter& p, QRectF r)
{
    p.setPen(QPen(QColor(40, 34, 30), 2));
    p.setBrush(QColor(88, 70, 58));
    p.drawRoundedRect(r, 5, 5);
    const qreal d = std::min(r.width(), r.height()) * 0.78;
    QRadialGradient konus(r.center(), d / 2);
    konus.setColorAt(0, QColor(60, 60, 66));
    konus.setColorAt(0.35, QColor(150, 150, 160));
    konus.setColorAt(1, QColor(34, 34, 40));
    p.setBrush(konus);
    p.drawEllipse(r.center(), d / 2, d / 2);
    p.setBrush(QColor(30, 30, 34));
    p.drawEllipse(r.center(), d / 9, d / 9);
}

// The console the answer knobs stand on, with a cable from each speaker
// above down to its knob.
void konsole(QPainter& p, const QList<QRectF>& sprecher, const QList<QRectF>& knöpfe)
{
    p.setPen(QPen(QColor(60, 70, 80), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < sprecher.size(); ++i) {
        const QPointF von(sprecher[i].center().x(), sprecher[i].bottom());
        const QPointF nach(knöpfe[i].center().x(), knöpfe[i].top() - 6);
        QPainterPath kabel(von);
        kabel.cubicTo(von + QPointF(0, 60), nach - QPointF(0, 60), nach);
        p.setBrush(Qt::NoBrush);
        p.drawPath(kabel);
    }
    QRectF pult = knöpfe.front().united(knöpfe.back()).adjusted(-30, -14, 30, 22);
    QLinearGradient blech(0, pult.top(), 0, pult.bottom());
    blech.setColorAt(0, QColor(150, 160, 172));
    blech.setColorAt(1, QColor(96, 104, 116));
    p.setPen(QPen(QColor(50, 56, 64), 2));
    p.setBrush(blech);
    p.drawRoundedRect(pult, 10, 10);
    p.setBrush(QColor(70, 76, 86));
    for (const QRectF& k : knöpfe)
        p.drawEllipse(k.adjusted(2, 12, -2, 2));
}

// The housing the lever hangs on; the lever picture covers its upper part.
void hebelgehäuse(QPainter& p, QRectF hebel)
{
    const QRectF kasten(hebel.left() - 6, hebel.top() + 60, hebel.width() + 12, hebel.height() + 10);
    QLinearGradient blech(kasten.left(), 0, kasten.right(), 0);
    blech.setColorAt(0, QColor(120, 130, 145));
    blech.setColorAt(1, QColor(80, 88, 100));
    p.setPen(QPen(QColor(40, 44, 52), 2));
    p.setBrush(blech);
    p.drawRoundedRect(kasten, 8, 8);
    p.setBrush(QColor(230, 180, 40));
    for (qreal y = kasten.bottom() - 18; y > kasten.bottom() - 40; y -= 12)
        p.drawRect(QRectF(kasten.left() + 10, y, kasten.width() - 20, 6));
}

// A cream board with a wooden rim.
void tafel(QPainter& p, QRectF r, qreal rand = 6)
{
    p.setPen(QPen(QColor(120, 80, 40), rand));
    p.setBrush(QColor(252, 248, 232));
    p.drawRoundedRect(r, 8, 8);
}

void türrahmen(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 50, 34));
    p.drawRect(QRectF(744, 528, 56, 72));
}

QRectF px(int links, int oben, int breite, int höhe)
{
    return QRectF(links / 15.0, oben / 15.0, breite / 15.0, höhe / 15.0);
}

QList<QRectF> knopfplätze(const QList<QPoint>& ecken)
{
    QList<QRectF> r;
    for (const QPoint& e : ecken)
        r << px(e.x(), e.y(), 1050, 600);
    return r;
}

// One machine: the boards for the letters and the name, the speakers with
// cables down to their knobs, the lever's housing and the door frame;
// `davor` draws what lies over the cables.
struct Maschine {
    QRectF buchstabentafel, namensschild, hebel;
    QList<QRectF> sprecher, knöpfe;
};

QImage maschinenbild(const Maschine& m, const std::function<void(QPainter&)>& davor)
{
    QImage bild = Bild::leinwand({800, 600});
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    werkstatt(p);
    tafel(p, m.buchstabentafel);
    // A thin rim leaves the name room for its accents and tails between
    // the window's top and the meter.
    tafel(p, m.namensschild, 3);
    for (const QRectF& s : m.sprecher)
        lautsprecherbox(p, s);
    konsole(p, m.sprecher, m.knöpfe);
    if (davor)
        davor(p);
    hebelgehäuse(p, m.hebel);
    türrahmen(p);
    return bild;
}

QImage bibubild()
{
    // The letter board reaches from the robot to the word's speaker: the
    // small letter grows to the right, "sch" the widest.
    const Maschine m{QRectF(310, 50, 228, 150), QRectF(652, 7, 142, 31), px(8130, 4170, 1890, 2850),
                     {px(1275, 3630, 705, 765), px(2745, 3630, 660, 780), px(5565, 3600, 675, 810),
                      px(7095, 3585, 705, 825)},
                     knopfplätze({{1680, 7560}, {3195, 7545}, {4770, 7560}, {6315, 7545}})};
    // The speaker of the word, beside the key picture.
    return maschinenbild(m, [](QPainter& p) { lautsprecherbox(p, px(8160, 1200, 1125, 810)); });
}

QImage anlautvglbild()
{
    // The names grow to the right, up to the lever.
    const Maschine m{QRectF(480, 34, 136, 104), QRectF(652, 8, 142, 31), px(9435, 3990, 1890, 2850),
                     {px(1560, 2520, 600, 675), px(3480, 2400, 675, 810), px(6120, 2460, 690, 765),
                      px(8160, 2445, 645, 735)},
                     knopfplätze({{1485, 7515}, {3525, 7500}, {5565, 7500}, {7515, 7485}})};
    // A white frame behind each of the four pictures.
    return maschinenbild(m, [](QPainter& p) {
        for (const QPoint& e : {QPoint(1785, 4470), QPoint(3780, 4530), QPoint(5880, 4515), QPoint(7875, 4485)})
            tafel(p, px(e.x(), e.y(), 720, 720).adjusted(-10, -10, 10, 10));
    });
}

const Schritt lautmaschinen{"Lautmaschinen", 330, [](Datenbau& b) {
    b.bmp(QStringLiteral("Screens\\bibu.bmp"), bibubild());
    b.bmp(QStringLiteral("Screens\\AnlautVgl.bmp"), anlautvglbild());
    b.wav(QStringLiteral("wav\\knopf.wav"), Ton::klick());
}};

} // namespace
} // namespace kh::daten
