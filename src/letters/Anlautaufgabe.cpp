#include "letters/Anlautaufgabe.h"

#include "letters/Bibuaufgabe.h"
#include "letters/Lautgruppen.h"
#include "pad/Tasten.h"

#include <QRandomGenerator>

namespace kh {
namespace {

// Enough for a model where a single sound can be the target (about one draw
// in a hundred succeeds then); each draw costs a dozen random numbers.
constexpr int HöchsteZiehungen = 20000;

// A key table's value for the key of a sound.
int fürLaut(const Tastenwerte& t, int laut) { return t[size_t(TasteVonLaut(laut))]; }

bool kannZielSein(int laut, const Tastenwerte& variantenzahlen)
{
    return !istGiftschranklaut(laut) && fürLaut(variantenzahlen, laut) >= 2;
}

bool irgendeinZiel(const Tastenwerte& variantenzahlen)
{
    for (int laut = 1; laut <= Lautzahl; ++laut)
        if (GruppeVonLaut(laut) != 0 && kannZielSein(laut, variantenzahlen))
            return true;
    return false;
}

} // namespace

int Anlautaufgabe::varianteAn(int position, const Tastenwerte& varianten) const
{
    if (position == Partnerposition)
        return Partnervariante;
    if (position == Zielposition)
        return Zielvariante;
    return fürLaut(varianten, Bildlaut[size_t(position - 1)]);
}

std::optional<Anlautaufgabe> AnlautaufgabeZiehen(QRandomGenerator& zufall, const Tastenwerte& varianten,
                                                 const Tastenwerte& variantenzahlen, bool giftschrank)
{
    if (!irgendeinZiel(variantenzahlen))
        return std::nullopt;
    for (int n = 0; n < HöchsteZiehungen; ++n) {
        Anlautaufgabe a;
        const Kandidaten k = VierKandidatenZiehen(zufall);
        a.Zielposition = 1 + int(zufall.bounded(4));
        a.Partnerposition = 1 + int(zufall.bounded(3));
        if (a.Partnerposition >= a.Zielposition)
            ++a.Partnerposition;
        bool selten = false;
        for (int i = 1; i <= 4; ++i) {
            a.Bildlaut[size_t(i - 1)] = k[size_t(i - 1)].laut;
            selten = selten || (i != a.Partnerposition && istGiftschranklaut(k[size_t(i - 1)].laut));
        }
        const int ziel = a.ziel();
        if (!kannZielSein(ziel, variantenzahlen) || (giftschrank && selten))
            continue;
        a.Zielvariante = fürLaut(varianten, ziel);
        const int zahl = fürLaut(variantenzahlen, ziel);
        // Another variant than the pad's own; when the pad's lies outside the
        // model, any variant of the model differs from it.
        const bool imModell = a.Zielvariante >= 1 && a.Zielvariante <= zahl;
        a.Partnervariante = 1 + int(zufall.bounded(imModell ? zahl - 1 : zahl));
        if (imModell && a.Partnervariante >= a.Zielvariante)
            ++a.Partnervariante;
        return a;
    }
    return std::nullopt;
}

} // namespace kh
