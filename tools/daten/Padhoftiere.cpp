#include "Padzeichnungen.h"

#include <QPainterPath>

// Animals of the farm yard on the pad keys, drawn so that none of them is
// taken for the pad's cow or mouse.

namespace kh::daten {
namespace {

// A stroke along `pfad` that thins from `anfang` to `ende` pixels.
void spitzZulaufend(QPainter& p, const QPainterPath& pfad, QColor farbe, qreal anfang, qreal ende)
{
    constexpr int Stücke = 24;
    for (int i = 0; i < Stücke; ++i) {
        const qreal t = qreal(i) / Stücke;
        p.setPen(QPen(farbe, anfang + (ende - anfang) * t, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pfad.pointAtPercent(t), pfad.pointAtPercent(t + 1.0 / Stücke));
    }
}

void ratte(QPainter& p)
{
    // A big grey-brown rat in side view: a long naked pink tail, a long
    // pointed snout, small ears set back, a heavy body.
    const QColor fell(0x7a, 0x6a, 0x5c), bauch(0xb0, 0xa2, 0x94), rosa(0xf2, 0xa0, 0xb0);
    const QPen linie = umriss(4);

    QPainterPath schwanz;
    schwanz.moveTo(42, 118);
    schwanz.cubicTo(-6, 122, -4, 178, 44, 178);
    schwanz.cubicTo(86, 178, 120, 186, 176, 176);
    spitzZulaufend(p, schwanz, linie.color(), 17, 6);
    spitzZulaufend(p, schwanz, rosa, 11, 2);

    p.setPen(linie);
    p.setBrush(rosa);
    for (int x : {58, 112}) // feet
        p.drawEllipse(QRectF(x, 146, 26, 12));
    QPainterPath körper;
    körper.moveTo(30, 118);
    körper.cubicTo(26, 76, 70, 62, 112, 70);
    körper.cubicTo(140, 76, 166, 98, 188, 116); // snout tip
    körper.cubicTo(170, 130, 150, 134, 134, 140);
    körper.cubicTo(110, 156, 50, 160, 30, 118);
    p.setBrush(fell);
    p.drawPath(körper);
    p.save();
    p.setClipPath(körper);
    p.setPen(Qt::NoPen);
    p.setBrush(bauch);
    p.drawEllipse(QRectF(50, 128, 110, 50));
    p.restore();

    p.setBrush(fell);
    p.drawEllipse(QRectF(114, 62, 22, 24)); // small ear
    p.setPen(Qt::NoPen);
    p.setBrush(rosa);
    p.drawEllipse(QRectF(119, 67, 12, 14));
    p.drawEllipse(QPointF(186, 116), 6, 5); // nose
    p.setBrush(QColor(0x1a, 0x14, 0x10));
    p.drawEllipse(QPointF(150, 96), 5.5, 5.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(152, 94), 1.8, 1.8);
    p.setPen(umriss(1.5));
    for (const QPointF& ende : {QPointF(190, 100), QPointF(192, 128), QPointF(180, 136)})
        p.drawLine(QPointF(176, 118), ende); // whiskers
}

void ochse(QPainter& p)
{
    // A heavy brown ox in side view under a wooden yoke: wide pale horns, a
    // hump over the shoulders, a hanging dewlap and no udder.
    const QColor fell(0x8d, 0x55, 0x2e), schatten(0x66, 0x3c, 0x20), hell(0xd7, 0xb0, 0x8c),
        holz(0xe0, 0xa9, 0x5c), horn(0xf5, 0xef, 0xdc);
    const QPen linie = umriss(4);

    p.setPen(QPen(schatten, 6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath schwanz;
    schwanz.moveTo(20, 78);
    schwanz.cubicTo(6, 96, 6, 120, 10, 146);
    p.drawPath(schwanz);
    p.setPen(linie);
    p.setBrush(schatten);
    p.drawEllipse(QRectF(2, 140, 16, 22)); // tuft
    for (int x : {44, 120}) // far legs
        p.drawRoundedRect(QRectF(x, 124, 20, 58), 6, 6);

    p.setBrush(fell);
    QPainterPath rumpf;
    rumpf.addRoundedRect(QRectF(12, 62, 148, 84), 38, 38);
    rumpf.addEllipse(QRectF(90, 40, 70, 66)); // shoulder hump
    rumpf.setFillRule(Qt::WindingFill);
    p.drawPath(rumpf.simplified());
    for (int x : {28, 104}) // near legs
        p.drawRoundedRect(QRectF(x, 126, 22, 60), 6, 6);
    p.setBrush(schatten);
    for (int x : {28, 104})
        p.drawRect(QRectF(x, 176, 22, 10)); // hooves

    QPainterPath wamme; // the dewlap under the throat
    wamme.moveTo(136, 120);
    wamme.cubicTo(140, 156, 160, 160, 170, 128);
    p.setBrush(fell);
    p.drawPath(wamme);
    QPainterPath kopf; // carried low and forward
    kopf.moveTo(142, 68);
    kopf.lineTo(176, 66);
    kopf.cubicTo(186, 92, 192, 124, 186, 144);
    kopf.cubicTo(180, 156, 160, 156, 156, 142);
    kopf.lineTo(140, 104);
    kopf.closeSubpath();
    p.drawPath(kopf);
    p.save();
    p.setClipPath(kopf);
    p.setPen(Qt::NoPen);
    p.setBrush(hell);
    p.drawEllipse(QRectF(150, 122, 44, 40)); // muzzle
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.drawPath(kopf);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x12, 0x0c));
    p.drawEllipse(QPointF(168, 88), 5, 5);
    p.drawEllipse(QPointF(180, 142), 3, 4); // nostril

    p.setPen(umriss(4));
    p.setBrush(horn);
    QPainterPath hörner; // both horns sweep out and up from the poll
    hörner.moveTo(146, 70);
    hörner.cubicTo(122, 66, 112, 44, 118, 22);
    hörner.cubicTo(126, 40, 140, 54, 158, 60);
    hörner.moveTo(170, 62);
    hörner.cubicTo(186, 56, 190, 36, 184, 16);
    hörner.cubicTo(194, 34, 194, 62, 176, 72);
    p.drawPath(hörner);

    // The yoke: a wooden beam across the neck and the bow round the throat.
    p.setPen(QPen(QColor(0x4e, 0x34, 0x2e), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath bügel;
    bügel.moveTo(112, 44);
    bügel.cubicTo(104, 120, 150, 128, 146, 40);
    p.drawPath(bügel);
    p.setPen(linie);
    p.setBrush(holz);
    p.save();
    p.translate(128, 40);
    p.rotate(-8);
    p.drawRoundedRect(QRectF(-44, -11, 88, 22), 9, 9);
    p.restore();
}

void euter(QPainter& p)
{
    // The udder close up: the black-and-white belly above, a hind leg at
    // each side, a big pink udder with four teats in the middle and milk
    // squirting from one of them.
    const QPen linie = umriss(4, QColor(0x42, 0x42, 0x42));
    p.setPen(linie);
    p.setBrush(Qt::white);
    for (int x : {4, 156})
        p.drawRect(QRectF(x, 20, 32, 164));
    p.drawRoundedRect(QRectF(0, 0, 192, 70), 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x21, 0x21, 0x21));
    p.drawEllipse(QRectF(20, 8, 58, 40));
    p.drawEllipse(QRectF(124, 18, 50, 34));
    p.drawEllipse(QRectF(158, 92, 26, 40));
    for (int x : {4, 156})
        p.drawRect(QRectF(x, 170, 32, 16)); // hooves

    const QColor rosa(0xf4, 0x8f, 0xb1);
    p.setPen(umriss(4, rosa.darker(150)));
    p.setBrush(rosa);
    for (int x : {56, 82, 100, 126})
        p.drawRoundedRect(QRectF(x, 112, 18, 50), 9, 9); // teats
    QPainterPath sack;
    sack.moveTo(40, 56);
    sack.cubicTo(34, 140, 80, 138, 96, 128);
    sack.cubicTo(112, 138, 158, 140, 152, 56);
    sack.closeSubpath();
    p.drawPath(sack);
    p.setPen(umriss(3, rosa.darker(125)));
    p.drawLine(QPointF(96, 76), QPointF(96, 126));

    p.setPen(umriss(9, QColor(0x90, 0xa4, 0xae)));
    p.drawLine(QPointF(110, 164), QPointF(118, 186)); // milk
    p.setPen(umriss(5, Qt::white));
    p.drawLine(QPointF(110, 164), QPointF(118, 186));
}

} // namespace

const std::map<QString, Maler>& Padhoftiere()
{
    static const std::map<QString, Maler> maler = {
        {QStringLiteral("Ratte"), ratte},
        {QStringLiteral("Ochse"), ochse},
        {QStringLiteral("Euter"), euter},
    };
    return maler;
}

} // namespace kh::daten
