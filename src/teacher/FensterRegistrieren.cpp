#include "teacher/FensterRegistrieren.h"

#include "frame/Fensterregister.h"
#include "pad/einstPad.h"
#include "teacher/Einstellungsfenster.h"
#include "teacher/einst0.h"
#include "texts/Lesen.h"
#include "texts/Mail.h"
#include "texts/Schreiben.h"

namespace kh {

void FensterRegistrieren()
{
    Fensterregister::lehrkraftfenster([] { return new einst0; });
    Einstellungsfenster::registrieren(QStringLiteral("Pad"), [] { return new einstPad; });
    Fensterregister::übung(1, [] { return new Schreiben; });
    Fensterregister::übung(8, [] { return new Lesen; });
    Fensterregister::übung(11, [] { return new Mail; });
}

} // namespace kh
