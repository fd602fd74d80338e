/*
 * Holds the fixed tables of keys and sounds, the lookups between them and the names of their media
 * files. Each key entry carries its sound number and lautTaste leads back from sound to key, so
 * the two tables must be changed together. Numbers out of range give 0 or an empty text, which
 * lets lookups be chained without checks in between.
 */
#include "pad/Tasten.h"

#include <algorithm>

namespace kh {

namespace {

struct Taste {
    const char16_t* name;
    const char16_t* groß;
    // 0 where the key has no sound number, as with "ek" or "sp".
    int laut;
};

constexpr std::array<Taste, Tastenzahl + 1> tasten = {{
    {u"", u"", 0},
    {u"qu", u"Qu", 24}, {u"w", u"W", 32}, {u"ek", u"Ek", 0}, {u"e", u"E", 8},
    {u"r", u"R", 25}, {u"t", u"T", 28}, {u"z", u"Z", 35}, {u"uk", u"Uk", 0},
    {u"u", u"U", 29}, {u"ik", u"Ik", 0}, {u"i", u"I", 14}, {u"ok", u"Ok", 0},
    {u"o", u"O", 20}, {u"p", u"P", 22}, {u"ü", u"Ü", 30}, {u"ak", u"Ak", 0},
    {u"a", u"A", 1}, {u"s", u"S", 26}, {u"d", u"D", 7}, {u"f", u"F", 11},
    {u"g", u"G", 12}, {u"h", u"H", 13}, {u"j", u"J", 15}, {u"k", u"K", 16},
    {u"l", u"L", 17}, {u"ö", u"Ö", 21}, {u"ä", u"Ä", 2}, {u"sp", u"SP", 0},
    {u"st", u"ST", 0}, {u"y", u"Y", 34}, {u"x", u"X", 33}, {u"c", u"C", 5},
    {u"v", u"V", 31}, {u"b", u"B", 4}, {u"n", u"N", 19}, {u"m", u"M", 18},
    {u"pf", u"Pf", 23}, {u"au", u"Au", 3}, {u"ei", u"Ei", 9}, {u"eu", u"Eu", 10},
    {u"ch", u"Ch", 6}, {u"sch", u"Sch", 27},
}};

// Sound number to key, in Lautnummer order (a ä au b c ch d e ei eu f g h i
// j k l m n o ö p pf qu r s sch t u ü v w x y z).
constexpr std::array<int, Lautzahl + 1> lautTaste = {
    0, 17, 27, 38, 34, 32, 41, 19, 4, 39, 40, 20, 21, 22, 11, 23, 24, 25, 36,
    35, 13, 26, 14, 37, 1, 5, 18, 42, 6, 9, 15, 33, 2, 31, 30, 7,
};

// Guards the table accesses; index 0 exists in the table but does not count as a key.
bool tasteGültig(int k) { return k >= 1 && k <= Tastenzahl; }

QString text(const char16_t* s) { return QString::fromUtf16(s); }

} // namespace

bool istGiftschranktaste(int tastenNr)
{
    return std::find(Giftschranktasten.begin(), Giftschranktasten.end(), tastenNr) != Giftschranktasten.end();
}

QString Tastenname(int tastenNr) { return tasteGültig(tastenNr) ? text(tasten[size_t(tastenNr)].name) : QString(); }

QString TastennameGroß(int tastenNr) { return tasteGültig(tastenNr) ? text(tasten[size_t(tastenNr)].groß) : QString(); }

int TasteVonLaut(int lautNr) { return lautNr >= 1 && lautNr <= Lautzahl ? lautTaste[size_t(lautNr)] : 0; }

// Sound 27 gives "Sch"; an unknown sound becomes key 0 and so an empty name.
QString Lautname(int lautNr)
{
    // Each sound is named by the capitalised spelling of its key.
    return TastennameGroß(TasteVonLaut(lautNr));
}

int LautVonTaste(int tastenNr) { return tasteGültig(tastenNr) ? tasten[size_t(tastenNr)].laut : 0; }

// The search starts at 1, so an empty text does not match the blank entry 0. "QU" finds nothing,
// since only "qu" and "Qu" are listed.
int TasteAusZweiSchreibweisen(const QString& t)
{
    for (int k = 1; k <= Tastenzahl; ++k)
        if (t == Tastenname(k) || t == TastennameGroß(k))
            return k;
    return 0;
}

int TasteAusGroßschreibung(const QString& t)
{
    for (int k = 1; k <= Tastenzahl; ++k)
        if (t == TastennameGroß(k))
            return k;
    return 0;
}

QString Variantentext(int variante) { return variante == 0 ? QString() : QString::number(variante); }

// Common start of the media names, ending in a backslash; key 42 in variant 3 has the picture
// Lesefibel\3\sch.gif.
static QString ordner(int variante)
{
    return QStringLiteral("Lesefibel\\") + Variantentext(variante) + QLatin1Char('\\');
}

QString Tastenbild(int tastenNr, int variante) { return ordner(variante) + Tastenname(tastenNr) + QStringLiteral(".gif"); }

QString Buchstabenlaut(const QString& name, int variante) { return ordner(variante) + name + QStringLiteral(".wav"); }

QString Anlautwort(const QString& name, int variante)
{
    return ordner(variante) + QStringLiteral("Anlaut_") + name + QStringLiteral(".wav");
}

} // namespace kh
