/*
 * Reads RTF into a QTextDocument, from fixture files through RichTextBox and from byte strings
 * through rtf::rtfLesen, and compares text, formats and pictures with expected values. The helpers
 * at the top search a finished document for a run or its pictures, or build small DIB, EMF and RTF
 * inputs byte by byte. Several tests then write the document and read the result into a second
 * one, so reader and writer are checked against each other. The last test passes small limits to
 * the reader and expects damaged or oversized input to end in an error with a message, and odd but
 * readable input to succeed.
 */
#include "platform/RichTextBox.h"
#include "platform/rtf/RtfBild.h"
#include "platform/rtf/RtfDokument.h"
#include "platform/rtf/RtfLeser.h"
#include "platform/rtf/RtfSchreiber.h"
#include "support/Testumgebung.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextDocument>
#include <QtEndian>

using namespace kh;

namespace {

// The alignment is a property of the paragraph, not of the characters, so it is taken from the
// block that holds the fragment.
struct Lauf {
    QString text;
    QTextCharFormat format;
    Qt::Alignment ausrichtung;
};

// The run of text that holds `teil`, with its format.
std::optional<Lauf> lauf(const QTextDocument& doc, const QString& teil)
{
    // Qt starts a new fragment wherever the character format changes, so a search text that
    // crosses such a change is not found. The first match in document order wins, which is why the
    // callers search for words that are distinctive in their fixture.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(teil))
                return Lauf{it.fragment().text(), it.fragment().charFormat(), b.blockFormat().alignment()};
    return std::nullopt;
}

// KH_FIXTURES has to be a string literal, because it is joined with "/rtf/" at compile time.
QString fixtur(const QString& name) { return QStringLiteral(KH_FIXTURES "/rtf/") + name; }

// Returns the image formats in document order. A format holds only the name and the display size;
// the pixels are fetched by that name with rtf::bildVon.
std::vector<QTextImageFormat> bilder(const QTextDocument& doc)
{
    std::vector<QTextImageFormat> aus;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                aus.push_back(it.fragment().charFormat().toImageFormat());
    return aus;
}

// A 40-byte header followed by two rows of 24-bit pixels, 56 bytes in all. There is no file header
// in front, since \dibitmap and the EMF record both carry the bare DIB.
QByteArray dib2x2()
{
    QByteArray dib(40, '\0');
    qToLittleEndian<quint32>(40, dib.data());
    qToLittleEndian<qint32>(2, dib.data() + 4);
    qToLittleEndian<qint32>(2, dib.data() + 8);
    qToLittleEndian<quint16>(1, dib.data() + 12);
    qToLittleEndian<quint16>(24, dib.data() + 14);
    // bottom row first, BGR, rows padded to 4 bytes
    dib += QByteArray::fromHex("0000ff00ff000000"); // red, green
    // Two pixels take 6 bytes and 2 bytes of padding make 8. This row is stored last and so is the
    // top of the picture: pixel (0,0) is blue and (1,0) white.
    dib += QByteArray::fromHex("ff0000ffffff0000"); // blue, white
    return dib;
}

// Wraps a DIB in the smallest metafile the test needs: header, one bitmap record, end record. The
// DIB must have a 40-byte header and no palette, because the offsets below assume that its pixels
// start right after the header.
QByteArray emfMit(const QByteArray& dib)
{
    QByteArray emf(88, '\0'); // EMR_HEADER
    qToLittleEndian<quint32>(1, emf.data());
    qToLittleEndian<quint32>(88, emf.data() + 4);
    QByteArray rec(80, '\0'); // EMR_STRETCHDIBITS
    // The record length includes the DIB that follows the fixed 80 bytes, so a reader can step
    // from here to the end record. For dib2x2() it is 80 + 56 = 136.
    const quint32 länge = quint32(80 + dib.size());
    qToLittleEndian<quint32>(81, rec.data());
    qToLittleEndian<quint32>(länge, rec.data() + 4);
    // The four fields give offset and length of the bitmap header and then of the pixels, counted
    // from the start of this record: header at 80, 40 bytes long, pixels at 120, 16 bytes long for
    // dib2x2().
    qToLittleEndian<quint32>(80, rec.data() + 48);
    qToLittleEndian<quint32>(40, rec.data() + 52);
    qToLittleEndian<quint32>(120, rec.data() + 56);
    qToLittleEndian<quint32>(quint32(dib.size() - 40), rec.data() + 60);
    QByteArray ende(20, '\0');
    qToLittleEndian<quint32>(14, ende.data());
    qToLittleEndian<quint32>(20, ende.data() + 4);
    return emf + rec + dib + ende;
}

// Puts one picture between two words, with its data as hex. The goal size is in twips, 15 to a
// pixel at 96 dpi, so 300 by 150 twips must come out as 20 by 10 pixels whatever the pixel size of
// the data.
QByteArray rtfMitBild(const QByteArray& art, const QByteArray& daten)
{
    return "{\\rtf1\\ansi vor {\\pict\\" + art + "\\picwgoal300\\pichgoal150 " + daten.toHex() + "} nach}";
}

} // namespace

TEST(RtfLeser, FixturenAusTextverarbeitungen)
{
    // An empty string in `fett`, `farbig` or `mitte` means that the fixture has nothing of that
    // kind and the check is skipped.
    struct Fall {
        const char* datei;
        QString text;         // the whole plain text, paragraph breaks as \r
        QString fett;         // a bold run
        QString farbig;       // a run with colour `farbe`
        QColor farbe;
        QString mitte;        // a centred run
        int bilder;
    };
    const Fall fälle[] = {
        {"libreoffice_formate.rtf",
         "Es war einmal ein fetter schiefer unterstrichener Text.\rRot und Blau und Grün.\rMitte\rRechts\r"
         "Äpfel, Öl, Übermut, Straße, 5 €, Łódź\rEin Verweis bleibt Text.",
         "fetter", "Rot", QColor(255, 0, 0), "Mitte", 0},
        {"libreoffice_bild.rtf", QStringLiteral("Der Hund \uFFFC bellt."), {}, {}, {}, {}, 1},
        // our own story with every format, saved again by LibreOffice
        {"libreoffice_geschichte.rtf",
         QStringLiteral("KorvoN Größe Farbe2 KorvoS Größe Farbe4 KorvoB Größe Farbe6 \rfett kursiv unter normal\r"
                        "Ärger über Öl, Fuß, 5 € – Ωμ Łódź 😀 {\\}\rBild: \uFFFC Ende"),
         "fett ", "Farbe2 ", QColor(255, 0, 0), "fett ", 1},
        {"libreoffice_bild_nur_wmf.rtf", QStringLiteral("Der Hund \uFFFC bellt."), {}, {}, {}, {}, 1},
        {"wordpad.rtf", QStringLiteral("Große Wale schwimmen weit.\rMitte rot\rПривет\r·\tPunkt\r\uFFFC"), "Wale",
         "Mitte rot", QColor(255, 0, 0), "Mitte rot", 1},
        {"word.rtf", QStringLiteral("Die Katze spielt im Garten.\rGrüße „Hallo“\rZelle A\tZelle B\t\rEnde"), "Katze",
         "Grüße", QColor(255, 0, 0), "Grüße", 0},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.datei);
        RichTextBox box;
        // A failed ASSERT leaves the whole test, not just this round, so the fixtures after it are
        // not tried; the trace above names the one that failed.
        ASSERT_TRUE(box.LoadFile(fixtur(fall.datei))) << box.Fehler().toStdString();
        EXPECT_EQ(box.Text(), fall.text);
        const QTextDocument& doc = *box.document();
        if (!fall.fett.isEmpty()) {
            const auto l = lauf(doc, fall.fett);
            ASSERT_TRUE(l);
            // The run must be exactly this text and not merely contain it. This also checks where
            // bold begins and ends, which is why "fett " carries its trailing blank.
            EXPECT_EQ(l->text, fall.fett);
            EXPECT_EQ(l->format.fontWeight(), QFont::Bold);
        }
        if (!fall.farbig.isEmpty()) {
            const auto l = lauf(doc, fall.farbig);
            ASSERT_TRUE(l);
            EXPECT_EQ(l->format.foreground().color(), fall.farbe);
        }
        if (!fall.mitte.isEmpty()) {
            EXPECT_EQ(lauf(doc, fall.mitte)->ausrichtung, Qt::AlignHCenter);
        }
        // The count is compared before the loop, so a picture that was lost cannot pass as a loop
        // with nothing to check. Each picture must also resolve to real pixels by its name.
        const auto b = bilder(doc);
        ASSERT_EQ(int(b.size()), fall.bilder);
        for (const QTextImageFormat& f : b)
            EXPECT_FALSE(rtf::bildVon(doc, f.name()).isNull());
        // every fixture survives our own save and load
        QTemporaryDir dir;
        // A fresh box is used, so nothing from the first load can stand in for content the saved
        // file has lost.
        RichTextBox wieder;
        ASSERT_TRUE(box.SaveFile(dir.filePath("x.rtf")));
        ASSERT_TRUE(wieder.LoadFile(dir.filePath("x.rtf")));
        EXPECT_EQ(wieder.Text(), fall.text);
    }
}

TEST(RtfLeser, FixturenFormateImEinzelnen)
{
    RichTextBox box;
    ASSERT_TRUE(box.LoadFile(fixtur("libreoffice_formate.rtf")));
    const QTextDocument& doc = *box.document();
    EXPECT_TRUE(lauf(doc, "schiefer")->format.fontItalic());
    EXPECT_TRUE(lauf(doc, "unterstrichener")->format.fontUnderline());
    EXPECT_EQ(lauf(doc, "Blau")->format.foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(lauf(doc, "Grün")->format.foreground().color(), QColor(0, 192, 0));
    // The whole list is compared, so the run must name this one family with no substitutes beside
    // it.
    EXPECT_EQ(lauf(doc, "Rot")->format.fontFamilies().toStringList(), QStringList{"Liberation Sans"});
    EXPECT_EQ(lauf(doc, "Rot")->format.fontPointSize(), 14.0);
    EXPECT_EQ(lauf(doc, "Mitte")->format.fontPointSize(), 25.0);
    EXPECT_EQ(lauf(doc, "Rechts")->format.fontPointSize(), 36.0);
    EXPECT_EQ(lauf(doc, "Rechts")->ausrichtung, Qt::AlignRight);
    EXPECT_FALSE(lauf(doc, "Verweis")->format.isAnchor()); // a link stays plain text

    RichTextBox geschichte;
    ASSERT_TRUE(geschichte.LoadFile(fixtur("libreoffice_geschichte.rtf")));
    const QTextDocument& g = *geschichte.document();
    const auto schrift = [&](const QString& teil) { return lauf(g, teil)->format.fontFamilies().toStringList(); };
    EXPECT_EQ(schrift("KorvoS Größe"), QStringList{"KorvoS"});
    EXPECT_EQ(lauf(g, "KorvoS Größe")->format.fontPointSize(), 25.0);
    EXPECT_EQ(lauf(g, "KorvoB Größe")->format.fontPointSize(), 36.0);
    EXPECT_EQ(lauf(g, "Farbe4")->format.foreground().color(), QColor(192, 192, 0));
    EXPECT_TRUE(lauf(g, "kursiv")->format.fontItalic());
    EXPECT_TRUE(lauf(g, "unter")->format.fontUnderline());
    EXPECT_EQ(lauf(g, "Fuß")->ausrichtung, Qt::AlignRight);
    EXPECT_EQ(lauf(g, "Ende")->format.fontPointSize(), 25.0);

    // The box is static because bilder() gets a reference to its document after the lambda has
    // returned; a local box would already be destroyed by then. The result of LoadFile is not
    // looked at here, but a failed load would show in the count below.
    const auto bild = bilder(*[] {
        static RichTextBox b;
        b.LoadFile(fixtur("libreoffice_bild.rtf"));
        return b.document();
    }());
    ASSERT_EQ(bild.size(), 1u);
    EXPECT_EQ(bild[0].width(), 48.0); // goal 360 twips at 200 %
    EXPECT_EQ(bild[0].height(), 32.0);
}

TEST(RtfLeser, BilderArtenUndUnbekanntesByteGenauZurück)
{
    // `pixel` is the size of the decoded picture, which is independent of the display size. `roh`
    // says whether the writer must repeat the source group byte for byte or may encode the picture
    // anew.
    struct Fall {
        const char* name;
        QByteArray rtf;
        QSize pixel;
        bool roh; // kept as its original group
    };
    // The buffers live in their own blocks, so they are closed before the arrays are put into the
    // table.
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        QImage(7, 5, QImage::Format_RGB32).save(&b, "PNG");
    }
    QByteArray jpeg;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        QImage(9, 4, QImage::Format_RGB32).save(&b, "JPEG");
    }
    // PNG, DIB and \bin data are expected to be written in another form, JPEG, EMF and undecodable
    // data in their original one. The last two cases cannot be decoded: they show a 16 by 16
    // picture in the document, yet their bytes must survive a save.
    const Fall fälle[] = {
        {"png", rtfMitBild("pngblip", png), {7, 5}, false},
        {"jpeg", rtfMitBild("jpegblip", jpeg), {9, 4}, true},
        {"dib", rtfMitBild("dibitmap0", dib2x2()), {2, 2}, false},
        {"emf", rtfMitBild("emfblip", emfMit(dib2x2())), {2, 2}, true},
        {"bin", "{\\rtf1\\ansi vor {\\pict\\pngblip\\picwgoal300\\pichgoal150\\bin" + QByteArray::number(png.size()) + " "
                    + png + "} nach}",
         {7, 5}, false},
        {"unbekannt", rtfMitBild("macpict", "\x01\x02\x03{}\\"), {16, 16}, true},
        {"kaputtes png", rtfMitBild("pngblip", "\x89PNG kaputt"), {16, 16}, true},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        QTextDocument doc;
        ASSERT_TRUE(rtf::rtfLesen(fall.rtf, doc).ok);
        EXPECT_EQ(doc.toRawText(), QStringLiteral("vor \uFFFC nach"));
        const auto b = bilder(doc);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(rtf::bildVon(doc, b[0].name()).size(), fall.pixel);
        EXPECT_EQ(b[0].width(), 20.0);
        EXPECT_EQ(b[0].height(), 10.0);
        const QByteArray geschrieben = rtf::rtfSchreiben(doc);
        // Cuts out the picture group from its opening brace up to and including its closing one.
        // The end is searched from the back because raw \bin data may contain braces of its own.
        const qsizetype anfang = fall.rtf.indexOf("{\\pict");
        const QByteArray gruppe = fall.rtf.mid(anfang, fall.rtf.lastIndexOf("} nach") + 1 - anfang);
        // Checks both directions: a group that should be kept must appear unchanged, and one that
        // should be encoded anew must not.
        EXPECT_EQ(geschrieben.contains(gruppe), fall.roh);
        QTextDocument wieder;
        ASSERT_TRUE(rtf::rtfLesen(geschrieben, wieder).ok);
        const auto w = bilder(wieder);
        ASSERT_EQ(w.size(), 1u);
        // QImage counts two pictures of different pixel formats as unequal even when they look the
        // same, so both sides are brought to one format first.
        EXPECT_EQ(rtf::bildVon(wieder, w[0].name()).convertToFormat(QImage::Format_RGB32),
                  rtf::bildVon(doc, b[0].name()).convertToFormat(QImage::Format_RGB32));
    }
    // a picture opened in the middle of a group keeps only its own part;
    // the text before it is not written a second time
    QTextDocument doc;
    ASSERT_TRUE(rtf::rtfLesen("{\\rtf1\\ansi {\\b vor\\pict\\macpict 0102} nach}", doc).ok);
    const QByteArray geschrieben = rtf::rtfSchreiben(doc);
    // In the source the brace stands before \b, not before \pict. The group that is kept therefore
    // needs a brace of its own and must leave out "\b vor", or the word would come back twice.
    EXPECT_TRUE(geschrieben.contains("{\\pict\\macpict 0102}"));
    QTextDocument wieder;
    ASSERT_TRUE(rtf::rtfLesen(geschrieben, wieder).ok);
    EXPECT_EQ(wieder.toRawText(), QStringLiteral("vor\uFFFC nach"));

    const QImage dib = rtf::dibDekodieren(dib2x2(), 100);
    // The first three pixel bytes are red at the bottom left and the next three green at the
    // bottom right. With the rows turned over, (0,0) is blue and (1,1) green; a decoder that
    // forgot to turn them would give red and white.
    EXPECT_EQ(dib.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(dib.pixel(1, 1), qRgb(0, 255, 0));
}

TEST(RtfLeser, UnicodeUndZeichensätze)
{
    const struct {
        QByteArray rtf;
        QString text;
    } fälle[] = {
        {"{\\rtf1\\ansi\\uc1 \\u8364?\\u-10179?\\u-8704? x}", QStringLiteral("€😀 x")},
        {"{\\rtf1\\ansi\\uc2 \\u937\\'3f\\'3fa}", QStringLiteral("Ωa")},
        // a pair split by \uc, as LibreOffice writes characters beyond the BMP
        {"{\\rtf1\\ansi\\uc1 \\uc0 \\u55357\\uc1 \\u56832\\'3f x}", QStringLiteral("😀 x")},
        {"{\\rtf1\\ansi\\uc0 \\u937 a}", QStringLiteral("Ωa")},
        {"{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0}", QStringLiteral("Пр")},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 \\'82\\'a0}", QStringLiteral("あ")},
        {"{\\rtf1\\ansi a\\tab b\\line c\\~d\\emdash\\lquote\\rquote}", QStringLiteral("a\tb\u2028c\u00A0d—‘’")},
        {"{\\rtf1\\ansi \\u65532?\\u8233?\\u-1?\\u0?x}", QStringLiteral("\uFFFD\uFFFD\uFFFF x")},
        {"{\\rtf1\\ansi {\\v versteckt}sichtbar{\\*\\unbekannt weg}}", QStringLiteral("sichtbar")},
    };
    // The \' bytes depend on the character set in force: under code page 1251, cf and f0 are the
    // Cyrillic letters, while a font with \fcharset128 makes 82 a0 one Japanese character out of
    // two bytes.
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.rtf.toStdString());
        QTextDocument doc;
        ASSERT_TRUE(rtf::rtfLesen(fall.rtf, doc).ok);
        EXPECT_EQ(doc.toRawText(), fall.text);
    }
    QTextDocument doc; // font names may carry \u too
    ASSERT_TRUE(rtf::rtfLesen("{\\rtf1\\ansi\\uc1{\\fonttbl{\\f0 Gr\\u252?n;}}\\f0 x}", doc).ok);
    EXPECT_EQ(lauf(doc, "x")->format.fontFamilies().toStringList(), QStringList{"Grün"});
}

// Inputs the fuzzer found: what we write of them reads back as the same
// text, and writing that again gives the same file.
TEST(RtfLeser, EigeneAusgabeLiestSichGleich)
{
    const QByteArray fälle[] = {
        "{\\rtf{\xff\\pict}}",                              // picture after text in its group
        "{\\rtf{\\fonttbl{\\f\\fcharset128\xff}}\\f}", // font name decoding to a control character
        "{\\rtf{\\fonttbl{\\f\xff\\fcharset129}}\\f}", // ... and to one beyond Windows-1252
        "{\\rtf{\\pict{\\fonttbl{\\f0e\\f1}}}\\f0x}",       // a font table inside a picture
        "{\\rtf{\\fonttbl{\\f1t\\u9qA\\'3bB}}\\f1}",      // a tab and a ";" in a font name
        // a DIB whose pixels are cut short: kept as it is, not decoded
        "{\\rtf {\\pict\\dibitmap 2800000002000000020000000100180000000000000000ff00ff"
        "0ff0000ffff028000020000fffff00}}",
        // a DIB with an odd resolution, written as PNG: the resolution must
        // not change from one save to the next
        QByteArray::fromBase64(
        "e1xydGYge1xwaWN0XGRpYml0bWFwXHAgMjgwMDAwMDAwMjAwMDAwMDAyMDAwMDAwMDEwMDE4MDAwMDAwMDAwMDAwMDAwMGZmMDk5OTk5"
        "OTk5OTk5OTk5OTk5OTk5OTk5OTk5OTk5OTk5OTk5OTk5OTk5OTk5OTk5OTkwZmb/MGZmMDAwMGZmZmYwMjgwMDAwMjAwMDBmZmZmZjAwfX0="),
    };
    for (const QByteArray& rtf : fälle) {
        SCOPED_TRACE(rtf.toStdString());
        // The input itself is not expected to come back, since the writer has its own form. Only
        // that form has to be stable: reading it and writing it again must change neither text nor
        // bytes.
        QTextDocument doc, wieder;
        ASSERT_TRUE(rtf::rtfLesen(rtf, doc).ok);
        const QByteArray geschrieben = rtf::rtfSchreiben(doc);
        ASSERT_TRUE(rtf::rtfLesen(geschrieben, wieder).ok);
        EXPECT_EQ(wieder.toRawText(), doc.toRawText());
        EXPECT_EQ(rtf::rtfSchreiben(wieder), geschrieben);
    }
}

TEST(RtfLeser, FeindlicheDateienGebenFehlerStattAbsturz)
{
    // The limits are low so that short inputs cross them: 400 hex digits are 200 picture bytes
    // against 100, 60 paragraphs stand against 50, and 1100 characters against 1000. The values
    // not set here keep their defaults.
    rtf::Grenzen klein;
    klein.bildbytes = 100;
    klein.absätze = 50;
    klein.zeichen = 1000;
    klein.dateigröße = 100000;
    // Only the start of a PNG, 28 bytes long. That is below the limit of 100 picture bytes, so the
    // claimed dimensions have to be dealt with by the decoding and not by the byte limit.
    QByteArray riesenPng = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") + QByteArray::fromHex("000f4240000f424008020000");
    const struct {
        const char* name;
        QByteArray rtf;
    } fälle[] = {
        {"keine RTF", "Hallo"},
        {"leer", ""},
        {"unvollständig", "{\\rtf1 abc {\\b def"},
        {"zu tief", "{\\rtf1 " + QByteArray(100000, '{')},
        {"zu groß", "{\\rtf1 " + QByteArray(200000, 'a') + "}"},
        {"bin zu lang", "{\\rtf1 {\\pict\\bin999999 ab}}"},
        {"bin negativ", "{\\rtf1 {\\pict\\bin-5 ab}}"},
        {"bild zu groß", "{\\rtf1 {\\pict\\pngblip " + QByteArray(400, 'a') + "}}"},
        {"zu viele absätze", "{\\rtf1 " + QByteArray("x\\par ").repeated(60) + "}"},
        {"zu viel text", "{\\rtf1 " + QByteArray("\\u937?").repeated(1100) + "}"},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        QTextDocument doc;
        // Besides failing, the reader must give a reason, because a caller has nothing else to
        // show.
        const rtf::Leseergebnis e = rtf::rtfLesen(fall.rtf, doc, klein);
        EXPECT_FALSE(e.ok);
        EXPECT_FALSE(e.fehler.isEmpty());
    }
    // harmless oddities read fine
    const QByteArray gut[] = {
        "{\\rtf1 \\" + QByteArray(5000, 'a') + "99999999999999999999 x}",
        "{\\rtf1 {\\pict\\pngblip " + riesenPng.toHex() + "}}",  // claims 1e6 x 1e6 pixels
        "{\\rtf1 {\\pict\\dibitmap0 28000000ffffff7fffffff7f01001800}}",
        "{\\rtf1 {\\pict\\wmetafile8 0100090000030000000000000000000000000300000000}}",
        "{\\rtf1 {\\field{\\*\\fldinst INCLUDEPICTURE \"/etc/passwd\" \\\\d}{\\fldrslt x}}}",
        "{\\rtf1 x}}}}} nachher egal",
        "{\\rtf1 \\'zz\\'4",
    };
    for (const QByteArray& rtf : gut) {
        QTextDocument doc;
        const rtf::Leseergebnis e = rtf::rtfLesen(rtf, doc, klein);
        // The last entry stops in the middle of a hex escape with its group still open, so it
        // counts as incomplete and must fail, unlike the others.
        if (rtf.endsWith("\\'4"))
            EXPECT_FALSE(e.ok);
        else
            EXPECT_TRUE(e.ok) << rtf.left(60).toStdString();
        // This word would appear if the INCLUDEPICTURE field had made the reader open the file it
        // names; only the stored field result may be shown.
        EXPECT_FALSE(doc.toRawText().contains("root:"));
    }
}
