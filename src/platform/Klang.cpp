/*
 * Turns WAV bytes into raw samples with their format, and synthesises one built-in sound in the
 * same form. Loading from a path checks the size and passes the bytes to the decoder, which copies
 * SDL's result into a vector of its own. The byte rate derived from the format gives the duration
 * and also decides whether a decoded format is usable.
 */
#include "platform/Klang.h"

#include "platform/SdlBibliothek.h"

#include <QFile>

#include <cmath>
#include <numbers>

namespace kh {
namespace {

// Bigger files are no sound of ours; refusing them keeps memory in bounds.
constexpr qint64 HöchsteWavGröße = 64 * 1024 * 1024;

} // namespace

int Tonformat::bytesProSekunde() const
{
    // 16-bit mono at 44100 gives 2 * 1 * 44100 = 88200 bytes per second.
    return static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * kanäle * rate;
}

double Klang::dauer() const
{
    const int bps = format.bytesProSekunde();
    return bps > 0 ? static_cast<double>(daten.size()) / bps : 0.0;
}

std::optional<Klang> wavDekodieren(const QByteArray& wav)
{
    // Without libSDL2 every file reads as unreadable.
    const SdlBibliothek* sdl = sdlBibliothek();
    SDL_RWops* rw = sdl ? sdl->RWFromConstMem(wav.constData(), static_cast<int>(wav.size())) : nullptr;
    if (!rw)
        return std::nullopt;
    SDL_AudioSpec art{};
    Uint8* puffer = nullptr;
    Uint32 länge = 0;
    // The 1 makes SDL close rw itself, also when decoding fails, so no path here has to free it.
    if (!sdl->LoadWAV_RW(rw, 1, &art, &puffer, &länge))
        return std::nullopt;
    Klang k;
    k.format = {art.format, art.channels, art.freq};
    k.daten.assign(puffer, puffer + länge);
    // SDL allocated the buffer and must free it; the samples were copied out before.
    sdl->FreeWAV(puffer);
    if (k.format.bytesProSekunde() <= 0)
        return std::nullopt;
    return k;
}

std::optional<Klang> wavLaden(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly) || datei.size() > HöchsteWavGröße)
        return std::nullopt;
    return wavDekodieren(datei.readAll());
}

const Klang& standardklang()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Klang klang = [] {
        Klang k;
        k.format = {AUDIO_S16SYS, 1, 44100};
        // Two soft notes, a fifth apart, each fading out so nothing clicks.
        const double noten[] = {880.0, 1318.5};
        // 44100 * 12 / 100 = 5292 samples, 0.12 s a note and 0.24 s in all.
        const int proNote = k.format.rate * 12 / 100;
        std::vector<Sint16> s;
        for (double hz : noten)
            for (int i = 0; i < proNote; ++i) {
                const double t = static_cast<double>(i) / k.format.rate;
                // The envelope rises from zero over 200 samples, about 4.5 ms, while the decay
                // brings it down to roughly 0.12 at the note's end.
                const double hülle = std::min(1.0, i / 200.0) * std::exp(-t * 18.0);
                s.push_back(static_cast<Sint16>(9000.0 * hülle * std::sin(2 * std::numbers::pi * hz * t)));
            }
        const auto* b = reinterpret_cast<const Uint8*>(s.data());
        k.daten.assign(b, b + s.size() * sizeof(Sint16));
        return k;
    }();
    return klang;
}

} // namespace kh
