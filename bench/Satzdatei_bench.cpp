#include "frame/Satzdatei.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// One record access as the program makes it: open the file, touch one
// record, close it (nothing is cached). The file has 202 records, the size
// of the largest per-child file.

namespace {

constexpr int Sätze = 202;

class Datei202 : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override
    {
        pfad = dir.path() + QStringLiteral("/kind.lg1");
        kh::Satzdatei s;
        bool ok = s.Öffnen(pfad);
        for (int r = 1; ok && r <= Sätze; ++r)
            ok = s.ZahlSchreiben(r, kh::Satzzahl::integer(static_cast<std::int16_t>(r)));
        if (!ok)
            pfad.clear();
    }

    // Runs `zugriff` on record 1, 2, ... 202, 1, ... with the file opened
    // and closed around each call.
    template <typename F>
    void messen(benchmark::State& state, F zugriff)
    {
        if (pfad.isEmpty()) {
            state.SkipWithError("record file cannot be made");
            return;
        }
        int r = 0;
        for (auto _ : state) {
            kh::Satzdatei s;
            if (!s.Öffnen(pfad) || !zugriff(s, r % Sätze + 1)) {
                state.SkipWithError("record access failed");
                break;
            }
            s.Schließen();
            ++r;
        }
    }

    QTemporaryDir dir;
    QString pfad;
};

BENCHMARK_F(Datei202, SatzLesen)(benchmark::State& state)
{
    messen(state, [](kh::Satzdatei& s, int n) {
        benchmark::DoNotOptimize(s.ZahlLesen(n));
        return true;
    });
}

BENCHMARK_F(Datei202, SatzSchreiben)(benchmark::State& state)
{
    messen(state, [](kh::Satzdatei& s, int n) { return s.ZahlSchreiben(n, kh::Satzzahl::integer(7)); });
}

} // namespace
