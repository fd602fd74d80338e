/*
 * Holds one loader for the teacher window; registering again replaces it, and each load calls it
 * anew.
 */
#include "frame/Fensterregister.h"

namespace kh::Fensterregister {
namespace {

Lader& lehrkraft()
{
    static Lader l;
    return l;
}

} // namespace

void lehrkraftfenster(Lader lader) { lehrkraft() = std::move(lader); }

Bildschirm* lehrkraftfensterLaden() { return lehrkraft() ? lehrkraft()() : nullptr; }

} // namespace kh::Fensterregister
