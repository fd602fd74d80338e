#pragma once
#include <QPainterPath>
#include <QRectF>

class QTextCursor;
class QTextDocument;

namespace kh {

// The area the document layout fills as the highlight of `auswahl` when it
// paints `sicht` (document coordinates): taken from the layout's own
// drawing, so that it holds the layout's every detail, such as the strip
// for a paragraph break and no blank past a line's last letter.
// `ganzeBreite` as the style asks for full-width highlights.
QPainterPath Markierungsform(const QTextDocument& doc, const QTextCursor& auswahl, const QRectF& sicht,
    bool ganzeBreite);

} // namespace kh
