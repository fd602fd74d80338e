#pragma once
#include "platform/Sprachsynthese.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kh {

// Speaks `text` (German voice, asynchronously). A new text cuts off the one
// still speaking. A letter with its closing blank or return becomes the
// letter, h and a blank, and is spoken as its pad key's sound; a text that
// starts with a line feed stays silent.
void Sprachausgabe(const QString& text);

// What the voice is handed for one utterance.
struct Stimmauftrag {
    QString text;
    Sprachart art = Sprachart::Text;
    bool operator==(const Stimmauftrag&) const = default;
};

// True while text is being synthesised or its samples still play; false on
// any engine failure, so no caller waits for ever.
bool SprichtNoch();

// Stops speaking and shuts the engine down at program end.
void SpracheBeenden();

// Sent before every utterance; sets the speaking rate (see the .cpp).
void SprechEinstellung(int wert);

// Test engine: records the texts spoken (after the letter rewrite) and what
// the voice was handed for them, instead of speaking.
namespace Sprachaufnahme {
void an(bool ein);
const QStringList& liste();
const std::vector<Stimmauftrag>& stimme();
// The values of every SprechEinstellung, in order.
const std::vector<int>& einstellungen();
void leeren();
} // namespace Sprachaufnahme

} // namespace kh
