#pragma once
#include <QString>
#include <array>

namespace kh {

// The pad's 42 keys (Tastennummer 1..42) and 35 sounds (Lautnummer 1..35).
// Constant tables; index 0 of every array is unused so the numbers index
// them directly.
inline constexpr int Tastenzahl = 42;
inline constexpr int Lautzahl = 35;

// The keys of the rare sounds Y, X, C, V, CH that a layout can lock.
inline constexpr std::array<int, 5> Giftschranktasten = {30, 31, 32, 33, 41};
bool istGiftschranktaste(int tastenNr);

// Lower-case key name: the spelling of the media files ("qu", "ek", "sch").
QString Tastenname(int tastenNr);
// The capitalised spelling the lookups accept ("Qu", "Ek", "SP", "ST").
QString TastennameGroß(int tastenNr);
// Capitalised sound name ("A", "Ä", "Au", "Sch").
QString Lautname(int lautNr);
// The key of a sound; 0 outside 1..35.
int TasteVonLaut(int lautNr);
// The sound of a key; 0 for ek, uk, ik, ok, ak, sp, st and outside 1..42.
int LautVonTaste(int tastenNr);

// Exact lookups (case-sensitive, whole text); 0 when nothing matches.
// Both spellings: "qu"/"Qu", "sp"/"SP".
int TasteAusZweiSchreibweisen(const QString& text);
// Only the capitalised spelling: "Qu", "SP", "B".
int TasteAusGroßschreibung(const QString& text);

// A variant as the name of its folder: decimal digits, empty for 0.
QString Variantentext(int variante);

// Relative names of a key's media in variant folder `variante`. `name` is
// the spelling asked for (the files are found case-blind).
QString Tastenbild(int tastenNr, int variante);                // Lesefibel\<v>\<name>.gif
QString Buchstabenlaut(const QString& name, int variante);     // Lesefibel\<v>\<name>.wav
QString Anlautwort(const QString& name, int variante);         // Lesefibel\<v>\Anlaut_<name>.wav

} // namespace kh
