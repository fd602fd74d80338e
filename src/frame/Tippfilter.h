#pragma once

class QKeyEvent;

namespace kh {

// Whether a key edits or leaves a text box rather than types into it:
// Delete, Escape, Backspace, the moving keys and the editing shortcuts
// (select all, copy, cut, paste, undo, redo). On X11 Delete arrives with the
// text U+007F and Ctrl+A/C/X/V with control characters, so a filter that
// judges typed characters asks this first and lets such keys pass.
bool Bearbeitungstaste(const QKeyEvent& taste);

} // namespace kh
