#include "frame/Tonausgabe.h"

namespace kh {
namespace {
bool gAufnahme = false;
std::vector<Tonaufnahme::Eintrag> gListe;
} // namespace

void Tonausgabe(const QString& relativ, TonModus modus)
{
    if (gAufnahme)
        gListe.push_back({relativ, modus});
}

void TonBeenden() {}

namespace Tonaufnahme {
void an(bool ein) { gAufnahme = ein; }
const std::vector<Eintrag>& liste() { return gListe; }
void leeren() { gListe.clear(); }
} // namespace Tonaufnahme

} // namespace kh
