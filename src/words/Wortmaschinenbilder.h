#pragma once
#include <QColor>
#include <QPixmap>

namespace kh {

// The pictures of the two word machines ("Wörter verwandeln" and the word
// chain), drawn at their control's size.
namespace Wortmaschinenbilder {

QPixmap Schalter(bool gezogen);                // a letter switch, 585 x 285 twips
QPixmap Wortrahmen();                          // the sliding word's ground, 4290 x 870
QPixmap Worthebel(bool rechts, bool gezogen);  // a word lever, 570 x 765
QPixmap Rückhebel(bool gezogen, QColor knauf);  // the undo lever, 825 x 570
QPixmap Auge(bool offen);                      // the checking eye, 1260 x 1860
QPixmap Neuhebel(bool gezogen, QColor knauf);   // the new-task lever, 1890 x 2850
QPixmap Roboter(bool spricht);                 // the help robot, 1380 x 1725
QPixmap Infobot(bool augenAuf);                // the Infobot, 1200 x 1575
QPixmap Lampe(bool an);                        // a point lamp, 150 x 150

} // namespace Wortmaschinenbilder
} // namespace kh
