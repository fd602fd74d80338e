#include "Wortzeichnung.h"

#include <QPainter>
#include <QPainterPath>

// Word pictures of sports and games, painted on a 240 x 240 field.

namespace kh::daten {
namespace {

const QColor Rasen(0x7c, 0xb3, 0x42);
const QColor Rot(0xe5, 0x39, 0x35);

void golf(QPainter& p)
{
    // Golf: the club swung down at the white ball on its tee; the hole with
    // its small flag far behind on the green (a flag alone is the pad's
    // "Fahne").
    p.setPen(umriss());
    p.setBrush(Rasen);
    p.drawEllipse(QRectF(0, 150, 240, 80));
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawEllipse(QRectF(180, 170, 30, 10));
    p.setPen(umriss(3));
    p.drawLine(QPointF(195, 175), QPointF(195, 120));
    p.setPen(umriss(2));
    p.setBrush(QColor(0xff, 0xeb, 0x3b));
    p.drawPolygon(QPolygonF({{195, 120}, {218, 128}, {195, 136}}));
    p.setPen(umriss());
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{128, 200}, {140, 200}, {134, 222}}));
    p.drawEllipse(QPointF(134, 184), 17, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xbd, 0xbd, 0xbd));
    for (const QPointF& d : {QPointF(128, 178), QPointF(138, 176), QPointF(132, 188), QPointF(142, 186),
                             QPointF(124, 188), QPointF(134, 196)})
        p.drawEllipse(d, 2.2, 2.2);
    glied(p, QPolygonF({{30, 10}, {84, 196}}), QColor(0x90, 0x98, 0xa0), 5);
    glied(p, QPolygonF({{30, 10}, {40, 46}}), QColor(0x26, 0x26, 0x26), 9);
    p.setBrush(QColor(0xb0, 0xba, 0xc4));
    p.drawPath([] {
        QPainterPath kopf;
        kopf.moveTo(76, 186);
        kopf.lineTo(92, 180);
        kopf.cubicTo(112, 186, 114, 206, 104, 212);
        kopf.lineTo(74, 214);
        kopf.cubicTo(66, 206, 68, 194, 76, 186);
        return kopf;
    }());
}

void bogen(QPainter& p)
{
    // An archer's bow on its own, no arrow (the pad's "Pfeil" shows one):
    // curved wooden limbs with turned-back tips, the leather grip, the
    // taut string.
    p.translate(120, 130);
    p.rotate(-18);
    p.scale(0.85, 0.85);
    QPainterPath holz;
    holz.moveTo(-116, 40);
    holz.quadTo(-126, 20, -104, 14);
    holz.cubicTo(-60, -60, 60, -60, 104, 14);
    holz.quadTo(126, 20, 116, 40);
    p.setPen(umriss(2));
    p.drawLine(QPointF(-113, 35), QPointF(113, 35));
    glied(p, holz.toSubpathPolygons().first(), Holz, 11);
    p.setBrush(QColor(0x5d, 0x40, 0x37));
    p.drawRoundedRect(QRectF(-14, -50, 28, 30), 6, 6);
    p.setPen(QPen(QColor(0x8d, 0x6e, 0x63), 2));
    for (int y = -44; y < -22; y += 6)
        p.drawLine(QPointF(-12, y), QPointF(12, y + 3));
}

void karo(QPainter& p)
{
    // Playing cards of the suit of diamonds: red diamonds on white, fanned.
    auto raute = [&p](QPointF m, double r) {
        p.drawPolygon(QPolygonF({m + QPointF(0, -r), m + QPointF(0.7 * r, 0), m + QPointF(0, r), m + QPointF(-0.7 * r, 0)}));
    };
    for (int karte : {0, 1}) {
        p.save();
        p.translate(120, 130);
        p.rotate(karte ? 12 : -14);
        p.translate(karte ? 10 : -40, 0);
        p.setPen(umriss());
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-62, -90, 124, 176), 12, 12);
        p.setBrush(Rot);
        p.setPen(umriss(2, Rot.darker(130)));
        raute({-44, -68}, 12);
        raute({44, 64}, 12);
        if (karte) {
            raute({0, -2}, 40);
            for (const QPointF& m : {QPointF(-30, -50), QPointF(30, -50), QPointF(-30, 46), QPointF(30, 46)})
                raute(m, 15);
        }
        p.restore();
    }
}

void karate(QPainter& p)
{
    // Karate: a fighter in white with a black belt and a red headband
    // chops a board in two that lies on two blocks.
    const QColor anzug(0xfa, 0xfa, 0xfa);
    glied(p, QPolygonF({{60, 132}, {36, 226}}), anzug, 22);        // legs
    glied(p, QPolygonF({{86, 132}, {116, 226}}), anzug, 22);
    glied(p, QPolygonF({{58, 70}, {40, 104}, {52, 118}}), anzug, 16); // arm drawn back
    p.setBrush(Haut);
    p.drawEllipse(QPointF(54, 120), 9, 9);
    p.drawEllipse(QRectF(22, 222, 22, 12));
    p.drawEllipse(QRectF(110, 222, 22, 12));
    p.setBrush(anzug);
    p.drawPolygon(QPolygonF({{50, 62}, {96, 62}, {98, 136}, {50, 136}}));
    p.setPen(umriss(2));
    p.drawPolyline(QPolygonF({{60, 62}, {78, 100}, {90, 62}}));
    p.setPen(umriss());
    p.setBrush(QColor(0x21, 0x21, 0x21));
    p.drawRect(QRectF(48, 118, 52, 10));
    p.drawPolygon(QPolygonF({{76, 126}, {68, 150}, {76, 150}, {80, 128}}));
    glied(p, QPolygonF({{92, 70}, {132, 102}, {158, 146}}), anzug, 16); // chopping arm
    p.setBrush(Haut);
    p.drawRoundedRect(QRectF(148, 140, 26, 14), 6, 6);
    p.drawEllipse(QPointF(73, 38), 22, 22);
    p.setBrush(QColor(0x3e, 0x27, 0x23));
    p.drawChord(QRectF(51, 14, 44, 30), 0, 180 * 16);
    p.setBrush(Rot);
    p.drawRect(QRectF(50, 24, 46, 7));
    p.drawPolygon(QPolygonF({{52, 27}, {30, 18}, {32, 30}}));
    p.drawPolygon(QPolygonF({{52, 28}, {28, 36}, {36, 42}}));
    p.setBrush(QColor(0x3e, 0x27, 0x23));
    p.drawEllipse(QPointF(84, 40), 3, 3.5);

    p.setBrush(QColor(0x9e, 0x9e, 0x9e));
    p.drawRect(QRectF(126, 176, 30, 56));
    p.drawRect(QRectF(204, 176, 30, 56));
    p.setBrush(QColor(0xd7, 0xa8, 0x6e));
    p.drawPolygon(QPolygonF({{120, 160}, {162, 156}, {170, 174}, {122, 180}}));
    p.drawPolygon(QPolygonF({{240, 160}, {178, 156}, {170, 174}, {238, 180}}));
    emojiMalen(p, QStringLiteral("💥"), QRectF(146, 130, 50, 50));
}

} // namespace

const Wortzeichnungen sport{
    {"Golf", golf}, {"Bogen", bogen}, {"Karo", karo}, {"Karate", karate},
};

} // namespace kh::daten
