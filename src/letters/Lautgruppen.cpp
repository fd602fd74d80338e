#include "letters/Lautgruppen.h"

#include <QRandomGenerator>
#include <numeric>

namespace kh {

const Lautgruppentabelle& Lautgruppen()
{
    static const Lautgruppentabelle tabelle = {{
        {},
        {0, 32, 11, 31, 23},                                          // w f v pf
        {0, 8, 2, 1, 9, 10},                                          // e ä a ei eu
        {0, 28, 7},                                                   // t d
        {0, 29, 20},                                                  // u o
        {0, 14, 30, 34, 15, 6, 13, 27, 35, 26, 12, 16, 33, 5, 24},   // i ü y j ch h sch z s g k x c qu
        {0, 4, 22},                                                   // b p
        {0, 19, 18},                                                  // n m
    }};
    return tabelle;
}

int Gruppengröße(int gruppe)
{
    if (gruppe < 1 || gruppe > Gruppenzahl)
        return 0;
    const auto& zeile = Lautgruppen()[size_t(gruppe)];
    int n = 0;
    while (n < Spaltenzahl && zeile[size_t(n + 1)] != 0)
        ++n;
    return n;
}

int GruppeVonLaut(int laut)
{
    if (laut < 1)
        return 0;
    for (int g = 1; g <= Gruppenzahl; ++g)
        for (int c = 1; c <= Spaltenzahl; ++c)
            if (Lautgruppen()[size_t(g)][size_t(c)] == laut)
                return g;
    return 0;
}

Kandidaten SpaltenZiehen(const std::array<int, 4>& gruppen, QRandomGenerator& zufall)
{
    Kandidaten k{};
    for (size_t i = 0; i < k.size(); ++i) {
        const int g = gruppen[i];
        const int spalte = 1 + int(zufall.bounded(Gruppengröße(g)));
        k[i] = {g, spalte, Lautgruppen()[size_t(g)][size_t(spalte)]};
    }
    return k;
}

Kandidaten VierKandidatenZiehen(QRandomGenerator& zufall)
{
    // The first four places of a shuffled list of the groups: each ordered
    // choice of four different groups is equally likely.
    std::array<int, Gruppenzahl> alle{};
    std::iota(alle.begin(), alle.end(), 1);
    for (size_t i = 0; i < 4; ++i) {
        const size_t j = i + size_t(zufall.bounded(int(alle.size() - i)));
        std::swap(alle[i], alle[j]);
    }
    return SpaltenZiehen({alle[0], alle[1], alle[2], alle[3]}, zufall);
}

} // namespace kh
