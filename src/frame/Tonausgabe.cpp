/*
 * Resolves a sound name, decodes the file and hands it to the mixer's Ton voice, or only notes the
 * call while recording is on.
 */
#include "frame/Tonausgabe.h"

#include "frame/Globals.h"
#include "platform/Mischpult.h"

namespace kh {
namespace {
bool gAufnahme = false;
std::vector<Tonaufnahme::Eintrag> gListe;
} // namespace

std::optional<Klang> TonLaden(const QString& relativ, TonModus modus)
{
    // A refused name is never opened: it counts as missing.
    if (const auto pfad = Datei(relativ))
        if (auto klang = wavLaden(*pfad))
            return klang;
    // Reached by a refused name and by a file that failed to decode alike; the mode alone decides
    // between silence and the default sound.
    if (modus == TonModus::SynchronOhneStandard)
        return std::nullopt;
    return standardklang();
}

void Tonausgabe(const QString& relativ, TonModus modus)
{
    // Recording comes before loading, so calls naming a missing file are listed too.
    if (gAufnahme) {
        gListe.push_back({relativ, modus});
        return;
    }
    const auto klang = TonLaden(relativ, modus);
    if (!klang)
        return;
    Mischpult& mischpult = Mischpult::instanz();
    mischpult.spielen(Mischpult::Stimme::Ton, *klang);
    if (modus != TonModus::Asynchron)
        mischpult.abwarten(Mischpult::Stimme::Ton);
}

void TonBeenden()
{
    if (!gAufnahme)
        Mischpult::instanz().beenden(Mischpult::Stimme::Ton);
}

namespace Tonaufnahme {
void an(bool ein) { gAufnahme = ein; }
const std::vector<Eintrag>& liste() { return gListe; }
void leeren() { gListe.clear(); }
} // namespace Tonaufnahme

} // namespace kh
