#pragma once
#include "frame/Kinderdateien.h"

#include <vector>

namespace kh {

// Records 1 to 11 of the current child's LernstandVerwandeln1 as numbers.
inline std::vector<double> Lernstandwerte()
{
    LernstandVerwandeln1 d;
    std::vector<double> r;
    for (int n = 1; n <= 11; ++n)
        r.push_back(d.Zahl(n).wert());
    return r;
}

} // namespace kh
