/*
 * Turns a QTextDocument into RTF bytes held in memory. Each block becomes a paragraph, and each
 * text fragment or picture in it a group that carries its own character format. Writing a format
 * looks up its font and colour and adds new ones to two shared tables. So the body has to be built
 * first and the header with the finished tables afterwards, although the header stands in front of
 * the body in the result.
 */
#include "platform/rtf/RtfSchreiber.h"

#include "platform/Cp1252.h"
#include "platform/rtf/RtfDokument.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>
#include <vector>

namespace kh::rtf {
namespace {

// The first entry of the family list wins; the older single-family property is asked only when
// that list is empty. The result is empty when neither is set, and format() then writes no font.
QString schriftname(const QTextCharFormat& f)
{
    const QStringList namen = f.fontFamilies().toStringList();
    if (!namen.isEmpty())
        return namen.first();
    return f.stringProperty(QTextFormat::FontFamily);
}

// Escapes text one UTF-16 unit at a time, so a character outside the basic plane is handled as its
// two surrogates.
void text(QByteArray& aus, const QString& t)
{
    for (const QChar z : t) {
        const char16_t c = z.unicode();
        if (c == '\\' || c == '{' || c == '}') {
            aus += '\\';
            aus += char(c);
        } else if (c == '\t') {
            // The space ends the control word and is swallowed by the reader; without it a
            // following letter would become part of the word.
            aus += "\\tab ";
        } else if (c == 0x2028) {
            aus += "\\line ";
        } else if (c < 0x20 || c == 0xFFFC) {
            // control characters and stray object marks carry no text
        } else if (c < 0x80) {
            aus += char(c);
        } else if (const auto b = nachCp1252(QString(z)); b && static_cast<unsigned char>(b->at(0)) >= 0x80) {
            // "ä" is byte E4 in Windows-1252 and comes out as \'e4.
            aus += "\\'" + QByteArray::number(static_cast<unsigned char>(b->at(0)), 16).rightJustified(2, '0');
        } else {
            aus += "\\u" + QByteArray::number(static_cast<qint16>(c)) + '?';
        }
    }
}

// Serves one document. The numbers already written into the body are positions in the two tables,
// so entries may be added at the end but not moved or removed.
class Schreiber {
public:
    explicit Schreiber(const QTextDocument& doc) : m_doc(doc)
    {
        // Entry 0 must be the default font, because the header's \deff0 points to it.
        m_schriften.push_back(doc.defaultFont().family());
    }

    QByteArray schreiben()
    {
        QByteArray körper;
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next())
            absatz(körper, b);
        QByteArray aus = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
        for (size_t i = 0; i < m_schriften.size(); ++i) {
            aus += "{\\f" + QByteArray::number(qsizetype(i)) + "\\fnil\\fcharset0 ";
            // Font names need the same escaping as body text, since a brace or backslash in one
            // would upset the group structure.
            text(aus, m_schriften[i]);
            aus += ";}";
        }
        // The lone semicolon is the empty entry 0, the automatic colour, which is why farbnummer()
        // counts from 1.
        aus += "}\r\n{\\colortbl;";
        for (const QColor& c : m_farben)
            aus += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green())
                   + "\\blue" + QByteArray::number(c.blue()) + ';';
        aus += "}\r\n{\\*\\generator Kladdenhafen;}\\viewkind4\r\n";
        aus += körper;
        aus += "}\r\n";
        return aus;
    }

private:
    // Position of the font in the table, counted from 0; an unknown name is appended and gets the
    // next number.
    int schriftnummer(const QString& name)
    {
        for (size_t i = 0; i < m_schriften.size(); ++i)
            if (m_schriften[i] == name)
                return int(i);
        m_schriften.push_back(name);
        return int(m_schriften.size() - 1);
    }

    // Position of the colour counted from 1, so the first colour used is \cf1. rgb() leaves
    // transparency out, so colours that differ only in alpha share an entry.
    int farbnummer(const QColor& farbe)
    {
        const QColor rgb = farbe.toRgb();
        for (size_t i = 0; i < m_farben.size(); ++i)
            if (m_farben[i].rgb() == rgb.rgb())
                return int(i + 1);
        m_farben.push_back(rgb);
        return int(m_farben.size());
    }

    // Starts with \plain, which resets the character format, so only what is set has to follow.
    // The closing space separates the last control word from the text.
    QByteArray format(const QTextCharFormat& f)
    {
        QByteArray aus = "\\plain";
        const QString name = schriftname(f);
        if (!name.isEmpty())
            aus += "\\f" + QByteArray::number(schriftnummer(name));
        // RTF counts sizes in half points: 10.5 pt gives \fs21. A format without a point size
        // writes none.
        if (f.fontPointSize() > 0)
            aus += "\\fs" + QByteArray::number(std::lround(f.fontPointSize() * 2));
        if (f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() >= QFont::DemiBold)
            aus += "\\b";
        if (f.fontItalic())
            aus += "\\i";
        if (f.fontUnderline())
            aus += "\\ul";
        // Without a foreground brush no \cf is written and the text keeps the automatic colour.
        if (f.foreground().style() != Qt::NoBrush)
            aus += "\\cf" + QByteArray::number(farbnummer(f.foreground().color()));
        return aus + ' ';
    }

    void absatz(QByteArray& aus, const QTextBlock& b)
    {
        // Paragraph settings carry over in RTF, so each paragraph resets them before giving its
        // own alignment.
        aus += "\\pard";
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (a & (Qt::AlignRight | Qt::AlignTrailing))
            aus += "\\qr";
        else if (a & Qt::AlignHCenter)
            aus += "\\qc";
        else if (a & Qt::AlignJustify)
            aus += "\\qj";
        else
            aus += "\\ql";
        // Length 1 is the paragraph separator alone. Such a block has no fragment to carry a
        // format, so the block's own character format is written.
        if (b.length() == 1)
            aus += format(b.charFormat());
        else
            aus += ' ';
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            // Equal pictures side by side can share one fragment, with one object character each,
            // so the picture is written once per character.
            if (f.isImageFormat()) {
                // in a group with its format, which text typed after it takes
                for (qsizetype i = 0; i < fragment.length(); ++i) {
                    aus += '{' + format(f);
                    bild(aus, f.toImageFormat());
                    aus += '}';
                }
                continue;
            }
            aus += '{' + format(f);
            text(aus, fragment.text());
            aus += '}';
        }
        aus += "\\par\r\n";
    }

    // Writes a kept original group unchanged; otherwise the picture goes out as PNG. If no image
    // can be found under its name, nothing is added.
    void bild(QByteArray& aus, const QTextImageFormat& f)
    {
        const QByteArray roh = f.property(RohbildEigenschaft).toByteArray();
        if (!roh.isEmpty()) {
            aus += roh;
            return;
        }
        QImage bild = bildVon(m_doc, f.name());
        if (bild.isNull())
            return;
        // A fixed resolution, so the same picture always gives the same bytes
        // (a decoded DIB may carry none, a read PNG carries 96 dpi).
        bild.setDotsPerMeterX(3780);
        bild.setDotsPerMeterY(3780);
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "PNG");
        // The size set in the document wins over the pixel size. The goals below are in twips, 15
        // to a pixel at 96 dpi: a width of 100 gives \picwgoal1500, however many pixels the image
        // itself has.
        const double breite = f.width() > 0 ? f.width() : bild.width();
        const double höhe = f.height() > 0 ? f.height() : bild.height();
        aus += "{\\pict\\pngblip\\picw" + QByteArray::number(bild.width()) + "\\pich"
               + QByteArray::number(bild.height()) + "\\picwgoal" + QByteArray::number(std::lround(breite * 15))
               + "\\pichgoal" + QByteArray::number(std::lround(höhe * 15)) + "\r\n";
        const QByteArray hex = png.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128)
            aus += hex.mid(i, 128) + "\r\n";
        aus += '}';
    }

    // Held by reference, so the document must outlive the writer.
    const QTextDocument& m_doc;
    std::vector<QString> m_schriften;
    std::vector<QColor> m_farben;
};

} // namespace

QByteArray rtfSchreiben(const QTextDocument& doc)
{
    return Schreiber(doc).schreiben();
}

} // namespace kh::rtf
