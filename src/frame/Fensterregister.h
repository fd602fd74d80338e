#pragma once
#include <functional>

namespace kh {

class Bildschirm;

// The frame opens windows of later subsystems (exercises, teacher window)
// without depending on them: each registers a loader here at start-up.
namespace Fensterregister {

using Lader = std::function<Bildschirm*()>;

// Exercise windows by their number 1..11.
void übung(int übungsnummer, Lader lader);
// nullptr when no window is registered for the number.
Bildschirm* übungLaden(int übungsnummer);
bool übungVorhanden(int übungsnummer);

void lehrkraftfenster(Lader lader);
Bildschirm* lehrkraftfensterLaden();

} // namespace Fensterregister
} // namespace kh
