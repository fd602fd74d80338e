/*
 * Paints the program's small pictures or renders them from SVG resources, and keeps them under a
 * name and an index. The constructor draws nothing: it stores one painter function per name in
 * m_maler. The first bild() call for a name runs that painter, which makes the whole group and
 * files its pictures through ablegen() into m_bilder, where later calls find them. The drawing
 * helpers are free functions that know nothing of the store and return finished pixmaps.
 */
#include "frame/bilder.h"

#include "frame/Bildmaler.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace kh {

// Runs parallel to Anlautbilder: position i - 1 in both belongs to card i. X and Y are left out,
// which gives 24 letters, so card 23 is W and card 24 is Z. A changed letter count also needs new
// index ranges in the Image2 painter.
const QString bilder::Kartenbuchstaben = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWZ");

namespace {

// Initial-sound pictures of the memory cards, in the letters' order; the
// memory game speaks a card's word from picture-variant folder 1, so each
// shows that folder's word: Ameise, Ball, Clown, Dose, Esel, Fisch, Giraffe,
// Haus, Igel, Jacke, Katze, Löwe, Maus, Nase, Oma, Pinguin, Qualle, Rakete,
// Sonne, Tomate, Uhr, Vogel, Wal, Zebra. An entry ending in ".svg" names
// one of the program's own pictures instead of an emoji: the emoji donkey
// bucks with its legs in the air and is not recognised at card size.
const char* const Anlautbilder[24] = {
    "🐜", "🏀", "🤡", "🥫", "esel.svg", "🐟", "🦒", "🏠", "🦔", "🧥", "🐱", "🦁",
    "🐭", "👃", "👵", "🐧", "🪼", "🚀", "☀️", "🍅", "⌚", "🐦", "🐳", "🦓",
};

// Story-slot animals: monkey, dolphin, duck, frog, rabbit, camel,
// rhinoceros, parrot, butterfly, whale.
const char* const Tiere[10] = {"🐒", "🐬", "🦆", "🐸", "🐇", "🐪", "🦏", "🦜", "🦋", "🐳"};

const QColor Dunkel(0x22, 0x31, 0x3f);

// Dial positions 0..4 from left to right, clear of the dial's base line.
double Winkel(int n) { return 170.0 - n * 40.0; }

// Half-round dial with its needle on stand, 0..4. Winkel() gives degrees counted from the
// right-hand side upwards: 170 for 0, 90 (straight up) for 2, 10 for 4. The sine part is
// subtracted from the centre because screen y grows downwards.
QPixmap meter(int stand)
{
    const int b = twips(1650), h = twips(870);
    QPixmap bild = Bildmaler::leer(b, h);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF mitte(b / 2.0, h - 5.0);
    // The smaller of the two extents decides, so the half circle fits both ways; the 2 leaves room
    // for the outline's pen.
    const qreal r = std::min(b / 2.0, h - 5.0) - 2;
    QPainterPath bogen;
    bogen.moveTo(mitte);
    bogen.arcTo(QRectF(mitte.x() - r, mitte.y() - r, 2 * r, 2 * r), 0, 180);
    bogen.closeSubpath();
    p.setPen(QPen(Dunkel, 2.5));
    p.setBrush(QColor(0xff, 0xfd, 0xf3));
    p.drawPath(bogen);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    for (int n = 0; n <= 4; ++n) {
        const qreal w = qDegreesToRadians(Winkel(n));
        const QPointF aussen(mitte.x() + r * std::cos(w), mitte.y() - r * std::sin(w));
        const QPointF innen(mitte.x() + (r - 6) * std::cos(w), mitte.y() - (r - 6) * std::sin(w));
        p.setPen(QPen(Dunkel, 2));
        p.drawLine(aussen, innen);
        const QPointF text(mitte.x() + (r - 15) * std::cos(w), mitte.y() - (r - 15) * std::sin(w));
        p.drawText(QRectF(text.x() - 8, text.y() - 7, 16, 14), Qt::AlignCenter, QString::number(n));
    }
    const qreal w = qDegreesToRadians(Winkel(stand));
    p.setPen(QPen(QColor(0xe0, 0x20, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(mitte, QPointF(mitte.x() + (r - 10) * std::cos(w), mitte.y() - (r - 10) * std::sin(w)));
    p.setPen(Qt::NoPen);
    p.setBrush(Dunkel);
    p.drawEllipse(mitte, 4, 4);
    return bild;
}

QPixmap tropfen(const QColor& farbe, int b, int h, bool gewählt)
{
    QPixmap bild = Bildmaler::leer(b, h);
    QPainter p(&bild);
    if (gewählt)
        Bildmaler::karte(p, QSizeF(b, h), QColor(0xff, 0xe0, 0x8a), 1.5, 4);
    p.setRenderHint(QPainter::Antialiasing);
    // Scales with the height: for h = 22, unten is 19 and r is 16 * 0.36 = 5.76, so the round part
    // begins at 19 - 11.52 = 7.48 and the tip reaches up to 2.5.
    const qreal cx = b / 2.0, unten = h - 3.0, r = (h - 6.0) * 0.36;
    QPainterPath pfad;
    pfad.moveTo(cx, 2.5);
    pfad.cubicTo(cx + r * 0.4, unten - 2.2 * r, cx + r, unten - 1.3 * r, cx + r, unten - r);
    // The negative sweep runs clockwise, from the right side under the belly to the left, and ends
    // where the second curve back up to the tip begins.
    pfad.arcTo(QRectF(cx - r, unten - 2 * r, 2 * r, 2 * r), 0, -180);
    pfad.cubicTo(cx - r, unten - 1.3 * r, cx - r * 0.4, unten - 2.2 * r, cx, 2.5);
    p.setPen(QPen(farbe.darker(160), 1));
    p.setBrush(farbe);
    p.drawPath(pfad);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(cx - r * 0.4, unten - r * 1.1), r * 0.22, r * 0.3);
    return bild;
}

// tier must be 1..10, since it indexes Tiere directly. An empty slot shows the animal large; a
// written one shows lines of writing and the animal small in the lower right corner.
QPixmap blatt(int tier, bool beschrieben)
{
    const int b = twips(615), h = twips(720);
    QPixmap bild = Bildmaler::leer(b, h);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath seite;
    seite.moveTo(1, 1);
    seite.lineTo(b - 11, 1);
    seite.lineTo(b - 1, 11);
    seite.lineTo(b - 1, h - 1);
    seite.lineTo(1, h - 1);
    seite.closeSubpath();
    p.setPen(QPen(Dunkel, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(seite);
    p.setBrush(QColor(0xdd, 0xe3, 0xea));
    p.drawPolygon(QPolygonF({QPointF(b - 11, 1), QPointF(b - 11, 11), QPointF(b - 1, 11)}));
    const QString zeichen = QString::fromUtf8(Tiere[tier - 1]);
    if (beschrieben) {
        p.setPen(QPen(QColor(0x2a, 0x5d, 0xa8), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int z = 0; z < 4; ++z) {
            // Gives y = 14, 20, 26 and 32; the second and fourth lines end 8 pixels earlier, so
            // the writing looks uneven.
            const qreal y = 14 + z * 6;
            p.drawLine(QPointF(5, y), QPointF(b - 6 - (z % 2) * 8, y));
        }
        Bildmaler::emoji(p, QRectF(b - 22, h - 21, 19, 19), zeichen);
    } else {
        Bildmaler::emoji(p, QRectF(6, 10, b - 12, h - 16), zeichen);
    }
    return bild;
}

QPixmap buchstabenkarte(QChar buchstabe, int nummer)
{
    const int s = twips(510);
    static const QColor farben[4] = {QColor(0xff, 0xd2, 0x3f), QColor(0x7e, 0xd3, 0xf7),
                                     QColor(0xa8, 0xe6, 0x8f), QColor(0xff, 0xad, 0xc8)};
    QPixmap bild = Bildmaler::leer(s, s);
    QPainter p(&bild);
    // Cards 1, 2, 3, 4 take colours 1, 2, 3, 0, so two cards with consecutive numbers differ in
    // colour.
    Bildmaler::karte(p, QSizeF(s, s), farben[nummer % 4], 1.5, 5);
    QFont f(QStringLiteral("KorvoN"));
    f.setPixelSize(s - 8);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Dunkel);
    p.drawText(QRect(0, 0, s, s), Qt::AlignCenter, QString(buchstabe));
    return bild;
}

QPixmap bildkarte(const QString& motiv)
{
    const int s = twips(750);
    QPixmap bild = Bildmaler::leer(s, s);
    QPainter p(&bild);
    Bildmaler::karte(p, QSizeF(s, s), QColor(0xff, 0xfd, 0xf3), 1.5, 6);
    // The suffix alone decides between resource and emoji, so an entry of Anlautbilder can switch
    // kind without a change here.
    if (motiv.endsWith(QLatin1String(".svg")))
        p.drawPixmap(5, 5, Bildmaler::svg(QStringLiteral(":/bilder/") + motiv, s - 10, s - 10));
    else
        Bildmaler::emoji(p, QRectF(5, 5, s - 10, s - 10), motiv);
    return bild;
}

} // namespace

const bilder& bilder::instanz()
{
    static const bilder store;
    return store;
}

// Is const because bild() is const and fills the store through it; m_bilder is mutable for that.
// The first picture of a name creates its group.
void bilder::ablegen(const QString& name, int index, const QPixmap& bild) const { m_bilder[name][index] = bild; }

// Asking for one picture draws its whole group: vMeter 2 makes 0 to 4. A returned reference stays
// valid while other groups are added, since std::map does not move its entries.
const QPixmap& bilder::bild(const QString& name, int index) const
{
    static const QPixmap keins;
    auto n = m_bilder.find(name);
    if (n == m_bilder.end()) {
        // Drawn on first use: the emoji of the cards and slot sheets cost
        // more than the whole first screen.
        const auto maler = m_maler.find(name);
        if (maler == m_maler.end())
            return keins;
        maler->second();
        // The painter has just added the group, so the end iterator from the first search is of no
        // use.
        n = m_bilder.find(name);
        if (n == m_bilder.end())
            return keins;
    }
    // With find() instead of [], an index outside the group gives the null picture without adding
    // an empty entry.
    const auto i = n->second.find(index);
    return i == n->second.end() ? keins : i->second;
}

bilder::bilder()
{
    const QString r = QStringLiteral(":/bilder/");
    // Registers a picture with two states: imgTür 0 comes from tuer0.svg, imgTür 1 from tuer1.svg.
    // The painter copies its arguments because it runs after these parameters are gone.
    const auto svgPaar = [this, r](const QString& name, const QString& datei, int b, int h) {
        m_maler[name] = [this, r, name, datei, b, h] {
            for (int i = 0; i < 2; ++i)
                ablegen(name, i, Bildmaler::svg(r + datei + QString::number(i) + ".svg", twips(b), twips(h)));
        };
    };
    svgPaar(QStringLiteral("imgTür"), QStringLiteral("tuer"), 735, 990);
    svgPaar(QStringLiteral("imgHebel"), QStringLiteral("hebel"), 1920, 2880);
    svgPaar(QStringLiteral("Roboter"), QStringLiteral("roboter"), 1860, 2340);
    m_maler[QStringLiteral("vMeter")] = [this] {
        for (int i = 0; i <= 4; ++i)
            ablegen(QStringLiteral("vMeter"), i, meter(i));
    };
    m_maler[QStringLiteral("Blitz")] = [this] {
        QPixmap blitz(twips(720), twips(720));
        blitz.fill(Qt::white);
        ablegen(QStringLiteral("Blitz"), 0, blitz);
    };

    // black, red, blue, yellow-orange, magenta, green
    static const QColor farben[6] = {QColor(0x1a, 0x1a, 0x1a), QColor(0xe0, 0x20, 0x20), QColor(0x1f, 0x4f, 0xe0),
                                     QColor(0xf5, 0xa5, 0x00), QColor(0xd0, 0x20, 0xc0), QColor(0x1f, 0xa8, 0x3a)};
    // farben is static, so the painters can use it without a capture after the constructor has
    // returned. Indexes count from 1: farbe 2 is farben[1], red.
    m_maler[QStringLiteral("farbe")] = [this] {
        for (int i = 1; i <= 6; ++i)
            ablegen(QStringLiteral("farbe"), i, tropfen(farben[i - 1], twips(405), twips(330), false));
    };
    m_maler[QStringLiteral("farbegew")] = [this] {
        for (int i = 1; i <= 6; ++i)
            ablegen(QStringLiteral("farbegew"), i, tropfen(farben[i - 1], twips(450), twips(360), true));
    };
    for (const bool beschrieben : {false, true}) {
        const QString name = beschrieben ? QStringLiteral("txt2") : QStringLiteral("txt1");
        m_maler[name] = [this, name, beschrieben] {
            for (int i = 1; i <= 10; ++i)
                ablegen(name, i, blatt(i, beschrieben));
        };
    }
    // A letter and its picture lie 24 apart: card 12 is the L, card 36 the lion. Index 49 is the
    // robot, outside the pairs.
    m_maler[QStringLiteral("Image2")] = [this, r] {
        for (int i = 1; i <= 24; ++i) {
            ablegen(QStringLiteral("Image2"), i, buchstabenkarte(Kartenbuchstaben[i - 1], i));
            ablegen(QStringLiteral("Image2"), 24 + i, bildkarte(QString::fromUtf8(Anlautbilder[i - 1])));
        }
        ablegen(QStringLiteral("Image2"), 49, Bildmaler::svg(r + "roboter0.svg", twips(405), twips(510)));
    };
}

} // namespace kh
