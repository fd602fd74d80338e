#include "frame/Globals.h"
#include "frame/Sprachausgabe.h"
#include "frame/Tonausgabe.h"
#include "platform/Mischpult.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Zeit = std::chrono::steady_clock;

// Notes when the device is first handed a sample that is not silence.
class Erstprobe {
public:
    Erstprobe()
    {
        kh::Mischpult::instanz().abgriff([this](const std::int16_t* s, int frames) {
            for (int i = 0; i < frames * kh::Mischpult::Kanäle; ++i)
                if (s[i] != 0) {
                    std::lock_guard sperre(m_mutex);
                    if (!m_zeit) {
                        m_zeit = Zeit::now();
                        m_da.notify_all();
                    }
                    return;
                }
        });
    }
    ~Erstprobe() { kh::Mischpult::instanz().abgriff({}); }
    void zurücksetzen()
    {
        std::lock_guard sperre(m_mutex);
        m_zeit.reset();
    }
    // Seconds from `start` to the first sample; negative after a timeout.
    double abwarten(Zeit::time_point start)
    {
        std::unique_lock sperre(m_mutex);
        if (!m_da.wait_for(sperre, std::chrono::seconds(5), [this] { return m_zeit.has_value(); }))
            return -1;
        return std::chrono::duration<double>(*m_zeit - start).count();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_da;
    std::optional<Zeit::time_point> m_zeit;
};

void dummyTreiber() { qputenv("SDL_AUDIODRIVER", "dummy"); }

void BM_TonausgabeBisZumGerät(benchmark::State& state)
{
    dummyTreiber();
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath(QStringLiteral("wav"));
    kh::Datenpfad = ordner.path() + QLatin1Char('/');
    // Half a second of a constant, non-silent 16-bit mono sample at 22050 Hz.
    {
        QByteArray pcm(22050, '\0');
        for (int i = 0; i < pcm.size(); i += 2)
            pcm[i + 1] = 0x10;
        QByteArray wav("RIFF");
        auto u32 = [&](quint32 v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](quint16 v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
        u32(36 + pcm.size());
        wav += "WAVEfmt ";
        u32(16); u16(1); u16(1); u32(22050); u32(44100); u16(2); u16(16);
        wav += "data";
        u32(pcm.size());
        wav += pcm;
        QFile f(ordner.filePath(QStringLiteral("wav/Knopf.wav")));
        if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size()) {
            state.SkipWithError("cannot write the sound");
            return;
        }
    }
    Erstprobe probe;
    if (!kh::Mischpult::instanz().hatGerät()) {
        state.SkipWithError("no audio device (dummy driver missing)");
        return;
    }
    for (auto _ : state) {
        kh::TonBeenden();
        probe.zurücksetzen();
        const auto start = Zeit::now();
        kh::Tonausgabe(QStringLiteral("wav\\Knopf.wav"));
        const double s = probe.abwarten(start);
        if (s < 0) {
            state.SkipWithError("no samples reached the device");
            return;
        }
        state.SetIterationTime(s);
    }
    kh::TonBeenden();
}
BENCHMARK(BM_TonausgabeBisZumGerät)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_SprachausgabeBisZumGerät(benchmark::State& state)
{
    dummyTreiber();
    Erstprobe probe;
    if (!kh::Mischpult::instanz().hatGerät()) {
        state.SkipWithError("no audio device (dummy driver missing)");
        return;
    }
    for (auto _ : state) {
        // Let the last utterance end, so its samples are not taken for the next.
        while (kh::SprichtNoch())
            std::this_thread::yield();
        probe.zurücksetzen();
        const auto start = Zeit::now();
        kh::SprechText = QStringLiteral("Hallo!");
        kh::Sprachausgabe();
        const double s = probe.abwarten(start);
        if (s < 0) {
            state.SkipWithError("no speech reached the device");
            return;
        }
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_SprachausgabeBisZumGerät)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
