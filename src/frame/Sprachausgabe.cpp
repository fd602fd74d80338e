#include "frame/Sprachausgabe.h"

#include "frame/Globals.h"
#include "platform/Sprecher.h"

namespace kh {
namespace {
bool gAufnahme = false;
QStringList gListe;
std::vector<int> gEinstellungen;

// The value given with every utterance.
constexpr int Einstellung = 70;

bool istAsciiBuchstabe(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

void Sprechen(const QString& text)
{
    if (gAufnahme)
        gListe.append(text);
    else
        Sprecher::instanz().sprechen(text);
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

void Sprachausgabe()
{
    // A letter with its closing blank or return is spoken as its sound.
    if (SprechText.size() == 2 && istAsciiBuchstabe(SprechText[0]))
        SprechText = SprechText.left(1) + QStringLiteral("h ");
    if (SprechText.isEmpty() || SprechText[0] == QLatin1Char('\n'))
        return;
    SprechEinstellung(Einstellung);
    Sprechen(SprechText);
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
const std::vector<int>& einstellungen() { return gEinstellungen; }
void leeren()
{
    gListe.clear();
    gEinstellungen.clear();
}
} // namespace Sprachaufnahme

} // namespace kh
