#include "Starterordner.h"
#include "letters/AnlautVgl.h"
#include "letters/Bibu.h"

// One activation of each sound machine: the child's pad layout and
// settings, the draw and the task's key pictures. Goal: 20 ms.

namespace {

BENCHMARK_F(Starterordner, BuchstabenLernenAktivieren)(benchmark::State& state)
{
    if (!gebaut) {
        state.SkipWithError("starter folder cannot be built");
        return;
    }
    kh::Bibu fenster;
    for (auto _ : state)
        fenster.Form_Activate();
}

BENCHMARK_F(Starterordner, AnlauteVergleichenAktivieren)(benchmark::State& state)
{
    if (!gebaut) {
        state.SkipWithError("starter folder cannot be built");
        return;
    }
    kh::AnlautVgl fenster;
    for (auto _ : state)
        fenster.Form_Activate();
    if (!fenster.Aufgabe())
        state.SkipWithError("no task drawn");
}

} // namespace
