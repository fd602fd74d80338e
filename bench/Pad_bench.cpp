#include "Starterordner.h"
#include "pad/PadLaden.h"

#include <QLabel>
#include <memory>
#include <vector>

// One activation of a screen with the letter pad: the child's Padname, the
// layout, the variant model and all 42 key pictures (GIF) read afresh, as
// every activation does. The data folder is the starter folder, built once
// by the data builder that sits beside the bench.

namespace {

class Padordner : public Starterordner {
public:
    void SetUp(const benchmark::State& state) override
    {
        Starterordner::SetUp(state);
        if (Taste.isEmpty())
            for (int i = 0; i < kh::Tastenzahl; ++i) {
                labels.push_back(std::make_unique<QLabel>());
                Taste << labels.back().get();
            }
    }

    std::vector<std::unique_ptr<QLabel>> labels;
    QList<QLabel*> Taste;
};

BENCHMARK_F(Padordner, PadLadenMit42Bildern)(benchmark::State& state)
{
    if (!gebaut) {
        state.SkipWithError("starter folder cannot be built");
        return;
    }
    for (auto _ : state) {
        kh::Padstand stand;
        benchmark::DoNotOptimize(kh::PadLaden(stand, Taste));
    }
    if (Taste[41]->pixmap().isNull())
        state.SkipWithError("key pictures missing");
}

} // namespace
