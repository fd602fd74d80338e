#include "platform/Aussprache.h"
#include "platform/Sprachsynthese.h"
#include "platform/Wortzerlegung.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <malloc.h>

// The first word read aloud that needs the German dictionary reads it:
// that word's time without the dictionary's files (0) and with them (1),
// and how much the program's resident memory grows by it.

namespace {

using Zeit = std::chrono::steady_clock;

// The resident memory in kB, as the kernel counts it.
long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void BM_ErstesWortMitWörterbuch(benchmark::State& state)
{
    const QTemporaryDir leer;
    const QString ordner = state.range(0) ? QString() : leer.path();
    // The voice is started before, as it is for any first word.
    kh::Eigenlesung(QStringLiteral("Hallo"));
    long zuwachs = 0;
    for (auto _ : state) {
        kh::WörterbuchordnerSetzen(ordner);
        malloc_trim(0);
        const long vorher = residentKb();
        const auto start = Zeit::now();
        benchmark::DoNotOptimize(kh::Sprechtext(QStringLiteral("Blumenfee")));
        state.SetIterationTime(std::chrono::duration<double>(Zeit::now() - start).count());
        zuwachs = std::max(zuwachs, residentKb() - vorher);
    }
    kh::WörterbuchordnerSetzen({});
    state.counters["Speicher_MB"] = double(zuwachs) / 1024;
}
BENCHMARK(BM_ErstesWortMitWörterbuch)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
