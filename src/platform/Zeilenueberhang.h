#pragma once
#include <QColor>
#include <QRectF>

class QPainter;
class QTextCursor;
class QTextDocument;

namespace kh {

// Some faces draw ink above the ascent they declare: Comfortaa's umlaut
// dots stand up to 9 px above it at 36 pt. Qt's text layout keeps each line
// of a block that holds a marked run to the line's own rectangle, so there
// that ink is lost. This draws it again, in the strip `höhe` high above each
// line of such a block within `sicht` (document coordinates): over the mark
// in `markiert`, elsewhere in the text's own colour (`text` where it has
// none), and only where the layout has not drawn it already.
void ÜberhangNachzeichnen(QPainter& p, const QTextDocument& doc, const QTextCursor& auswahl, const QRectF& sicht,
    qreal höhe, const QColor& markiert, const QColor& text);

} // namespace kh
