/*
 * Keeps one shared object per type, made by `neu` on the first request and again after
 * ZustaendeVerwerfen.
 */
#include "frame/Zustand.h"

#include <map>

namespace kh {
namespace {

std::map<std::type_index, std::shared_ptr<void>>& ablage()
{
    static std::map<std::type_index, std::shared_ptr<void>> m;
    return m;
}

} // namespace

std::shared_ptr<void>& Zustandsablage::holen(std::type_index typ, std::shared_ptr<void> (*neu)())
{
    std::shared_ptr<void>& z = ablage()[typ];
    if (!z)
        z = neu();
    return z;
}

// References returned by holen are invalid after this; an object lives on only while another
// shared_ptr holds it.
void ZustaendeVerwerfen() { ablage().clear(); }

} // namespace kh
