/*
 * Holds the fixed table of exercises and, apart from it, a registry of functions that create their
 * windows. The exercise number ties both together: it gives the row in the table and is the key in
 * the registry. A window can be opened only after its loader has been registered.
 */
#include "frame/Uebungstabelle.h"

#include <map>

namespace kh {

const std::array<Uebungszeile, Uebungszahl>& Uebungstabelle()
{
    // The rows must stay in the order of the enum, because Zeile finds them by position and does
    // not compare the `uebung` field.
    static const std::array<Uebungszeile, Uebungszahl> tabelle = {{
        {Uebung::Schreiben, QStringLiteral("Geschichten schreiben"), QStringLiteral("Schreiben"),
         QRect(3345, 3930, 1725, 1290), {"📝", false, QColor(0xf2, 0x8c, 0x28)}, 0},
        {Uebung::Unterscheiden, QStringLiteral("Buchstaben unterscheiden"), QStringLiteral("fonts"),
         QRect(4800, 1035, 1725, 1290), {"b d", true, QColor(0x8e, 0x6b, 0xd6)}, 3},
        {Uebung::Nachspuren, QStringLiteral("Buchstaben nachspuren"), QStringLiteral("Nachspuren0"),
         QRect(3060, 1035, 1725, 1290), {"✍️", false, QColor(0x3a, 0xa0, 0xd8)}, 6},
        {Uebung::WoerterSchreiben, QStringLiteral("Wörter schreiben"), QStringLiteral("durchgliedern2"),
         QRect(1515, 2475, 1725, 1290), {"Wort", true, QColor(0xe0, 0x5a, 0x7a)}, 0},
        {Uebung::Memory, QStringLiteral("Anlaut-Memory"), QStringLiteral("Memory"),
         QRect(0, 1080, 1725, 1290), {"🃏", false, QColor(0x2e, 0xaa, 0x6b)}, 0},
        {Uebung::BuchstabenLernen, QStringLiteral("Buchstaben lernen"), QStringLiteral("Bibu"),
         QRect(1515, 1065, 1725, 1290), {"Aa", true, QColor(0xe8, 0xb0, 0x20)}, 4},
        {Uebung::Verwandeln, QStringLiteral("Wörter verwandeln"), QStringLiteral("verwandeln"),
         QRect(3315, 2505, 1725, 1290), {"🔄", false, QColor(0xd8, 0x4a, 0x3a)}, 0},
        {Uebung::Lesen, QStringLiteral("Geschichten lesen"), QStringLiteral("Lesen"),
         QRect(5220, 3915, 1725, 1290), {"📖", false, QColor(0x4a, 0x7f, 0xd8)}, 0},
        {Uebung::AnlautVergleich, QStringLiteral("Anlaute vergleichen"), QStringLiteral("AnlautVgl"),
         QRect(6420, 1020, 1725, 1290), {"⚖️", false, QColor(0x9c, 0x6b, 0x3a)}, 8},
        {Uebung::Wortkette, QStringLiteral("Wörterkette"), QStringLiteral("Verwandeln2"),
         QRect(5175, 2460, 1620, 1350), {"🔗", false, QColor(0x2b, 0xb5, 0xa8)}, 0},
        {Uebung::Mail, QStringLiteral("E-Mails"), QStringLiteral("Mail"),
         QRect(1455, 3930, 1725, 1290), {"✉️", false, QColor(0xd8, 0x5a, 0xb0)}, 0},
    }};
    return tabelle;
}

// Numbers start at 1 and the array at 0: Memory is 5 and sits at index 4. `u` must be one of the
// eleven values, as the index is not checked.
const Uebungszeile& Zeile(Uebung u) { return Uebungstabelle()[static_cast<size_t>(u) - 1]; }

bool UebungZuNummer(int nummer, Uebung& u)
{
    // On false `u` keeps its old value, so the caller must look at the result first.
    if (nummer < 1 || nummer > Uebungszahl)
        return false;
    u = static_cast<Uebung>(nummer);
    return true;
}

namespace Uebungsfenster {
namespace {

// Built on first use, so a registration can come at any time during start-up.
std::map<Uebung, Lader>& lader()
{
    static std::map<Uebung, Lader> m;
    return m;
}

} // namespace

void registrieren(Uebung u, Lader l) { lader()[u] = std::move(l); }

bool vorhanden(Uebung u)
{
    const auto it = lader().find(u);
    // An entry may exist and still hold an empty loader, which counts as not registered.
    return it != lader().end() && it->second;
}

// Asking vorhanden first keeps `[]` from adding an empty entry and an empty loader from being
// called, which would throw.
Bildschirm* laden(Uebung u) { return vorhanden(u) ? lader()[u]() : nullptr; }

} // namespace Uebungsfenster
} // namespace kh
