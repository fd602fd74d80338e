/*
 * Measures the way of a sound to the audio device: the delay of a sound file, the delay of speech,
 * and the gaps in a sound one minute long. For the delays, a probe taps the mixer; each pass makes
 * sure the previous sound is over, resets the probe, takes the start time, triggers the sound and
 * blocks until the probe has seen a non-zero sample. The gap benchmark installs its own tap and
 * counts instead. The mixer is a shared instance, so a tap is taken off again when its benchmark
 * ends.
 */
#include "Benchzustand.h"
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
    // The tap holds a pointer to this object, so the destructor has to remove it. The mutex member
    // keeps the object from being copied or moved away from that pointer.
    Erstprobe()
    {
        kh::Mischpult::instanz().abgriff([this](const std::int16_t* s, int frames) {
            for (int i = 0; i < frames * kh::Mischpult::Kanäle; ++i)
                if (s[i] != 0) {
                    std::lock_guard sperre(m_mutex);
                    // Only the first sound after a reset is noted; later buffers find the time set
                    // and leave it alone.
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
        // The condition is tested before any waiting, so a sample that came in between the trigger
        // and this call is not missed. While waiting, the mutex is free for the tap to take.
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

// A constant, non-silent 16-bit mono sound at 22050 Hz of `sekunden`,
// written as "wav\\Knopf.wav" into a temporary data folder.
bool KnopfSchreiben(const QTemporaryDir& ordner, int sekunden)
{
    QDir(ordner.path()).mkpath(QStringLiteral("wav"));
    // This changes the shared data folder, so the caller must already hold a Benchzustand to have
    // it put back.
    kh::Datenpfad = ordner.path() + QLatin1Char('/');
    // One second is 22050 samples of 2 bytes. Setting each odd byte to 0x10 makes every sample
    // 0x1000, or 4096, in little-endian order, so the file itself holds no silence.
    QByteArray pcm(44100 * sekunden, '\0');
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
    return f.open(QIODevice::WriteOnly) && f.write(wav) == wav.size();
}

void BM_TonausgabeBisZumGerät(benchmark::State& state)
{
    dummyTreiber();
    const Benchzustand zustand;
    QTemporaryDir ordner;
    if (!KnopfSchreiben(ordner, 1)) {
        state.SkipWithError("cannot write the sound");
        return;
    }
    Erstprobe probe;
    if (!kh::Mischpult::instanz().hatGerät()) {
        state.SkipWithError("no audio device (dummy driver missing)");
        return;
    }
    for (auto _ : state) {
        // The old sound is stopped before the probe is reset, or one of its samples could pass for
        // the start of the new one.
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
    // The loop goes on at the first sample, so the last sound may still be playing here.
    kh::TonBeenden();
}
BENCHMARK(BM_TonausgabeBisZumGerät)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// One minute of one sound through the device: a buffer that holds silence
// before the sound has ended is an underrun the child would hear as a crack.
void BM_EineMinuteOhneUnterlauf(benchmark::State& state)
{
    dummyTreiber();
    const Benchzustand zustand;
    QTemporaryDir ordner;
    if (!KnopfSchreiben(ordner, 60)) {
        state.SkipWithError("cannot write the sound");
        return;
    }
    if (!kh::Mischpult::instanz().hatGerät()) {
        state.SkipWithError("no audio device (dummy driver missing)");
        return;
    }
    // Runs on the audio thread: every return from silence to sound after
    // the sound began is a gap.
    long puffer = 0, unterläufe = 0;
    bool begonnen = false, still = false;
    kh::Mischpult::instanz().abgriff([&](const std::int16_t* s, int frames) {
        ++puffer;
        for (int i = 0; i < frames * kh::Mischpult::Kanäle; ++i) {
            // Silence counts only once sound has begun, and becomes a gap only when sound follows
            // it. The samples 0 0 5 0 0 5 0 give one gap, noted at the second 5; the zeros at the
            // start and end add none.
            if (s[i] == 0) {
                still = begonnen;
                continue;
            }
            if (still)
                ++unterläufe;
            begonnen = true;
            still = false;
        }
    });
    for (auto _ : state) {
        kh::Tonausgabe(QStringLiteral("wav\\Knopf.wav"), kh::TonModus::Synchron);
    }
    // The tap writes to local variables, so it is removed before they are read and before they go
    // out of scope.
    kh::Mischpult::instanz().abgriff({});
    state.counters["Puffer"] = static_cast<double>(puffer);
    state.counters["Unterlaeufe"] = static_cast<double>(unterläufe);
}
// One pass only: begonnen and still are not reset in the loop, so silence between two plays would
// count as a gap.
BENCHMARK(BM_EineMinuteOhneUnterlauf)->Unit(benchmark::kSecond)->Iterations(1);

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
        // Safe to reset only after the wait above, since a late sample of the old utterance would
        // set the time again.
        probe.zurücksetzen();
        const auto start = Zeit::now();
        kh::Sprachausgabe(QStringLiteral("Hallo!"));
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
