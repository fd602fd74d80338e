#include "letters/Lautgruppen.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

// The draw of four candidates from the sound groups: any four groups, and the
// worst combination, the four groups of two members each.

namespace {

void VierKandidaten(benchmark::State& state)
{
    QRandomGenerator zufall(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(kh::VierKandidatenZiehen(zufall));
}
BENCHMARK(VierKandidaten);

void VierKandidatenKurzeGruppen(benchmark::State& state)
{
    QRandomGenerator zufall(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(kh::SpaltenZiehen({3, 4, 6, 7}, zufall));
}
BENCHMARK(VierKandidatenKurzeGruppen);

} // namespace
