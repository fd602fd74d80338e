#pragma once
#include <cstdint>

namespace kh {

// The program's monotonic clock. Under the test clock every wait returns at
// once and only advances the clock's own reading, so tests never sleep.
namespace Uhr {

void testuhr(bool an);
bool istTestuhr();

// Milliseconds on the monotonic clock (or the test clock).
std::int64_t jetztMs();

// Blocks the calling thread for `sekunden`, processing no events.
void schlafen(double sekunden);

} // namespace Uhr
} // namespace kh
