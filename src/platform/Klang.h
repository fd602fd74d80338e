#pragma once
#include <QByteArray>
#include <SDL_audio.h>
#include <optional>
#include <vector>

namespace kh {

// Layout of raw samples as SDL names it.
struct Tonformat {
    SDL_AudioFormat format = AUDIO_S16SYS;
    int kanäle = 1;
    int rate = 44100;
    bool operator==(const Tonformat&) const = default;
    // Bytes per second; 0 for a format SDL does not know.
    int bytesProSekunde() const;
};

// A decoded sound in its own format.
struct Klang {
    Tonformat format;
    std::vector<Uint8> daten;
    double dauer() const;
};

// Decodes a WAV file's bytes (PCM, ADPCM, µ-law, A-law, float) with SDL.
// nullopt for anything SDL cannot read.
std::optional<Klang> wavDekodieren(const QByteArray& wav);

// Reads and decodes a WAV file; nullopt when missing, too large or unreadable.
std::optional<Klang> wavLaden(const QString& pfad);

// The program's own default sound: a short two-note chime.
const Klang& standardklang();

} // namespace kh
