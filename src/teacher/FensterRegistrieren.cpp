/*
 * Hands the frame a function that makes a new teacher window when called, then runs the text,
 * letter and word registrations.
 */
#include "teacher/FensterRegistrieren.h"

#include "frame/Fensterregister.h"
#include "letters/Registrierung.h"
#include "teacher/einst0.h"
#include "texts/Registrierung.h"
#include "words/Registrierung.h"

namespace kh {

void FensterRegistrieren()
{
    Fensterregister::lehrkraftfenster([] { return new einst0; });
    TextuebungenRegistrieren();
    BuchstabenuebungenRegistrieren();
    WortuebungenRegistrieren();
}

} // namespace kh
