#pragma once
#include <functional>

namespace kh {

// Ends the program (the end dialog's "Ja"). Tests put a recorder in its
// place, since a test binary must live on.
namespace Programmende {

void beenden();
void umleiten(std::function<void()> ersatz);

} // namespace Programmende
} // namespace kh
