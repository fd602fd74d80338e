#include "Padzeichnungen.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <tuple>

// Creatures on the pad keys.

namespace kh::daten {
namespace {

// A shaggy outline: an ellipse in `r` whose edge is cut into tufts.
QPainterPath zottelig(const QRectF& r, int zotteln)
{
    QPainterPath glatt;
    glatt.addEllipse(r);
    QPainterPath fell;
    for (int i = 0; i <= 2 * zotteln; ++i) {
        const QPointF rand = glatt.pointAtPercent(qreal(i) / (2 * zotteln));
        const QPointF punkt = i % 2 ? r.center() + (rand - r.center()) * 1.12 : rand;
        i == 0 ? fell.moveTo(punkt) : fell.lineTo(punkt);
    }
    fell.closeSubpath();
    return fell;
}

// A fluffy outline: a disc of radius `r` round `mitte` edged with `flocken`
// round tufts of radius `flocke`.
QPainterPath flauschig(QPointF mitte, qreal r, qreal flocke, int flocken)
{
    QPainterPath fell;
    fell.addEllipse(mitte, r, r);
    for (int i = 0; i < flocken; ++i) {
        const qreal winkel = 2 * std::numbers::pi * i / flocken;
        fell.addEllipse(mitte + QPointF(std::cos(winkel), std::sin(winkel)) * r, flocke, flocke);
    }
    fell.setFillRule(Qt::WindingFill);
    return fell.simplified();
}

void yeti(QPainter& p)
{
    // The shaggy white snow giant roaring with raised clawed arms and big
    // feet: fur in tufts and fangs, so he is no snowman.
    const QColor fell(0xf4, 0xf6, 0xfa);
    p.setPen(umriss(4, QColor(0x78, 0x90, 0xa8)));
    p.setBrush(fell);
    for (const QRectF& arm : {QRectF(4, 20, 44, 96), QRectF(144, 20, 44, 96)})
        p.drawPath(zottelig(arm, 10));
    for (const QRectF& fuss : {QRectF(38, 164, 50, 26), QRectF(104, 164, 50, 26)})
        p.drawEllipse(fuss);
    p.drawPath(zottelig(QRectF(34, 62, 124, 112), 16)); // body
    p.drawPath(zottelig(QRectF(56, 12, 80, 72), 12));   // head
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0xb8, 0xd8));
    p.drawEllipse(QRectF(68, 28, 56, 48)); // face
    p.setBrush(QColor(0x20, 0x20, 0x30));
    p.drawEllipse(QPointF(84, 42), 5, 5);
    p.drawEllipse(QPointF(108, 42), 5, 5);
    p.drawChord(QRectF(76, 44, 40, 28), 180 * 16, 180 * 16); // roaring mouth
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{82, 58}, {88, 58}, {85, 66}}));
    p.drawPolygon(QPolygonF({{104, 58}, {110, 58}, {107, 66}}));
    p.setPen(umriss(4, QColor(0x50, 0x60, 0x70)));
    for (int x : {12, 26, 40, 152, 166, 180})
        p.drawLine(QPointF(x, 26), QPointF(x, 12)); // claws
}

void yak(QPainter& p)
{
    // Long dark hair hanging down to the hooves like a skirt, a hump, a low
    // head with a light muzzle and wide horns curving upwards.
    const QColor fell(0x3e, 0x2a, 0x22), strähne(0x5d, 0x40, 0x37);
    p.setBrush(fell);
    p.drawEllipse(QRect(14, 58, 132, 80));
    p.drawEllipse(QRect(34, 36, 66, 56)); // hump
    QPainterPath rock;
    rock.moveTo(14, 100);
    for (int x = 14; x < 146; x += 12) {
        rock.lineTo(x + 4, 184);
        rock.lineTo(x + 12, 150);
    }
    rock.lineTo(146, 100);
    rock.closeSubpath();
    p.drawPath(rock);
    p.setPen(QPen(strähne, 4, Qt::SolidLine, Qt::RoundCap));
    for (int x = 26; x < 140; x += 16)
        p.drawLine(x, 92, x + 3, 170);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x24, 0x24, 0x28));
    for (int x : {44, 112})
        p.drawRect(QRect(x, 176, 14, 12)); // hooves under the hair
    p.setBrush(fell);
    p.drawEllipse(QRect(124, 80, 54, 70)); // head, carried low
    p.setBrush(QColor(0xd7, 0xcc, 0xc8));
    p.drawEllipse(QRect(138, 126, 32, 26)); // muzzle
    p.setBrush(QColor(0x3e, 0x2a, 0x22));
    p.drawEllipse(QPoint(148, 140), 3, 3);
    p.drawEllipse(QPoint(160, 140), 3, 3);
    p.setPen(QPen(QColor(0xf5, 0xf0, 0xe1), 9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath hörner;
    hörner.moveTo(132, 92);
    hörner.cubicTo(108, 84, 104, 60, 118, 46);
    hörner.moveTo(170, 92);
    hörner.cubicTo(194, 84, 194, 60, 180, 46);
    p.drawPath(hörner);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(140, 108), 4, 4);
    p.drawEllipse(QPoint(162, 108), 4, 4);
}

void quietscheente(QPainter& p)
{
    // The yellow bath toy floating on water: round body, tail up, orange beak.
    p.setBrush(QColor(0x42, 0xa5, 0xf5));
    p.drawRoundedRect(QRect(0, 156, 192, 34), 12, 12);
    const QColor gelb(0xff, 0xd5, 0x2e);
    p.setPen(QPen(QColor(0xc7, 0x8a, 0x00), 4));
    p.setBrush(gelb);
    QPainterPath körper;
    körper.moveTo(16, 70);
    körper.cubicTo(40, 92, 60, 100, 96, 100);
    körper.lineTo(160, 104);
    körper.cubicTo(186, 120, 176, 170, 120, 172);
    körper.lineTo(60, 172);
    körper.cubicTo(18, 168, 8, 120, 16, 70);
    körper.closeSubpath();
    p.drawPath(körper);
    p.drawEllipse(QPoint(124, 66), 42, 40);
    p.setBrush(QColor(0xff, 0x8f, 0x00));
    p.drawPolygon(QPolygon({{160, 62}, {190, 72}, {160, 88}}));
    p.setPen(QPen(QColor(0xc7, 0x8a, 0x00), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(58, 112, 70, 40), 200 * 16, 140 * 16); // wing
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x21, 0x21, 0x21));
    p.drawEllipse(QPoint(136, 56), 7, 7);
}

void orca(QPainter& p)
{
    // Black with a white belly and the white patch behind the eye, a tall fin.
    const QColor schwarz(0x1c, 0x1c, 0x22);
    p.setBrush(schwarz);
    QPainterPath körper;
    körper.moveTo(188, 112);
    körper.cubicTo(180, 70, 110, 64, 60, 88);
    körper.cubicTo(40, 98, 26, 104, 16, 108);
    körper.lineTo(2, 84);
    körper.lineTo(8, 116);
    körper.lineTo(2, 146);
    körper.lineTo(18, 122);
    körper.cubicTo(60, 144, 150, 152, 188, 112);
    p.drawPath(körper);
    p.drawPolygon(QPolygon({{84, 84}, {92, 16}, {120, 78}})); // fin
    p.drawPolygon(QPolygon({{122, 132}, {112, 170}, {146, 136}}));
    p.setBrush(Qt::white);
    QPainterPath bauch;
    bauch.moveTo(186, 118);
    bauch.cubicTo(160, 140, 110, 140, 70, 128);
    bauch.cubicTo(110, 122, 150, 120, 186, 118);
    p.drawPath(bauch);
    p.drawEllipse(QRect(136, 84, 30, 13)); // patch behind the eye
    p.setBrush(QColor(0x90, 0xa4, 0xae));
    p.drawEllipse(QRect(64, 96, 40, 16)); // saddle
}

void chamäleon(QPainter& p)
{
    // Green lizard with a curled tail, a crest and a bulging eye, on a twig.
    p.setPen(QPen(QColor(0x6d, 0x4c, 0x41), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(6, 150, 186, 134);
    const QColor grün(0x43, 0xa0, 0x47);
    p.setPen(QPen(grün.darker(150), 4));
    p.setBrush(grün);
    QPainterPath körper;
    körper.moveTo(176, 96);
    körper.cubicTo(170, 50, 128, 40, 110, 56);
    körper.cubicTo(90, 40, 60, 44, 46, 80);
    körper.cubicTo(40, 110, 60, 132, 100, 132);
    körper.cubicTo(140, 132, 178, 126, 176, 96);
    körper.closeSubpath();
    p.drawPath(körper);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grün, 14, Qt::SolidLine, Qt::RoundCap));
    QPainterPath schwanz;
    schwanz.moveTo(52, 100);
    schwanz.cubicTo(10, 110, 8, 170, 40, 172);
    schwanz.cubicTo(64, 172, 62, 140, 44, 144);
    p.drawPath(schwanz);
    p.setPen(QPen(grün.darker(150), 4));
    for (int x : {80, 136}) {
        p.drawLine(x, 128, x - 6, 146);
        p.drawLine(x - 6, 146, x + 4, 146);
    }
    p.setPen(QPen(QColor(0xff, 0xeb, 0x3b), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRect(64, 70, 80, 50), 200 * 16, 140 * 16); // stripe
    p.setPen(QPen(grün.darker(150), 3));
    p.setBrush(QColor(0x9c, 0xcc, 0x65));
    p.drawEllipse(QPoint(150, 76), 16, 16); // eye cone
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(154, 74), 6, 6);
}

void esel(QPainter& p)
{
    // A grey donkey standing in side view: long upright ears, a light
    // muzzle and belly, a short dark mane and a thin tail with a tuft, so it
    // is not taken for a horse even on a small key.
    const QColor fell(0x9a, 0x94, 0x8f), schatten(0x7a, 0x73, 0x6e), hell(0xee, 0xea, 0xe4),
        dunkel(0x4a, 0x40, 0x3a);
    const QPen linie = umriss(5);

    p.setPen(QPen(dunkel, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath schwanz;
    schwanz.moveTo(30, 96);
    schwanz.cubicTo(16, 108, 12, 128, 14, 146);
    p.drawPath(schwanz);
    p.setPen(linie);
    p.setBrush(dunkel);
    p.drawEllipse(QRectF(7, 140, 14, 24)); // tuft

    p.setBrush(schatten); // far legs
    for (int x : {50, 120})
        p.drawRoundedRect(QRectF(x, 116, 14, 64), 5, 5);
    p.setBrush(fell);
    QPainterPath hals;
    hals.moveTo(100, 100);
    hals.lineTo(128, 40);
    hals.lineTo(156, 46);
    hals.lineTo(150, 122);
    hals.closeSubpath();
    p.drawPath(hals);
    QPainterPath rumpf;
    rumpf.addEllipse(QRectF(20, 78, 132, 64));
    p.drawPath(rumpf);
    p.save();
    p.setClipPath(rumpf);
    p.setPen(Qt::NoPen);
    p.setBrush(hell);
    p.drawEllipse(QRectF(36, 122, 104, 40)); // light belly
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.drawPath(rumpf);
    p.setBrush(fell);
    for (int x : {34, 104}) // near legs
        p.drawRoundedRect(QRectF(x, 118, 16, 66), 5, 5);
    p.setBrush(dunkel);
    for (int x : {50, 120})
        p.drawRect(QRectF(x, 172, 14, 8));
    for (int x : {34, 104})
        p.drawRect(QRectF(x, 176, 16, 8)); // hooves

    QPolygonF mähne; // short bristles standing up along the top of the neck
    const QPointF oben(132, 38), unten(106, 90), aussen(-0.88, -0.47);
    for (int i = 0; i <= 8; ++i)
        mähne << oben + (unten - oben) * (i / 8.0) + aussen * (i % 2 ? 11 : 2);
    mähne << unten - aussen * 4 << oben - aussen * 4;
    p.drawPolygon(mähne);

    p.save();
    p.translate(140, 44);
    p.rotate(-18);
    p.setBrush(schatten);
    p.drawEllipse(QRectF(4, -44, 13, 48)); // far ear
    p.rotate(-12);
    p.setBrush(fell);
    p.drawEllipse(QRectF(-8, -46, 14, 50)); // near ear
    p.setPen(Qt::NoPen);
    p.setBrush(dunkel);
    p.drawChord(QRectF(-8, -46, 14, 50), 50 * 16, 80 * 16); // dark tip
    p.restore();

    p.save();
    p.translate(136, 50);
    p.rotate(52);
    QPainterPath kopf;
    kopf.addRoundedRect(QRectF(-8, -18, 66, 36), 17, 17);
    p.setBrush(fell);
    p.drawPath(kopf);
    p.save();
    p.setClipPath(kopf);
    p.setPen(Qt::NoPen);
    p.setBrush(hell);
    p.drawEllipse(QRectF(36, -26, 34, 52)); // muzzle
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.drawPath(kopf);
    p.setPen(Qt::NoPen);
    p.setBrush(dunkel);
    p.drawEllipse(QPointF(50, 7), 2.5, 3);    // nostril
    p.drawEllipse(QPointF(10, -7), 4.5, 4.5); // eye
    p.restore();
}

void koala(QPainter& p)
{
    // A koala clinging to a eucalyptus trunk, head turned to the child: the
    // whole grey animal with its big black nose and white-fringed fluffy
    // ears, a brown trunk and long hanging leaves, so that at key size it
    // is no round mouse head.
    const QColor fell(0x9e, 0x9e, 0xa4), schatten(0x76, 0x76, 0x7e), hell(0xf2, 0xf2, 0xf0),
        rinde(0xa8, 0x7a, 0x52), rindeHell(0xd8, 0xc0, 0x9a), laub(0x5e, 0x9a, 0x6a);
    const QPen linie = umriss(4);

    // The trunk with pale patches of peeling bark, a branch and its leaves.
    p.setPen(linie);
    p.setBrush(rinde);
    p.drawRect(QRectF(118, -4, 44, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(rindeHell);
    p.drawRoundedRect(QRectF(140, 14, 12, 40), 6, 6);
    p.drawRoundedRect(QRectF(126, 120, 10, 36), 5, 5);
    glied(p, QPolygonF({{158, 42}, {182, 20}}), rinde, 7);
    p.setBrush(laub);
    for (const auto& [x, y, winkel] : {std::tuple{162.0, 42.0, 18.0}, {172.0, 34.0, 8.0}, {180.0, 24.0, 0.0}}) {
        p.save();
        p.translate(x, y);
        p.rotate(winkel);
        QPainterPath blatt; // long, narrow and hanging
        blatt.moveTo(0, 0);
        blatt.cubicTo(10, 18, 8, 46, -2, 64);
        blatt.cubicTo(-10, 42, -8, 16, 0, 0);
        p.drawPath(blatt);
        p.restore();
    }

    // The body pressed against the trunk, the hind leg bent under it.
    p.setPen(linie);
    p.setBrush(fell);
    p.save();
    p.translate(94, 124);
    p.rotate(-12);
    p.drawEllipse(QRectF(-40, -50, 80, 100));
    p.restore();
    p.setBrush(schatten);
    p.drawEllipse(QRectF(70, 136, 64, 46)); // thigh
    p.setBrush(fell);
    p.drawRoundedRect(QRectF(112, 162, 36, 20), 10, 10); // foot on the trunk
    p.setPen(Qt::NoPen);
    p.setBrush(hell);
    p.drawEllipse(QRectF(92, 86, 28, 56)); // light chest
    p.setPen(linie);
    p.setBrush(fell);
    QPainterPath arm; // reaching round the trunk
    arm.moveTo(100, 96);
    arm.cubicTo(120, 78, 140, 76, 156, 86);
    arm.lineTo(152, 104);
    arm.cubicTo(136, 100, 124, 106, 112, 118);
    arm.closeSubpath();
    p.drawPath(arm);
    p.setPen(umriss(3, QColor(0x2a, 0x22, 0x1c)));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(156, 88 + i * 6), QPointF(164, 86 + i * 6)); // claws in the bark

    // The head, turned to the front.
    p.setPen(linie);
    for (const QPointF& ohr : {QPointF(40, 34), QPointF(116, 28)}) {
        p.setBrush(hell);
        p.drawPath(flauschig(ohr, 20, 9, 9));
        p.setBrush(schatten);
        p.drawEllipse(ohr + QPointF(4, 6), 14, 12);
    }
    p.setBrush(fell);
    p.drawEllipse(QRectF(36, 28, 86, 74));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x24, 0x24, 0x28));
    p.drawRoundedRect(QRectF(68, 58, 24, 32), 11, 11); // the big nose
    p.drawEllipse(QPointF(56, 58), 5, 5);
    p.drawEllipse(QPointF(104, 56), 5, 5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(74, 64), 3, 4); // shine on the nose
}

void ungeheuer(QPainter& p)
{
    // The big friendly monster of a picture book: a round ball of purple
    // fur with two stubby round horns, big eyes, pink cheeks and a wide
    // smile with a tongue and no teeth, one paw waving, on two round feet.
    const QColor fell(0x95, 0x75, 0xcd), bauch(0xd8, 0xcc, 0xf0), horn(0xff, 0xe0, 0x82),
        linie(0x45, 0x32, 0x70);
    p.setPen(umriss(5, linie));

    p.setBrush(fell);
    for (int x : {44, 104}) {
        p.drawEllipse(QRectF(x, 158, 46, 30)); // feet
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(x + 11 + i * 12, 182), 7, 6); // round toes
    }
    for (const auto& [x, y, winkel, länge] : {std::tuple{48.0, 100.0, -118.0, 58.0}, {146.0, 122.0, 35.0, 40.0}}) {
        p.save(); // fat furry arms, the left one waving
        p.translate(x, y);
        p.rotate(winkel);
        p.drawRoundedRect(QRectF(-6, -14, länge + 6, 28), 14, 14);
        for (int i = -1; i <= 1; ++i)
            p.drawEllipse(QPointF(länge, i * 10), 7, 6); // round fingers
        p.restore();
    }

    p.setBrush(horn);
    for (int seite : {-1, 1}) {
        QPainterPath h; // short, curved outwards, round at the tip
        h.moveTo(96 + seite * 20, 52);
        h.cubicTo(96 + seite * 22, 30, 96 + seite * 34, 14, 96 + seite * 46, 12);
        h.cubicTo(96 + seite * 58, 10, 96 + seite * 58, 26, 96 + seite * 52, 30);
        h.cubicTo(96 + seite * 46, 36, 96 + seite * 46, 46, 96 + seite * 48, 58);
        h.closeSubpath();
        p.drawPath(h);
    }

    p.setBrush(fell);
    p.drawPath(flauschig(QPointF(96, 102), 62, 10, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(bauch);
    p.drawEllipse(QRectF(66, 120, 60, 46)); // light belly

    p.setPen(umriss(4, linie));
    p.setBrush(Qt::white);
    for (int x : {72, 120})
        p.drawEllipse(QPointF(x, 76), 19, 21); // big round eyes
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x1e, 0x3c));
    for (int x : {76, 116})
        p.drawEllipse(QPointF(x, 80), 9, 10);
    p.setBrush(Qt::white);
    for (int x : {79, 119})
        p.drawEllipse(QPointF(x, 76), 3.5, 3.5);
    p.setBrush(QColor(0xf4, 0x8f, 0xb1));
    p.drawEllipse(QPointF(52, 108), 10, 7); // cheeks
    p.drawEllipse(QPointF(140, 108), 10, 7);

    QPainterPath mund; // a wide open smile, dark inside, no teeth
    mund.moveTo(68, 104);
    mund.cubicTo(80, 112, 112, 112, 124, 104);
    mund.cubicTo(120, 136, 72, 136, 68, 104);
    p.setPen(umriss(4, linie));
    p.setBrush(QColor(0x6a, 0x1b, 0x4a));
    p.drawPath(mund);
    p.save();
    p.setClipPath(mund);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0x62, 0x92));
    p.drawEllipse(QRectF(80, 116, 32, 22)); // tongue
    p.restore();
}

// The donkey is both a key picture and a word picture.
const Wortzeichnungen tiere{{"Esel", esel}};

} // namespace

const std::map<QString, Maler>& Padtiere()
{
    static const std::map<QString, Maler> maler = {
        {QStringLiteral("Yeti"), yeti},       {QStringLiteral("Yak"), yak},
        {QStringLiteral("Quietscheente"), quietscheente}, {QStringLiteral("Orca"), orca},
        {QStringLiteral("Chamäleon"), chamäleon},
        {QStringLiteral("Esel"), esel},       {QStringLiteral("Koala"), koala},
        {QStringLiteral("Ungeheuer"), ungeheuer},
    };
    return maler;
}

} // namespace kh::daten
