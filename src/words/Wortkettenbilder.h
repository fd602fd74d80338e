#pragma once
#include <QPixmap>

namespace kh {

// The word chain machine's own pictures, drawn at their control's size.
namespace Wortkettenbilder {

QPixmap Schalter(bool gezogen);                // a letter switch, 585 x 285 twips
QPixmap Wortrahmen();                          // the sliding word's ground, 4290 x 870
QPixmap Worthebel(bool rechts, bool gezogen);  // a word lever, 570 x 765
QPixmap Rückhebel(bool gezogen);               // the undo lever, 825 x 570
QPixmap Auge(bool offen);                      // the checking eye, 1260 x 1860
QPixmap Neuhebel(bool gezogen);                // the "Neu" lever, 1890 x 2850
QPixmap Roboter(bool spricht);                 // the help robot, 1380 x 1725
QPixmap Infobot(bool augenAuf);                // the Infobot, 1200 x 1575
QPixmap Tür(bool zu);                          // the door, 735 x 990

} // namespace Wortkettenbilder
} // namespace kh
