#include "Wortzeichnung.h"

#include <QLinearGradient>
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
    // A child's tummy with its navel in the middle, seen from the front
    // between the chest and the hips: the striped shirt rolled up to the
    // chest, the arms hanging from its sleeves, the trousers below.
    const QRectF hemd(28, 0, 184, 70);
    p.setPen(umriss());
    glied(p, QPolygonF({{32, 40}, {24, 120}, {26, 176}}), Haut, 24); // arms
    glied(p, QPolygonF({{208, 40}, {216, 120}, {214, 176}}), Haut, 24);
    p.setBrush(Haut);
    p.drawEllipse(QPointF(26, 184), 14, 14); // hands
    p.drawEllipse(QPointF(214, 184), 14, 14);
    p.drawPath([] {
        QPainterPath bauch; // narrower at the waist, wider at the hips
        bauch.moveTo(56, 60);
        bauch.lineTo(184, 60);
        bauch.cubicTo(178, 110, 190, 140, 188, 190);
        bauch.lineTo(52, 190);
        bauch.cubicTo(50, 140, 62, 110, 56, 60);
        bauch.closeSubpath();
        return bauch;
    }());
    p.setBrush(QColor(0x1e, 0x60, 0xb0)); // trousers
    p.drawRect(QRectF(46, 172, 148, 68));
    p.setBrush(QColor(0x15, 0x4a, 0x8c));
    p.drawRect(QRectF(46, 172, 148, 16));
    p.drawLine(QPointF(120, 188), QPointF(120, 240));
    p.setBrush(QColor(0xc0, 0xc0, 0xc0));
    p.drawEllipse(QPointF(120, 180), 6, 6);
    QPainterPath ärmel; // the shirt's body and short sleeves
    ärmel.moveTo(hemd.left() + 26, 0);
    ärmel.lineTo(hemd.right() - 26, 0);
    ärmel.lineTo(hemd.right() + 14, 46);
    ärmel.lineTo(hemd.right() - 8, 60);
    ärmel.lineTo(hemd.right() - 14, 70);
    ärmel.lineTo(hemd.left() + 14, 70);
    ärmel.lineTo(hemd.left() + 8, 60);
    ärmel.lineTo(hemd.left() - 14, 46);
    ärmel.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(ärmel);
    p.save();
    p.setClipPath(ärmel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x88, 0xe5));
    for (int y = 6; y < 70; y += 20)
        p.drawRect(QRectF(0, y, 240, 9));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.drawPath(ärmel);
    p.setBrush(Qt::white); // the rolled-up hem
    p.drawRoundedRect(QRectF(hemd.left() + 12, 60, hemd.width() - 24, 16), 8, 8);
    p.setBrush(HautDunkel); // the navel: a little hollow
    p.drawEllipse(QRectF(111, 116, 18, 24));
    p.setBrush(QColor(0x9c, 0x5b, 0x3c));
    p.drawEllipse(QRectF(115, 124, 10, 13));
}

void popo(QPainter& p)
{
    // A small child seen from behind in dotted swimming trunks: the back
    // of the head all hair with the ears showing, arms hanging by the
    // sides, the bare back, the trunks round its bottom, two legs.
    const QColor haar(0x8d, 0x5a, 0x2b), badehose(0xe5, 0x39, 0x35);
    glied(p, QPolygonF({{82, 98}, {64, 132}, {58, 168}}), Haut, 22); // arms
    glied(p, QPolygonF({{158, 98}, {176, 132}, {182, 168}}), Haut, 22);
    p.setBrush(Haut);
    p.drawEllipse(QPointF(56, 172), 13, 13); // hands
    p.drawEllipse(QPointF(184, 172), 13, 13);
    glied(p, QPolygonF({{100, 176}, {98, 220}}), Haut, 28); // legs
    glied(p, QPolygonF({{140, 176}, {142, 220}}), Haut, 28);
    p.setBrush(Haut);
    p.drawEllipse(QRectF(80, 216, 34, 20)); // heels
    p.drawEllipse(QRectF(126, 216, 34, 20));
    p.drawPath([] {
        QPainterPath rücken; // shoulders down to the waist
        rücken.moveTo(110, 78);
        rücken.lineTo(130, 78);
        rücken.cubicTo(160, 82, 172, 90, 168, 112);
        rücken.lineTo(160, 160);
        rücken.lineTo(80, 160);
        rücken.lineTo(72, 112);
        rücken.cubicTo(68, 90, 80, 82, 110, 78);
        rücken.closeSubpath();
        return rücken;
    }());
    p.drawEllipse(QPointF(84, 48), 8, 11); // ears
    p.drawEllipse(QPointF(156, 48), 8, 11);
    p.drawEllipse(QPointF(120, 46), 38, 38);
    p.setBrush(haar); // the back of the head, the nape left bare
    p.drawPath([] {
        QPainterPath schopf;
        schopf.moveTo(82, 50);
        schopf.cubicTo(78, -6, 162, -6, 158, 50);
        schopf.cubicTo(156, 66, 146, 74, 140, 70);
        schopf.lineTo(132, 76);
        schopf.lineTo(120, 70);
        schopf.lineTo(108, 76);
        schopf.lineTo(100, 70);
        schopf.cubicTo(94, 74, 84, 66, 82, 50);
        schopf.closeSubpath();
        return schopf;
    }());
    p.setBrush(badehose);
    QPainterPath hose; // straight waistband, one round leg hole each side
    hose.moveTo(80, 150);
    hose.lineTo(160, 150);
    hose.cubicTo(166, 170, 168, 186, 164, 194);
    hose.cubicTo(150, 198, 132, 196, 122, 188);
    hose.lineTo(118, 188);
    hose.cubicTo(108, 196, 90, 198, 76, 194);
    hose.cubicTo(72, 186, 74, 170, 80, 150);
    hose.closeSubpath();
    p.drawPath(hose);
    p.save();
    p.setClipPath(hose);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QPointF& tupf : {QPointF(92, 166), QPointF(148, 166), QPointF(106, 182), QPointF(134, 182),
                                QPointF(84, 186), QPointF(156, 186)})
        p.drawEllipse(tupf, 4.5, 4.5);
    p.restore();
    p.setPen(umriss());
    p.drawLine(QPointF(120, 188), QPointF(120, 168)); // the seam between the two halves
    p.setBrush(Qt::white);
    p.drawRect(QRectF(80, 148, 80, 8)); // waistband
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
    // A fishing rod: the cork grip and reel at the lower end, the long thin
    // rod bending at its tip, the line hanging down to a red and white float
    // on rippling water by a grassy bank. A bundle of twigs would read as
    // a broom.
    p.setPen(umriss());
    p.setBrush(QColor(0x64, 0xb5, 0xf6));
    QPainterPath wasser;
    wasser.moveTo(100, 196);
    for (double x = 100; x < 240; x += 28)
        wasser.quadTo(x + 7, 188, x + 14, 196), wasser.quadTo(x + 21, 204, x + 28, 196);
    wasser.lineTo(240, 240);
    wasser.lineTo(100, 240);
    wasser.closeSubpath();
    p.drawPath(wasser);
    p.setBrush(QColor(0x7c, 0xb3, 0x42)); // the bank
    p.drawRoundedRect(QRectF(-20, 200, 146, 60), 14, 14);
    p.setPen(QPen(QColor(0x26, 0x32, 0x38), 1.5)); // the line
    p.drawLine(QPointF(204, 22), QPointF(204, 182));
    QPainterPath stab;
    stab.moveTo(40, 212);
    stab.quadTo(150, 60, 204, 22);
    glied(p, stab.toSubpathPolygons().first(), QColor(0x37, 0x47, 0x4f), 5);
    glied(p, QPolygonF({{18, 236}, {48, 200}}), QColor(0xd7, 0xa8, 0x6e), 14); // cork grip
    p.setBrush(QColor(0x9e, 0x9e, 0x9e)); // reel
    p.drawEllipse(QPointF(62, 204), 14, 14);
    p.setBrush(QColor(0x61, 0x61, 0x61));
    p.drawEllipse(QPointF(62, 204), 5, 5);
    p.drawLine(QPointF(62, 204), QPointF(76, 214));
    p.setBrush(QColor(0xe5, 0x39, 0x35)); // float: red above, white below
    p.drawEllipse(QRectF(196, 168, 16, 20));
    p.setBrush(Qt::white);
    p.drawChord(QRectF(196, 168, 16, 20), 180 * 16, 180 * 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 2));
    p.drawEllipse(QPointF(204, 202), 26, 6);
    p.drawEllipse(QPointF(204, 204), 14, 3);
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
    // In the cinema: the big screen shows mountains at dusk (nothing on it
    // is a word of its own), red curtains at its sides, rows of red seats
    // and the heads of the audience.
    p.setBrush(QColor(0x26, 0x1a, 0x3a));
    p.drawRect(QRectF(0, 0, 240, 240));
    p.setBrush(QColor(0x8e, 0x24, 0x2a));
    p.drawRect(QRectF(0, 0, 30, 150));
    p.drawRect(QRectF(210, 0, 30, 150));
    const QRectF leinwand(36, 24, 168, 96);
    QLinearGradient abend(0, leinwand.top(), 0, leinwand.bottom());
    abend.setColorAt(0, QColor(0x5c, 0x6b, 0xc0));
    abend.setColorAt(0.75, QColor(0xff, 0xb7, 0x4d));
    p.setBrush(abend);
    p.drawRect(leinwand);
    p.save();
    p.setClipRect(leinwand);
    p.setBrush(QColor(0x9c, 0x6f, 0xa8));
    p.drawPolygon(QPolygonF({{20, 120}, {70, 62}, {104, 96}, {150, 50}, {220, 120}}));
    p.setBrush(QColor(0x5e, 0x35, 0x6e));
    p.drawPolygon(QPolygonF({{20, 120}, {60, 92}, {96, 108}, {132, 84}, {176, 104}, {220, 90}, {220, 120}}));
    p.restore();
    p.setBrush(QColor(0xb7, 0x1c, 0x1c)); // the pelmet over the screen
    p.drawRect(QRectF(0, 0, 240, 16));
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

// The outline of an onion arch `breite` wide, standing on the ground at
// `boden`, its sides straight up to `schulter`, its tip at `spitze`.
QPainterPath zwiebelbogen(qreal breite, qreal boden, qreal schulter, qreal spitze)
{
    const qreal mitte = 120, w = breite / 2, h = schulter - spitze;
    QPainterPath bogen;
    bogen.moveTo(mitte - w, boden);
    bogen.lineTo(mitte - w, schulter);
    bogen.cubicTo(mitte - w * 1.08, schulter - h * 0.6, mitte - w * 0.04, spitze + h * 0.5, mitte, spitze);
    bogen.cubicTo(mitte + w * 0.04, spitze + h * 0.5, mitte + w * 1.08, schulter - h * 0.6, mitte + w, schulter);
    bogen.lineTo(mitte + w, boden);
    bogen.closeSubpath();
    return bogen;
}

void sultan(QPainter& p)
{
    // A fairy-tale sultan under the onion arch of his palace, sitting cross-
    // legged on a big cushion: a white turban with a red jewel and a tall
    // plume, a curled moustache, a purple robe with a gold collar and sash.
    const QColor gold(0xff, 0xc1, 0x07), goldDunkel(0xc7, 0x8a, 0x00), gewand(0x7b, 0x1f, 0xa2),
        bart(0x3e, 0x27, 0x23), rubin(0xd5, 0x00, 0x32);

    p.setPen(umriss());
    p.setBrush(QColor(0x26, 0xa6, 0x9a));
    p.drawPath(zwiebelbogen(216, 222, 112, 18)); // the palace arch
    QLinearGradient himmel(0, 40, 0, 220);
    himmel.setColorAt(0, QColor(0x81, 0xd4, 0xfa));
    himmel.setColorAt(1, QColor(0xe1, 0xf5, 0xfe));
    p.setBrush(himmel);
    p.drawPath(zwiebelbogen(172, 222, 118, 42));
    p.setPen(umriss(3, goldDunkel));
    p.setBrush(gold);
    p.drawEllipse(QPointF(120, 11), 7, 7); // the gold knob on the tip

    p.setPen(umriss());
    p.setBrush(QColor(0xc6, 0x28, 0x28));
    p.drawRoundedRect(QRectF(26, 192, 188, 34), 16, 16); // cushion
    p.setBrush(gold);
    for (int x : {30, 210})
        p.drawPolygon(QPolygonF({{qreal(x), 206}, {x - 7.0, 226}, {x + 7.0, 226}})); // tassels

    // The sultan, a little smaller than the arch, sitting on the cushion.
    p.translate(120, 204);
    p.scale(0.84, 0.84);
    p.translate(-120, -204);
    p.setBrush(gewand);
    p.drawEllipse(QRectF(56, 166, 128, 40)); // crossed legs
    QPainterPath rock; // the robe from the shoulders to the lap
    rock.moveTo(94, 124);
    rock.cubicTo(80, 128, 74, 140, 70, 180);
    rock.lineTo(170, 180);
    rock.cubicTo(166, 140, 160, 128, 146, 124);
    rock.closeSubpath();
    p.drawPath(rock);
    p.setBrush(gold);
    p.drawPolygon(QPolygonF({{100, 124}, {140, 124}, {120, 148}})); // collar
    p.drawRoundedRect(QRectF(78, 152, 84, 12), 6, 6);                // sash
    p.setBrush(rubin);
    p.drawEllipse(QPointF(120, 158), 5, 5);
    for (int seite : {-1, 1}) {
        glied(p, QPolygonF({{120 + seite * 24.0, 132}, {120 + seite * 40.0, 156}, {120 + seite * 32.0, 174}}),
              gewand, 14); // sleeves
        p.setBrush(HautDunkel);
        p.drawEllipse(QPointF(120 + seite * 30, 178), 8, 7); // hands on the knees
    }

    p.setBrush(HautDunkel);
    p.drawEllipse(QRectF(96, 80, 48, 50)); // face
    p.setBrush(bart);
    QPainterPath kinnbart; // short and pointed
    kinnbart.moveTo(110, 124);
    kinnbart.cubicTo(114, 134, 118, 138, 120, 142);
    kinnbart.cubicTo(122, 138, 126, 134, 130, 124);
    kinnbart.closeSubpath();
    p.drawPath(kinnbart);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(111, 102), 3.5, 4); // eyes
    p.drawEllipse(QPointF(129, 102), 3.5, 4);
    p.setPen(umriss(5, bart));
    p.setBrush(Qt::NoBrush);
    QPainterPath schnurrbart; // curled up at both ends
    schnurrbart.moveTo(120, 114);
    schnurrbart.cubicTo(110, 108, 102, 124, 94, 110);
    schnurrbart.moveTo(120, 114);
    schnurrbart.cubicTo(130, 108, 138, 124, 146, 110);
    p.drawPath(schnurrbart);
    p.setPen(umriss(2.5, bart));
    p.drawArc(QRectF(112, 116, 16, 8), 200 * 16, 140 * 16); // smile
    p.setPen(umriss(3, bart));
    p.drawArc(QRectF(104, 92, 14, 8), 30 * 16, 120 * 16); // brows
    p.drawArc(QRectF(122, 92, 14, 8), 30 * 16, 120 * 16);

    p.setPen(umriss());
    p.setBrush(QColor(0xfa, 0xfa, 0xf6));
    p.drawEllipse(QRectF(100, 44, 40, 34)); // the turban's dome
    p.drawEllipse(QRectF(84, 62, 72, 34));  // and its wound band
    p.setBrush(Qt::NoBrush);
    p.setPen(umriss(2.5, QColor(0xb0, 0xb4, 0xc0)));
    p.drawArc(QRectF(90, 68, 60, 24), 200 * 16, 60 * 16); // folds
    p.drawArc(QRectF(90, 68, 60, 24), 280 * 16, 60 * 16);

    p.setPen(umriss(3, QColor(0xb0, 0xb4, 0xc0)));
    p.setBrush(Qt::white);
    QPainterPath feder; // the plume, rising from the jewel and nodding aside
    feder.moveTo(118, 72);
    feder.cubicTo(108, 52, 116, 30, 142, 18);
    feder.cubicTo(138, 36, 134, 54, 124, 72);
    feder.closeSubpath();
    p.drawPath(feder);
    QPainterPath kiel; // the quill, with barbs on both sides
    kiel.moveTo(121, 70);
    kiel.cubicTo(118, 52, 124, 36, 140, 21);
    for (const auto& [x, y] : {std::pair{121.0, 52.0}, {125.0, 40.0}, {131.0, 30.0}}) {
        kiel.moveTo(x, y);
        kiel.lineTo(x - 7, y - 6);
        kiel.moveTo(x + 1, y);
        kiel.lineTo(x + 8, y - 4);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(umriss(2, QColor(0xb0, 0xb4, 0xc0)));
    p.drawPath(kiel);
    p.setPen(umriss(3, goldDunkel));
    p.setBrush(gold);
    p.drawEllipse(QPointF(120, 76), 11, 11); // the jewel in its gold setting
    p.setPen(Qt::NoPen);
    p.setBrush(rubin);
    p.drawEllipse(QPointF(120, 76), 6.5, 7.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(117.5, 73), 2, 2);
}

} // namespace

const Wortzeichnungen leute{
    {"Matrose", matrose}, {"Nabel", nabel}, {"Popo", popo},     {"Wunde", wunde}, {"Perle", perle},
    {"Rute", rute},       {"Kordel", kordel}, {"Foto", foto},   {"Sultan", sultan},
    {"Kino", kino},       {"Hotel", hotel}, {"Laden", laden},   {"Dame", dame},
};

} // namespace kh::daten
