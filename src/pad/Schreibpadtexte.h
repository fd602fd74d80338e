#pragma once
#include <QString>

namespace kh {

// The writing pad's texts: what each of its 49 keys writes and what its 41
// letter labels show, in each case state, and the three-position switch.

// Keys 0..41 are the picture keys (index = key number - 1); 42 space,
// 43 ".", 44 "!", 45 "?", 46 new line, 47 erase left, 48 erase right.
inline constexpr int Schreibtastenzahl = 49;
inline constexpr int Leertaste = 42, ZeilenTaste = 46, LöschenLinks = 47, LöschenRechts = 48;
inline constexpr int Beschriftungszahl = 41;

enum class Großstellung { Klein, Groß, NurGroß };

// The text key `i` writes in case state `g`; empty for the erase keys and
// outside 0..48. The short-vowel keys give two letters (their sound file),
// of which only the first is written.
QString Tastentext(int i, Großstellung g);
// ek, uk, ik, ok, ak.
bool istKurzvokaltaste(int i);

// The text of letter label `j` (0..40); labels 37..40 never show one.
QString Beschriftung(int j, Großstellung g);
// The key the label stands over (for a vowel: its short-vowel key, since
// the label spans both); -1 for labels without a key of their own.
int BeschriftungÜberTaste(int j);

// The switch: 1 write only, 2 write and sound, 3 sound only. One press
// moves it one step and swings back at either end.
struct Schalter {
    int stellung = 2;
    int richtung = +1;
    void drücken();
    bool schreibt() const { return stellung == 1 || stellung == 2; }
    bool tönt() const { return stellung == 2 || stellung == 3; }
};

} // namespace kh
