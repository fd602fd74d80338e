#include "platform/Zeilenueberhang.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace kh {
namespace {

QPainterPath rechteck(const QRectF& r)
{
    QPainterPath weg;
    weg.addRect(r);
    return weg;
}

// Whether the layout draws part of the mark in block `b`.
bool berührt(const QTextBlock& b, int anfang, int ende)
{
    return b.position() < ende && b.position() + b.length() > anfang;
}

// Where the layout fills the mark within `sicht`: in each line from the
// mark's start to its end there, the line's height down.
QPainterPath markierung(const QTextDocument& doc, int anfang, int ende, const QRectF& sicht)
{
    QPainterPath weg;
    for (QTextBlock b = doc.findBlock(anfang); b.isValid() && berührt(b, anfang, ende); b = b.next()) {
        const QTextLayout* l = b.layout();
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine z = l->lineAt(i);
            const int von = b.position() + z.textStart(), bis = von + z.textLength();
            const int a = std::max(anfang, von), e = std::min(ende, bis);
            const qreal oben = l->position().y() + z.y();
            if (a >= e || oben > sicht.bottom() || oben + z.height() < sicht.top())
                continue;
            const qreal x1 = z.cursorToX(a - b.position()), x2 = z.cursorToX(e - b.position());
            weg.addRect(QRectF(
                std::min(x1, x2) + l->position().x(), oben, std::abs(x2 - x1), std::ceil(oben + z.height()) - oben));
        }
    }
    return weg;
}

// One line's ink in the strip above it: `mark` is where the layout fills
// the mark, `imBlock` the rows of the line's own block.
void zeileNachzeichnen(QPainter& p, const QTextBlock& b, const QTextLine& z, const QPainterPath& streifen,
    const QPainterPath& mark, const QPainterPath& imBlock, int anfang, int ende, const QColor& markiert,
    const QColor& text)
{
    const QTextLayout* l = b.layout();
    const QPainterPath aufMark = streifen.intersected(mark);
    const QPainterPath daneben = streifen.subtracted(mark);
    const auto zeichnen = [&](const QPainterPath& wo, const QColor& farbe, int von, int länge) {
        if (wo.isEmpty())
            return;
        p.save();
        p.setClipPath(wo, Qt::IntersectClip);
        p.setPen(farbe);
        for (const QGlyphRun& lauf : z.glyphRuns(von - b.position(), länge))
            p.drawGlyphRun(l->position(), lauf);
        p.restore();
    };
    const int zeilenanfang = b.position() + z.textStart();
    const int zeilenende = zeilenanfang + z.textLength();
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const int von = std::max(f.position(), zeilenanfang);
        const int bis = std::min(f.position() + f.length(), zeilenende);
        if (von >= bis || f.charFormat().isImageFormat())
            continue;
        const QBrush pinsel = f.charFormat().foreground();
        const QColor eigen = pinsel.style() == Qt::NoBrush ? text : pinsel.color();
        // the fragment's stretch of this line before, in and after the mark
        const int grenzen[] = { von, std::clamp(anfang, von, bis), std::clamp(ende, von, bis), bis };
        for (int s = 0; s < 3; ++s) {
            const int a = grenzen[s], länge = grenzen[s + 1] - a;
            if (länge <= 0)
                continue;
            // The layout drew unmarked ink within its block off the mark,
            // and marked ink on its block's part of the mark.
            if (s == 1) {
                zeichnen(aufMark.subtracted(imBlock), markiert, a, länge);
                zeichnen(daneben, eigen, a, länge);
            } else {
                zeichnen(aufMark, markiert, a, länge);
                zeichnen(daneben.subtracted(imBlock), eigen, a, länge);
            }
        }
    }
}

} // namespace

void ÜberhangNachzeichnen(QPainter& p, const QTextDocument& doc, const QTextCursor& auswahl, const QRectF& sicht,
    qreal höhe, const QColor& markiert, const QColor& text)
{
    if (!auswahl.hasSelection())
        return;
    const int anfang = auswahl.selectionStart(), ende = auswahl.selectionEnd();
    const QPainterPath mark = markierung(doc, anfang, ende, sicht);
    for (QTextBlock b = doc.findBlock(anfang); b.isValid() && berührt(b, anfang, ende); b = b.next()) {
        const QTextLayout* l = b.layout();
        QRectF block = l->boundingRect().translated(l->position());
        if (block.bottom() < sicht.top() || block.top() - höhe > sicht.bottom())
            continue;
        block.setLeft(sicht.left());
        block.setRight(sicht.right());
        const QPainterPath imBlock = rechteck(block);
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine z = l->lineAt(i);
            const qreal oben = l->position().y() + z.y();
            if (oben - höhe <= sicht.bottom() && oben >= sicht.top())
                zeileNachzeichnen(p, b, z, rechteck(QRectF(sicht.left(), oben - höhe, sicht.width(), höhe)), mark,
                    imBlock, anfang, ende, markiert, text);
        }
    }
}

} // namespace kh
