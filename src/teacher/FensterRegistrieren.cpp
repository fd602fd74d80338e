#include "teacher/FensterRegistrieren.h"

#include "frame/Fensterregister.h"
#include "teacher/einst0.h"

namespace kh {

void FensterRegistrieren()
{
    Fensterregister::lehrkraftfenster([] { return new einst0; });
}

} // namespace kh
