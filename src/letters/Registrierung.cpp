#include "letters/Registrierung.h"

#include "frame/Uebungstabelle.h"
#include "letters/Bibu.h"

namespace kh {

void BuchstabenuebungenRegistrieren()
{
    // One line per exercise: Uebungsfenster::registrieren(Uebung::..., [] { return new ...; });
    Uebungsfenster::registrieren(Uebung::BuchstabenLernen, [] { return new Bibu; });
}

} // namespace kh
