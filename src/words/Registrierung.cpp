/*
 * Ties each word exercise to a function that builds its window with new when called; the class
 * names do not follow the exercise names, as Verwandeln2 serves Wortkette.
 */
#include "words/Registrierung.h"

#include "frame/Uebungstabelle.h"
#include "words/Verwandeln2.h"
#include "words/durchgliedern2.h"
#include "words/verwandeln.h"

namespace kh {

void WortuebungenRegistrieren()
{
    // One line per exercise: Uebungsfenster::registrieren(Uebung::..., [] { return new ...; });
    Uebungsfenster::registrieren(Uebung::WoerterSchreiben, [] { return new durchgliedern2; });
    Uebungsfenster::registrieren(Uebung::Verwandeln, [] { return new verwandeln; });
    Uebungsfenster::registrieren(Uebung::Wortkette, [] { return new Verwandeln2; });
}

} // namespace kh
