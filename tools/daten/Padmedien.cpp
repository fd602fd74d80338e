#include "Datenbau.h"

#include "frame/Satzdatei.h"
#include "pad/Anlauttastatur.h"
#include "pad/Tasten.h"

#include <QPainter>
#include <QPainterPath>
#include <map>
#include <set>

// The pad media: Padmod.mdl and, for every key and each of its variants,
// the key picture, the letter sound and the spoken initial-sound word.

namespace kh::daten {
namespace {

constexpr QSize Bildgröße(48, 48);
constexpr int Zeichengröße = 192; // drawn large, then scaled down

int tasteAusName(const QString& name)
{
    for (int k = 1; k <= Tastenzahl; ++k)
        if (Tastenname(k) == name)
            return k;
    throw Baufehler(QStringLiteral("Anlauttabelle: unbekannte Taste '%1'.").arg(name));
}

void quelle(QPainter& p)
{
    // Water springing from between rocks into a pool on a meadow.
    p.setBrush(QColor(0x7c, 0xb3, 0x42));
    p.drawRect(QRect(0, 132, 192, 60));
    p.setBrush(QColor(0x3b, 0x9c, 0xe8));
    p.drawEllipse(QRect(84, 142, 104, 38));
    p.setBrush(QColor(0x8a, 0x80, 0x78));
    p.drawEllipse(QRect(0, 64, 86, 86));
    p.drawEllipse(QRect(46, 98, 62, 50));
    p.setBrush(QColor(0x6f, 0x66, 0x60));
    p.drawEllipse(QRect(14, 112, 52, 38));
    p.setBrush(QColor(0x3b, 0x9c, 0xe8));
    QPainterPath strahl;
    strahl.moveTo(66, 88);
    strahl.cubicTo(116, 52, 156, 80, 150, 152);
    strahl.lineTo(132, 152);
    strahl.cubicTo(134, 102, 114, 86, 72, 106);
    strahl.closeSubpath();
    p.drawPath(strahl);
    for (const QPoint& tropfen : {QPoint(112, 52), QPoint(164, 104), QPoint(172, 132)})
        p.drawEllipse(tropfen, 7, 9);
}

void iglu(QPainter& p)
{
    p.setBrush(QColor(0xee, 0xf6, 0xff));
    p.setPen(QPen(QColor(0x6a, 0x9f, 0xc8), 4));
    p.drawChord(QRect(12, 40, 168, 260), 0, 180 * 16);
    for (int y : {80, 115, 145})
        p.drawLine(22, y, 170, y);
    p.setBrush(QColor(0x30, 0x40, 0x58));
    p.drawChord(QRect(72, 115, 48, 110), 0, 180 * 16);
}

// A golden drop of oil hanging from `spitze`.
void öltropfen(QPainter& p, QPoint spitze)
{
    p.setBrush(QColor(0xf2, 0xb8, 0x1c));
    QPainterPath tropfen;
    tropfen.moveTo(spitze);
    tropfen.cubicTo(spitze + QPoint(15, 27), spitze + QPoint(16, 40), spitze + QPoint(0, 44));
    tropfen.cubicTo(spitze + QPoint(-16, 40), spitze + QPoint(-15, 27), spitze);
    p.drawPath(tropfen);
}

void ölkanne(QPainter& p)
{
    // The classic oiler: a round can with a handle, a long thin spout and a
    // drop of oil at its tip.
    const QColor blech(0xc0, 0x39, 0x2b);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(blech.darker(140), 12));
    p.drawArc(QRect(2, 96, 44, 56), 90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(blech);
    p.drawRoundedRect(QRect(22, 100, 116, 84), 16, 16);
    p.drawPolygon(QPolygon({{24, 106}, {68, 60}, {92, 60}, {136, 106}}));
    p.setBrush(QColor(0x8a, 0x8a, 0x8a));
    p.drawPolygon(QPolygon({{70, 66}, {166, 12}, {174, 24}, {90, 74}}));
    p.setBrush(blech.darker(140));
    p.drawRect(QRect(22, 126, 116, 10));
    öltropfen(p, QPoint(172, 34));
}

void öl(QPainter& p)
{
    // A bottle of golden oil with a drop beside it.
    QPainterPath flasche;
    flasche.moveTo(78, 14);
    flasche.lineTo(106, 14);
    flasche.lineTo(106, 56);
    flasche.cubicTo(140, 70, 142, 90, 142, 110);
    flasche.lineTo(142, 176);
    flasche.lineTo(42, 176);
    flasche.lineTo(42, 110);
    flasche.cubicTo(42, 90, 44, 70, 78, 56);
    flasche.closeSubpath();
    p.setBrush(QColor(0xe0, 0xe8, 0xd8));
    p.setPen(QPen(QColor(0x6a, 0x7a, 0x60), 4));
    p.drawPath(flasche);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xb8, 0x1c));
    p.drawRect(QRect(44, 92, 96, 82));
    p.setBrush(QColor(0x8d, 0x5a, 0x2b));
    p.drawRect(QRect(80, 4, 24, 16));
    öltropfen(p, QPoint(168, 108));
}

void apfel(QPainter& p, QPoint mitte, int r, QColor farbe)
{
    p.setBrush(farbe);
    p.drawEllipse(mitte + QPoint(-r / 3, 0), r * 2 / 3, r * 3 / 4);
    p.drawEllipse(mitte + QPoint(r / 3, 0), r * 2 / 3, r * 3 / 4);
    p.setBrush(QColor(0x6d, 0x4c, 0x41));
    p.drawRect(QRect(mitte.x() - 3, mitte.y() - r, 6, r / 2));
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    p.drawEllipse(QRect(mitte.x() + 3, mitte.y() - r - 4, r / 2, r / 4));
}

void äpfel(QPainter& p)
{
    // Several apples, so the picture says the plural.
    apfel(p, QPoint(56, 70), 46, QColor(0xe5, 0x39, 0x35));
    apfel(p, QPoint(136, 70), 46, QColor(0x7c, 0xb3, 0x42));
    apfel(p, QPoint(96, 136), 46, QColor(0xf9, 0xa8, 0x25));
}

void sparschwein(QPainter& p)
{
    // A pink pig with a slot on its back and a coin going in.
    const QColor rosa(0xf4, 0x8f, 0xb1);
    p.setBrush(rosa);
    for (int x : {46, 70, 116, 140})
        p.drawRoundedRect(QRect(x, 140, 18, 36), 5, 5);
    p.drawEllipse(QRect(24, 66, 150, 96));
    p.drawPolygon(QPolygon({{132, 76}, {150, 46}, {158, 84}}));
    p.setBrush(QColor(0xec, 0x64, 0x8c));
    p.drawEllipse(QRect(164, 96, 24, 34));
    p.setBrush(QColor(0x5d, 0x23, 0x33));
    p.drawEllipse(QRect(170, 104, 5, 8));
    p.drawEllipse(QRect(178, 114, 5, 8));
    p.drawEllipse(QPoint(150, 98), 5, 5);
    p.drawRoundedRect(QRect(76, 68, 40, 8), 3, 3);
    p.setBrush(QColor(0xf2, 0xb8, 0x1c));
    p.drawEllipse(QRect(80, 22, 32, 48));
    p.setPen(QPen(rosa.darker(130), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(6, 86, 24, 24), 0, 300 * 16);
}

void xylofon(QPainter& p)
{
    const QColor farben[] = {QColor(0xe7, 0x4c, 0x3c), QColor(0xf3, 0x9c, 0x12), QColor(0xf1, 0xc4, 0x0f),
                             QColor(0x2e, 0xcc, 0x71), QColor(0x34, 0x98, 0xdb), QColor(0x9b, 0x59, 0xb6)};
    for (int i = 0; i < 6; ++i) {
        p.setBrush(farben[i]);
        p.drawRoundedRect(QRect(18 + i * 27, 30 + i * 10, 22, 140 - i * 20), 5, 5);
    }
    p.setPen(QPen(QColor(0x6d, 0x4c, 0x41), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(120, 176, 178, 120);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6d, 0x4c, 0x41));
    p.drawEllipse(QPoint(178, 118), 11, 11);
}

void yeti(QPainter& p)
{
    p.setBrush(QColor(0xf4, 0xf6, 0xfa));
    p.setPen(QPen(QColor(0x90, 0xa4, 0xb8), 4));
    p.drawEllipse(QRect(40, 60, 112, 124)); // body
    p.drawEllipse(QRect(56, 10, 80, 74));   // head
    p.drawEllipse(QRect(14, 80, 40, 70));   // arms
    p.drawEllipse(QRect(138, 80, 40, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0xb8, 0xd8));
    p.drawEllipse(QRect(70, 30, 52, 44)); // face
    p.setBrush(QColor(0x20, 0x20, 0x30));
    p.drawEllipse(QPoint(86, 46), 5, 5);
    p.drawEllipse(QPoint(106, 46), 5, 5);
    p.drawChord(QRect(84, 54, 24, 14), 180 * 16, 180 * 16);
}

void yak(QPainter& p)
{
    // A shaggy dark ox with a hump, light horns and a long fringe of hair.
    const QColor fell(0x4e, 0x34, 0x2e);
    p.setBrush(fell);
    p.drawEllipse(QRect(8, 60, 130, 92));
    p.drawEllipse(QRect(30, 40, 70, 60)); // hump
    QPainterPath fransen;
    fransen.moveTo(12, 116);
    for (int x = 12; x <= 124; x += 14) {
        fransen.lineTo(x + 7, 178);
        fransen.lineTo(x + 14, 130);
    }
    fransen.lineTo(134, 116);
    fransen.closeSubpath();
    p.drawPath(fransen);
    p.drawEllipse(QRect(112, 84, 56, 64)); // head
    p.setBrush(QColor(0x3e, 0x27, 0x23));
    p.drawEllipse(QRect(132, 122, 34, 26));
    p.setPen(QPen(QColor(0xf5, 0xf0, 0xe1), 9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(98, 58, 36, 40), 60 * 16, 150 * 16);
    p.drawArc(QRect(146, 58, 36, 40), -30 * 16, 150 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(132, 108), 4, 4);
    p.drawEllipse(QPoint(152, 108), 4, 4);
}

void cola(QPainter& p)
{
    // The waisted bottle of dark fizzy drink, red cap and red label.
    QPainterPath flasche;
    flasche.moveTo(84, 12);
    flasche.lineTo(108, 12);
    flasche.cubicTo(108, 40, 126, 50, 126, 84);
    flasche.cubicTo(126, 104, 114, 110, 118, 128);
    flasche.cubicTo(124, 146, 128, 160, 124, 184);
    flasche.lineTo(68, 184);
    flasche.cubicTo(64, 160, 68, 146, 74, 128);
    flasche.cubicTo(78, 110, 66, 104, 66, 84);
    flasche.cubicTo(66, 50, 84, 40, 84, 12);
    flasche.closeSubpath();
    p.setBrush(QColor(0x3b, 0x1f, 0x12));
    p.drawPath(flasche);
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawRect(QRect(82, 4, 28, 14));
    p.drawRect(QRect(66, 82, 60, 30));
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(Qt::NoBrush);
    QPainterPath welle;
    welle.moveTo(70, 102);
    welle.cubicTo(86, 86, 100, 108, 122, 92);
    p.drawPath(welle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xff, 0xff, 160));
    for (const QPoint& blase : {QPoint(90, 140), QPoint(102, 156), QPoint(94, 168)})
        p.drawEllipse(blase, 4, 4);
}

void osterei(QPainter& p)
{
    // A painted egg: coloured bands, a zigzag and dots.
    QPainterPath ei;
    ei.addEllipse(QRect(38, 10, 116, 172));
    p.setClipPath(ei);
    p.fillRect(QRect(0, 0, 192, 192), QColor(0x42, 0xa5, 0xf5));
    p.fillRect(QRect(0, 60, 192, 30), QColor(0xff, 0xeb, 0x3b));
    p.fillRect(QRect(0, 126, 192, 30), QColor(0xec, 0x40, 0x7a));
    p.setPen(QPen(Qt::white, 6));
    QPainterPath zacken;
    zacken.moveTo(30, 108);
    for (int x = 30; x < 170; x += 20) {
        zacken.lineTo(x + 10, 96);
        zacken.lineTo(x + 20, 108);
    }
    p.drawPath(zacken);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int x : {66, 96, 126})
        p.drawEllipse(QPoint(x, 40), 6, 6);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x15, 0x65, 0xc0), 4));
    p.drawPath(ei);
}

void yoghurt(QPainter& p)
{
    QPainterPath becher;
    becher.moveTo(40, 70);
    becher.lineTo(152, 70);
    becher.lineTo(136, 180);
    becher.lineTo(56, 180);
    becher.closeSubpath();
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.setPen(QPen(QColor(0x70, 0x90, 0xb0), 4));
    p.drawPath(becher);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0x80, 0xa0)); // strawberry label
    p.drawRect(QRect(50, 110, 92, 36));
    p.setBrush(QColor(0xd0, 0xd8, 0xe0));
    p.drawRoundedRect(QRect(32, 56, 128, 18), 6, 6); // lid
    p.setPen(QPen(QColor(0x90, 0x90, 0x98), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(130, 62, 176, 12); // spoon
}

QImage gezeichnet(const QString& motiv)
{
    static const std::map<QString, void (*)(QPainter&)> maler = {
        {QStringLiteral("Quelle"), quelle}, {QStringLiteral("Iglu"), iglu},
        {QStringLiteral("Ölkanne"), ölkanne}, {QStringLiteral("Xylofon"), xylofon},
        {QStringLiteral("Yeti"), yeti},       {QStringLiteral("Yoghurt"), yoghurt},
        {QStringLiteral("Öl"), öl},           {QStringLiteral("Äpfel"), äpfel},
        {QStringLiteral("Sparschwein"), sparschwein}, {QStringLiteral("Yak"), yak},
        {QStringLiteral("Cola"), cola},       {QStringLiteral("Osterei"), osterei},
    };
    const auto it = maler.find(motiv);
    if (it == maler.end())
        throw Baufehler(QStringLiteral("Anlauttabelle: kein Bild für '%1'.").arg(motiv));
    QImage gross = Bild::leinwand({Zeichengröße, Zeichengröße}, Qt::white);
    {
        QPainter p(&gross);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        it->second(p);
    }
    return gross.scaled(Bildgröße, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage tastenbild(const QString& bild)
{
    static const QString präfix = QStringLiteral("gezeichnet:");
    if (bild.startsWith(präfix))
        return gezeichnet(bild.mid(präfix.size()));
    return Bild::emoji(bild, Bildgröße, Qt::white);
}

// The letter sound of each key as phonemes.
std::map<int, QString> buchstabenlaute()
{
    std::map<int, QString> laute;
    for (const QStringList& zeile : Inhalt::tabelle(QStringLiteral("pad-buchstabenlaute.csv"))) {
        if (zeile.size() != 2)
            throw Baufehler(QStringLiteral("Buchstabenlaute: Zeile '%1' hat nicht zwei Felder.").arg(zeile.join(u';')));
        laute[tasteAusName(zeile[0])] = zeile[1];
    }
    if (laute.size() != size_t(Tastenzahl))
        throw Baufehler(QStringLiteral("Buchstabenlaute: nicht jede Taste hat einen Laut."));
    return laute;
}

const Schritt padmedien{"Anlauttastatur-Medien", 200, [](Datenbau& b) {
    b.satzdatei(Padmodell, [](Satzdatei& s) {
        for (int k = 1; k <= Tastenzahl; ++k)
            if (!s.ZahlSchreiben(k, Satzzahl::integer(std::int16_t(StandardVariantenzahlen[size_t(k)]))))
                return false;
        return true;
    });

    const std::map<int, QString> laute = buchstabenlaute();
    std::set<std::pair<int, int>> gesehen;
    for (const QStringList& zeile : Inhalt::tabelle(QStringLiteral("pad-anlautwoerter.csv"))) {
        if (zeile.size() != 4)
            throw Baufehler(QStringLiteral("Anlauttabelle: Zeile '%1' hat nicht vier Felder.").arg(zeile.join(u';')));
        const int k = tasteAusName(zeile[0]);
        const int v = zeile[1].toInt();
        if (v < 1 || v > StandardVariantenzahlen[size_t(k)] || !gesehen.insert({k, v}).second)
            throw Baufehler(QStringLiteral("Anlauttabelle: Variante %1 der Taste '%2' passt nicht.").arg(zeile[1], zeile[0]));
        const QString name = Tastenname(k);
        b.gif(Tastenbild(k, v), tastenbild(zeile[3]));
        b.wavPhoneme(Buchstabenlaut(name, v), laute.at(k));
        b.wavSprache(Anlautwort(name, v), zeile[2]);
    }
    int soll = 0;
    for (int k = 1; k <= Tastenzahl; ++k)
        soll += StandardVariantenzahlen[size_t(k)];
    if (gesehen.size() != size_t(soll))
        throw Baufehler(QStringLiteral("Anlauttabelle: %1 von %2 Varianten.").arg(gesehen.size()).arg(soll));
}};

} // namespace
} // namespace kh::daten
