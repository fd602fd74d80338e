/*
 * Mixes several voices into one 16-bit output. Each voice owns an SDL stream that converts its
 * source format to the output format; callers put samples in, and the device's callback takes them
 * out, sums them and reports when a voice runs dry. One mutex guards the voices, the tap and the
 * scratch buffer, and leeren and the methods ending in Gesperrt expect it to be held. Without a
 * device, durations come from a per-voice end time on the program's clock instead of from the
 * streams. Samples appended piecemeal need a closing call, or their tail stays in the resampler.
 */
#include "platform/Mischpult.h"

#include "platform/SdlBibliothek.h"
#include "platform/Uhr.h"

#include <algorithm>
#include <chrono>

namespace kh {
namespace {

constexpr int BytesProSekunde = Mischpult::Rate * Mischpult::Kanäle * 2;
// The device buffer bounds the time from a key to its sound: 256 frames are
// 5.8 ms. Half of that would leave the mixer too little slack on a loaded
// school machine; twice that is heard as the key lagging behind its flash.
constexpr Uint16 GerätPuffer = 256;
// Seconds that abwarten allows beyond the computed remainder before it gives up.
constexpr double WarteReserve = 0.5;
// SDL's resampler holds back up to this many source frames until more
// follow; a flush alone does not release them, trailing silence does.
constexpr int Nachlauf = 512;

} // namespace

Mischpult::Mischpult(bool mitGerät) : Mischpult(mitGerät, sdlBibliothek()) {}

Mischpult::Mischpult(bool mitGerät, const SdlBibliothek* sdl) : m_sdl(sdl)
{
    // Leaving early keeps m_gerät at 0, which switches the remaining times to the clock.
    if (!mitGerät || !m_sdl)
        return;
    // SDL would catch SIGINT and SIGTERM and queue quit events nobody reads:
    // the program could then only be killed hard.
    m_sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (m_sdl->InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    SDL_AudioSpec wunsch{};
    wunsch.freq = Rate;
    wunsch.format = AUDIO_S16SYS;
    wunsch.channels = Kanäle;
    wunsch.samples = GerätPuffer;
    wunsch.callback = &Mischpult::rückruf;
    wunsch.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware wants.
    m_gerät = m_sdl->OpenAudioDevice(nullptr, 0, &wunsch, nullptr, 0);
    if (m_gerät == 0) {
        // Balances the successful InitSubSystem, since the destructor does so only when a device
        // was opened.
        m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused; the callback starts to run from here.
    m_sdl->PauseAudioDevice(m_gerät, 0);
}

Mischpult::~Mischpult()
{
    // The device goes first: closing it ends the callback, which would otherwise read streams
    // already freed.
    if (m_gerät) {
        m_sdl->CloseAudioDevice(m_gerät);
        m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
    }
    for (Spur& sp : m_spuren)
        if (sp.strom)
            m_sdl->FreeAudioStream(sp.strom);
}

Mischpult& Mischpult::instanz()
{
    static Mischpult m(true);
    return m;
}

// Replaces whatever the voice was playing. Clearing, appending and closing happen under one lock,
// so the callback cannot mix a half-filled voice.
void Mischpult::spielen(Stimme s, const Klang& klang)
{
    {
        std::lock_guard sperre(m_mutex);
        Spur& sp = spur(s);
        leeren(sp);
        anhängenGesperrt(sp, klang.format, klang.daten.data(), static_cast<int>(klang.daten.size()));
        abschließenGesperrt(sp);
    }
    // Clearing may have ended the sound someone waits for; the waiter then checks the new
    // remainder.
    m_still.notify_all();
}

void Mischpult::anhängen(Stimme s, const Tonformat& format, const void* daten, int bytes)
{
    std::lock_guard sperre(m_mutex);
    anhängenGesperrt(spur(s), format, daten, bytes);
}

void Mischpult::abschließen(Stimme s)
{
    std::lock_guard sperre(m_mutex);
    abschließenGesperrt(spur(s));
}

void Mischpult::beenden(Stimme s)
{
    {
        std::lock_guard sperre(m_mutex);
        leeren(spur(s));
    }
    m_still.notify_all();
}

bool Mischpult::spielt(Stimme s) const { return restdauer(s) > 0; }

double Mischpult::restdauer(Stimme s) const
{
    std::lock_guard sperre(m_mutex);
    return restdauerGesperrt(spur(s));
}

// Blocks until the voice is silent. With no device or with the test clock no callback can be
// relied on to wake it, so it sleeps the remainder on the program's clock, having released the
// lock first so that other calls can go on.
void Mischpult::abwarten(Stimme s)
{
    std::unique_lock sperre(m_mutex);
    const double rest = restdauerGesperrt(spur(s));
    if (!m_gerät || Uhr::istTestuhr()) {
        sperre.unlock();
        Uhr::schlafen(rest);
        return;
    }
    // The limit frees the caller if the device stops asking for samples: with 1.2 s left, it waits
    // at most 1.7 s. It is fixed on entry, so sound appended later can outlast the wait.
    m_still.wait_for(sperre, std::chrono::duration<double>(rest + WarteReserve),
                     [&] { return restdauerGesperrt(spur(s)) <= 0; });
}

void Mischpult::mischen(std::int16_t* ziel, int frames)
{
    const int werte = frames * Kanäle;
    // The voices are added onto the buffer, so it must start as silence; it also stays silent
    // where a voice delivers too little.
    std::fill(ziel, ziel + werte, 0);
    bool verstummt = false;
    {
        std::lock_guard sperre(m_mutex);
        m_zwischen.resize(static_cast<size_t>(werte));
        for (Spur& sp : m_spuren) {
            // An already empty voice is skipped and so does not report its end again at each
            // callback.
            if (!sp.strom || m_sdl->AudioStreamAvailable(sp.strom) <= 0)
                continue;
            const int bytes = m_sdl->AudioStreamGet(sp.strom, m_zwischen.data(), werte * 2);
            // A failed read returns a negative count and adds nothing. The sum is formed as int
            // and then limited: 30000 + 10000 becomes 32767 instead of wrapping to a negative
            // value.
            for (int i = 0; i < std::max(bytes, 0) / 2; ++i)
                ziel[i] = static_cast<std::int16_t>(std::clamp(ziel[i] + m_zwischen[i], -32768, 32767));
            verstummt = verstummt || m_sdl->AudioStreamAvailable(sp.strom) <= 0;
        }
        // The tap sees the finished mix and runs with the lock held, so a slow one delays the
        // sound and other callers.
        if (m_abgriff)
            m_abgriff(ziel, frames);
    }
    // Notified after the lock is released, so that a woken waiter can take it at once.
    if (verstummt)
        m_still.notify_all();
}

void Mischpult::abgriff(std::function<void(const std::int16_t*, int)> f)
{
    std::lock_guard sperre(m_mutex);
    m_abgriff = std::move(f);
}

void Mischpult::leeren(Spur& sp)
{
    if (sp.strom)
        m_sdl->AudioStreamClear(sp.strom);
    // Drops the old remainder from the clock's reckoning too; otherwise the next sound would be
    // timed to start after it.
    sp.endeMs = Uhr::jetztMs();
}

void Mischpult::anhängenGesperrt(Spur& sp, const Tonformat& format, const void* daten, int bytes)
{
    // A stream is tied to its source format. A change of format replaces it, and samples not yet
    // played from the old one are lost.
    if (m_sdl && (!sp.strom || !(sp.quelle == format))) {
        if (sp.strom)
            m_sdl->FreeAudioStream(sp.strom);
        sp.strom = m_sdl->NewAudioStream(format.format, static_cast<Uint8>(format.kanäle), format.rate,
                                         AUDIO_S16SYS, Kanäle, Rate);
        sp.quelle = format;
    }
    // Without libSDL2 there is no stream: the samples are only timed.
    if (bytes <= 0 || (m_sdl && (!sp.strom || m_sdl->AudioStreamPut(sp.strom, daten, bytes) != 0)))
        return;
    // 88200 bytes of 16-bit mono at 44100 last 1.0 s. The lower bound of 1 avoids a division by
    // zero for an unknown format.
    const double dauer = static_cast<double>(bytes) / std::max(format.bytesProSekunde(), 1);
    // Continues from the previous end while that lies ahead, otherwise from now, so pieces
    // appended in time add up without a gap.
    sp.endeMs = std::max(sp.endeMs, Uhr::jetztMs()) + static_cast<std::int64_t>(dauer * 1000.0);
}

void Mischpult::abschließenGesperrt(Spur& sp)
{
    if (!sp.strom)
        return;
    const Tonformat& f = sp.quelle;
    // For 16-bit mono this is 512 * 1 * 16 / 8 = 1024 bytes. Silence in unsigned 8-bit samples is
    // the midpoint 0x80; zeros would be a loud step. The padding is not added to endeMs.
    const std::vector<Uint8> stille(static_cast<size_t>(Nachlauf * f.kanäle * SDL_AUDIO_BITSIZE(f.format) / 8),
                                    f.format == AUDIO_U8 ? 0x80 : 0);
    m_sdl->AudioStreamPut(sp.strom, stille.data(), static_cast<int>(stille.size()));
    m_sdl->AudioStreamFlush(sp.strom);
}

double Mischpult::restdauerGesperrt(const Spur& sp) const
{
    if (!m_gerät)
        return std::max<std::int64_t>(sp.endeMs - Uhr::jetztMs(), 0) / 1000.0;
    // Counts converted bytes still in the stream, not those already handed to the device, so the
    // last buffer may still be sounding at 0.
    return sp.strom ? static_cast<double>(std::max(m_sdl->AudioStreamAvailable(sp.strom), 0)) / BytesProSekunde : 0.0;
}

void Mischpult::rückruf(void* selbst, Uint8* puffer, int bytes)
{
    // SDL gives the length in bytes, while mischen counts frames of one 2-byte sample per channel.
    static_cast<Mischpult*>(selbst)->mischen(reinterpret_cast<std::int16_t*>(puffer), bytes / (Kanäle * 2));
}

} // namespace kh
