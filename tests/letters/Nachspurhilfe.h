#pragma once
// Small helpers of the tracing screens' tests.
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace kh::nachspurtest {

// The child's case, font and writing style (records 13, 14, 15).
inline void einstellen(int schreibweise, int schriftart = 1, int duktus = 1)
{
    Kindeinstellungen k;
    ASSERT_TRUE(k.Schreiben(Kindeinstellungen::Schreibweise, schreibweise));
    ASSERT_TRUE(k.Schreiben(Kindeinstellungen::Schriftart, schriftart));
    ASSERT_TRUE(k.Schreiben(Kindeinstellungen::Schreibduktus, duktus));
}

// The sounds played since the recorder was last cleared, by file.
inline QStringList klänge()
{
    QStringList l;
    for (const auto& t : Tonaufnahme::liste())
        l << t.datei;
    return l;
}

} // namespace kh::nachspurtest
