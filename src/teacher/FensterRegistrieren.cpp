#include "teacher/FensterRegistrieren.h"

#include "frame/Fensterregister.h"

namespace kh {

void FensterRegistrieren()
{
}

} // namespace kh
