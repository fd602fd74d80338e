#pragma once
#include "frame/Einstellungsseite.h"

#include <QString>
#include <array>

namespace kh {

// The settings windows by their toolbar key, left to right. ASCII names:
// moc reads this header's users.
enum class Einstellung {
    Code, Allgemein, Pad, Memory, Bibumat, Nachspuren, Unterscheiden, AnlautVgl, Durchgliedern,
    Verwandeln1, Verwandeln2, Mails, Texte, Lesen
};
constexpr int Einstellungszahl = 14;

// Everything the teacher window knows of one settings window, in one row.
struct Einstellungszeile {
    Einstellung schluessel;
    QString taste;    // the toolbar key's text; its picture is ":/lehrkraft/<taste>.svg"
    QString tooltip;  // also the caption of the window it opens
    QString fenster;  // the window's name
    bool brauchtKind; // opens only with a class and a child chosen
    int entladen;     // place in the order the teacher window closes them; 0: kept open
    int neuladen;     // place in the order the accounts panel reloads them for another child
    Einstellungsseite::Lader lader; // empty: not built yet, the key opens nothing
};

// The rows in toolbar order.
const std::array<Einstellungszeile, Einstellungszahl>& Einstellungstabelle();
const Einstellungszeile& Zeile(Einstellung e);
// The row with this key text or window name; nullptr when none.
const Einstellungszeile* EinstellungZu(const QString& tasteOderFenster);

namespace Einstellungsfenster {
// Builds the window of `e`; nullptr when it is not built yet.
Einstellungsseite* laden(Einstellung e);
// Tests put a window of their own in a row's place; empty puts the row's own back.
void ersetzen(Einstellung e, Einstellungsseite::Lader lader);
} // namespace Einstellungsfenster

} // namespace kh
