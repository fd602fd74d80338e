/*
 * Finds the pixels of a text highlight by letting the document layout paint into a device that
 * only records. The selection is given a marker colour; the recording engine collects the shapes
 * filled with it and ignores the rest. The collected path is then filled into a transparent image
 * just large enough for it, and the opaque pixels become the region, moved back to document
 * coordinates. The painter on the recorder has to finish before the path is read.
 */
#include "platform/Markierungsform.h"

#include <QAbstractTextDocumentLayout>
#include <QBitmap>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextCursor>
#include <QTextDocument>

#include <climits>

namespace kh {
namespace {

// A colour no story uses, so that its fills are the highlight's.
const QColor Kennfarbe(1, 254, 3);

// Keeps the areas filled with the marker colour, as far as they are not
// clipped away, and draws nothing at all.
class Abdruckmaschine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating some itself, so fills arrive here with
    // their original brush, clip and transform.
    Abdruckmaschine() : QPaintEngine(QPaintEngine::AllFeatures) { }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { }
    void drawTextItem(const QPointF&, const QTextItem&) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawPath(const QPainterPath& weg) override { aufnehmen(weg); }
    // Rectangles are gathered into one path so that they pass the same colour and clip test as
    // drawn paths.
    void drawRects(const QRectF* rechtecke, int anzahl) override
    {
        QPainterPath weg;
        for (int i = 0; i < anzahl; ++i)
            weg.addRect(rechtecke[i]);
        aufnehmen(weg);
    }

    // With the winding rule, overlapping rectangles of the same direction stay filled; the default
    // odd-even rule would punch a hole where two of them overlap.
    QPainterPath form = [] {
        QPainterPath weg;
        weg.setFillRule(Qt::WindingFill);
        return weg;
    }();

private:
    void aufnehmen(QPainterPath weg)
    {
        const QPainter* p = painter();
        if (p->brush().style() != Qt::SolidPattern || p->brush().color() != Kennfarbe)
            return;
        // The clip path is in logical coordinates like the shape, so the two are intersected
        // before the transform maps the result to device coordinates.
        if (p->hasClipping())
            weg = weg.intersected(p->clipPath());
        form.addPath(p->transform().map(weg)); // filled as one: the union
    }
};

class Abdruckgerät : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &maschine; }
    mutable Abdruckmaschine maschine;

protected:
    // Reports a surface of 1048576 pixels a side at 96 dpi, so that the device's own size does not
    // cut off a long document. The millimetres follow from it: 1048576 * 25.4 / 96 gives 277435.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 1 << 20;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmWidthMM:
        case PdmHeightMM:
            return int((1 << 20) * 25.4 / 96);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }
};

} // namespace

QRegion Markierungsform(const QTextDocument& doc, const QTextCursor& auswahl, const QRect& sicht, bool ganzeBreite)
{
    if (!auswahl.hasSelection())
        return {};
    QAbstractTextDocumentLayout::Selection markierung;
    markierung.cursor = auswahl;
    markierung.format.setBackground(Kennfarbe);
    markierung.format.setForeground(Kennfarbe);
    if (ganzeBreite)
        markierung.format.setProperty(QTextFormat::FullWidthSelection, true);
    QAbstractTextDocumentLayout::PaintContext ctx;
    // No text cursor is to be drawn, as only the selection matters here.
    ctx.cursorPosition = -1;
    ctx.clip = sicht;
    ctx.selections = {markierung};
    Abdruckgerät gerät;
    {
        QPainter p(&gerät);
        // Limits the recording to the visible part: the engine cuts each shape with this clip,
        // whatever the layout draws beyond it.
        p.setClipRect(sicht);
        doc.documentLayout()->draw(&p, ctx);
    }
    // Rasterised as the layout's fill rasterises it: clipping to the shape
    // itself would round its fractional right edge the other way.
    const QRect rahmen = gerät.maschine.form.boundingRect().toAlignedRect() & sicht;
    if (rahmen.isEmpty())
        return {};
    QImage bild(rahmen.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this, stray alpha values could enter the mask.
    bild.fill(Qt::transparent);
    {
        QPainter p(&bild);
        // Brings the frame's top left corner to the image's origin. With a frame at (40, 100),
        // document pixel (43, 102) is image pixel (3, 2), and the final translation undoes this.
        p.translate(-rahmen.topLeft());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(gerät.maschine.form);
    }
    return QRegion(QBitmap::fromImage(bild.createAlphaMask())).translated(rahmen.topLeft());
}

} // namespace kh
