#pragma once
#include "pad/PadLaden.h"

#include <QString>

namespace kh {

// Letter text to key: "a"/"A", "sch"/"Sch", "sp"/"SP" set stand.TastenNr;
// any other text leaves it as it was.
void MerktasteReinholen(Padstand& stand, const QString& Buchstabe);

// The letter-sound routines of the exercise screens. Each plays from the
// variant folder of the key found in the child's layout and returns when the
// sound has ended; a missing file plays the default sound, so the child still
// hears that a sound was due.
namespace lautausgabe {

// "Buchstaben lernen": the letter sound of a sound number
// (Lesefibel\<v>\<Lautname>.wav). TastenNr is kept.
void Bibu(Padstand& stand, int LautNr);
// "Anlaute vergleichen": the initial-sound word of a sound number
// (Lesefibel\<v>\Anlaut_<Lautname>.wav). TastenNr is kept.
void AnlautVgl(Padstand& stand, int LautNr);
// "Wörter schreiben": the sound of a pressed key's text, found in both
// spellings; TastenNr becomes the key found, else stays.
void durchgliedern2(Padstand& stand, const QString& Tastentext);
// "Buchstaben unterscheiden": the sound of the shown letter, found in the
// capitalised spellings only; TastenNr becomes the key found, else stays.
void fonts(Padstand& stand, const QString& Buchstabe);

} // namespace lautausgabe
} // namespace kh
