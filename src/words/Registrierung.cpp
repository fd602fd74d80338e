#include "words/Registrierung.h"

#include "frame/Uebungstabelle.h"

namespace kh {

void WortuebungenRegistrieren()
{
    // One line per exercise: Uebungsfenster::registrieren(Uebung::..., [] { return new ...; });
}

} // namespace kh
