#include "frame/Fensterregister.h"

#include <map>

namespace kh::Fensterregister {
namespace {

std::map<int, Lader>& übungen()
{
    static std::map<int, Lader> m;
    return m;
}

Lader& lehrkraft()
{
    static Lader l;
    return l;
}

} // namespace

void übung(int nummer, Lader lader) { übungen()[nummer] = std::move(lader); }

Bildschirm* übungLaden(int nummer)
{
    const auto it = übungen().find(nummer);
    return it == übungen().end() || !it->second ? nullptr : it->second();
}

bool übungVorhanden(int nummer)
{
    const auto it = übungen().find(nummer);
    return it != übungen().end() && it->second;
}

void lehrkraftfenster(Lader lader) { lehrkraft() = std::move(lader); }

Bildschirm* lehrkraftfensterLaden() { return lehrkraft() ? lehrkraft()() : nullptr; }

} // namespace kh::Fensterregister
