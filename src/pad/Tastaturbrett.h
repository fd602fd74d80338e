#pragma once
#include <QPixmap>
#include <QRect>

namespace kh {

// Where key k (1..42) sits in the editor, in twips inside the window.
QRect Tastenplatz(int tastenNr);

// The framed field of key k (1..42) on the board, in pixels inside the
// window: the key with its capital letters above it, so that the hatched
// covers over the lowest row cover those letters too and cut no field of
// the row above. A short-vowel key shares the field of its vowel.
QRect Tastenfeld(int tastenNr);

// The keyboard board behind the editor's keys: blue, one framed field per
// key with its capital letters above the picture; a vowel and its
// short-vowel key share one double field. `ursprung` is the board's top
// left in the window, in twips; the picture has the board's size in pixels.
QPixmap Tastaturbrett(QPoint ursprung, QSize größeTwips);

} // namespace kh
