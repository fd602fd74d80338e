#pragma once
#include <QRect>
#include <QRegion>

class QTextCursor;
class QTextDocument;

namespace kh {

// The pixels the document layout fills as the highlight of `auswahl` when
// it paints `sicht` (document coordinates, whole pixels): taken from the
// layout's own drawing and rasterised as it fills, so that it holds the
// layout's every detail, such as the strip for a paragraph break and no
// blank past a line's last letter. `ganzeBreite` as the style asks for
// full-width highlights.
QRegion Markierungsform(const QTextDocument& doc, const QTextCursor& auswahl, const QRect& sicht, bool ganzeBreite);

} // namespace kh
