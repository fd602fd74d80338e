#include "frame/Sprachausgabe.h"

#include "platform/Aussprache.h"
#include "platform/Sprecher.h"

namespace kh {
namespace {
bool gAufnahme = false;
QStringList gListe;
std::vector<Stimmauftrag> gStimme;
std::vector<int> gEinstellungen;

// The value given with every utterance.
constexpr int Einstellung = 70;

bool istAsciiBuchstabe(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

void Sprechen(const QString& text, const Stimmauftrag& auftrag)
{
    if (gAufnahme) {
        gListe.append(text);
        gStimme.push_back(auftrag);
    } else {
        Sprecher::instanz().sprechen(auftrag.text, auftrag.art);
    }
}
} // namespace

void SprechEinstellung(int wert)
{
    if (gAufnahme) {
        gEinstellungen.push_back(wert);
        return;
    }
    // Counted in steps of two words a minute: 70 gives a calm 140 for
    // children who are learning to read.
    Sprecher::instanz().tempo(wert * 2);
}

void Sprachausgabe(const QString& text)
{
    if (text.isEmpty() || text[0] == QLatin1Char('\n'))
        return;
    SprechEinstellung(Einstellung);
    if (text.size() == 2 && istAsciiBuchstabe(text[0])) {
        // The voice would spell "letter h" by the letters' names; it is told
        // the pad key's sound instead, which is what the rewrite means.
        const QString umgeschrieben = text.left(1) + QStringLiteral("h ");
        const auto laut = Einzelbuchstabenlaut(text[0]);
        Sprechen(umgeschrieben, laut ? Stimmauftrag{*laut, Sprachart::Phoneme} : Stimmauftrag{umgeschrieben});
    } else {
        Sprechen(text, {text});
    }
}

bool SprichtNoch() { return !gAufnahme && Sprecher::instanz().sprichtNoch(); }

void SpracheBeenden()
{
    if (!gAufnahme)
        Sprecher::instanz().beenden();
}

namespace Sprachaufnahme {
void an(bool ein) { gAufnahme = ein; }
const QStringList& liste() { return gListe; }
const std::vector<Stimmauftrag>& stimme() { return gStimme; }
const std::vector<int>& einstellungen() { return gEinstellungen; }
void leeren()
{
    gListe.clear();
    gStimme.clear();
    gEinstellungen.clear();
}
} // namespace Sprachaufnahme

} // namespace kh
