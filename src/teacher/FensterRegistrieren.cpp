#include "teacher/FensterRegistrieren.h"

#include "frame/Fensterregister.h"
#include "pad/einstPad.h"
#include "teacher/Einstellungsfenster.h"
#include "teacher/Lautstatistikfenster.h"
#include "teacher/Vorlesefenster.h"
#include "teacher/einstAllgemein.h"
#include "teacher/einstCode.h"
#include "teacher/einst0.h"
#include "texts/Lesen.h"
#include "texts/Mail.h"
#include "texts/Schreiben.h"

namespace kh {

void FensterRegistrieren()
{
    Fensterregister::lehrkraftfenster([] { return new einst0; });
    Einstellungsfenster::registrieren(QStringLiteral("Code"), [] { return new einstCode; });
    Einstellungsfenster::registrieren(QStringLiteral("Allgemein"), [] { return new einstAllgemein; });
    Einstellungsfenster::registrieren(QStringLiteral("Pad"), [] { return new einstPad; });
    Einstellungsfenster::registrieren(QStringLiteral("Bibumat"), [] { return new einstBibumat; });
    Einstellungsfenster::registrieren(QStringLiteral("Unterscheiden"), [] { return new einstUnterscheiden; });
    Einstellungsfenster::registrieren(QStringLiteral("AnlautVgl"), [] { return new einstAnlautVgl; });
    Einstellungsfenster::registrieren(QStringLiteral("Mails"), [] { return new einstMail; });
    Einstellungsfenster::registrieren(QStringLiteral("Texte"), [] { return new einstTexte; });
    Einstellungsfenster::registrieren(QStringLiteral("Lesen"), [] { return new einstLesen; });
    Fensterregister::übung(1, [] { return new Schreiben; });
    Fensterregister::übung(8, [] { return new Lesen; });
    Fensterregister::übung(11, [] { return new Mail; });
}

} // namespace kh
