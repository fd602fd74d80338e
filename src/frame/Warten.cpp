#include "frame/Warten.h"

#include "platform/Bildschirm.h"
#include "platform/Temp.h"
#include "platform/Uhr.h"

#include <algorithm>

namespace kh {

void Warten(double sekunden)
{
    Temp& hintergrund = Temp::instanz();
    if (hintergrund.isVisible())
        hintergrund.repaint();
    const std::int64_t ende = Uhr::jetztMs() + static_cast<std::int64_t>(sekunden * 1000.0);
    // Loop until the clock has passed the end: a short sleep may wake early.
    for (std::int64_t jetzt = Uhr::jetztMs(); jetzt <= ende; jetzt = Uhr::jetztMs())
        Uhr::schlafen(std::max<std::int64_t>(ende - jetzt, 1) / 1000.0);
}

} // namespace kh
