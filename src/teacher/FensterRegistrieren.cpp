#include "teacher/FensterRegistrieren.h"

#include "frame/Fensterregister.h"
#include "teacher/einst0.h"
#include "texts/Schreiben.h"

namespace kh {

void FensterRegistrieren()
{
    Fensterregister::lehrkraftfenster([] { return new einst0; });
    Fensterregister::übung(1, [] { return new Schreiben; });
}

} // namespace kh
