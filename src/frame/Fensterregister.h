#pragma once
#include <functional>

namespace kh {

class Bildschirm;

// The frame opens the teacher window without depending on it: the teacher
// subsystem registers its loader here at start-up. Exercise windows are
// registered with the exercise table (frame/Uebungstabelle.h).
namespace Fensterregister {

using Lader = std::function<Bildschirm*()>;

void lehrkraftfenster(Lader lader);
// nullptr when none is registered.
Bildschirm* lehrkraftfensterLaden();

} // namespace Fensterregister
} // namespace kh
