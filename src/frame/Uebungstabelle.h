#pragma once
#include <QColor>
#include <QRect>
#include <QString>
#include <array>
#include <functional>

namespace kh {

class Bildschirm;

// The eleven exercises by their number, which is also the record of their
// switch in the child's .lg0. ASCII names: moc reads this header's users.
enum class Uebung {
    Schreiben = 1, Unterscheiden, Nachspuren, WoerterSchreiben, Memory, BuchstabenLernen,
    Verwandeln, Lesen, AnlautVergleich, Wortkette, Mail
};
constexpr int Uebungszahl = 11;

// What the machine's screen window shows: an emoji, or letters when
// `buchstaben` is set, on a body of `farbe`.
struct Maschinenbild {
    const char* zeichen;
    bool buchstaben;
    QColor farbe;
};

// Everything the program knows of one exercise, in one row.
struct Uebungszeile {
    Uebung uebung;
    QString name;        // as the machine's tooltip and the settings show it
    QString fenster;     // the window's name
    QRect maschine;      // the machine's place on the main screen, in twips
    Maschinenbild bild;
    int lautstatistik;   // n of its sound statistics file .lg<n>; 0: none
    int nummer() const { return static_cast<int>(uebung); }
};

// The rows in exercise order.
const std::array<Uebungszeile, Uebungszahl>& Uebungstabelle();
const Uebungszeile& Zeile(Uebung u);
// The exercise of number 1..11; false for any other number.
bool UebungZuNummer(int nummer, Uebung& u);

// An exercise's window is registered by its own subsystem at start-up
// (letters/, words/, texts/ each have one registration function); the main
// screen opens it from here without knowing its class.
namespace Uebungsfenster {

using Lader = std::function<Bildschirm*()>;

// An empty loader takes the exercise out again.
void registrieren(Uebung u, Lader lader);
bool vorhanden(Uebung u);
// nullptr when no window is registered.
Bildschirm* laden(Uebung u);

} // namespace Uebungsfenster
} // namespace kh
