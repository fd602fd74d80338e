/*
 * Quits the Qt application, or runs a replacement function instead if one is set; setting an empty
 * function restores the normal quit.
 */
#include "frame/Programmende.h"

#include <QCoreApplication>

namespace kh::Programmende {
namespace {

std::function<void()>& ersatzFunktion()
{
    static std::function<void()> f;
    return f;
}

} // namespace

void beenden()
{
    if (ersatzFunktion())
        ersatzFunktion()();
    else
        QCoreApplication::quit();
}

void umleiten(std::function<void()> ersatz) { ersatzFunktion() = std::move(ersatz); }

} // namespace kh::Programmende
