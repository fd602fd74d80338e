#include "letters/Registrierung.h"

#include "frame/Uebungstabelle.h"

namespace kh {

void BuchstabenuebungenRegistrieren()
{
    // One line per exercise: Uebungsfenster::registrieren(Uebung::..., [] { return new ...; });
}

} // namespace kh
