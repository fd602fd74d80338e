#include "frame/Sprachausgabe.h"

#include "frame/Globals.h"

namespace kh {
namespace {
bool gAufnahme = false;
QStringList gListe;
} // namespace

void Sprachausgabe()
{
    if (gAufnahme)
        gListe.append(SprechText);
}

bool SprichtNoch() { return false; }

void SpracheBeenden() {}

namespace Sprachaufnahme {
void an(bool ein) { gAufnahme = ein; }
const QStringList& liste() { return gListe; }
void leeren() { gListe.clear(); }
} // namespace Sprachaufnahme

} // namespace kh
