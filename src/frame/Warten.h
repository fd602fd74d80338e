#pragma once

namespace kh {

// Blocks the GUI thread for `sekunden` on the monotonic clock. The screen is
// repainted first so what a caller changed just before stays visible; no
// event is handled meanwhile, input waits in the queue. Instant under the
// test clock.
void Warten(double sekunden);

} // namespace kh
