/*
 * Ties five letter exercises to functions without captures, each of which creates a new window on
 * every call; Uebung::Nachspuren leads to Nachspuren0, so the tracing exercise is entered through
 * that window.
 */
#include "letters/Registrierung.h"

#include "frame/Uebungstabelle.h"
#include "letters/AnlautVgl.h"
#include "letters/Bibu.h"
#include "letters/Memory.h"
#include "letters/fonts.h"
#include "letters/Nachspuren0.h"

namespace kh {

void BuchstabenuebungenRegistrieren()
{
    // One line per exercise: Uebungsfenster::registrieren(Uebung::..., [] { return new ...; });
    Uebungsfenster::registrieren(Uebung::BuchstabenLernen, [] { return new Bibu; });
    Uebungsfenster::registrieren(Uebung::Unterscheiden, [] { return new fonts; });
    Uebungsfenster::registrieren(Uebung::Memory, [] { return new Memory; });
    Uebungsfenster::registrieren(Uebung::AnlautVergleich, [] { return new AnlautVgl; });
    Uebungsfenster::registrieren(Uebung::Nachspuren, [] { return new Nachspuren0; });
}

} // namespace kh
