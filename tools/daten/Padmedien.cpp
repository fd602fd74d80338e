#include "Datenbau.h"
#include "Padzeichnungen.h"

#include "frame/Satzdatei.h"
#include "platform/Aussprache.h"
#include "pad/Anlauttastatur.h"
#include "pad/Tasten.h"

#include <QPainter>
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

QImage gezeichnet(const QString& motiv)
{
    Maler maler = nullptr;
    for (const auto* gruppe : {&Padtiere(), &Padhoftiere(), &Paddinge(), &Padessen(), &Padwelt()})
        if (const auto it = gruppe->find(motiv); it != gruppe->end())
            maler = it->second;
    if (!maler)
        throw Baufehler(QStringLiteral("Anlauttabelle: kein Bild für '%1'.").arg(motiv));
    QImage gross = Bild::leinwand({Zeichengröße, Zeichengröße});
    {
        QPainter p(&gross);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        maler(p);
    }
    return gross.scaled(Bildgröße, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Key pictures have a transparent ground: the exercise boards show them on
// their own colour, the pads lay them on their white key faces.
QImage tastenbild(const QString& bild)
{
    static const QString präfix = QStringLiteral("gezeichnet:");
    if (bild.startsWith(präfix))
        return gezeichnet(bild.mid(präfix.size()));
    return Bild::emoji(bild, Bildgröße);
}

// The letter sound of each key as phonemes, from the program's table.
std::map<int, QString> buchstabenlaute()
{
    std::map<int, QString> laute;
    for (const Padlaut& l : Padlaute())
        if (l.phoneme.isEmpty() || !laute.emplace(tasteAusName(l.taste), l.phoneme).second)
            throw Baufehler(QStringLiteral("Buchstabenlaute: Zeile '%1 ; %2' passt nicht.").arg(l.taste, l.phoneme));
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
        b.gif(Tastenbild(k, v), tastenbild(zeile[3]), true);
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
