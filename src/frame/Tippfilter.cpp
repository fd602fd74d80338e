/*
 * Sorts a key press in two steps, first by key code, then by the platform's bindings for the
 * editing shortcuts.
 */
#include "frame/Tippfilter.h"

#include <QKeyEvent>

namespace kh {

bool Bearbeitungstaste(const QKeyEvent& taste)
{
    // Modifiers are not looked at here, so Shift+Left counts as well as Left.
    switch (taste.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    for (const auto kürzel : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                              QKeySequence::Undo, QKeySequence::Redo})
        if (taste.matches(kürzel))
            return true;
    return false;
}

} // namespace kh
