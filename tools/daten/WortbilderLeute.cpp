#include "Wortzeichnung.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

// Word pictures of people and the body and of places, painted on a
// 240 x 240 field.

namespace kh::daten {
namespace {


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
    // A child's bent leg in side view, shorts at the thigh and a shoe on the
    // foot so that it is a limb at a glance, with a red graze on the knee
    // and blood running down the shin. No plaster: that is another word.
    const QColor rot(0xd3, 0x2f, 0x2f), dunkelrot(0x8e, 0x10, 0x10), wundrand(0xef, 0x9a, 0x9a);
    const QPolygonF bein({{44, 100}, {124, 70}, {182, 178}});
    glied(p, bein, Haut, 52);

    p.setBrush(QColor(0x1e, 0x60, 0xb0)); // shorts
    QPainterPath hose;
    hose.moveTo(8, 70);
    hose.lineTo(46, 60);
    hose.quadTo(58, 96, 64, 130);
    hose.lineTo(8, 146);
    hose.closeSubpath();
    p.drawPath(hose);
    p.setBrush(Qt::white); // sock
    p.drawRoundedRect(QRectF(158, 160, 50, 28), 8, 8);
    p.setBrush(QColor(0xe5, 0x39, 0x35)); // shoe
    QPainterPath schuh;
    schuh.moveTo(150, 186);
    schuh.lineTo(200, 178);
    schuh.cubicTo(220, 180, 234, 196, 232, 212);
    schuh.lineTo(150, 212);
    schuh.closeSubpath();
    p.drawPath(schuh);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(150, 206, 82, 8)); // sole

    // The graze on the knee, kept on the skin: raw pink skin round a ragged
    // red scrape scored with scratches.
    QPainterPath haut;
    haut.addPolygon(bein);
    QPainterPathStroker kontur;
    kontur.setWidth(46); // inside the outline
    kontur.setJoinStyle(Qt::RoundJoin);
    p.save();
    p.setClipPath(kontur.createStroke(haut));
    p.translate(134, 80);
    p.rotate(-24);
    p.setPen(Qt::NoPen);
    p.setBrush(wundrand);
    p.drawEllipse(QRectF(-36, -26, 72, 48));
    p.setPen(umriss(2, dunkelrot));
    p.setBrush(rot);
    QPolygonF schürfung; // a ragged edge, each point at its own distance
    const qreal abstand[] = {1.0, 0.8, 0.95, 0.7, 1.0, 0.85, 0.9, 0.65, 1.0, 0.8, 0.92, 0.72};
    for (int i = 0; i < 12; ++i) {
        const qreal winkel = 2 * std::numbers::pi * i / 12;
        schürfung << QPointF(std::cos(winkel) * 28, std::sin(winkel) * 17) * abstand[i];
    }
    p.drawPolygon(schürfung);
    p.setPen(QPen(dunkelrot, 3, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& kratzer : {QLineF(-16, -7, 10, -9), QLineF(-19, 0, 18, -2), QLineF(-12, 7, 12, 5)})
        p.drawLine(kratzer); // scored along the way the knee slid
    p.restore();

    // Blood running down the shin and gathering in a drop.
    p.setPen(QPen(rot, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath spur;
    spur.moveTo(150, 84);
    spur.cubicTo(154, 98, 148, 108, 156, 120);
    p.drawPath(spur);
    p.setPen(umriss(2, dunkelrot));
    p.setBrush(rot);
    QPainterPath tropfen;
    tropfen.moveTo(156, 114);
    tropfen.cubicTo(164, 128, 170, 136, 157, 144);
    tropfen.cubicTo(144, 136, 150, 128, 156, 114);
    p.drawPath(tropfen);
}

void perle(QPainter& p)
{
    // A big gleaming pearl lying in an open shell: the lid swung up behind,
    // the rosy mother-of-pearl inside both halves.
    p.setPen(umriss());
    p.setBrush(QColor(0x8d, 0x9a, 0xa8));
    p.drawPath([] {
        QPainterPath deckel;
        deckel.moveTo(30, 130);
        deckel.cubicTo(10, 0, 230, 0, 210, 130);
        deckel.quadTo(120, 112, 30, 130);
        return deckel;
    }());
    p.setBrush(QColor(0xf3, 0xe0, 0xec));
    p.drawPath([] {
        QPainterPath innen;
        innen.moveTo(44, 124);
        innen.cubicTo(30, 22, 210, 22, 196, 124);
        innen.quadTo(120, 110, 44, 124);
        return innen;
    }());
    p.setPen(QPen(QColor(0xd8, 0xb8, 0xd0), 3));
    for (int i = -3; i <= 3; ++i)
        p.drawLine(QPointF(120 + i * 6, 118), QPointF(120 + i * 24, 40 + std::abs(i) * 8));
    p.setPen(umriss());
    p.setBrush(QColor(0x8d, 0x9a, 0xa8));
    p.drawPath([] {
        QPainterPath schale;
        schale.moveTo(10, 140);
        schale.quadTo(120, 116, 230, 140);
        schale.cubicTo(220, 236, 20, 236, 10, 140);
        return schale;
    }());
    p.setBrush(QColor(0xf3, 0xe0, 0xec));
    p.drawPath([] {
        QPainterPath innen;
        innen.moveTo(24, 142);
        innen.quadTo(120, 122, 216, 142);
        innen.cubicTo(200, 186, 40, 186, 24, 142);
        return innen;
    }());
    QRadialGradient glanz(QPointF(104, 118), 60);
    glanz.setColorAt(0, Qt::white);
    glanz.setColorAt(0.5, QColor(0xf5, 0xf0, 0xfa));
    glanz.setColorAt(1, QColor(0xc8, 0xc0, 0xd8));
    p.setBrush(glanz);
    p.drawEllipse(QPointF(120, 132), 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(106, 118), 11, 8);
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

void kordel(QPainter& p)
{
    // A thick twisted cord, its two strands winding round each other, laid
    // in a loop, with a tassel at each end.
    QPainterPath weg;
    weg.moveTo(30, 60);
    weg.cubicTo(120, -10, 220, 40, 180, 110);
    weg.cubicTo(140, 180, 40, 140, 80, 100);
    weg.cubicTo(120, 60, 200, 170, 210, 200);
    glied(p, weg.toSubpathPolygons().first(), QColor(0xc6, 0x28, 0x28), 18);
    p.setPen(umriss(1.5));
    for (int i = 1; i < 60; ++i) {
        const double t = i / 60.0;
        p.save();
        p.translate(weg.pointAtPercent(t));
        p.rotate(-weg.angleAtPercent(t) + 55);
        p.setBrush(i % 2 ? QColor(0xff, 0xc1, 0x07) : QColor(0xe5, 0x39, 0x35));
        p.drawEllipse(QPointF(0, 0), 4, 10);
        p.restore();
    }
    for (const QPointF& ende : {QPointF(30, 60), QPointF(210, 200)}) {
        p.setPen(umriss());
        p.setBrush(QColor(0xff, 0xc1, 0x07));
        p.drawPolygon(QPolygonF({ende + QPointF(-8, 6), ende + QPointF(8, 6), ende + QPointF(18, 48),
                                 ende + QPointF(-18, 48)}));
        p.setPen(QPen(QColor(0xc7, 0x8a, 0x00), 2));
        for (int x = -14; x <= 14; x += 5)
            p.drawLine(ende + QPointF(x * 0.5, 14), ende + QPointF(x, 46));
        p.setPen(umriss());
        p.drawEllipse(ende, 11, 11);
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

} // namespace

const Wortzeichnungen leute{
    {"Matrose", matrose}, {"Nabel", nabel}, {"Popo", popo},     {"Wunde", wunde}, {"Perle", perle},
    {"Rute", rute},       {"Kordel", kordel}, {"Foto", foto},
    {"Kino", kino},       {"Hotel", hotel}, {"Laden", laden},   {"Dame", dame},
};

} // namespace kh::daten
