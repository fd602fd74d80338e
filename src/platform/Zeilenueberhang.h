#pragma once
#include <QBrush>
#include <QColor>
#include <QRect>

class QPainter;
class QRegion;
class QTextCursor;
class QTextDocument;

namespace kh {

// How the box paints a mark: the highlight, the text on it, the colour of
// text without one of its own, and whether the highlight runs the whole
// width of a line.
struct Markierungsstil {
    QBrush grund;
    QBrush schrift;
    QColor text;
    bool ganzeBreite = false;
};

// Some faces draw ink above the ascent they declare: Comfortaa's umlaut
// dots stand up to 9 px above it at 36 pt, in the line above. Where a mark
// is, Qt's text layout loses or miscolours that ink: it keeps a marked
// paragraph's ink within the paragraph's rectangle, draws marked ink only
// within its own line's part of the highlight, and lets the paragraph after
// a mark draw its dots in their own colour on the highlight. This puts the
// ink right once the layout has painted, in the strip `höhe` high above
// each line near the mark, within `sicht` (document coordinates) and only
// where the line has ink: off the highlight's pixels `markierung` as the
// unmarked box shows it, on them painted anew in the mark's colours, each
// dot once. The caret's column `schreibmarke` is left as the layout
// painted it.
void ÜberhangNachzeichnen(QPainter& p, const QTextDocument& doc, const QTextCursor& auswahl,
    const QRegion& markierung, const QRect& sicht, int höhe, const Markierungsstil& stil, const QRect& schreibmarke);

} // namespace kh
