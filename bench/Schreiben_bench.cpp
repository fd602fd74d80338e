/*
 * Times how long a press on the letter pad takes to become audible. The benchmark puts a generated
 * sound into a temporary data folder, taps the mixer's output and calls the pad's press handler
 * directly. Tap and loop share one atomic time stamp, where 0 means that nothing has sounded yet.
 */
#include "Benchzustand.h"
#include "frame/Globals.h"
#include "frame/Tonausgabe.h"
#include "pad/Schreibpad.h"
#include "platform/Mischpult.h"
#include "platform/RichTextBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>

namespace {

using Uhrzeit = std::chrono::steady_clock;

// A short letter sound: 50 ms of a loud square wave, 16-bit mono.
QByteArray buchstabenlaut()
{
    QByteArray pcm;
    // 22050 / 20 gives 1102 samples, about 50 ms. The sign flips every 25 samples, so one wave
    // takes 50 samples, or 441 Hz, and no sample is zero.
    for (int i = 0; i < 22050 / 20; ++i) {
        const qint16 s = (i / 25) % 2 ? 8000 : -8000;
        pcm.append(reinterpret_cast<const char*>(&s), 2);
    }
    QByteArray wav("RIFF");
    const auto u32 = [&](quint32 v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](quint16 v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(quint32(36 + pcm.size()));
    wav += "WAVEfmt ";
    u32(16); u16(1); u16(1); u32(22050); u32(44100); u16(2); u16(16);
    wav += "data";
    u32(quint32(pcm.size()));
    return wav + pcm;
}

// A press of the pad's "a" key in "write and sound": from the press to the
// first sample of its letter sound at the device, less the key's 0.1 s flash
// that comes before it.
void BM_PadtasteBisZumLaut(benchmark::State& state)
{
    // SDL reads this variable when it starts its audio, so it is set before the function first
    // touches the mixer.
    qputenv("SDL_AUDIODRIVER", "dummy");
    const Benchzustand zustand;
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath(QStringLiteral("Lesefibel/1"));
    QFile f(ordner.filePath(QStringLiteral("Lesefibel/1/a.wav")));
    if (!f.open(QIODevice::WriteOnly) || f.write(buchstabenlaut()) < 0) {
        state.SkipWithError("cannot write the letter sound");
        return;
    }
    f.close();
    kh::Datenpfad = ordner.path() + QLatin1Char('/');

    std::atomic<std::int64_t> ersterLaut{0};
    auto& mischpult = kh::Mischpult::instanz();
    mischpult.abgriff([&](const std::int16_t* s, int frames) {
        if (ersterLaut.load() != 0)
            return;
        for (int i = 0; i < frames * kh::Mischpult::Kanäle; ++i)
            if (s[i] != 0) {
                ersterLaut = Uhrzeit::now().time_since_epoch().count();
                return;
            }
    });
    if (!mischpult.hatGerät()) {
        // The tap refers to a local variable and must be taken off before the function returns.
        mischpult.abgriff({});
        state.SkipWithError("no audio device (dummy driver missing)");
        return;
    }

    QWidget fenster;
    kh::RichTextBox box(&fenster);
    kh::Schreibpad pad(&fenster, QPoint(75, 4920), &box);
    pad.PadLaden(); // no child: every key at variant 1
    constexpr int TasteA = 16;
    for (auto _ : state) {
        // Sound is stopped before the stamp is cleared; in the other order a leftover sample could
        // set it again.
        kh::TonBeenden();
        ersterLaut = 0;
        const auto start = Uhrzeit::now();
        pad.Taste_MouseDown(TasteA);
        // Read without waiting, so the pass relies on the sound having reached the tap by the time
        // the press handler returns.
        const std::int64_t laut = ersterLaut.load();
        if (laut == 0) {
            state.SkipWithError("the letter sound never reached the device");
            break;
        }
        // The stamp is a bare tick count and is turned back into a duration on the same clock. A
        // first sample 0.112 s after the press is reported as 0.012 s.
        const double sekunden = std::chrono::duration<double>(Uhrzeit::duration(laut) - start.time_since_epoch()).count();
        state.SetIterationTime(sekunden - 0.1);
        box.clear();
    }
    mischpult.abgriff({});
    kh::TonBeenden();
}
BENCHMARK(BM_PadtasteBisZumLaut)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
