#pragma once
#include "platform/Klang.h"

#include <QString>
#include <optional>
#include <vector>

namespace kh {

enum class TonModus {
    Asynchron,            // returns at once; a new sound ends the one playing
    Synchron,             // returns when the sound has ended
    SynchronOhneStandard, // as Synchron, but a missing file plays nothing
};

// Plays a WAV file given by its relative name under the data folder
// ("wav\Knopf1.wav"). A missing or unreadable file plays the program's own
// default sound, except in SynchronOhneStandard.
void Tonausgabe(const QString& relativ, TonModus modus = TonModus::Asynchron);

// The sound a call plays: the decoded file, the default sound for a missing,
// unreadable or refused name, or nullopt (silence) in SynchronOhneStandard.
std::optional<Klang> TonLaden(const QString& relativ, TonModus modus);

// Ends the sound that is playing, if any.
void TonBeenden();

// Test sink: records every call (relative name as given, mode) instead of
// playing.
namespace Tonaufnahme {
struct Eintrag {
    QString datei;
    TonModus modus;
    bool operator==(const Eintrag&) const = default;
};
void an(bool ein);
const std::vector<Eintrag>& liste();
void leeren();
} // namespace Tonaufnahme

} // namespace kh
