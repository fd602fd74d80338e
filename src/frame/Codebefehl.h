#pragma once
#include <cstdio>

namespace kh {

// `kladdenhafen --zugangscode`: an administrator sets the school's access
// code without a window (right after installing, also over ssh), since the
// code prompt tells every child the factory code. Reads the new code twice
// from `ein` (not echoed on a terminal) and stores it as the teacher
// window's "Code" page does. Returns the exit code.
int ZugangscodeBefehl(std::FILE* ein, std::FILE* aus);

} // namespace kh
