#pragma once
#include <QString>
#include <vector>

namespace kh {

// One row of the builder's table of the pad's initial-sound words.
struct Anlautzeile {
    QString taste, wort;
    int variante = 0;
};

// The table as it lies in the sources (tools/daten/inhalt/pad-anlautwoerter.csv).
std::vector<Anlautzeile> Anlauttabelle();

} // namespace kh
