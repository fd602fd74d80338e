/*
 * Turns the raw bytes of a picture into a QImage, or a null image when that fails. PNG and JPEG go
 * straight to Qt's reader, bare bitmaps first get a file header, and metafiles are walked record
 * by record for embedded bitmaps. These also pass through dibDekodieren, so each path ends in
 * lesen, where the edge limit is checked before pixels are decoded. Offsets and lengths come from
 * the data itself, hence the bounds-checked reads.
 */
#include "platform/rtf/RtfBild.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <cstdlib>

namespace kh::rtf {
namespace {

// Little-endian reads that never leave the data.
struct Leser {
    const QByteArray& d;
    // Compares against size minus n rather than adding at + n, which could overflow. With 10 bytes
    // and n = 4 the last accepted position is 6.
    bool passt(qsizetype at, qsizetype n) const { return at >= 0 && n >= 0 && at <= d.size() - n; }
    // Out-of-range reads yield 0, which callers reject as a header size or record length.
    quint16 u16(qsizetype at) const { return passt(at, 2) ? qFromLittleEndian<quint16>(d.constData() + at) : 0; }
    quint32 u32(qsizetype at) const { return passt(at, 4) ? qFromLittleEndian<quint32>(d.constData() + at) : 0; }
    qint32 i32(qsizetype at) const { return static_cast<qint32>(u32(at)); }
};

bool gültigeKopfgröße(quint32 größe)
{
    return größe == 12 || größe == 40 || größe == 52 || größe == 56 || größe == 64 || größe == 108
           || größe == 124;
}

QImage lesen(const QByteArray& daten, const char* format, int maxKante)
{
    QBuffer puffer;
    puffer.setData(daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, format);
    // Asking for the size first keeps an oversized picture from being decoded at all; a size the
    // reader cannot tell also counts as failure.
    const QSize größe = leser.size();
    if (!größe.isValid() || größe.width() > maxKante || größe.height() > maxKante)
        return {};
    return leser.read();
}

QImage größeres(const QImage& a, const QImage& b)
{
    if (b.isNull())
        return a;
    if (a.isNull())
        return b;
    // The product is taken in 64 bits; on a tie the earlier picture stays.
    return qint64(b.width()) * b.height() > qint64(a.width()) * a.height() ? b : a;
}

// Bitmaps inside a Windows metafile: the DIB-carrying records.
QImage ausWmf(const QByteArray& d, int maxKante)
{
    const Leser l{d};
    qsizetype at = 0;
    if (l.u32(0) == 0x9AC6CDD7u) // placeable header
        at = 22;
    at += qsizetype(l.u16(at + 2)) * 2; // header size in words
    QImage bestes;
    int versuche = 0;
    while (l.passt(at, 6) && versuche < 16) {
        // WMF counts record lengths in 16-bit words. Anything under 6 bytes (length plus function
        // number) ends the walk, so a zero length cannot loop forever.
        const qint64 länge = qint64(l.u32(at)) * 2;
        if (länge < 6 || !l.passt(at, länge))
            break;
        const quint16 funktion = l.u16(at + 4);
        int vorDib = -1;
        switch (funktion) {
        case 0x0F43: vorDib = 22; break; // StretchDIB
        case 0x0B41: vorDib = 20; break; // DIBStretchBlt
        case 0x0940: vorDib = 16; break; // DIBBitBlt
        case 0x0D33: vorDib = 18; break; // SetDIBitsToDevice
        default: break;
        }
        if (vorDib >= 0) {
            // The bitmap is looked for at the usual offset and two bytes later; the first spot
            // holding a known header size wins.
            for (const int extra : {0, 2}) {
                const qsizetype dib = at + 6 + vorDib + extra;
                if (dib < at + länge && gültigeKopfgröße(l.u32(dib))) {
                    // Only decode attempts count towards the 16, not the other records passed on
                    // the way.
                    ++versuche;
                    bestes = größeres(bestes, dibDekodieren(d.mid(dib, at + länge - dib), maxKante));
                    break;
                }
            }
        }
        if (funktion == 0x0000) // end of file
            break;
        at += länge;
    }
    return bestes;
}

// Bitmaps inside an enhanced metafile: BitBlt-like records name their
// header and pixels by offsets into the record.
QImage ausEmf(const QByteArray& d, int maxKante)
{
    const Leser l{d};
    qsizetype at = 0;
    QImage bestes;
    int versuche = 0;
    while (l.passt(at, 8) && versuche < 16) {
        const quint32 typ = l.u32(at);
        // Unlike in WMF, this length is already in bytes.
        const qint64 länge = l.u32(at + 4);
        if (länge < 8 || !l.passt(at, länge))
            break;
        qsizetype felder = -1;
        switch (typ) {
        case 76: case 77: case 114: case 116: felder = 84; break; // BitBlt, StretchBlt, AlphaBlend, TransparentBlt
        case 80: case 81: felder = 48; break; // SetDIBitsToDevice, StretchDIBits
        default: break;
        }
        if (felder > 0 && felder + 16 <= länge) {
            // Held in 64 bits so that the sum of two 32-bit values cannot wrap around and slip
            // past the length check.
            const qint64 offKopf = l.u32(at + felder), lenKopf = l.u32(at + felder + 4);
            const qint64 offBits = l.u32(at + felder + 8), lenBits = l.u32(at + felder + 12);
            if (lenKopf > 0 && offKopf + lenKopf <= länge && offBits + lenBits <= länge) {
                ++versuche;
                // Header and pixels may lie apart in the record, but dibDekodieren expects them
                // back to back.
                const QByteArray dib = d.mid(at + offKopf, lenKopf) + d.mid(at + offBits, lenBits);
                bestes = größeres(bestes, dibDekodieren(dib, maxKante));
            }
        }
        if (typ == 14) // EMR_EOF
            break;
        at += länge;
    }
    return bestes;
}

} // namespace

QImage dibDekodieren(const QByteArray& dib, int maxKante)
{
    const Leser l{dib};
    const quint32 kopf = l.u32(0);
    if (!gültigeKopfgröße(kopf) || !l.passt(0, kopf))
        return {};
    qint64 breite, höhe;
    int bits;
    quint32 kompression = 0, farben = 0;
    if (kopf == 12) {
        breite = l.u16(4);
        // The sign matters: a negative height marks rows stored from top to bottom.
        höhe = static_cast<qint16>(l.u16(6));
        bits = l.u16(10);
    } else {
        breite = l.i32(4);
        höhe = l.i32(8);
        bits = l.u16(14);
        kompression = l.u32(16);
        farben = l.u32(32);
    }
    if (breite <= 0 || höhe == 0 || breite > maxKante || std::llabs(höhe) > maxKante)
        return {};
    qint64 tabelle = 0;
    // An 8-bit picture with colour count 0 has 256 entries of 4 bytes, so after a 40-byte header
    // the pixels start at 14 + 40 + 1024 = 1078.
    if (bits <= 8)
        tabelle = qint64(farben && farben <= 256 ? farben : (1u << bits)) * (kopf == 12 ? 3 : 4);
    if (kopf == 40 && (kompression == 3 || kompression == 6))
        tabelle += kompression == 3 ? 12 : 16; // colour masks after the header
    const qint64 versatz = 14 + kopf + tabelle;
    // Uncompressed pixels must all be there: the decoder would leave the
    // missing rows undefined, and they would differ at every load.
    const bool unkomprimiert = kompression == 0 || kompression == 3 || kompression == 6;
    // Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, hence 12 bytes. The 14 is taken
    // off because dib has no file header yet.
    if (unkomprimiert && dib.size() < versatz - 14 + (breite * bits + 31) / 32 * 4 * std::llabs(höhe))
        return {};
    QByteArray datei(14, '\0');
    datei[0] = 'B';
    datei[1] = 'M';
    qToLittleEndian<quint32>(quint32(14 + dib.size()), datei.data() + 2);
    qToLittleEndian<quint32>(quint32(versatz), datei.data() + 10);
    return lesen(datei + dib, "bmp", maxKante);
}

QImage bildDekodieren(Bildart art, const QByteArray& daten, int maxKante)
{
    switch (art) {
    case Bildart::Png: return lesen(daten, "png", maxKante);
    case Bildart::Jpeg: return lesen(daten, "jpeg", maxKante);
    case Bildart::Dib: return dibDekodieren(daten, maxKante);
    case Bildart::Wmf: return ausWmf(daten, maxKante);
    case Bildart::Emf: return ausEmf(daten, maxKante);
    case Bildart::Unbekannt: break;
    }
    return {};
}

} // namespace kh::rtf
