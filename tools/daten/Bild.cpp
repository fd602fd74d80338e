/*
 * Paints plates, lettering and machine bodies with QPainter, turns emoji glyphs into images and
 * encodes finished images as GIF bytes. Emoji are drawn large on a canvas from leinwand, then
 * cropped and scaled by einpassen. Each one painted is also noted in a single static record, which
 * gemaltesNehmen hands over and empties; it has to be taken once per picture, or its entries end
 * up with the next one. Failures are thrown as Baufehler.
 */
#include "Datenbau.h"
#include "Wortzeichnung.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <gif_lib.h>
#include <algorithm>
#include <memory>
#include <utility>

namespace kh::daten::Bild {

void schild(QPainter& p, const QRectF& ort, const QString& text, QColor grund, QColor schrift, int pixel)
{
    p.setPen(QPen(QColor(60, 40, 20), 3));
    p.setBrush(grund);
    p.drawRoundedRect(ort, 8, 8);
    QFont f(QStringLiteral("Andika"));
    // Without a given size the letters take 60 % of the plate's height, so a plate 50 high gets 30
    // pixel text.
    f.setPixelSize(pixel > 0 ? pixel : int(ort.height() * 0.6));
    f.setBold(true);
    p.setFont(f);
    p.setPen(schrift);
    p.drawText(ort, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void schild(QPainter& p, const QRectF& ort, const QString& text, int pixel)
{
    schild(p, ort, text, QColor(250, 240, 200), QColor(40, 40, 60), pixel);
}

QImage wand(QColor oben, QColor unten)
{
    QImage bild = leinwand({800, 600}, oben);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, 0, 600);
    verlauf.setColorAt(0, oben);
    verlauf.setColorAt(1, unten);
    p.fillRect(bild.rect(), verlauf);
    return bild;
}

void titel(QPainter& p, const QRectF& ort, const QString& text, int pixel, QColor farbe, Qt::Alignment ausrichtung)
{
    QFont f(QStringLiteral("Andika"));
    f.setPixelSize(pixel);
    f.setBold(true);
    p.setFont(f);
    p.setPen(farbe);
    p.drawText(ort, ausrichtung, text);
}

void maschine(QPainter& p, const QRectF& körper, QColor blechOben, QColor blechUnten, QColor umriss)
{
    QLinearGradient blech(0, körper.top(), 0, körper.bottom() + 4);
    blech.setColorAt(0, blechOben);
    blech.setColorAt(1, blechUnten);
    p.setPen(QPen(umriss, 4));
    p.setBrush(blech);
    p.drawRoundedRect(körper, 18, 18);
    p.setBrush(QColor(200, 200, 200));
    p.setPen(QPen(umriss, 1.5));
    // Rivets start 16 in from the left and repeat every 40 while they stay more than 6 short of
    // the right edge: a body 100 wide gets two per edge, at 16 and 56.
    for (qreal x = körper.left() + 16; x < körper.right() - 6; x += 40) {
        p.drawEllipse(QPointF(x, körper.top() + 12), 4, 4);
        p.drawEllipse(QPointF(x, körper.bottom() - 12), 4, 4);
    }
}

QImage leinwand(QSize größe, QColor farbe)
{
    QImage bild(größe, QImage::Format_ARGB32_Premultiplied);
    bild.fill(farbe);
    return bild;
}

QImage einpassen(const QImage& gross, QSize größe, QColor hintergrund)
{
    // Crop to what was drawn, so every picture fills its frame alike.
    QRect genutzt;
    for (int y = 0; y < gross.height(); ++y)
        for (int x = 0; x < gross.width(); ++x)
            if (qAlpha(gross.pixel(x, y)) > 0)
                genutzt |= QRect(x, y, 1, 1);
    if (genutzt.isEmpty())
        return {};

    // The tighter side sets the scale: a motif of 100 x 50 in a 200 x 140 frame becomes 200 x 100
    // and then sits 20 below the top.
    const QImage motiv =
        gross.copy(genutzt).scaled(größe, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage bild = leinwand(größe, hintergrund);
    QPainter p(&bild);
    p.drawImage((größe.width() - motiv.width()) / 2, (größe.height() - motiv.height()) / 2, motiv);
    return bild;
}

namespace {

Datenbau::Bildinhalt& gemaltes()
{
    static Datenbau::Bildinhalt inhalt;
    return inhalt;
}

QImage emojiBild(const QString& zeichen, QSize größe, QColor hintergrund)
{
    QFont schrift(QStringLiteral("Noto Color Emoji"));
    // The font holds bitmaps at one size; draw there and scale afterwards.
    schrift.setPixelSize(109);
    // Qt silently substitutes another font when the wanted one is missing, so the family actually
    // matched is checked.
    if (!QFontInfo(schrift).family().contains(QLatin1String("Emoji")))
        throw Baufehler(QStringLiteral("Die Schrift \"Noto Color Emoji\" fehlt (Paket fonts-noto-color-emoji)."));

    // Several emoji side by side need a wider canvas than one.
    const int breite = std::max(192, QFontMetrics(schrift).horizontalAdvance(zeichen) + 40);
    QImage gross = leinwand({breite, 192});
    {
        QPainter p(&gross);
        p.setFont(schrift);
        p.drawText(gross.rect(), Qt::AlignCenter, zeichen);
    }
    const QImage bild = einpassen(gross, größe, hintergrund);
    if (bild.isNull())
        throw Baufehler(QStringLiteral("Das Emoji \"%1\" ergibt kein Bild.").arg(zeichen));
    return bild;
}

} // namespace

Datenbau::Bildinhalt gemaltesNehmen() { return std::exchange(gemaltes(), {}); }

QImage emoji(const QString& zeichen, QSize größe, QColor hintergrund)
{
    // Replaces an emoji noted before, whereas emojiMalen appends to the list of parts.
    gemaltes().emoji = zeichen;
    return emojiBild(zeichen, größe, hintergrund);
}

namespace {

struct Rgb {
    std::vector<GifByteType> r, g, b;
};

// Exact palette when the picture has few colours (drawn art stays crisp),
// otherwise giflib's median cut. Returns the palette; `indizes` gets one
// entry per opaque pixel.
std::vector<GifColorType> palette(const Rgb& farben, int höchstens, std::vector<GifByteType>& indizes)
{
    const size_t n = farben.r.size();
    std::vector<GifColorType> karte;
    QHash<quint32, int> nummer;
    indizes.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const quint32 schlüssel = (quint32(farben.r[i]) << 16) | (quint32(farben.g[i]) << 8) | farben.b[i];
        auto it = nummer.find(schlüssel);
        if (it == nummer.end()) {
            // Only a new colour gets here, so exactly `höchstens` colours still fit; one more
            // empties the palette, which sends the picture on to the quantizer.
            if (int(karte.size()) == höchstens) {
                karte.clear();
                break;
            }
            it = nummer.insert(schlüssel, int(karte.size()));
            karte.push_back({farben.r[i], farben.g[i], farben.b[i]});
        }
        indizes[i] = GifByteType(*it);
    }
    if (!karte.empty() || n == 0)
        return karte;

    int grösse = höchstens;
    karte.resize(size_t(höchstens));
    auto r = farben.r, g = farben.g, b = farben.b; // giflib wants writable input
    // The pixels go in as one row of n. `grösse` holds the limit on entry and the number of
    // colours found on return, and the indices left by the broken-off exact pass are overwritten.
    if (GifQuantizeBuffer(unsigned(n), 1, &grösse, r.data(), g.data(), b.data(), indizes.data(), karte.data())
        != GIF_OK)
        throw Baufehler(QStringLiteral("Die Farben des Bildes können nicht verringert werden."));
    karte.resize(size_t(grösse));
    return karte;
}

// giflib's write callback, appending to the QByteArray passed to EGifOpen; returning anything but
// the requested length would count as a write error.
int schreibe(GifFileType* gif, const GifByteType* daten, int länge)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(daten), länge);
    return länge;
}

// Closes the encoder when gifDaten throws before it releases the pointer.
struct GifSchliessen {
    void operator()(GifFileType* g) const
    {
        int fehler = 0;
        EGifCloseFile(g, &fehler);
    }
};

} // namespace

// Goes over the pixels twice in the same row order: first to collect the visible colours and mark
// the see-through pixels, then to write each line from those marks and the palette indices.
QByteArray gifDaten(const QImage& bild, bool transparent)
{
    if (bild.isNull())
        throw Baufehler(QStringLiteral("Das Bild ist leer."));
    const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();

    // Colours of the visible pixels, laid on white.
    Rgb farben;
    std::vector<bool> durchsichtig(size_t(w) * size_t(h), false);
    for (int y = 0; y < h; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = zeile[x];
            const int a = qAlpha(c);
            if (transparent && a < 128) {
                durchsichtig[size_t(y) * size_t(w) + size_t(x)] = true;
                continue;
            }
            // Blends with white and rounds to the nearest value: black at alpha 128 gives (0 +
            // 32385 + 127) / 255 = 127.
            auto auf = [a](int v) { return GifByteType((v * a + 255 * (255 - a) + 127) / 255); };
            farben.r.push_back(auf(qRed(c)));
            farben.g.push_back(auf(qGreen(c)));
            farben.b.push_back(auf(qBlue(c)));
        }
    }
    std::vector<GifByteType> indizes;
    // One of the 256 places is kept for the transparent entry, whose index is therefore at most
    // 255 and fits a byte.
    auto karte = palette(farben, transparent ? 255 : 256, indizes);
    const int durchsichtigIndex = int(karte.size());
    if (transparent)
        karte.push_back({255, 255, 255});
    // GIF colour tables have a power of two entries, and GifMakeMapObject refuses other counts;
    // five colours are padded with black to eight.
    int grösse = 2;
    while (grösse < int(karte.size()))
        grösse *= 2;
    karte.resize(size_t(grösse), GifColorType{0, 0, 0});

    // Declared before the encoder so that it is still alive when an exception makes the deleter
    // close the file, which writes to it.
    QByteArray aus;
    int fehler = 0;
    std::unique_ptr<GifFileType, GifSchliessen> gif(EGifOpen(&aus, schreibe, &fehler));
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(GifMakeMapObject(grösse, karte.data()),
                                                                    GifFreeMapObject);
    if (!gif || !map)
        throw Baufehler(QStringLiteral("giflib kann nicht starten."));
    EGifSetGifVersion(gif.get(), transparent);
    bool ok = EGifPutScreenDesc(gif.get(), w, h, map->BitsPerPixel, 0, map.get()) == GIF_OK;
    if (ok && transparent) {
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, durchsichtigIndex};
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif.get(), 0, 0, w, h, false, nullptr) == GIF_OK;
    std::vector<GifByteType> zeile(static_cast<size_t>(w));
    // Counts visible pixels only, as `indizes` has no entry for see-through ones; it stays in step
    // because both loops go row by row.
    size_t sichtbar = 0;
    for (int y = 0; ok && y < h; ++y) {
        for (int x = 0; x < w; ++x)
            zeile[size_t(x)] = durchsichtig[size_t(y) * size_t(w) + size_t(x)] ? GifByteType(durchsichtigIndex)
                                                                               : indizes[sichtbar++];
        ok = EGifPutLine(gif.get(), zeile.data(), w) == GIF_OK;
    }
    // Closing writes the trailer and frees the encoder, so it stands first in the expression and
    // runs even after an earlier failure; release keeps the deleter from closing it again.
    GifFileType* roh = gif.release();
    ok = EGifCloseFile(roh, &fehler) == GIF_OK && ok;
    if (!ok)
        throw Baufehler(QStringLiteral("giflib meldet Fehler %1.").arg(fehler));
    return aus;
}

} // namespace kh::daten::Bild

namespace kh::daten {

void emojiMalen(QPainter& p, const QString& zeichen, const QRectF& ort)
{
    Bild::gemaltes().teile << zeichen;
    // Rendered at twice the target's size, a 20 x 20 spot from 40 x 40 pixels, and scaled into
    // place by the painter.
    p.drawImage(ort, Bild::emojiBild(zeichen, (ort.size() * 2).toSize(), Qt::transparent));
}

} // namespace kh::daten
