#pragma once
#include "frame/Globals.h"

#include <array>

namespace kh {

// The general settings of one child: which of the eleven exercises the main
// screen offers, letter case and school font. A record holding a value the
// window cannot show is shown as the first choice (a switch as offered, since
// the main screen offers a machine whose record is not 0) and stays as it is
// in the file until the teacher changes that very setting.
struct Allgemeineinstellungen {
    std::array<bool, 11> frei{};   // index 0 is exercise 1
    int schreibweise = 1;          // 1 "Groß- und Kleinbuchstaben", 2 "NUR GROßBUCHSTABEN"
    int schriftart = 1;            // 1 Nord, 2 Süd, 3 Bayern

    // Settings whose record held a foreign value and that the teacher has
    // not changed since: left out when writing.
    std::array<bool, 11> freiFremd{};
    bool schreibweiseFremd = false;
    bool schriftartFremd = false;

    static Allgemeineinstellungen laden(const QString& klasse = Klasse, const QString& kind = Kind);
    // Writes every setting (records 1..11 of .lg0, 13 and 14 of .lg1). False
    // when a record could not be written.
    [[nodiscard]] bool speichern(const QString& klasse = Klasse, const QString& kind = Kind) const;

    void freiUmschalten(int k);
    void schreibweiseWählen(int wert);
    void schriftartWählen(int wert);
};

} // namespace kh
