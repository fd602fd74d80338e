#pragma once
#include <QStringList>

namespace kh {

// How the German voice reads each text, the pronunciation table applied as
// the program applies it: espeak-ng's phoneme mnemonics, one string per
// text (read through `espeak-ng -x`, no sound made).
QStringList Stimmlesung(const QStringList& texte);

} // namespace kh
