/*
 * Reading and waiting share one switch: real steady time, or a counter that only waits advance.
 */
#include "platform/Uhr.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace kh::Uhr {
namespace {

std::atomic<bool> gTest{false};
std::atomic<std::int64_t> gTestMs{0};

} // namespace

// The counter is not reset; switching on again resumes its last reading.
void testuhr(bool an) { gTest = an; }

bool istTestuhr() { return gTest; }

std::int64_t jetztMs()
{
    if (gTest)
        return gTestMs;
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void schlafen(double sekunden)
{
    if (sekunden <= 0)
        return;
    if (gTest) {
        // Fractions are cut: 0.0015 s adds 1 ms.
        gTestMs += static_cast<std::int64_t>(sekunden * 1000.0);
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(sekunden));
}

} // namespace kh::Uhr
