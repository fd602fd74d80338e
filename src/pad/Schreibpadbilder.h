#pragma once
#include <QPixmap>
#include <QRect>

namespace kh {

// Places (twips inside the pad panel) and the drawn pictures of the writing pad.
namespace Schreibpadbilder {

// Key i (0..48) and letter label j (0..40) on the pad panel. Labels 0..36
// get the gap between the key rows above their key (both keys of a vowel
// pair), for their captions to be fitted into; 37..40 show no text.
QRect Tastenplatz(int i);
QRect Beschriftungsplatz(int j);

// The switch panel on the screen, and the board picture and the switch in it.
inline constexpr QRect Schalterfeld(10710, 3855, 1215, 1185);
inline constexpr QRect Brettplatz(-30, -15, 2595, 1215);
inline constexpr QRect Schalterplatz(210, 630, 750, 255);

// How far (pixels) the frame drawn around each key field reaches beyond the key.
constexpr int Rahmenrand = 2;

QPixmap Hintergrund();         // the panel: key fields, punctuation, new line, erasers
QPixmap Schalterbrett();       // pencil, ear with pencil, ear: the part the panel shows
QPixmap Schalter(int stellung); // 1..3: the knob left, middle, right
QPixmap Großtaste(int n);      // 1 knob at "abc", 2 at "ABC"
QPixmap Drehknopf(int n);      // 1 red ball at the bottom, 2 at the top

} // namespace Schreibpadbilder
} // namespace kh
