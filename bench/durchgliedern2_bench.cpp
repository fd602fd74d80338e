#include "Starterordner.h"
#include "words/durchgliedern2.h"

// One activation of "Wörter schreiben": the pad with its 29 key pictures,
// the child's level and settings, the word and its picture. Goal: 20 ms.

namespace {

BENCHMARK_F(Starterordner, WörterSchreibenAktivieren)(benchmark::State& state)
{
    if (!gebaut) {
        state.SkipWithError("starter folder cannot be built");
        return;
    }
    kh::durchgliedern2 fenster;
    for (auto _ : state)
        fenster.Form_Activate();
    if (fenster.Wort() != QStringLiteral("Oma"))
        state.SkipWithError("no word drawn");
}

} // namespace
