/*
 * Describes the settings windows in one constant table and builds them on request. A request looks
 * first in a map of replacements and then at the loader in the window's own row. The table itself
 * does not change, so taking a replacement away brings the row's own window back.
 */
#include "teacher/Einstellungstabelle.h"

#include "pad/einstPad.h"
#include "teacher/Lautstatistikfenster.h"
#include "teacher/Vorlesefenster.h"
#include "teacher/einstAllgemein.h"
#include "teacher/einstCode.h"
#include "teacher/einstDurchgliedern.h"
#include "teacher/einstMemory.h"
#include "teacher/einstNachspuren.h"
#include "teacher/einstVerwandeln1.h"
#include "teacher/einstVerwandeln2.h"

#include <map>

namespace kh {

// The rows must stand in the order of the enum, because Zeile() uses the enum value as index.
// After the window name come whether a child is needed, the place in closing, the place in
// reloading and the loader. Memory, for example, needs a child, is closed fifth and reloaded
// seventh. The closing places 1 to 13 and the reloading places 1 to 14 each occur once; Code has
// closing place 0 and stays open.
const std::array<Einstellungszeile, Einstellungszahl>& Einstellungstabelle()
{
    using E = Einstellung;
    // A row too many fails to compile, but a missing one would leave an empty row at the end, so
    // Einstellungszahl has to grow together with the enum and this list.
    static const std::array<Einstellungszeile, Einstellungszahl> tabelle = {{
        {E::Code, QStringLiteral("Code"), QStringLiteral("Zugangscode und Datenablage"), QStringLiteral("einstCode"),
         false, 0, 4, [] { return new einstCode; }},
        {E::Allgemein, QStringLiteral("Allgemein"), QStringLiteral("Allgemeine Einstellungen"),
         QStringLiteral("einstAllgemein"), true, 4, 1, [] { return new einstAllgemein; }},
        {E::Pad, QStringLiteral("Pad"), QStringLiteral("Anlaut-Tastatur"), QStringLiteral("einstPad"), true, 2, 9,
         [] { return new einstPad; }},
        {E::Memory, QStringLiteral("Memory"), QStringLiteral("Anlaut-Memory"), QStringLiteral("einstMemory"), true, 5,
         7, [] { return new einstMemory; }},
        {E::Bibumat, QStringLiteral("Bibumat"), QStringLiteral("Buchstaben lernen"), QStringLiteral("einstBibumat"),
         true, 12, 3, [] { return new einstBibumat; }},
        {E::Nachspuren, QStringLiteral("Nachspuren"), QStringLiteral("Buchstaben nachspuren"),
         QStringLiteral("einstNachspuren"), true, 6, 8, [] { return new einstNachspuren; }},
        {E::Unterscheiden, QStringLiteral("Unterscheiden"), QStringLiteral("Buchstaben unterscheiden"),
         QStringLiteral("einstUnterscheiden"), true, 7, 11, [] { return new einstUnterscheiden; }},
        {E::AnlautVgl, QStringLiteral("AnlautVgl"), QStringLiteral("Anlaute vergleichen"),
         QStringLiteral("einstAnlautVgl"), true, 13, 2, [] { return new einstAnlautVgl; }},
        {E::Durchgliedern, QStringLiteral("Durchgliedern"), QStringLiteral("Wörter schreiben"),
         QStringLiteral("einstDurchgliedern"), true, 1, 5, [] { return new einstDurchgliedern; }},
        {E::Verwandeln1, QStringLiteral("Verwandeln1"), QStringLiteral("Wörter verwandeln 1"),
         QStringLiteral("einstVerwandeln1"), true, 8, 12, [] { return new einstVerwandeln1; }},
        {E::Verwandeln2, QStringLiteral("Verwandeln2"), QStringLiteral("Wörter verwandeln 2"),
         QStringLiteral("einstVerwandeln2"), true, 9, 13, [] { return new einstVerwandeln2; }},
        {E::Mails, QStringLiteral("Mails"), QStringLiteral("E-Mails"), QStringLiteral("einstMail"), true, 10, 14,
         [] { return new einstMail; }},
        {E::Texte, QStringLiteral("Texte"), QStringLiteral("Geschichten schreiben"), QStringLiteral("einstTexte"),
         true, 3, 10, [] { return new einstTexte; }},
        {E::Lesen, QStringLiteral("Lesen"), QStringLiteral("Geschichten lesen"), QStringLiteral("einstLesen"), true,
         11, 6, [] { return new einstLesen; }},
    }};
    return tabelle;
}

// Does no range check; the value must be one of the enum's names. Einstellung::Pad is 2 and picks
// the third row.
const Einstellungszeile& Zeile(Einstellung e) { return Einstellungstabelle()[static_cast<size_t>(e)]; }

// Searches by exact text in both name columns. The pointer leads into the static table and stays
// valid.
const Einstellungszeile* EinstellungZu(const QString& tasteOderFenster)
{
    for (const auto& z : Einstellungstabelle())
        if (z.taste == tasteOderFenster || z.fenster == tasteOderFenster)
            return &z;
    return nullptr;
}

namespace Einstellungsfenster {
namespace {

// Replacements by window. ersetzen() keeps empty loaders out, so laden() may call what it finds
// without testing it.
std::map<Einstellung, Einstellungsseite::Lader>& ersatz()
{
    static std::map<Einstellung, Einstellungsseite::Lader> m;
    return m;
}

} // namespace

// The rows' loaders make a new window without a parent on each call, so the caller has to take
// care of its lifetime.
Einstellungsseite* laden(Einstellung e)
{
    if (const auto it = ersatz().find(e); it != ersatz().end())
        return it->second();
    const Einstellungszeile& z = Zeile(e);
    return z.lader ? z.lader() : nullptr;
}

// An empty loader removes the entry instead of storing it; if there is none, nothing happens.
void ersetzen(Einstellung e, Einstellungsseite::Lader lader)
{
    if (lader)
        ersatz()[e] = std::move(lader);
    else
        ersatz().erase(e);
}

} // namespace Einstellungsfenster
} // namespace kh
