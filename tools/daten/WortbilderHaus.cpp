#include "Wortzeichnung.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// Word pictures of the house, of clothes and of people, painted on a
// 240 x 240 field.

namespace kh::daten {
namespace {

const QColor Ziegel(0xc6, 0x4b, 0x2c);

void balken(QPainter& p)
{
    // A long square timber beam in perspective, its end grain in front.
    p.setPen(umriss());
    p.setBrush(Holz.lighter(112));
    p.drawPolygon(QPolygonF({{10, 100}, {116, 20}, {236, 20}, {130, 100}}));
    p.setBrush(Holz);
    p.drawPolygon(QPolygonF({{130, 100}, {236, 20}, {236, 140}, {130, 220}}));
    p.setBrush(QColor(0xe8, 0xc0, 0x80));
    p.drawRect(QRectF(10, 100, 120, 120));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(HolzDunkel, 3));
    for (int r = 12; r <= 52; r += 13)
        p.drawEllipse(QPointF(66, 162), r, r * 0.9);
    p.drawLine(QPointF(140, 140), QPointF(230, 72));
    p.drawLine(QPointF(140, 176), QPointF(230, 108));
    p.setPen(umriss());
    p.drawRect(QRectF(10, 100, 120, 120));
}

void balkon(QPainter& p)
{
    // A house wall with a door opening onto a balcony with a railing and
    // flower boxes.
    p.setPen(umriss());
    p.setBrush(QColor(0xff, 0xe0, 0xb2));
    p.drawRect(QRectF(10, 10, 220, 220));
    p.setBrush(QColor(0x90, 0xca, 0xf9));
    p.drawRect(QRectF(86, 30, 68, 110));
    p.setPen(umriss(2));
    p.drawLine(120, 30, 120, 140);
    p.setPen(umriss());
    p.setBrush(QColor(0x9e, 0x9e, 0x9e));
    p.drawRect(QRectF(20, 140, 200, 16));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(24, 86, 192, 54));
    for (int x = 40; x < 216; x += 16)
        p.drawLine(x, 86, x, 140);
    p.setBrush(QColor(0x6d, 0x4c, 0x41));
    p.drawRect(QRectF(24, 70, 50, 16));
    p.drawRect(QRectF(166, 70, 50, 16));
    for (int x : {32, 48, 64, 174, 190, 206}) {
        p.setBrush(x % 32 ? QColor(0xe5, 0x39, 0x35) : QColor(0xff, 0xeb, 0x3b));
        p.drawEllipse(QPointF(x, 62), 8, 8);
    }
    p.setBrush(QColor(0xbd, 0xbd, 0xbd));
    p.drawPolygon(QPolygonF({{20, 156}, {220, 156}, {200, 176}, {40, 176}}));
}

void bügel(QPainter& p)
{
    // A wooden clothes hanger on its metal hook.
    p.setPen(QPen(QColor(0x78, 0x84, 0x90), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath haken;
    haken.moveTo(120, 96);
    haken.lineTo(120, 60);
    haken.cubicTo(120, 30, 150, 24, 156, 44);
    haken.cubicTo(160, 60, 146, 68, 140, 60);
    p.drawPath(haken);
    p.setPen(umriss());
    p.setBrush(Holz);
    QPainterPath holz;
    holz.moveTo(120, 90);
    holz.cubicTo(150, 100, 210, 150, 232, 180);
    holz.lineTo(222, 192);
    holz.cubicTo(190, 166, 150, 120, 120, 110);
    holz.cubicTo(90, 120, 50, 166, 18, 192);
    holz.lineTo(8, 180);
    holz.cubicTo(30, 150, 90, 100, 120, 90);
    p.drawPath(holz);
    p.setPen(QPen(QColor(0x78, 0x84, 0x90), 6));
    p.drawLine(22, 186, 218, 186);
}

void gürtel(QPainter& p)
{
    // A leather belt closed into a loop, its buckle and holes in front.
    p.setPen(umriss());
    p.setBrush(QColor(0x6d, 0x4c, 0x41));
    QPainterPath gurt;
    gurt.addEllipse(QRectF(10, 60, 220, 130));
    gurt.addEllipse(QRectF(34, 84, 172, 82));
    p.drawPath(gurt);
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawRoundedRect(QRectF(92, 150, 56, 52), 8, 8);
    p.setBrush(QColor(0x6d, 0x4c, 0x41));
    p.drawRect(QRectF(102, 162, 36, 28));
    p.setPen(QPen(QColor(0xb0, 0x80, 0x10), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(100, 176), QPointF(150, 176));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3e, 0x27, 0x23));
    for (int x : {166, 182, 198})
        p.drawEllipse(QPointF(x, 172 - (x - 166) * 0.5), 4, 4);
}

void halma(QPainter& p)
{
    // Halma: a board of holes and little peg men in three colours.
    p.setPen(umriss());
    p.setBrush(QColor(0xef, 0xeb, 0xe0));
    p.drawRoundedRect(QRectF(4, 120, 232, 110), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa1, 0x88, 0x7f));
    for (int y = 136; y < 226; y += 18)
        for (int x = 20; x < 230; x += 20)
            p.drawEllipse(QPointF(x, y), 3, 3);
    auto figur = [&p](QPointF fuss, QColor farbe) {
        p.setPen(umriss());
        p.setBrush(farbe);
        p.drawPolygon(QPolygonF({fuss + QPointF(-18, 0), fuss + QPointF(-6, -58), fuss + QPointF(6, -58),
                                 fuss + QPointF(18, 0)}));
        p.drawEllipse(fuss + QPointF(0, -64), 14, 14);
        p.drawRoundedRect(QRectF(fuss.x() - 22, fuss.y() - 6, 44, 10), 4, 4);
    };
    figur({40, 170}, QColor(0xe5, 0x39, 0x35));
    figur({80, 190}, QColor(0xe5, 0x39, 0x35));
    figur({130, 150}, QColor(0x1e, 0x88, 0xe5));
    figur({170, 180}, QColor(0x43, 0xa0, 0x47));
    figur({210, 150}, QColor(0xff, 0xc1, 0x07));
}

void kamin(QPainter& p)
{
    // An open fireplace in the wall of a room: the chimney breast rising
    // from the wooden mantel shelf, the brick surround with its dark arched
    // opening, logs burning small inside, a stone hearth in front.
    p.setPen(umriss());
    p.setBrush(QColor(0xef, 0xe6, 0xd6));
    p.drawRect(QRectF(64, 0, 112, 74)); // chimney breast
    p.setBrush(Ziegel);
    p.drawRect(QRectF(30, 84, 180, 142));
    p.setPen(QPen(QColor(0xf0, 0xd0, 0xc0), 2));
    for (int y = 102; y < 226; y += 18) {
        p.drawLine(30, y, 210, y);
        for (int x = (y / 18) % 2 ? 48 : 66; x < 210; x += 36)
            p.drawLine(x, y - 18, x, y);
    }
    p.setPen(umriss());
    p.setBrush(HolzDunkel);
    p.drawRect(QRectF(14, 70, 212, 16)); // mantel shelf
    p.setBrush(QColor(0x21, 0x21, 0x21));
    QPainterPath öffnung;
    öffnung.moveTo(76, 226);
    öffnung.lineTo(76, 150);
    öffnung.cubicTo(76, 110, 164, 110, 164, 150);
    öffnung.lineTo(164, 226);
    öffnung.closeSubpath();
    p.drawPath(öffnung);
    p.setBrush(QColor(0xff, 0x8f, 0x00)); // the fire: orange tongues, yellow inside
    p.drawPath([] {
        QPainterPath feuer;
        feuer.moveTo(94, 212);
        feuer.cubicTo(86, 190, 100, 176, 102, 162);
        feuer.cubicTo(110, 176, 112, 182, 116, 170);
        feuer.cubicTo(120, 158, 118, 148, 122, 140);
        feuer.cubicTo(132, 156, 138, 170, 136, 182);
        feuer.cubicTo(142, 176, 144, 170, 144, 164);
        feuer.cubicTo(156, 184, 152, 200, 146, 212);
        feuer.closeSubpath();
        return feuer;
    }());
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    p.drawPath([] {
        QPainterPath kern;
        kern.moveTo(106, 212);
        kern.cubicTo(102, 196, 112, 186, 114, 178);
        kern.cubicTo(120, 188, 124, 180, 126, 170);
        kern.cubicTo(134, 184, 138, 200, 134, 212);
        kern.closeSubpath();
        return kern;
    }());
    p.setBrush(HolzDunkel); // two logs
    p.drawRoundedRect(QRectF(84, 208, 72, 12), 6, 6);
    p.drawRoundedRect(QRectF(92, 200, 56, 10), 5, 5);
    p.setBrush(QColor(0x9e, 0x9e, 0x9e)); // hearth
    p.drawRect(QRectF(20, 226, 200, 12));
}

void ofen(QPainter& p)
{
    // A kitchen oven: the control strip with its knobs, the handle bar
    // across the door, and behind the door's window a tray of biscuits
    // baking in the warm light. No fire: the fireplace has that.
    p.setPen(umriss());
    p.setBrush(QColor(0xec, 0xef, 0xf1));
    p.drawRoundedRect(QRectF(26, 14, 188, 216), 10, 10);
    p.setBrush(QColor(0x90, 0xa4, 0xae));
    p.drawRoundedRect(QRectF(26, 14, 188, 40), 10, 10);
    p.setBrush(QColor(0x37, 0x47, 0x4f));
    for (const double x : {52.0, 84.0, 156.0, 188.0})
        p.drawEllipse(QPointF(x, 34), 10, 10);
    p.setBrush(QColor(0x21, 0x21, 0x21));
    p.drawRoundedRect(QRectF(104, 26, 32, 16), 3, 3);
    p.setBrush(QColor(0xff, 0x8f, 0x00));
    p.drawEllipse(QPointF(120, 34), 3, 3);
    p.setBrush(QColor(0xcf, 0xd8, 0xdc)); // the door
    p.drawRoundedRect(QRectF(38, 64, 164, 154), 8, 8);
    QLinearGradient licht(0, 100, 0, 200);
    licht.setColorAt(0, QColor(0xff, 0xb7, 0x4d));
    licht.setColorAt(1, QColor(0xe6, 0x5c, 0x00));
    p.setBrush(licht);
    p.drawRoundedRect(QRectF(56, 100, 128, 100), 10, 10);
    p.setPen(QPen(QColor(0x6d, 0x4c, 0x41), 3)); // the rack and the tray on it
    p.drawLine(QPointF(62, 170), QPointF(178, 170));
    p.setPen(umriss(2));
    p.setBrush(QColor(0x78, 0x90, 0x9c));
    p.drawRect(QRectF(70, 164, 100, 6));
    p.setBrush(QColor(0xe0, 0xa8, 0x5a));
    for (const double x : {84.0, 106.0, 128.0, 150.0}) // biscuits
        p.drawEllipse(QRectF(x - 8, 154, 18, 10));
    p.setPen(umriss());
    p.setBrush(QColor(0xb0, 0xbe, 0xc5)); // handle bar on two stand-offs
    p.drawRect(QRectF(66, 76, 8, 12));
    p.drawRect(QRectF(166, 76, 8, 12));
    p.drawRoundedRect(QRectF(56, 72, 128, 10), 5, 5);
}

void regal(QPainter& p)
{
    // A wooden shelf unit with books, a pot plant and a box.
    p.setPen(umriss());
    p.setBrush(Holz);
    p.drawRect(QRectF(20, 10, 14, 220));
    p.drawRect(QRectF(206, 10, 14, 220));
    for (int y : {10, 80, 150, 216})
        p.drawRect(QRectF(20, y, 200, 14));
    const QColor farben[] = {QColor(0xe5, 0x39, 0x35), QColor(0x1e, 0x88, 0xe5), QColor(0x43, 0xa0, 0x47),
                             QColor(0xff, 0xc1, 0x07), QColor(0x8e, 0x24, 0xaa)};
    for (int i = 0; i < 6; ++i) {
        p.setBrush(farben[i % 5]);
        p.drawRect(QRectF(40 + i * 16, 34 + (i % 3) * 4, 14, 46 - (i % 3) * 4));
    }
    for (int i = 0; i < 5; ++i) {
        p.setBrush(farben[(i + 2) % 5]);
        p.drawRect(QRectF(120 + i * 16, 108 + (i % 2) * 6, 14, 42 - (i % 2) * 6));
    }
    p.setBrush(QColor(0xd8, 0x43, 0x15));
    p.drawPolygon(QPolygonF({{50, 190}, {90, 190}, {84, 216}, {56, 216}}));
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    p.drawEllipse(QRectF(48, 160, 44, 34));
    p.setBrush(QColor(0xbc, 0xaa, 0xa4));
    p.drawRect(QRectF(140, 176, 56, 40));
    p.setBrush(QColor(0x90, 0xca, 0xf9));
    p.drawEllipse(QRectF(150, 40, 36, 40));
    p.drawRect(QRectF(50, 124, 44, 26));
}

void tafel(QPainter& p)
{
    // A school blackboard in its wooden frame with chalk pictures: a sun,
    // a house, wavy lines, and chalk on the ledge.
    p.setPen(umriss());
    p.setBrush(HolzDunkel);
    p.drawRect(QRectF(6, 20, 228, 170));
    p.setBrush(QColor(0x2e, 0x4d, 0x3a));
    p.drawRect(QRectF(18, 32, 204, 146));
    p.setBrush(HolzDunkel);
    p.drawRect(QRectF(0, 186, 240, 12));
    p.drawRect(QRectF(30, 198, 12, 40));
    p.drawRect(QRectF(198, 198, 12, 40));
    p.setPen(QPen(QColor(0xf5, 0xf5, 0xf5), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(60, 72), 16, 16);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(60, 72);
        p.rotate(i * 45);
        p.drawLine(QPointF(22, 0), QPointF(30, 0));
        p.restore();
    }
    p.drawPolyline(QPolygonF({{130, 150}, {130, 104}, {160, 76}, {190, 104}, {190, 150}, {130, 150}}));
    p.drawRect(QRectF(152, 122, 16, 28));
    QPainterPath welle;
    welle.moveTo(34, 150);
    for (int i = 0; i < 4; ++i)
        welle.quadTo(44 + i * 20, i % 2 ? 160 : 136, 54 + i * 20, 150);
    p.drawPath(welle);
    p.setPen(umriss(2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(150, 180, 28, 7));
}

void tapete(QPainter& p)
{
    // A roll of patterned wallpaper, partly unrolled, and a paste brush.
    p.setPen(umriss());
    p.setBrush(QColor(0xff, 0xf3, 0xe0));
    p.drawRect(QRectF(40, 60, 120, 170));
    p.setPen(Qt::NoPen);
    for (int y = 70; y < 230; y += 30)
        for (int x = 55; x < 160; x += 36) {
            p.setBrush(QColor(0x66, 0xbb, 0x6a));
            p.drawEllipse(QPointF(x + ((y / 30) % 2) * 18, y), 8, 8);
            p.setBrush(QColor(0xec, 0x40, 0x7a));
            p.drawEllipse(QPointF(x + ((y / 30) % 2) * 18, y), 4, 4);
        }
    p.setPen(umriss());
    p.setBrush(QColor(0xff, 0xe0, 0xb2));
    p.drawRoundedRect(QRectF(30, 20, 140, 50), 24, 24);
    p.setBrush(QColor(0xff, 0xcc, 0x80));
    p.drawEllipse(QRectF(150, 20, 36, 50));
    p.setBrush(QColor(0xe0, 0xa0, 0x60));
    p.drawEllipse(QRectF(162, 34, 14, 22));
    p.setBrush(QColor(0xbc, 0xaa, 0xa4));
    p.drawRect(QRectF(186, 150, 50, 24));
    p.setBrush(HolzDunkel);
    p.drawRect(QRectF(204, 96, 14, 56));
    p.setPen(QPen(QColor(0xef, 0xeb, 0xe0), 3));
    for (int x = 190; x < 236; x += 7)
        p.drawLine(x, 176, x, 196);
}

void trampolin(QPainter& p)
{
    // A trampoline with a child turning a cartwheel above it.
    p.setPen(umriss());
    p.setBrush(QColor(0x21, 0x21, 0x21));
    p.drawEllipse(QRectF(14, 160, 212, 44));
    p.setBrush(Qt::NoBrush);
    p.setPen(umriss(8, QColor(0x1e, 0x88, 0xe5)));
    p.drawEllipse(QRectF(14, 160, 212, 44));
    p.setPen(umriss(6, QColor(0x78, 0x84, 0x90)));
    for (int x : {34, 90, 150, 206})
        p.drawLine(QPointF(x, 196), QPointF(x + (x < 120 ? -8 : 8), 236));
    emojiMalen(p, QStringLiteral("🤸"), QRectF(70, 10, 100, 100));
}

void windel(QPainter& p)
{
    // A baby's nappy as it is worn (open and flat it reads as an hourglass):
    // puffy white pants with a blue waistband, sticky tabs at the hips and
    // frilled leg holes, the chubby legs coming out, the round tummy above.
    p.setPen(umriss());
    p.setBrush(Haut);
    p.drawRoundedRect(QRectF(22, 10, 196, 100), 60, 60);
    p.drawEllipse(QRectF(18, 138, 80, 100));
    p.drawEllipse(QRectF(142, 138, 80, 100));
    p.setBrush(HautDunkel);
    p.drawEllipse(QRectF(114, 44, 12, 14));
    p.setBrush(QColor(0xfd, 0xfd, 0xfd));
    QPainterPath windel;
    windel.moveTo(30, 70);
    windel.lineTo(210, 70);
    windel.cubicTo(230, 100, 232, 140, 220, 158);
    windel.cubicTo(188, 160, 150, 180, 144, 216);
    windel.lineTo(96, 216);
    windel.cubicTo(90, 180, 52, 160, 20, 158);
    windel.cubicTo(8, 140, 10, 100, 30, 70);
    windel.closeSubpath();
    p.drawPath(windel);
    p.setBrush(QColor(0x90, 0xca, 0xf9));
    p.drawRoundedRect(QRectF(28, 66, 184, 18), 8, 8);
    p.setBrush(QColor(0xf8, 0xbb, 0xd0));
    p.drawRoundedRect(QRectF(22, 86, 34, 30), 8, 8);
    p.drawRoundedRect(QRectF(184, 86, 34, 30), 8, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x90, 0xca, 0xf9), 4, Qt::DotLine, Qt::RoundCap));
    p.drawPath([] {
        QPainterPath rüschen;
        rüschen.moveTo(24, 150);
        rüschen.cubicTo(56, 154, 90, 172, 98, 208);
        rüschen.moveTo(216, 150);
        rüschen.cubicTo(184, 154, 150, 172, 142, 208);
        return rüschen;
    }());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    for (const QPointF& tupf : {QPointF(80, 112), QPointF(120, 128), QPointF(160, 112), QPointF(120, 176),
                                QPointF(90, 150), QPointF(150, 150)})
        p.drawEllipse(tupf, 6, 6);
}

// A coat or similar garment: its body, sleeves, collar and buttons.
void mantel(QPainter& p)
{
    // A long camel coat down to the knees, double-breasted, with a belt.
    const QColor stoff(0xc1, 0x8a, 0x4e);
    p.setPen(umriss());
    p.setBrush(stoff.darker(110));
    p.drawPolygon(QPolygonF({{56, 40}, {20, 70}, {8, 170}, {34, 174}, {52, 90}}));
    p.drawPolygon(QPolygonF({{184, 40}, {220, 70}, {232, 170}, {206, 174}, {188, 90}}));
    p.setBrush(stoff);
    p.drawPolygon(QPolygonF({{56, 30}, {100, 20}, {120, 40}, {140, 20}, {184, 30}, {196, 236}, {44, 236}}));
    p.setBrush(stoff.darker(125));
    p.drawPolygon(QPolygonF({{100, 20}, {120, 90}, {84, 60}, {88, 26}}));
    p.drawPolygon(QPolygonF({{140, 20}, {120, 90}, {156, 60}, {152, 26}}));
    p.drawRect(QRectF(46, 130, 148, 16));
    p.setBrush(QColor(0x4e, 0x34, 0x2e));
    for (int y : {106, 166, 200}) {
        p.drawEllipse(QPointF(104, y), 5, 5);
        p.drawEllipse(QPointF(136, y), 5, 5);
    }
    p.drawLine(QPointF(120, 90), QPointF(120, 236));
}

void kapuze(QPainter& p)
{
    // A child's face in a big red hood, tied under the chin.
    p.setPen(umriss());
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawPath([] {
        QPainterPath h;
        h.moveTo(120, 10);
        h.cubicTo(210, 10, 236, 110, 210, 210);
        h.lineTo(30, 210);
        h.cubicTo(4, 110, 30, 10, 120, 10);
        return h;
    }());
    p.setBrush(QColor(0xb7, 0x1c, 0x1c));
    p.drawEllipse(QRectF(60, 50, 120, 140));
    p.setBrush(Haut);
    p.drawEllipse(QRectF(72, 66, 96, 112));
    p.setBrush(QColor(0x4e, 0x34, 0x2e));
    p.drawChord(QRectF(72, 60, 96, 50), 0, 180 * 16);
    p.setBrush(QColor(0x3e, 0x27, 0x23));
    p.drawEllipse(QPointF(102, 116), 5, 6);
    p.drawEllipse(QPointF(138, 116), 5, 6);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(100, 124, 40, 30), 200 * 16, 140 * 16);
    p.setPen(umriss(5, QColor(0xf5, 0xf5, 0xf5)));
    p.drawLine(QPointF(100, 186), QPointF(110, 226));
    p.drawLine(QPointF(140, 186), QPointF(130, 226));
}

void kragen(QPainter& p)
{
    // A big white shirt collar around a neck: its band and its two points
    // folded over a blue shirt, the top button open.
    p.setPen(umriss());
    p.setBrush(QColor(0x1e, 0x88, 0xe5));
    p.drawPath([] {
        QPainterPath hemd;
        hemd.moveTo(70, 110);
        hemd.cubicTo(40, 116, 10, 130, 4, 170);
        hemd.lineTo(0, 236);
        hemd.lineTo(240, 236);
        hemd.lineTo(236, 170);
        hemd.cubicTo(230, 130, 200, 116, 170, 110);
        hemd.closeSubpath();
        return hemd;
    }());
    p.setBrush(Haut);
    p.drawRect(QRectF(90, 10, 60, 90));
    p.drawPolygon(QPolygonF({{96, 96}, {144, 96}, {120, 150}}));
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.drawPolygon(QPolygonF({{84, 50}, {120, 70}, {156, 50}, {162, 100}, {120, 112}, {78, 100}}));
    p.drawPolygon(QPolygonF({{80, 90}, {118, 110}, {84, 186}, {38, 132}}));
    p.drawPolygon(QPolygonF({{160, 90}, {122, 110}, {156, 186}, {202, 132}}));
    p.setBrush(QColor(0xe0, 0xe0, 0xe0));
    for (int y : {170, 206})
        p.drawEllipse(QPointF(120, y), 6, 6);
    p.setPen(umriss(2));
    p.drawLine(QPointF(120, 150), QPointF(120, 236));
}

void luke(QPainter& p)
{
    // A trapdoor in a wooden floor seen from above: the dark square hole
    // with a ladder going down, its wooden lid flapped open beside it on
    // its hinges, an iron ring to pull it shut (a lid standing up reads as
    // a door).
    p.setPen(umriss());
    p.setBrush(Holz);
    p.drawPolygon(QPolygonF({{30, 60}, {210, 60}, {240, 200}, {0, 200}}));
    p.setPen(QPen(HolzDunkel, 2));
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(30, 60 + i * 23.3), QPointF(210 + i * 5, 60 + i * 23.3));
    p.setPen(umriss());
    p.setBrush(QColor(0x21, 0x21, 0x21));
    p.drawPolygon(QPolygonF({{40, 90}, {116, 90}, {116, 176}, {28, 176}}));
    p.setPen(umriss(6, QColor(0xa1, 0x88, 0x7f)));
    p.drawLine(QPointF(52, 94), QPointF(50, 176));
    p.drawLine(QPointF(98, 94), QPointF(98, 176));
    for (int y = 108; y < 176; y += 20)
        p.drawLine(QPointF(51, y), QPointF(98, y));
    p.setPen(umriss());
    p.setBrush(Holz.lighter(115));
    p.drawPolygon(QPolygonF({{116, 90}, {192, 90}, {204, 176}, {116, 176}}));
    p.setPen(QPen(HolzDunkel, 2));
    for (int y = 112; y < 176; y += 22)
        p.drawLine(QPointF(118, y), QPointF(192 + (y - 90) * 0.14, y));
    p.setPen(umriss());
    p.setBrush(QColor(0x45, 0x4c, 0x52));
    p.drawRect(QRectF(108, 100, 16, 20));
    p.drawRect(QRectF(108, 146, 16, 20));
    p.setBrush(Qt::NoBrush);
    p.setPen(umriss(5, QColor(0x45, 0x4c, 0x52)));
    p.drawEllipse(QPointF(180, 133), 11, 11);
}

} // namespace

const Wortzeichnungen haus{
    {"Balken", balken}, {"Balkon", balkon}, {"Bügel", bügel}, {"Gürtel", gürtel},   {"Halma", halma},
    {"Kamin", kamin},   {"Ofen", ofen},     {"Regal", regal}, {"Tafel", tafel},     {"Tapete", tapete},
    {"Trampolin", trampolin}, {"Windel", windel}, {"Mantel", mantel}, {"Kapuze", kapuze},
    {"Kragen", kragen}, {"Luke", luke},
};

} // namespace kh::daten
