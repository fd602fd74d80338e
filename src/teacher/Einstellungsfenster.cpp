/*
 * Holds the fixed list of toolbar keys and, apart from it, a registry that maps key texts to
 * functions building settings windows. Loaders have to be registered before a window is asked for.
 * The two are joined only by the key text, and registering does not check it against the list.
 */
#include "teacher/Einstellungsfenster.h"

#include <map>

namespace kh {

// Built on the first call and kept for the whole run, so pointers into it stay valid.
const std::array<Werkzeugtaste, 14>& Werkzeugtasten()
{
    static const std::array<Werkzeugtaste, 14> tasten = {{
        {QStringLiteral("Code"), QStringLiteral("Zugangscode und Datenablage"), QStringLiteral("einstCode")},
        {QStringLiteral("Allgemein"), QStringLiteral("Allgemeine Einstellungen"), QStringLiteral("einstAllgemein")},
        {QStringLiteral("Pad"), QStringLiteral("Anlaut-Tastatur"), QStringLiteral("einstPad")},
        {QStringLiteral("Memory"), QStringLiteral("Anlaut-Memory"), QStringLiteral("einstMemory")},
        {QStringLiteral("Bibumat"), QStringLiteral("Buchstaben lernen"), QStringLiteral("einstBibumat")},
        {QStringLiteral("Nachspuren"), QStringLiteral("Buchstaben nachspuren"), QStringLiteral("einstNachspuren")},
        {QStringLiteral("Unterscheiden"), QStringLiteral("Buchstaben unterscheiden"),
         QStringLiteral("einstUnterscheiden")},
        {QStringLiteral("AnlautVgl"), QStringLiteral("Anlaute vergleichen"), QStringLiteral("einstAnlautVgl")},
        {QStringLiteral("Durchgliedern"), QStringLiteral("Wörter schreiben"), QStringLiteral("einstDurchgliedern")},
        {QStringLiteral("Verwandeln1"), QStringLiteral("Wörter verwandeln 1"), QStringLiteral("einstVerwandeln1")},
        {QStringLiteral("Verwandeln2"), QStringLiteral("Wörter verwandeln 2"), QStringLiteral("einstVerwandeln2")},
        {QStringLiteral("Mails"), QStringLiteral("E-Mails"), QStringLiteral("einstMail")},
        {QStringLiteral("Texte"), QStringLiteral("Geschichten schreiben"), QStringLiteral("einstTexte")},
        {QStringLiteral("Lesen"), QStringLiteral("Geschichten lesen"), QStringLiteral("einstLesen")},
    }};
    return tasten;
}

// Compares exactly, including case, and returns the first row that fits: "Mails" and "einstMail"
// both lead to the e-mail row.
const Werkzeugtaste* WerkzeugtasteZu(const QString& tasteOderFenster)
{
    for (const auto& t : Werkzeugtasten())
        if (t.taste == tasteOderFenster || t.fenster == tasteOderFenster)
            return &t;
    return nullptr;
}

namespace Einstellungsfenster {
namespace {

// A static inside the function exists as soon as it is first used, so registration does not depend
// on the order in which other sources initialise their globals.
std::map<QString, Lader>& lader()
{
    static std::map<QString, Lader> m;
    return m;
}

} // namespace

// A second loader for the same key replaces the first.
void registrieren(const QString& taste, Lader l) { lader()[taste] = std::move(l); }

// An empty function counts as not registered, since calling it would throw. The loader runs anew
// on each call; nothing is cached here.
QWidget* laden(const QString& taste)
{
    const auto it = lader().find(taste);
    return it == lader().end() || !it->second ? nullptr : it->second();
}

} // namespace Einstellungsfenster
} // namespace kh
