#pragma once
#include "platform/Klang.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

struct _SDL_AudioStream;

namespace kh {

struct SdlBibliothek;

// Two voices mixed by our own code into one SDL audio device: the sound
// voice (a new sound ends the one playing) and the speech voice. Without an
// audio device (or without libSDL2) everything works on silently, timed by
// the clock.
class Mischpult {
public:
    enum class Stimme { Ton, Sprache };
    // The mixer's own format: 16-bit stereo.
    static constexpr int Rate = 44100;
    static constexpr int Kanäle = 2;

    // `mitGerät` false: never opens a device (tests pull with mischen()).
    explicit Mischpult(bool mitGerät);
    // `sdl` nullptr: as when libSDL2 is missing, all is silence.
    Mischpult(bool mitGerät, const SdlBibliothek* sdl);
    ~Mischpult();
    Mischpult(const Mischpult&) = delete;
    Mischpult& operator=(const Mischpult&) = delete;

    // The program's mixer, its device opened at first use.
    static Mischpult& instanz();

    bool hatGerät() const { return m_gerät != 0; }

    // Ends what the voice plays and starts `klang`.
    void spielen(Stimme s, const Klang& klang);
    // Queues samples behind what the voice plays; a new format starts afresh.
    void anhängen(Stimme s, const Tonformat& format, const void* daten, int bytes);
    // Lets the voice play out the samples its converter still holds back.
    void abschließen(Stimme s);
    void beenden(Stimme s);

    bool spielt(Stimme s) const;
    // Seconds the voice still has to play.
    double restdauer(Stimme s) const;
    // Blocks until the voice is silent (test clock: at once). Never longer
    // than its rest plus a margin, so a stalled device cannot hang anyone.
    void abwarten(Stimme s);

    // Mixes the next `frames` frames into `ziel`: the device's callback.
    void mischen(std::int16_t* ziel, int frames);
    // Sees every buffer handed to the device (benchmarks); runs on the
    // audio thread, so it must be quick.
    void abgriff(std::function<void(const std::int16_t*, int frames)> f);

private:
    struct Spur {
        _SDL_AudioStream* strom = nullptr;
        Tonformat quelle;
        std::int64_t endeMs = 0; // without device: when the voice falls silent
    };
    Spur& spur(Stimme s) { return m_spuren[static_cast<int>(s)]; }
    const Spur& spur(Stimme s) const { return m_spuren[static_cast<int>(s)]; }
    void leeren(Spur& sp);
    void abschließenGesperrt(Spur& sp);
    void anhängenGesperrt(Spur& sp, const Tonformat& format, const void* daten, int bytes);
    double restdauerGesperrt(const Spur& sp) const;
    static void rückruf(void* selbst, Uint8* puffer, int bytes);

    const SdlBibliothek* m_sdl;
    mutable std::mutex m_mutex;
    std::condition_variable m_still;
    std::array<Spur, 2> m_spuren;
    std::function<void(const std::int16_t*, int)> m_abgriff;
    std::vector<std::int16_t> m_zwischen;
    SDL_AudioDeviceID m_gerät = 0;
};

} // namespace kh
