/*
 * Turns sound numbers, key numbers and the case state into letter names, captions and film names,
 * and draws the targets of the recognition screen. A target passes from NachspurzielZiehen through
 * Zielbuchstabe and Filmbuchstabe to Nachspurfilm, whose result FilmLaden starts. Sound numbers
 * and pad key numbers are separate numberings, so a value of one must not be looked up in the
 * other. The functions keep no state between calls.
 */
#include "letters/Nachspurfilm.h"

#include "frame/Kinderdateien.h"
#include "pad/Tasten.h"
#include "platform/FilmSpieler.h"

#include <algorithm>
#include <array>

namespace kh {
namespace {

// Pad key numbers, unlike the two lists below, which hold sound numbers.
constexpr std::array<int, 8> verborgen = {28, 29, 37, 38, 39, 40, 41, 42};

// Sounds the recognition screen never draws: au, ch, ei, eu, pf, sch; and
// while the rare keys are locked: c, v, x, y.
constexpr std::array<int, 6> nieZiel = {3, 6, 9, 10, 23, 27};
constexpr std::array<int, 4> gesperrteZiele = {5, 31, 33, 34};

template <class Liste>
bool enthält(const Liste& liste, int wert)
{
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

// The Windows-1252 shift of a single letter; other characters stay.
QChar verschoben(QChar c, int um)
{
    // Capital and small forms lie 32 apart, as with 'a' 97 and 'A' 65 or ä 0xE4 and Ä 0xC4.
    // Testing the case first leaves a letter already in the wanted case alone, and ß (0xDF),
    // digits and signs fall outside the ranges.
    const ushort u = c.unicode();
    const bool klein = (u >= 'a' && u <= 'z') || u == 0xE4 || u == 0xF6 || u == 0xFC;
    const bool groß = (u >= 'A' && u <= 'Z') || u == 0xC4 || u == 0xD6 || u == 0xDC;
    if ((um < 0 && klein) || (um > 0 && groß))
        return QChar(ushort(u + um));
    return c;
}

} // namespace

QString Filmordner::Schriftordner(int schriftart)
{
    switch (schriftart) {
    case 2: return QStringLiteral("KorvoS\\");
    case 3: return QStringLiteral("KorvoB\\");
    default: return QStringLiteral("KorvoN\\");
    }
}

QString Filmordner::Duktusordner(int schreibduktus)
{
    return schreibduktus == 2 ? QStringLiteral("dg\\") : QStringLiteral("ag\\");
}

Filmordner Filmordner::lesen()
{
    Kindeinstellungen k;
    return {Schriftordner(k.Lesen(Kindeinstellungen::Schriftart)),
            Duktusordner(k.Lesen(Kindeinstellungen::Schreibduktus))};
}

QString Filmbuchstabe(const QString& buchstabe, Großstellung g, Nachspurbildschirm b)
{
    if (b == Nachspurbildschirm::Freiwahl) {
        static const QStringList kurz = {QStringLiteral("ak"), QStringLiteral("ek"), QStringLiteral("ik"),
                                         QStringLiteral("ok"), QStringLiteral("uk")};
        // Compared in small letters, but cut from the given text, so the case survives: "Ek" gives
        // "E" and "ek" gives "e".
        if (kurz.contains(Kleinanfang(buchstabe)))
            return buchstabe.left(1);
        return buchstabe;
    }
    if (buchstabe == QLatin1String("Qu") && g == Großstellung::NurGroß)
        return QStringLiteral("Qugr");
    return buchstabe;
}

QString Nachspurfilm(const Filmordner& ordner, const QString& buchstabe, Großstellung g, Nachspurbildschirm b)
{
    // With the default folders, "Qugr", capitals only and the recognition screen, this builds
    // "swf\KorvoN\ag\Qugr-gr-2.swf".
    const QString marke = g == Großstellung::Klein ? QStringLiteral("-kl-") : QStringLiteral("-gr-");
    return QStringLiteral("swf\\") + ordner.schrift + ordner.duktus + buchstabe + marke
           + QString::number(int(b)) + QStringLiteral(".swf");
}

void FilmLaden(FilmSpieler& f, const QString& relativ)
{
    f.setMovie(Datei(relativ).value_or(QString()));
    f.setPlaying(true);
}

bool NachspurtasteVerborgen(int tastenNr) { return enthält(verborgen, tastenNr); }

QString Großanfang(const QString& text)
{
    // The empty test keeps text[0] from reaching past the end. Just the first letter moves: "sch"
    // becomes "Sch".
    return text.isEmpty() ? text : verschoben(text[0], -32) + text.mid(1);
}

QString Kleinanfang(const QString& text)
{
    return text.isEmpty() ? text : verschoben(text[0], +32) + text.mid(1);
}

QString Tastenbuchstabe(int tastenNr, Großstellung g)
{
    if (g == Großstellung::Klein)
        return Tastenname(tastenNr);
    if (tastenNr == 1 && g == Großstellung::NurGroß)
        return QStringLiteral("Qugr");
    return Großanfang(Tastenname(tastenNr));
}

QString Nachspurbeschriftung(int tastenNr, Großstellung g)
{
    // Same case split as in Tastenbuchstabe, but this text is read by the child, so it is "QU" and
    // not the film spelling "Qugr".
    if (tastenNr == 1 && g == Großstellung::NurGroß)
        return QStringLiteral("QU");
    return g == Großstellung::Klein ? Tastenname(tastenNr) : Großanfang(Tastenname(tastenNr));
}

QString Zielbuchstabe(int laut, Großstellung g)
{
    // Both capital states give the same name; the difference for "Qu" in capitals only is made
    // later, in Filmbuchstabe.
    const QString name = Lautname(laut);
    return g == Großstellung::Klein ? name.toLower() : name;
}

int Lauttaste(const QString& buchstabe)
{
    // "Qugr" is a film spelling and no key name, so it is brought back to "Qu" before the search.
    return TasteAusZweiSchreibweisen(Lautdateiname(buchstabe));
}

QString Lautdateiname(const QString& buchstabe)
{
    return buchstabe == QLatin1String("Qugr") ? QStringLiteral("Qu") : buchstabe;
}

int NachspurzielZiehen(const std::function<double()>& zufall, bool giftschrank)
{
    for (;;) {
        // With 35 sounds, 0.5 gives int(17.5) + 1 = 18, and the clamp holds a value of 1.0 at 35.
        // An excluded sound is drawn again, not moved to a neighbour, which keeps the others
        // equally likely: 0.06 gives 3, which is rejected. The source must vary, or the loop may
        // not end.
        const int s = std::clamp(int(zufall() * Lautzahl) + 1, 1, Lautzahl);
        if (!enthält(nieZiel, s) && !(giftschrank && enthält(gesperrteZiele, s)))
            return s;
    }
}

} // namespace kh
