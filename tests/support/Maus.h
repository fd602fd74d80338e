#pragma once
// A child's mouse as the window system reports it: every press and release
// goes to the window with a timestamp and Qt finds the control beneath and
// decides what is a double-click, by the desktop's double-click time. No
// real time passes; the clock is the events' own.
#include <Qt>

class QWidget;

namespace kh::Maus {

// The desktop's double-click time in milliseconds.
int Doppelklickzeit();

// A press and a release of `taste` on the middle of `ziel`, `später`
// milliseconds after the last event (by default long enough to start
// afresh).
void drücken(QWidget* ziel, Qt::MouseButton taste = Qt::LeftButton, int später = -1);
void loslassen(QWidget* ziel, Qt::MouseButton taste = Qt::LeftButton, int später = 0);
void klicken(QWidget* ziel, Qt::MouseButton taste = Qt::LeftButton, int später = -1);
// Two clicks of `taste` quick enough for a double-click.
void doppelklicken(QWidget* ziel, Qt::MouseButton taste = Qt::LeftButton);

} // namespace kh::Maus
