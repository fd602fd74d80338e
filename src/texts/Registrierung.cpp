/*
 * Ties the three text exercises to functions that create their windows; registering alone builds
 * no window.
 */
#include "texts/Registrierung.h"

#include "frame/Uebungstabelle.h"
#include "texts/Lesen.h"
#include "texts/Mail.h"
#include "texts/Schreiben.h"

namespace kh {

void TextuebungenRegistrieren()
{
    Uebungsfenster::registrieren(Uebung::Schreiben, [] { return new Schreiben; });
    Uebungsfenster::registrieren(Uebung::Lesen, [] { return new Lesen; });
    Uebungsfenster::registrieren(Uebung::Mail, [] { return new Mail; });
}

} // namespace kh
