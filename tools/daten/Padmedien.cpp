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
    p.setBrush(QColor(0x8a, 0x80, 0x78));
    p.drawEllipse(QRect(10, 40, 90, 90));
    p.drawEllipse(QRect(70, 20, 110, 110));
    p.setBrush(QColor(0x3b, 0x9c, 0xe8));
    QPainterPath strahl;
    strahl.moveTo(70, 90);
    strahl.cubicTo(110, 90, 120, 120, 118, 170);
    strahl.lineTo(100, 170);
    strahl.cubicTo(100, 125, 92, 105, 70, 105);
    p.drawPath(strahl);
    p.drawEllipse(QRect(40, 160, 130, 26));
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

void ölkanne(QPainter& p)
{
    p.setBrush(QColor(0xc0, 0x39, 0x2b));
    p.drawRoundedRect(QRect(30, 80, 100, 90), 12, 12);
    QPainterPath tülle;
    tülle.moveTo(125, 100);
    tülle.lineTo(180, 50);
    tülle.lineTo(186, 58);
    tülle.lineTo(130, 125);
    p.drawPath(tülle);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x80, 0x20, 0x18), 10));
    p.drawArc(QRect(40, 40, 70, 70), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0xb0, 0x20));
    p.drawEllipse(QRect(176, 60, 12, 18));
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

// The letter sound of each key, made once and written into every folder.
std::map<int, Pcm> buchstabenlaute()
{
    std::map<int, Pcm> laute;
    for (const QStringList& zeile : Inhalt::tabelle(QStringLiteral("pad-buchstabenlaute.csv"))) {
        if (zeile.size() != 2)
            throw Baufehler(QStringLiteral("Buchstabenlaute: Zeile '%1' hat nicht zwei Felder.").arg(zeile.join(u';')));
        const int k = tasteAusName(zeile[0]);
        auto pcm = synthetisieren(zeile[1], Sprachart::Phoneme);
        const bool hörbar = pcm && std::any_of(pcm->samples.begin(), pcm->samples.end(),
                                               [](std::int16_t s) { return std::abs(s) > 200; });
        if (!hörbar)
            throw Baufehler(QStringLiteral("Buchstabenlaut [[%1]] der Taste '%2' ist stumm.").arg(zeile[1], zeile[0]));
        laute[k] = std::move(*pcm);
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

    const std::map<int, Pcm> laute = buchstabenlaute();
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
        b.wav(Buchstabenlaut(name, v), laute.at(k));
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
