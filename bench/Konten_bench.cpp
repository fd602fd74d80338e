/*
 * Times creating, deleting and listing accounts against a throwaway data folder. The fixture saves
 * the shared state, redirects the program to its own temporary folder and keeps in one flag
 * whether the preparation worked; the benchmarks test that flag and report an error rather than
 * time a broken set-up. Creation and deletion undo each other around a single account, so a pass
 * starts without it, while the two listing benchmarks first fill the class.
 */
#include "Benchzustand.h"
#include "frame/Globals.h"
#include "frame/Kinderkonto.h"
#include "frame/Kontonamen.h"
#include "frame/einstKonten.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

// Account creation and deletion as the accounts panel does them, and the
// listing of a class of 30 children, in a temporary data folder.

namespace {

class Konten : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override
    {
        // Has to come before the data folder is changed: the guard copies the globals when it is
        // built and writes those copies back when TearDown destroys it.
        zustand = std::make_unique<Benchzustand>();
        kh::Datenpfad = dir.path() + QLatin1Char('/');
        QDir().mkpath(dir.path() + QStringLiteral("/Klassen/3a"));
        QFile leer(dir.path() + QStringLiteral("/Klassen/Leer.rtf"));
        bereit = leer.open(QIODevice::WriteOnly) && leer.write("{\\rtf1\\ansi }") > 0;
    }
    void TearDown(const benchmark::State&) override { zustand.reset(); }

    // Set up again for every run of a benchmark: the accounts may be there.
    void dreißigKinder()
    {
        // A failure clears bereit, which also ends the loop. Accounts left from an earlier run
        // answer Vorhanden and count as success.
        for (int i = 1; bereit && i <= 30; ++i) {
            const auto e = kh::KontoAnlegen(QStringLiteral("3a"), QStringLiteral("Kind%1").arg(i));
            bereit = e == kh::Kontoergebnis::Erledigt || e == kh::Kontoergebnis::Vorhanden;
        }
    }

    std::unique_ptr<Benchzustand> zustand;
    QTemporaryDir dir;
    bool bereit = false;
};

const QString k3a = QStringLiteral("3a");
const QString kBen = QStringLiteral("Ben");

} // namespace

BENCHMARK_F(Konten, KontoAnlegen)(benchmark::State& state)
{
    for (auto _ : state) {
        if (!bereit || kh::KontoAnlegen(k3a, kBen) != kh::Kontoergebnis::Erledigt) {
            state.SkipWithError("account cannot be created");
            break;
        }
        // The deletion is not timed, but the next pass needs it, since the check above accepts
        // only Erledigt.
        state.PauseTiming();
        (void)kh::KontoLöschen(k3a, kBen);
        state.ResumeTiming();
    }
}

BENCHMARK_F(Konten, KontoLöschen)(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // The result is judged only after ResumeTiming, so the loop is not left with the clock
        // stopped.
        const bool angelegt = bereit && kh::KontoAnlegen(k3a, kBen) == kh::Kontoergebnis::Erledigt;
        state.ResumeTiming();
        if (!angelegt || kh::KontoLöschen(k3a, kBen) != kh::Kontoergebnis::Erledigt) {
            state.SkipWithError("account cannot be created or deleted");
            break;
        }
    }
}

BENCHMARK_F(Konten, KlasseMit30KindernAuflisten)(benchmark::State& state)
{
    dreißigKinder();
    for (auto _ : state) {
        const QStringList kinder = kh::Kinderliste(k3a);
        if (!bereit || kinder.size() != 30) {
            state.SkipWithError("class of 30 cannot be made");
            break;
        }
        benchmark::DoNotOptimize(kinder);
    }
}

// The same listing as the teacher sees it: a click on the class in the panel.
BENCHMARK_F(Konten, KlasseMit30KindernImPanelWählen)(benchmark::State& state)
{
    dreißigKinder();
    kh::einstKonten panel;
    for (auto _ : state) {
        // Qt reports no row change when row 0 is already current, so the selection is dropped
        // first to make the next call a real change.
        panel.List1->setCurrentRow(-1);
        panel.List1->setCurrentRow(0);
        if (!bereit || panel.FileKind->count() != 30) {
            state.SkipWithError("class of 30 cannot be listed");
            break;
        }
    }
}
