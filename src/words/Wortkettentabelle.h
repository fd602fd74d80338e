#pragma once
#include <array>

namespace kh {

// One row of the word chain's vocabulary as written, mixed case.
struct Wortkettenroh {
    const char* wort;       // trailing "*": an empty last cell
    const char* schalter;   // one letter per switch, "*" the deleting switch
    const char* erklärung;  // the Infobot's sentence, or empty
};

extern const std::array<Wortkettenroh, 247> Wortkettentabelle;
extern const std::array<const char*, 156> Wortkettenstartwörter;

} // namespace kh
