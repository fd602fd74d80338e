#include "Wortzeichnung.h"

#include <QPainter>
#include <QPainterPath>

// Word pictures of vehicles and their parts, painted on a 240 x 240 field.

namespace kh::daten {
namespace {

const QColor Reifen(0x26, 0x32, 0x38);
const QColor Chrom(0xb0, 0xba, 0xc4);
const QColor Jeans(0x30, 0x5a, 0xa8);

void rad(QPainter& p, QPointF m, double r)
{
    p.setPen(umriss(5, Reifen));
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

// A cyclist seen from the side: leg from the saddle to the pedal, body
// bent forward, arm to the handlebar, head in a helmet.
struct Radler {
    QPointF sattel, knie, fuss, schulter, ellbogen, hand;
    QColor hemd, helm;
};

void radler(QPainter& p, const Radler& r)
{
    glied(p, QPolygonF({r.sattel, r.knie, r.fuss}), Jeans, 13);
    p.setBrush(QColor(0x42, 0x42, 0x42));
    p.drawRoundedRect(QRectF(r.fuss + QPointF(-8, -4), QSizeF(24, 10)), 4, 4);
    glied(p, QPolygonF({r.sattel, r.schulter}), r.hemd, 22);
    glied(p, QPolygonF({r.schulter, r.ellbogen, r.hand}), r.hemd.darker(115), 10);
    p.setBrush(Haut);
    p.drawEllipse(r.hand, 6, 6);
    const QPointF kopf = r.schulter + QPointF(8, -22);
    p.drawEllipse(kopf, 15, 15);
    p.setBrush(r.helm);
    p.drawChord(QRectF(kopf + QPointF(-17, -19), QSizeF(34, 30)), 0, 180 * 16);
    p.setBrush(QColor(0x3e, 0x27, 0x23));
    p.drawEllipse(kopf + QPointF(8, 2), 2.5, 3);
}

void tandem(QPainter& p)
{
    // A bicycle built for two, with two riders pedalling one behind the
    // other: a long frame, two saddles, two handlebars.
    rad(p, {44, 180}, 40);
    rad(p, {196, 180}, 40);
    p.setPen(umriss(6, QColor(0x1e, 0x88, 0xe5)));
    p.drawPolyline(QPolygonF({{44, 180}, {80, 110}, {150, 110}, {188, 108}, {196, 180}}));
    p.drawPolyline(QPolygonF({{44, 180}, {100, 180}, {80, 110}}));
    p.drawPolyline(QPolygonF({{100, 180}, {150, 110}, {150, 180}, {100, 180}}));
    p.drawLine(QPointF(150, 180), QPointF(196, 180));
    p.drawLine(QPointF(188, 108), QPointF(184, 88));
    p.setPen(umriss(5, Reifen));
    p.drawLine(QPointF(170, 86), QPointF(198, 86));
    p.drawLine(QPointF(118, 98), QPointF(140, 98));
    p.drawLine(QPointF(128, 98), QPointF(132, 110));
    p.setPen(umriss());
    p.setBrush(Reifen);
    p.drawRoundedRect(QRectF(64, 92, 34, 12), 6, 6);
    p.drawRoundedRect(QRectF(136, 92, 34, 12), 6, 6);
    radler(p, {{80, 92}, {114, 126}, {104, 190}, {100, 46}, {116, 74}, {122, 96}, QColor(0xff, 0x98, 0x00), QColor(0xe5, 0x39, 0x35)});
    radler(p, {{152, 92}, {186, 126}, {154, 190}, {172, 46}, {190, 68}, {190, 84}, QColor(0x43, 0xa0, 0x47), QColor(0xff, 0xeb, 0x3b)});
}

void mofa(QPainter& p)
{
    // A moped: fat tyres, a red body over the rear wheel with the seat,
    // the little engine with its exhaust pipe, a tank, a headlamp, small
    // pedals, and a puff of exhaust behind.
    const QColor lack(0xc6, 0x28, 0x28);
    for (const QPointF& m : {QPointF(52, 186), QPointF(192, 186)}) {
        p.setPen(umriss(14, Reifen));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(m, 30, 30);
        p.setPen(umriss());
        p.setBrush(Chrom);
        p.drawEllipse(m, 11, 11);
    }
    glied(p, QPolygonF({{192, 186}, {170, 96}}), Chrom, 8);             // fork
    glied(p, QPolygonF({{104, 196}, {26, 206}}), Chrom, 8);             // exhaust
    p.setBrush(QColor(0x60, 0x6a, 0x74));
    p.drawRoundedRect(QRectF(84, 156, 50, 40), 8, 8);                    // engine
    p.setPen(umriss(2));
    for (int y = 164; y < 192; y += 8)
        p.drawLine(QPointF(88, y), QPointF(130, y));
    glied(p, QPolygonF({{110, 150}, {170, 96}}), lack, 16);              // frame
    p.setBrush(lack);
    p.drawPath([] {
        QPainterPath heck;
        heck.moveTo(12, 180);
        heck.cubicTo(14, 140, 50, 128, 120, 130);
        heck.lineTo(124, 156);
        heck.lineTo(84, 156);
        heck.cubicTo(80, 150, 26, 146, 22, 182);
        heck.closeSubpath();
        return heck;
    }());
    p.drawPath([] {
        QPainterPath schutz;
        schutz.moveTo(160, 170);
        schutz.cubicTo(170, 140, 216, 140, 226, 170);
        schutz.lineTo(218, 172);
        schutz.cubicTo(208, 152, 176, 152, 168, 172);
        schutz.closeSubpath();
        return schutz;
    }());
    p.drawRoundedRect(QRectF(112, 100, 46, 28), 12, 12);                 // tank
    p.setBrush(QColor(0x21, 0x21, 0x21));
    p.drawRoundedRect(QRectF(30, 114, 84, 18), 9, 9);                    // seat
    glied(p, QPolygonF({{170, 96}, {164, 70}, {186, 64}}), QColor(0x21, 0x21, 0x21), 6);
    p.setBrush(Chrom);
    p.drawEllipse(QPointF(184, 96), 13, 13);
    p.setBrush(QColor(0xff, 0xee, 0x58));
    p.drawEllipse(QPointF(188, 96), 8, 9);
    glied(p, QPolygonF({{110, 178}, {122, 204}}), Chrom, 4);
    p.setBrush(QColor(0x21, 0x21, 0x21));
    p.drawRoundedRect(QRectF(112, 200, 22, 8), 3, 3);
    p.setBrush(QColor(0xcf, 0xd8, 0xdc));
    for (const QPointF& wolke : {QPointF(14, 204), QPointF(2, 194)})
        p.drawEllipse(wolke, 9, 8);
}

void pedal(QPainter& p)
{
    // A bicycle pedal, big and bright, on its crank arm below the chain
    // wheel; the chain and the frame tubes lead off to the bicycle.
    glied(p, QPolygonF({{70, 84}, {0, 110}}), QColor(0x1e, 0x88, 0xe5), 12);  // chain stay
    glied(p, QPolygonF({{70, 84}, {110, 0}}), QColor(0x1e, 0x88, 0xe5), 12);  // seat tube
    glied(p, QPolygonF({{70, 84}, {180, 10}}), QColor(0x1e, 0x88, 0xe5), 12); // down tube
    p.setBrush(Chrom);
    p.drawEllipse(QPointF(70, 84), 54, 54);
    p.setBrush(QColor(0x5d, 0x66, 0x70));
    for (int i = 0; i < 24; ++i) {
        p.save();
        p.translate(70, 84);
        p.rotate(i * 15);
        p.drawRect(QRectF(52, -3, 8, 6));
        p.restore();
    }
    p.setBrush(Qt::white);
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(70, 84);
        p.rotate(i * 72);
        p.drawEllipse(QPointF(30, 0), 12, 9);
        p.restore();
    }
    p.setPen(QPen(QColor(0x37, 0x37, 0x37), 5, Qt::DotLine, Qt::RoundCap));
    p.drawLine(QPointF(70, 26), QPointF(0, 44));
    p.drawLine(QPointF(70, 142), QPointF(0, 128));
    glied(p, QPolygonF({{70, 84}, {156, 172}}), QColor(0x5d, 0x66, 0x70), 14);
    p.setBrush(Chrom);
    p.drawEllipse(QPointF(70, 84), 12, 12);
    // The pedal: a yellow platform with black grip teeth and red reflectors.
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawPolygon(QPolygonF({{108, 160}, {214, 160}, {238, 182}, {132, 182}}));
    p.setBrush(QColor(0xff, 0xa0, 0x00));
    p.drawRect(QRectF(132, 182, 106, 22));
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawRect(QRectF(140, 186, 20, 14));
    p.drawRect(QRectF(210, 186, 20, 14));
    p.setPen(QPen(QColor(0x26, 0x26, 0x26), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(124 + i * 20, 166), QPointF(136 + i * 20, 177));
}

} // namespace

const Wortzeichnungen fahrzeug{
    {"Wagen", wagen}, {"Tandem", tandem}, {"Mofa", mofa}, {"Pedal", pedal},
};

} // namespace kh::daten
