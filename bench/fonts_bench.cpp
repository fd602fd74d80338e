#include "Starterordner.h"
#include "letters/fonts.h"
#include "platform/Schriften.h"

#include <memory>

// One activation of "Buchstaben unterscheiden": the child's settings, pad
// layout and key picture read, a task drawn and 25 letters set in their
// faces. Goal: 20 ms.

namespace {

BENCHMARK_F(Starterordner, fontsAktivierung)(benchmark::State& state)
{
    if (!gebaut) {
        state.SkipWithError("starter folder cannot be built");
        return;
    }
    kh::SchriftenEinrichten();
    auto bildschirm = std::make_unique<kh::fonts>();
    for (auto _ : state)
        bildschirm->Form_Activate();
}

} // namespace
