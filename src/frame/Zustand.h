#pragma once
#include <memory>
#include <typeindex>

namespace kh {

namespace Zustandsablage {
// The one object of a type, made by `neu` on first use.
std::shared_ptr<void>& holen(std::type_index typ, std::shared_ptr<void> (*neu)());
} // namespace Zustandsablage

// A screen's values that outlive the screen: one default-constructed T per
// program run, owned by the program, e.g.
//   struct BibuZustand { int vorigesZiel = 0; };
//   Bildschirmzustand<BibuZustand>().vorigesZiel = 3;
template <class T>
T& Bildschirmzustand()
{
    std::shared_ptr<void>& z =
        Zustandsablage::holen(typeid(T), [] { return std::shared_ptr<void>(std::make_shared<T>()); });
    return *static_cast<T*>(z.get());
}

// Drops every screen state: the next use starts from the defaults (tests).
void ZustaendeVerwerfen();

} // namespace kh
