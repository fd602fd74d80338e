/*
 * Turns key and label indices into text for a case state and steps the three-position switch. Key
 * texts come from the names in Tasten, label texts from a list of their own, and both pass through
 * inSchreibweise. Labels find their key by comparing names, so the two spellings must agree.
 */
#include "pad/Schreibpadtexte.h"

#include "pad/Tasten.h"

#include <array>

namespace kh {
namespace {

// The key name each label shows, in label order.
const std::array<const char*, 37> Beschriftungsnamen = {
    "a", "qu", "w", "e", "r", "t", "z", "u", "i", "o", "p", "ü", "s", "d", "f", "g", "h", "j", "k",
    "l", "ö", "ä", "m", "n", "b", "v", "c", "x", "y", "sp", "ch", "sch", "eu", "au", "ei", "pf", "st",
};

QString inSchreibweise(const QString& klein, Großstellung g, bool kurzvokal)
{
    if (g == Großstellung::Klein || klein.isEmpty())
        return klein;
    // In NurGroß "sch" becomes "SCH", but a short vowel such as "ek" becomes "Ek", as in Groß.
    if (g == Großstellung::NurGroß && !kurzvokal)
        return klein.toUpper();
    return klein.left(1).toUpper() + klein.mid(1);
}

int tasteVonName(const QString& name)
{
    for (int k = 1; k <= Tastenzahl; ++k)
        if (Tastenname(k) == name)
            return k - 1;
    return -1;
}

} // namespace

bool istKurzvokaltaste(int i)
{
    return i == 2 || i == 7 || i == 9 || i == 11 || i == 15;
}

QString Tastentext(int i, Großstellung g)
{
    // In key order from 42; the two erase keys write nothing.
    static const std::array<const char*, 7> zusatz = {" ", ".", "!", "?", "\r\n", "", ""};
    if (i >= 0 && i < Tastenzahl)
        return inSchreibweise(Tastenname(i + 1), g, istKurzvokaltaste(i));
    if (i >= Tastenzahl && i < Schreibtastenzahl)
        return QString::fromLatin1(zusatz[size_t(i - Tastenzahl)]);
    return {};
}

QString Beschriftung(int j, Großstellung g)
{
    if (j < 0 || j >= int(Beschriftungsnamen.size()))
        return {};
    return inSchreibweise(QString::fromUtf8(Beschriftungsnamen[size_t(j)]), g, false);
}

int BeschriftungÜberTaste(int j)
{
    if (j < 0 || j >= int(Beschriftungsnamen.size()))
        return -1;
    const QString name = QString::fromUtf8(Beschriftungsnamen[size_t(j)]);
    // Only vowels have a key named with an added "k": "e" finds "ek", index 2, while "w" finds no
    // "wk" and falls back to its own key.
    const int kurz = tasteVonName(name + QLatin1Char('k'));
    return kurz >= 0 ? kurz : tasteVonName(name);
}

// The direction must be remembered because position 2 is passed both ways: from the start the
// presses give 3, 2, 1, 2, 3.
void Schalter::drücken()
{
    if (richtung > 0) {
        if (stellung == 3) {
            stellung = 2;
            richtung = -1;
        } else {
            ++stellung;
        }
    } else {
        if (stellung == 1) {
            stellung = 2;
            richtung = +1;
        } else {
            --stellung;
        }
    }
}

} // namespace kh
