#pragma once
#include <array>

class QRandomGenerator;

namespace kh {

// Seven groups of easily confused sounds (Lautnummer), from which two letter
// exercises take their candidates: one sound from each of four different
// groups, so no two candidates sound alike by design.
inline constexpr int Gruppenzahl = 7;
inline constexpr int Spaltenzahl = 15;

// Row g (1..7) holds the members of group g in columns 1, 2, ...; every
// other cell, row 0 and column 0 included, is 0 (empty).
using Lautgruppentabelle = std::array<std::array<int, Spaltenzahl + 1>, Gruppenzahl + 1>;
const Lautgruppentabelle& Lautgruppen();

// The number of members of group g; 0 outside 1..7.
int Gruppengröße(int gruppe);
// The group of a sound; 0 for au, l, ö, r and any number outside 1..35.
int GruppeVonLaut(int laut);

// One drawn candidate: its group, its column in the table and the sound there.
struct Kandidat {
    int gruppe = 0;
    int spalte = 0;
    int laut = 0;
};
using Kandidaten = std::array<Kandidat, 4>; // positions 1..4 at 0..3

// Four candidates from four pairwise different groups: every ordered set of
// four groups equally likely, and within its group every member. Drawn
// directly, so the cost is the same for every combination of groups.
Kandidaten VierKandidatenZiehen(QRandomGenerator& zufall);

// The member drawn for each of four given groups (1..7, pairwise different).
Kandidaten SpaltenZiehen(const std::array<int, 4>& gruppen, QRandomGenerator& zufall);

} // namespace kh
