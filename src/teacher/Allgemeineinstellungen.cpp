/*
 * Carries one child's general settings between the record files and a plain struct. Loading
 * replaces a value outside the known choices with a displayable one and marks it as foreign;
 * saving skips marked settings, and choosing a value clears the mark.
 */
#include "teacher/Allgemeineinstellungen.h"

#include "frame/Kinderdateien.h"

namespace kh {
namespace {

// A record's value if it is one of 1..höchster, else nothing.
std::optional<int> wahl(const Satzzahl& z, int höchster)
{
    const double v = z.wert();
    // Compares the number as stored, so 1.5 matches no choice instead of being cut to 1.
    for (int i = 1; i <= höchster; ++i)
        if (v == i)
            return i;
    return std::nullopt;
}

} // namespace

Allgemeineinstellungen Allgemeineinstellungen::laden(const QString& klasse, const QString& kind)
{
    Allgemeineinstellungen e;
    {
        Freigaben f(klasse, kind);
        for (int k = 1; k <= 11; ++k) {
            const double v = f.Zahl(k).wert();
            // A record of 5 counts as switched on and as foreign; 0 and 1 are the plain values.
            e.frei[size_t(k - 1)] = v != 0;
            e.freiFremd[size_t(k - 1)] = v != 0 && v != 1;
        }
    }
    Kindeinstellungen ke(klasse, kind);
    const auto weise = wahl(ke.Zahl(Kindeinstellungen::Schreibweise), 2);
    e.schreibweise = weise.value_or(1);
    e.schreibweiseFremd = !weise;
    const auto art = wahl(ke.Zahl(Kindeinstellungen::Schriftart), 3);
    e.schriftart = art.value_or(1);
    e.schriftartFremd = !art;
    return e;
}

bool Allgemeineinstellungen::speichern(const QString& klasse, const QString& kind) const
{
    // In each step below the write stands before "&& gut", so one failure does not keep the
    // remaining records from being written.
    bool gut = true;
    {
        Freigaben f(klasse, kind);
        for (int k = 1; k <= 11; ++k)
            if (!freiFremd[size_t(k - 1)])
                gut = f.ZahlSchreiben(k, Satzzahl::integer(frei[size_t(k - 1)] ? 1 : 0)) && gut;
    }
    Kindeinstellungen ke(klasse, kind);
    if (!schreibweiseFremd)
        gut = ke.Schreiben(Kindeinstellungen::Schreibweise, schreibweise) && gut;
    if (!schriftartFremd)
        gut = ke.Schreiben(Kindeinstellungen::Schriftart, schriftart) && gut;
    return gut;
}

// Expects k from 1 to 11, without a check. A foreign record was loaded as on, so its first toggle
// switches it off and lets 0 be saved.
void Allgemeineinstellungen::freiUmschalten(int k)
{
    frei[size_t(k - 1)] = !frei[size_t(k - 1)];
    freiFremd[size_t(k - 1)] = false;
}

void Allgemeineinstellungen::schreibweiseWählen(int wert)
{
    schreibweise = wert;
    schreibweiseFremd = false;
}

void Allgemeineinstellungen::schriftartWählen(int wert)
{
    schriftart = wert;
    schriftartFremd = false;
}

} // namespace kh
