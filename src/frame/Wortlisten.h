#pragma once
#include <QStringList>

namespace kh {

// The word lists in "data\" that ship with the data folder. The running
// program only reads them; the starter-data builder writes them. Each writer
// replaces its whole file at once and returns false when it could not.

// The 170 words of "Wörter schreiben" in level order (ten per level), as
// written or in capitals.
QStringList Wortschatz(bool großbuchstaben);

// One word in capitals for each initial sound, by sound number 1..35.
QStringList Anlautwörter();

// "data\wortschatz.dg1": records 1..170 the words, 171..200 "*".
[[nodiscard]] bool WortschatzErstellen1();
// "data\wortschatz.dg2": the same in capitals.
[[nodiscard]] bool WortschatzErstellen2();
// "data\anlautwörter.dg1": records 1..35.
[[nodiscard]] bool AnlautwörterErstellen();

} // namespace kh
