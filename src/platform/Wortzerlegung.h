#pragma once
#include <QString>
#include <optional>

namespace kh {

// The phonemes of a form of a table noun (Blumen, Monde), taken from its
// row; nullopt where the German dictionary does not know the word as that
// noun's form, and always without the dictionary.
std::optional<QString> Formlesung(const QString& wort);

// The phonemes of a compound with a table noun or its form as one part
// (Blumenfee, Halbmond): the row, the other part as the voice reads it,
// the main stress on the first part. Only where the dictionary has that
// cut; nullopt otherwise, and always without the dictionary.
std::optional<QString> Zusammensetzungslesung(const QString& wort);

// The folder of the German dictionary (de_DE.aff, de_DE.dic), read at
// the next word that needs it; empty for the system's hunspell folder.
void WörterbuchordnerSetzen(const QString& ordner);

} // namespace kh
