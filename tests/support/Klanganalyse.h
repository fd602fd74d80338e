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

// The highest level in dBFS the sound reaches between its samples too,
// eight times oversampled by its spectrum with silence round it, as a sound
// server that resamples plays it.
double echteSpitze(const Pcm& klang);

// Where the sound starts: the first sample at which the sound, high-passed
// well above a thump (four first-order stages at 300 Hz: 50 Hz lies 60 dB
// down), reaches -60 dBFS; the number of samples if it never does.
size_t einsatz(const Pcm& klang);

// Seconds of the 10 ms frames that sound (above -50 dBFS).
double klingendeZeit(const Pcm& klang);

// The samples up to the last one that is more than a whisper.
std::vector<std::int16_t> ohneStilleAmEnde(const Pcm& klang);

// Seconds in which the sound is voiced: 20 ms windows, not quiet, that
// repeat themselves at a pitch between 70 and 400 Hz.
double stimmhafteZeit(const Pcm& klang);

} // namespace kh
