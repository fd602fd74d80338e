#include "Wortzeichnung.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

// Word pictures of people and the body, of places and of vehicles, painted
// on a 240 x 240 field.

namespace kh::daten {
namespace {

const QColor Haut(0xff, 0xcc, 0x99);
const QColor HautDunkel(0xe0, 0xa0, 0x70);
const QColor Holz(0xc8, 0x8a, 0x4a);
const QColor HolzDunkel(0x8d, 0x5a, 0x2b);

void matrose(QPainter& p)
{
    // A sailor: white cap with a blue band, the blue shirt with its wide
    // striped collar and a red scarf.
    p.setPen(umriss());
    p.setBrush(QColor(0x1a, 0x3a, 0x8a));
    p.drawRoundedRect(QRectF(30, 150, 180, 100), 30, 30);
    p.setBrush(QColor(0x28, 0x50, 0xb0));
    p.drawPolygon(QPolygonF({{50, 150}, {190, 150}, {180, 200}, {120, 200}, {60, 200}}));
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(58, 158, 70, 192);
    p.drawLine(182, 158, 170, 192);
    p.setPen(umriss());
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawPolygon(QPolygonF({{100, 150}, {140, 150}, {120, 190}}));
    p.setBrush(Haut);
    p.drawRect(QRectF(106, 130, 28, 24));
    p.drawEllipse(QRectF(70, 50, 100, 100));
    p.setBrush(QColor(0x3e, 0x27, 0x23));
    p.drawEllipse(QPointF(102, 96), 5, 6);
    p.drawEllipse(QPointF(138, 96), 5, 6);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(100, 100, 40, 30), 200 * 16, 140 * 16);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(50, 30, 140, 36));
    p.setBrush(QColor(0x1a, 0x3a, 0x8a));
    p.drawRect(QRectF(72, 56, 96, 14));
    p.setPen(umriss(4, QColor(0x1a, 0x3a, 0x8a)));
    p.drawLine(QPointF(160, 68), QPointF(180, 92));
}

void nabel(QPainter& p)
{
    // A round tummy between a lifted shirt and the trousers, its navel in
    // the middle.
    p.setPen(umriss());
    p.setBrush(Haut);
    p.drawEllipse(QRectF(20, 20, 200, 200));
    p.setBrush(QColor(0xff, 0xa0, 0x00));
    p.drawChord(QRectF(10, -10, 220, 110), 0, 180 * 16);
    p.drawRect(QRectF(10, 30, 220, 16));
    p.setBrush(QColor(0x1e, 0x60, 0xb0));
    p.drawRect(QRectF(10, 180, 220, 60));
    p.setBrush(HautDunkel);
    p.drawEllipse(QRectF(108, 112, 24, 30));
    p.setBrush(QColor(0xa0, 0x60, 0x40));
    p.drawEllipse(QRectF(114, 122, 12, 16));
}

void popo(QPainter& p)
{
    // A baby seen from behind: the round little bottom, the back, the feet.
    p.setPen(umriss());
    p.setBrush(Haut);
    p.drawEllipse(QRectF(80, 0, 80, 76));
    p.drawRoundedRect(QRectF(60, 60, 120, 100), 40, 40);
    p.drawEllipse(QRectF(20, 130, 110, 100));
    p.drawEllipse(QRectF(110, 130, 110, 100));
    p.setBrush(Haut);
    p.drawEllipse(QRectF(30, 200, 50, 34));
    p.drawEllipse(QRectF(160, 200, 50, 34));
    p.setBrush(QColor(0x8d, 0x6e, 0x63));
    p.drawChord(QRectF(82, 0, 76, 50), 0, 180 * 16);
}

void wunde(QPainter& p)
{
    // A grazed knee: a red scrape on the skin and a drop of blood.
    p.setPen(umriss());
    p.setBrush(Haut);
    p.drawRoundedRect(QRectF(10, 40, 220, 160), 80, 80);
    p.setBrush(QColor(0xef, 0x9a, 0x9a));
    p.drawEllipse(QRectF(60, 80, 120, 80));
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawPolygon(QPolygonF({{80, 110}, {110, 96}, {150, 104}, {170, 124}, {140, 142}, {100, 140}}));
    p.setPen(QPen(QColor(0x8e, 0x10, 0x10), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(96 + i * 16, 108), QPointF(108 + i * 16, 132));
    p.setPen(umriss());
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    QPainterPath tropfen;
    tropfen.moveTo(150, 150);
    tropfen.cubicTo(160, 170, 166, 180, 150, 190);
    tropfen.cubicTo(134, 180, 140, 170, 150, 150);
    p.drawPath(tropfen);
}

void perle(QPainter& p)
{
    // A big gleaming pearl on a velvet cushion, a few small ones beside.
    p.setPen(umriss());
    p.setBrush(QColor(0x6a, 0x1b, 0x9a));
    p.drawRoundedRect(QRectF(10, 150, 220, 70), 30, 30);
    QRadialGradient glanz(QPointF(100, 80), 90);
    glanz.setColorAt(0, Qt::white);
    glanz.setColorAt(0.5, QColor(0xf3, 0xee, 0xf8));
    glanz.setColorAt(1, QColor(0xc8, 0xc0, 0xd8));
    p.setBrush(glanz);
    p.drawEllipse(QPointF(120, 110), 64, 64);
    for (const QPointF& klein : {QPointF(40, 176), QPointF(66, 186), QPointF(178, 186), QPointF(204, 174)})
        p.drawEllipse(klein, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(96, 84), 16, 12);
}

void rute(QPainter& p)
{
    // A bundle of thin birch twigs tied with a red ribbon.
    p.setPen(QPen(QColor(0x6d, 0x4c, 0x41), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 11; ++i) {
        const double spreiz = (i - 5) * 11.0;
        QPainterPath zweig;
        zweig.moveTo(120 + (i - 5) * 2, 236);
        zweig.quadTo(120 + spreiz * 0.2, 130, 120 + spreiz, 10 + std::abs(i - 5) * 10);
        p.drawPath(zweig);
        p.drawLine(QPointF(120 + spreiz * 0.55, 90), QPointF(120 + spreiz * 0.55 + (i < 5 ? -14 : 14), 70));
    }
    p.setPen(umriss());
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawRect(QRectF(100, 170, 40, 16));
    p.drawPolygon(QPolygonF({{120, 178}, {80, 160}, {86, 196}}));
    p.drawPolygon(QPolygonF({{120, 178}, {160, 160}, {154, 196}}));
}

void rad(QPainter& p, QPointF m, double r)
{
    p.setPen(umriss(5, QColor(0x26, 0x32, 0x38)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(m, r, r);
    p.setPen(umriss(2, QColor(0x78, 0x84, 0x90)));
    for (int w = 0; w < 180; w += 30) {
        p.save();
        p.translate(m);
        p.rotate(w);
        p.drawLine(QPointF(-r, 0), QPointF(r, 0));
        p.restore();
    }
}

void wagen(QPainter& p)
{
    // A pull cart: a red box on four wheels with a long handle.
    p.setPen(umriss());
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawPolygon(QPolygonF({{30, 90}, {200, 90}, {190, 164}, {40, 164}}));
    p.setBrush(QColor(0xb7, 0x1c, 0x1c));
    p.drawRect(QRectF(30, 84, 170, 12));
    p.setPen(umriss(7, QColor(0x45, 0x4c, 0x52)));
    p.drawLine(QPointF(200, 150), QPointF(236, 60));
    p.drawLine(QPointF(222, 60), QPointF(240, 66));
    for (const QPointF& m : {QPointF(50, 190), QPointF(190, 190)}) {
        p.setPen(umriss());
        p.setBrush(QColor(0x37, 0x47, 0x4f));
        p.drawEllipse(m, 30, 30);
        p.setBrush(QColor(0xcf, 0xd8, 0xdc));
        p.drawEllipse(m, 12, 12);
    }
}

void tandem(QPainter& p)
{
    // A bicycle built for two: a long frame, two saddles, two handlebars.
    rad(p, {44, 180}, 40);
    rad(p, {196, 180}, 40);
    p.setPen(umriss(6, QColor(0x1e, 0x88, 0xe5)));
    p.drawPolyline(QPolygonF({{44, 180}, {80, 110}, {150, 110}, {188, 108}, {196, 180}}));
    p.drawPolyline(QPolygonF({{44, 180}, {100, 180}, {80, 110}}));
    p.drawPolyline(QPolygonF({{100, 180}, {150, 110}, {150, 180}, {100, 180}}));
    p.drawLine(QPointF(150, 180), QPointF(196, 180));
    p.drawLine(QPointF(188, 108), QPointF(184, 88));
    p.setPen(umriss(5, QColor(0x26, 0x32, 0x38)));
    p.drawLine(QPointF(170, 86), QPointF(198, 86));
    p.drawLine(QPointF(118, 98), QPointF(140, 98));
    p.drawLine(QPointF(128, 98), QPointF(132, 110));
    p.setPen(umriss());
    p.setBrush(QColor(0x26, 0x32, 0x38));
    p.drawRoundedRect(QRectF(64, 92, 34, 12), 6, 6);
    p.drawRoundedRect(QRectF(136, 92, 34, 12), 6, 6);
    p.drawLine(QPointF(80, 104), QPointF(80, 110));
    p.drawLine(QPointF(152, 104), QPointF(150, 110));
}

void mofa(QPainter& p)
{
    // A moped: thin wheels, a bicycle's pedals and frame, a small engine
    // under a fuel tank, a lamp in front.
    rad(p, {44, 180}, 40);
    rad(p, {196, 180}, 40);
    p.setPen(umriss(7, QColor(0xc6, 0x28, 0x28)));
    p.drawPolyline(QPolygonF({{44, 180}, {96, 120}, {170, 110}, {196, 180}}));
    p.drawLine(QPointF(96, 120), QPointF(120, 180));
    p.drawLine(QPointF(44, 180), QPointF(120, 180));
    p.drawLine(QPointF(170, 110), QPointF(164, 74));
    p.setPen(umriss());
    p.setBrush(QColor(0xc6, 0x28, 0x28));
    p.drawRoundedRect(QRectF(110, 96, 56, 26), 12, 12);
    p.setBrush(QColor(0x60, 0x6a, 0x74));
    p.drawRoundedRect(QRectF(100, 140, 44, 34), 6, 6);
    p.setPen(QPen(QColor(0x90, 0x98, 0xa0), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(120, 180), QPointF(100, 210));
    p.setPen(umriss());
    p.setBrush(QColor(0x26, 0x32, 0x38));
    p.drawRoundedRect(QRectF(88, 206, 24, 10), 3, 3);
    p.drawRoundedRect(QRectF(70, 100, 40, 14), 7, 7);
    p.setPen(umriss(5, QColor(0x26, 0x32, 0x38)));
    p.drawLine(QPointF(150, 72), QPointF(182, 72));
    p.setPen(umriss());
    p.setBrush(QColor(0xff, 0xee, 0x58));
    p.drawEllipse(QPointF(184, 92), 10, 10);
}

void kordel(QPainter& p)
{
    // A twisted cord laid in a wave, a tassel at each end.
    QPainterPath weg;
    weg.moveTo(40, 60);
    weg.cubicTo(120, 0, 180, 60, 120, 120);
    weg.cubicTo(60, 180, 120, 240, 200, 180);
    p.setBrush(Qt::NoBrush);
    p.setPen(umriss(18, QColor(0x6d, 0x10, 0x20)));
    p.drawPath(weg);
    p.setPen(umriss(12, QColor(0xc6, 0x28, 0x28)));
    p.drawPath(weg);
    p.setPen(QPen(QColor(0xff, 0xc1, 0x07), 4, Qt::DashLine, Qt::FlatCap));
    p.drawPath(weg);
    for (const QPointF& ende : {QPointF(40, 60), QPointF(200, 180)}) {
        p.setPen(umriss());
        p.setBrush(QColor(0xff, 0xc1, 0x07));
        p.drawEllipse(ende, 12, 12);
        p.drawPolygon(QPolygonF({ende + QPointF(-8, 8), ende + QPointF(8, 8), ende + QPointF(16, 50),
                                 ende + QPointF(-16, 50)}));
    }
}

void foto(QPainter& p)
{
    // Two photographs with white borders, the top one showing a house
    // under the sun.
    p.setPen(umriss());
    p.save();
    p.translate(120, 120);
    p.rotate(-10);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(-100, -80, 180, 150));
    p.setBrush(QColor(0xa5, 0xd6, 0xa7));
    p.drawRect(QRectF(-90, -70, 160, 110));
    p.restore();
    p.translate(120, 120);
    p.rotate(8);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(-90, -86, 190, 176));
    p.setBrush(QColor(0x81, 0xd4, 0xfa));
    p.drawRect(QRectF(-78, -74, 166, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7c, 0xb3, 0x42));
    p.drawRect(QRectF(-78, 20, 166, 36));
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    p.drawEllipse(QPointF(54, -44), 18, 18);
    p.setPen(umriss(2));
    p.setBrush(QColor(0xff, 0xe0, 0xb2));
    p.drawRect(QRectF(-50, -10, 60, 40));
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawPolygon(QPolygonF({{-58, -10}, {-20, -44}, {18, -10}}));
}

void kino(QPainter& p)
{
    // In the cinema: a bright screen with a film, rows of red seats and the
    // heads of the audience.
    p.setBrush(QColor(0x26, 0x1a, 0x3a));
    p.drawRect(QRectF(0, 0, 240, 240));
    p.setBrush(QColor(0x8e, 0x24, 0x2a));
    p.drawRect(QRectF(0, 0, 30, 150));
    p.drawRect(QRectF(210, 0, 30, 150));
    p.setBrush(QColor(0xe3, 0xf2, 0xfd));
    p.drawRect(QRectF(40, 20, 160, 100));
    emojiMalen(p, QStringLiteral("🦕"), QRectF(80, 30, 80, 80));
    p.setPen(umriss(2, QColor(0x10, 0x08, 0x18)));
    for (int reihe = 0; reihe < 2; ++reihe)
        for (int i = 0; i < 5; ++i) {
            const double x = 8 + i * 46 + reihe * 10, y = 150 + reihe * 44;
            p.setBrush(QColor(0xc6, 0x28, 0x28));
            p.drawRoundedRect(QRectF(x, y, 40, 50), 8, 8);
            if ((i + reihe) % 2 == 0) {
                p.setBrush(QColor(0x10, 0x08, 0x18));
                p.drawEllipse(QRectF(x + 8, y - 22, 24, 28));
            }
        }
}

void hotel(QPainter& p)
{
    // A tall hotel: many windows, an awning over the door, a bed on its
    // sign and stars.
    p.setPen(umriss());
    p.setBrush(QColor(0xff, 0xcc, 0x80));
    p.drawRect(QRectF(40, 40, 160, 196));
    p.setBrush(QColor(0x90, 0xca, 0xf9));
    for (int reihe = 0; reihe < 4; ++reihe)
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(54 + i * 36, 54 + reihe * 34, 22, 22));
    p.setBrush(QColor(0x5d, 0x40, 0x37));
    p.drawRect(QRectF(100, 196, 40, 40));
    p.setBrush(QColor(0xc6, 0x28, 0x28));
    p.drawPolygon(QPolygonF({{86, 186}, {154, 186}, {162, 198}, {78, 198}}));
    p.setBrush(QColor(0x1a, 0x3a, 0x8a));
    p.drawRoundedRect(QRectF(60, 0, 120, 44), 8, 8);
    emojiMalen(p, QStringLiteral("🛏️"), QRectF(100, 4, 40, 36));
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    for (const double x : {30.0, 210.0}) {
        QPolygonF stern;
        for (int j = 0; j < 10; ++j) {
            const double w = (j * 36 - 90) * std::numbers::pi / 180, r = j % 2 ? 8 : 20;
            stern << QPointF(x + r * std::cos(w), 24 + r * std::sin(w));
        }
        p.drawPolygon(stern);
    }
}

void laden(QPainter& p)
{
    // A little shop: a striped awning over a window full of fruit and bread,
    // the door beside it.
    p.setPen(umriss());
    p.setBrush(QColor(0xff, 0xe0, 0xb2));
    p.drawRect(QRectF(10, 50, 220, 186));
    for (int i = 0; i < 8; ++i) {
        p.setBrush(i % 2 ? Qt::white : QColor(0x43, 0xa0, 0x47));
        p.drawPolygon(QPolygonF({{10.0 + i * 27.5, 20}, {37.5 + i * 27.5, 20}, {37.5 + i * 27.5, 70},
                                 {10.0 + i * 27.5, 70}}));
        p.drawChord(QRectF(10 + i * 27.5, 58, 27.5, 24), 180 * 16, 180 * 16);
    }
    p.setBrush(QColor(0xe3, 0xf2, 0xfd));
    p.drawRect(QRectF(24, 100, 120, 100));
    emojiMalen(p, QStringLiteral("🍎"), QRectF(30, 150, 40, 40));
    emojiMalen(p, QStringLiteral("🍞"), QRectF(66, 150, 40, 40));
    emojiMalen(p, QStringLiteral("🍌"), QRectF(102, 150, 40, 40));
    emojiMalen(p, QStringLiteral("🥕"), QRectF(50, 108, 40, 40));
    emojiMalen(p, QStringLiteral("🧀"), QRectF(90, 108, 40, 40));
    p.setBrush(QColor(0x5d, 0x40, 0x37));
    p.drawRect(QRectF(160, 110, 56, 126));
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawEllipse(QPointF(206, 176), 5, 5);
}

void dame(QPainter& p)
{
    // A fine lady: a woman under a big summer hat, a handbag beside.
    emojiMalen(p, QStringLiteral("👩"), QRectF(40, 50, 160, 160));
    emojiMalen(p, QStringLiteral("👒"), QRectF(20, 0, 200, 120));
    emojiMalen(p, QStringLiteral("👜"), QRectF(170, 160, 70, 70));
}

void karate(QPainter& p)
{
    // Karate: a hand chops a board in two, a white suit with black belt
    // above.
    p.setPen(umriss());
    p.setBrush(QColor(0xd7, 0xa8, 0x6e));
    p.drawPolygon(QPolygonF({{10, 150}, {112, 170}, {104, 196}, {6, 178}}));
    p.drawPolygon(QPolygonF({{230, 150}, {128, 170}, {136, 196}, {234, 178}}));
    p.setBrush(QColor(0x9e, 0x9e, 0x9e));
    p.drawRect(QRectF(10, 190, 40, 40));
    p.drawRect(QRectF(190, 190, 40, 40));
    emojiMalen(p, QStringLiteral("💥"), QRectF(84, 130, 72, 72));
    emojiMalen(p, QStringLiteral("🥋"), QRectF(60, 0, 120, 120));
}

} // namespace

const Wortzeichnungen leute{
    {"Matrose", matrose}, {"Nabel", nabel}, {"Popo", popo},     {"Wunde", wunde}, {"Perle", perle},
    {"Rute", rute},       {"Wagen", wagen}, {"Tandem", tandem}, {"Kordel", kordel}, {"Mofa", mofa}, {"Foto", foto},
    {"Kino", kino},       {"Hotel", hotel}, {"Laden", laden},   {"Dame", dame},   {"Karate", karate},
};

} // namespace kh::daten
