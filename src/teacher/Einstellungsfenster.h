#pragma once
#include <QString>
#include <array>
#include <functional>

class QWidget;

namespace kh {

// One key of the teacher window's toolbar: the key text the click handler
// compares, its tooltip (also the caption of the window it opens), and the
// name of that window.
struct Werkzeugtaste {
    QString taste;
    QString tooltip;
    QString fenster;
};

// The 14 keys from left to right.
const std::array<Werkzeugtaste, 14>& Werkzeugtasten();

// The key with this key text or this window name; nullptr when none.
const Werkzeugtaste* WerkzeugtasteZu(const QString& tasteOderFenster);

// Settings windows plug into the toolbar by key ("Allgemein", "Pad", ...):
// each window's subsystem registers a loader that builds the window, filled
// from the current child's files. The teacher window puts it into a child
// window at the settings place and shows it. A key without a loader opens
// nothing.
namespace Einstellungsfenster {

using Lader = std::function<QWidget*()>;

void registrieren(const QString& taste, Lader lader);
// nullptr when no window is registered for the key.
QWidget* laden(const QString& taste);

} // namespace Einstellungsfenster
} // namespace kh
