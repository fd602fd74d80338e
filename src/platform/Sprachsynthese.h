#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kh {

// 16-bit mono samples with their rate.
struct Pcm {
    std::vector<std::int16_t> samples;
    int rate = 0;
};

enum class Sprachart {
    Text,    // plain German text; markup is never interpreted ("<" is spoken);
             // words of the pronunciation table (Aussprache.h) are said as it tells
    Phoneme, // espeak-ng phoneme mnemonics, with or without the "[[ ]]"
};

// Words a minute when the caller gives none: a calm pace for young readers.
inline constexpr int StandardTempo = 140;

// Synthesises `text` with espeak-ng's German voice. Thread-safe: callers are
// served one after another. `stueck` receives the samples as they are made
// (with the sample rate) and may return false to stop early. Returns the
// sample rate, or nullopt when the engine cannot be started or fails.
std::optional<int> synthetisierenStueckweise(
    const QString& text, Sprachart art, int tempo,
    const std::function<bool(const std::int16_t*, int anzahl, int rate)>& stueck);

// The same, collected into one buffer. With `lautschrift`, it also receives
// the phonemes the voice spoke (espeak-ng mnemonics, clauses separated by
// spaces).
std::optional<Pcm> synthetisieren(const QString& text, Sprachart art = Sprachart::Text,
                                  int tempo = StandardTempo, QString* lautschrift = nullptr);

// How the voice reads `wort` by its own rules, without the pronunciation
// table: espeak-ng phoneme mnemonics, words separated by spaces; empty when
// the engine cannot be started.
QString Eigenlesung(const QString& wort);

} // namespace kh
