#pragma once
#include <QPixmap>
#include <QString>

namespace kh {

// The drawn pictures of the story screen that the picture store does not hold.
namespace Textbilder {

QPixmap Marke(bool grün);              // publish mark, 585 x 330 twips
QPixmap Kreis();                       // ring around the open slot, 900 x 945
QPixmap Lesebot(bool augenAuf);        // the read-aloud robot
// Palette keys: `art` is one of "fett", "kursiv", "unter", "links",
// "zentriert", "rechts", "klein", "mittel", "groß"; (0) white, (1) yellow.
QPixmap Formattaste(const QString& art, int gewählt);
QPixmap Formatknopf();                 // the palette button: a brush and a colour blot
QPixmap Bilderknopf();                 // the picture button: a framed landscape
QPixmap Druckknopf();                  // the print button: a printer
QPixmap Palette();                     // the palette's background

} // namespace Textbilder
} // namespace kh
