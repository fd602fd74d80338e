#pragma once
#include <QPixmap>
#include <QString>

namespace kh {

// The drawn pictures of the story gallery and the mail screen. Sizes are in
// twips, as the layouts give them.
namespace Mailbilder {

QPixmap Ring(int breite, int höhe);   // a blue ring, see-through inside
QPixmap EigenerBrief();               // a hand writing with a pen
QPixmap Umschlag(int nummer);         // an envelope bearing its slot number
QPixmap Sendeknopf();                 // red round button: envelope, green arrow
QPixmap Müllknopf();                  // red round button: waste bin
QPixmap Abschicken(int stellung);     // envelope with a green arrow; 0 and 1 blink
QPixmap Abbrechen();                  // a red cross
QPixmap OkKnopf();                    // a round button lettered OK
QPixmap Daumen(bool hoch);            // envelope with a thumb up (green) or down (red)
QPixmap Kinder(int anzahl);           // one child or three

} // namespace Mailbilder
} // namespace kh
