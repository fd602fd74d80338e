#pragma once
#include "frame/Globals.h"
#include "frame/Tonausgabe.h"

#include <QString>

// What a benchmark changes of the program's shared state, put back when it
// ends, so that the benchmarks after it measure the program as it starts:
// the data folder, class and child, and the recording sound sink (sounds
// recorded there never reach the device).
class Benchzustand {
public:
    Benchzustand() = default;
    Benchzustand(const Benchzustand&) = delete;
    Benchzustand& operator=(const Benchzustand&) = delete;
    ~Benchzustand()
    {
        kh::Datenpfad = m_datenpfad;
        kh::Klasse = m_klasse;
        kh::Kind = m_kind;
        kh::Tonaufnahme::an(false);
        kh::Tonaufnahme::leeren();
    }

private:
    QString m_datenpfad = kh::Datenpfad;
    QString m_klasse = kh::Klasse;
    QString m_kind = kh::Kind;
};
