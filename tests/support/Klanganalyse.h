#pragma once
#include "platform/Sprachsynthese.h"

#include <QString>
#include <optional>

namespace kh {

// Measures on the sounds the data builder writes, to hear them by number.

// A 16-bit mono WAV file's samples; nullopt for anything else.
std::optional<Pcm> pcmLaden(const QString& pfad);

// Loudness in dBFS: the RMS over the sounding 10 ms frames (those above
// -55 dBFS); -200 for silence.
double lautheit(const Pcm& klang);

// The share of the sound's energy below `hertz`, from its spectrum (0 to 1;
// 0 for silence): an offset and rumble a speaker turns into a thump.
double anteilUnter(const Pcm& klang, double hertz);

// Seconds of the 10 ms frames that sound (above -50 dBFS).
double klingendeZeit(const Pcm& klang);

// The samples up to the last one that is more than a whisper.
std::vector<std::int16_t> ohneStilleAmEnde(const Pcm& klang);

// Seconds in which the sound is voiced: 20 ms windows, not quiet, that
// repeat themselves at a pitch between 70 and 400 Hz.
double stimmhafteZeit(const Pcm& klang);

} // namespace kh
