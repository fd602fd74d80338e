#include "platform/Zeilenueberhang.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QRegion>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kh {
namespace {

// Whether the layout draws block `b` with the mark: as it hands a block
// its part of a selection.
bool berührt(const QTextBlock& b, int anfang, int ende)
{
    return anfang < b.position() + b.length() && ende > b.position();
}

// The pixels where line `z` of block `b` has ink above its top, and one
// more each side for the edges' shading.
QRegion tinteDarüber(const QTextBlock& b, const QTextLine& z)
{
    const QTextLayout* l = b.layout();
    const qreal oben = l->position().y() + z.y();
    QRegion tinte;
    for (const QGlyphRun& lauf : z.glyphRuns()) {
        const QRawFont schrift = lauf.rawFont();
        const QList<quint32> glyphen = lauf.glyphIndexes();
        const QList<QPointF> orte = lauf.positions();
        for (qsizetype i = 0; i < glyphen.size(); ++i) {
            const QRectF r
                = schrift.boundingRect(glyphen[i]).translated(orte[i] + l->position()).adjusted(-1, -1, 1, 0);
            if (r.top() < oben)
                tinte += QRectF(r.left(), r.top(), r.width(), oben - r.top()).toAlignedRect();
        }
    }
    return tinte;
}

// Line `z`'s glyphs in `farbe`, or without it each in its own colour
// (`text` where it has none).
void zeileZeichnen(QPainter& p, const QTextBlock& b, const QTextLine& z, const std::optional<QBrush>& farbe,
    const QColor& text)
{
    const QTextLayout* l = b.layout();
    const int anfang = b.position() + z.textStart(), ende = anfang + z.textLength();
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const int von = std::max(f.position(), anfang), bis = std::min(f.position() + f.length(), ende);
        if (von >= bis || f.charFormat().isImageFormat())
            continue;
        const QBrush eigen = f.charFormat().foreground();
        p.setPen(QPen(farbe ? *farbe : eigen.style() == Qt::NoBrush ? QBrush(text) : eigen, 0));
        for (const QGlyphRun& lauf : z.glyphRuns(von - b.position(), bis - von))
            p.drawGlyphRun(l->position(), lauf);
    }
}

// Block `b` as the layout paints it wholly marked, within `streifen`. The
// highlight runs the lines' whole width, so that the layout draws no ink
// of its own colour on it, not even in a pixel its fill and its clipping
// round apart.
void ganzMarkiertZeichnen(QPainter& p, const QTextBlock& b, const QRect& streifen, const Markierungsstil& stil)
{
    QTextLayout::FormatRange alles;
    alles.start = 0;
    alles.length = b.length();
    alles.format.setBackground(stil.grund);
    alles.format.setForeground(stil.schrift);
    alles.format.setProperty(QTextFormat::FullWidthSelection, true);
    p.setPen(stil.text);
    b.layout()->draw(&p, QPointF(), {alles}, streifen);
}

} // namespace

void ÜberhangNachzeichnen(QPainter& p, const QTextDocument& doc, const QTextCursor& auswahl,
    const QRegion& markierung, const QRect& sicht, int höhe, const Markierungsstil& stil, const QRect& schreibmarke)
{
    if (!auswahl.hasSelection())
        return;
    const int anfang = auswahl.selectionStart(), ende = auswahl.selectionEnd();
    // the marked blocks, and the one after them: its dots may stand on the mark
    bool markiert = true;
    for (QTextBlock b = doc.findBlock(anfang); b.isValid() && markiert; b = b.next()) {
        markiert = berührt(b, anfang, ende);
        const QTextLayout* l = b.layout();
        const QRectF block = l->boundingRect().translated(l->position());
        if (block.top() - höhe > sicht.bottom())
            break;
        if (block.bottom() < sicht.top())
            continue;
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine z = l->lineAt(i);
            const int oben = int(std::ceil(l->position().y() + z.y()));
            const QRect streifen = QRect(sicht.left(), oben - höhe, sicht.width(), höhe) & sicht;
            const QRegion tinte = tinteDarüber(b, z) & streifen;
            if (tinte.isEmpty())
                continue;
            // A marked block's first line: nothing of its ink above the block was painted.
            if (markiert && i == 0) {
                p.save();
                p.setClipRegion(tinte - markierung, Qt::IntersectClip);
                zeileZeichnen(p, b, z, std::nullopt, stil.text);
                p.restore();
            }
            // On the highlight the strip is painted anew where this line has
            // ink: the highlight, the line above as the layout paints it
            // marked, and this line's ink in the mark's colour.
            const QRegion aufMark = (tinte & markierung) - schreibmarke;
            if (aufMark.isEmpty())
                continue;
            p.save();
            p.setClipRegion(aufMark, Qt::IntersectClip);
            p.fillRect(streifen, stil.grund);
            if (i > 0) {
                ganzMarkiertZeichnen(p, b, streifen, stil); // this line's dots included
            } else {
                if (b.previous().isValid())
                    ganzMarkiertZeichnen(p, b.previous(), streifen, stil);
                zeileZeichnen(p, b, z, stil.schrift, stil.text);
            }
            p.restore();
        }
    }
}

} // namespace kh
