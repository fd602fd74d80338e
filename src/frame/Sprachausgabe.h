#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace kh {

// Speaks `text` (German voice, asynchronously). A new text cuts off the one
// still speaking. A letter with its closing blank or return is spoken as its
// sound; a text that starts with a line feed stays silent.
void Sprachausgabe(const QString& text);

// True while text is being synthesised or its samples still play; false on
// any engine failure, so no caller waits for ever.
bool SprichtNoch();

// Stops speaking and shuts the engine down at program end.
void SpracheBeenden();

// Sent before every utterance; sets the speaking rate (see the .cpp).
void SprechEinstellung(int wert);

// Test engine: records the texts handed to the synthesiser instead of speaking.
namespace Sprachaufnahme {
void an(bool ein);
const QStringList& liste();
// The values of every SprechEinstellung, in order.
const std::vector<int>& einstellungen();
void leeren();
} // namespace Sprachaufnahme

} // namespace kh
