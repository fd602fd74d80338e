/*
 * Tests the rich text box from the outside: text is inserted and formatted through the Sel
 * properties, then saved, loaded, copied, typed into or printed, and the result is read back.
 * Positions count a paragraph break and a picture as one character each, and the numbers in these
 * tests rest on that. The round-trip test builds a box per case, saves and loads it, and compares
 * descriptions of both documents. Further tests cover locking, files that cannot be read, the
 * clipboard and printing.
 */
#include "platform/RichTextBox.h"
#include "platform/rtf/RtfDokument.h"
#include "support/Testumgebung.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTextBlock>
#include <functional>
#include <sys/stat.h>

using namespace kh;

namespace {

// The colours rise with x and y, to at most 29 * 8 = 232 and 19 * 12 = 228, so no two pixels are
// equal. A shifted, mirrored or cropped picture therefore shows up in a comparison of pixels.
QImage testbild()
{
    QImage bild(30, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            bild.setPixel(x, y, qRgba(x * 8, y * 12, 200, 255));
    return bild;
}

// Everything a story keeps, character run by character run.
QString beschreibung(const RichTextBox& box)
{
    QString aus;
    const QTextDocument& doc = *box.document();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Only the horizontal part of the alignment is kept, since the flags may also hold
        // vertical bits that do not matter here.
        aus += QStringLiteral("[Absatz %1]").arg(int(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // A fragment is a run of characters sharing one format, so a format lost or split on
            // loading changes the description even when the text stays the same.
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            if (c.isImageFormat()) {
                const QTextImageFormat i = c.toImageFormat();
                // Converted to one pixel format before hashing, because a picture read back from a
                // file may be stored differently in memory while its pixels are the same.
                const QImage bild = rtf::bildVon(doc, i.name()).convertToFormat(QImage::Format_ARGB32);
                // Holds both the size shown in the text and the size of the picture itself, so
                // lost scaling is noticed. The font and colour the picture carries are included as
                // well.
                aus += QStringLiteral("<Bild %1x%2 %3x%4 %5 %6|%7|%8>")
                           .arg(i.width()).arg(i.height()).arg(bild.width()).arg(bild.height())
                           .arg(qHash(QByteArray(reinterpret_cast<const char*>(bild.constBits()), bild.sizeInBytes())))
                           .arg(i.fontFamilies().toStringList().join(','))
                           .arg(i.fontPointSize())
                           .arg(i.foreground().style() == Qt::NoBrush ? QString() : i.foreground().color().name());
                // A picture's own text is just a placeholder character, and its format is already
                // written out above.
                continue;
            }
            // A colour that was never set gives an empty field and not black, so the comparison
            // tells unset from explicitly black.
            aus += QStringLiteral("<%1|%2|%3%4%5|%6>")
                       .arg(c.fontFamilies().toStringList().join(','))
                       .arg(c.fontPointSize())
                       .arg(c.fontWeight() >= QFont::DemiBold ? "b" : "")
                       .arg(c.fontItalic() ? "i" : "")
                       .arg(c.fontUnderline() ? "u" : "")
                       .arg(c.foreground().style() == Qt::NoBrush ? QString() : c.foreground().color().name());
            aus += f.text();
        }
    }
    return aus;
}

// Each test gets its own fixture object and with it a fresh temporary folder, which is deleted
// afterwards. Files of one test cannot leak into another.
class RichTextBoxTest : public testing::Test {
protected:
    QString datei(const QString& name) const { return m_dir.filePath(name); }
    void schreiben(const QString& name, const QByteArray& inhalt) const
    {
        QFile f(datei(name));
        // ASSERT needs a function returning void and leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QByteArray lesen(const QString& name) const
    {
        QFile f(datei(name));
        // A file that cannot be opened reads as empty, so a missing file and an empty one look
        // alike to the caller.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

// The start has to be set first, because the length counts from it.
void markieren(RichTextBox& box, int start, int länge)
{
    box.setSelStart(start);
    box.setSelLength(länge);
}

// One round-trip case. aufbau fills an empty box, and text is what Text() must return after
// loading, with a single \r for each paragraph break.
struct Rundreise {
    const char* name;
    std::function<void(RichTextBox&)> aufbau;
    QString text; // plain text after loading
};

} // namespace

TEST_F(RichTextBoxTest, JederFallÜberstehtSpeichernUndLaden)
{
    const QColor farben[] = {{0, 0, 0}, {255, 0, 0}, {0, 0, 255}, {192, 192, 0}, {255, 0, 255}, {0, 192, 0}};
    // The cases range from an empty box to characters that RTF must escape, such as braces, the
    // backslash and letters outside the code page.
    const std::vector<Rundreise> fälle = {
        {"leer", [](RichTextBox&) {}, ""},
        {"a", [](RichTextBox& b) { b.setSelText("a"); }, "a"},
        {"a und neue Zeile", [](RichTextBox& b) { b.setSelText("a\r\n"); }, "a\r"},
        {"sechs Farben",
         [&](RichTextBox& b) {
             for (const QColor& f : farben) {
                 // Nothing is selected, so the colour applies to the text inserted next. Each x
                 // becomes a run of its own.
                 b.setSelColor(f);
                 b.setSelText("x");
             }
         },
         "xxxxxx"},
        {"Größen",
         [](RichTextBox& b) {
             for (const double pt : {14.0, 25.0, 36.0}) {
                 b.setSelFontSize(pt);
                 b.setSelText("G");
             }
         },
         "GGG"},
        {"fett kursiv unterstrichen",
         [](RichTextBox& b) {
             b.setSelText("f k u alles");
             // In "f k u alles" the single letters stand at 0, 2 and 4, and the last word covers 6
             // to 10.
             markieren(b, 0, 1);
             b.setSelBold(true);
             markieren(b, 2, 1);
             b.setSelItalic(true);
             markieren(b, 4, 1);
             b.setSelUnderline(true);
             markieren(b, 6, 5);
             b.setSelBold(true);
             b.setSelItalic(true);
             b.setSelUnderline(true);
             b.setSelFontName("KorvoN");
         },
         "f k u alles"},
        {"Ausrichtungen",
         [](RichTextBox& b) {
             b.setSelText("links\rrechts\rmitte");
             // Position 7 lies in the second paragraph (6 to 11) and 14 in the third (13 to 17).
             // One selected character is enough to align its whole paragraph: 1 is right, 2 is
             // centred.
             markieren(b, 7, 1);
             b.setSelAlignment(1);
             markieren(b, 14, 1);
             b.setSelAlignment(2);
         },
         "links\rrechts\rmitte"},
        {"Sonderzeichen", [](RichTextBox& b) { b.setSelText("Ärger über Öl, Fuß, 5 € – Ωμ 😀 {\\}"); },
         "Ärger über Öl, Fuß, 5 € – Ωμ 😀 {\\}"},
        {"Bild",
         [](RichTextBox& b) {
             b.setSelText("Hund ");
             // The picture takes one position and appears in the text as U+FFFC.
             b.BildEinfügen(testbild());
             b.setSelText(" bellt");
         },
         QStringLiteral("Hund \uFFFC bellt")},
        {"Bild im Format des Textes",
         [](RichTextBox& b) {
             // Unlike the case before, font, size and colour are set first, so the picture has a
             // text format to carry through the file.
             b.setSelFontName("KorvoS");
             b.setSelFontSize(36);
             b.setSelColor(QColor(0, 0, 255));
             b.setSelText("Hund ");
             b.BildEinfügen(testbild());
             b.setSelText(" bellt");
         },
         QStringLiteral("Hund \uFFFC bellt")},
        {"leere Absätze mit Größe",
         [](RichTextBox& b) {
             b.setSelFontSize(36);
             // Two breaks make three paragraphs, all without characters, so the size has no text
             // run to travel with.
             b.setSelText("\r\r");
         },
         "\r\r"},
    };
    for (const Rundreise& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // Both boxes are new for each case, so no format left over from the previous one can hide
        // a loss.
        RichTextBox vorher, nachher;
        fall.aufbau(vorher);
        ASSERT_TRUE(vorher.SaveFile(datei("fall.rtf")));
        ASSERT_TRUE(nachher.LoadFile(datei("fall.rtf")));
        EXPECT_EQ(nachher.Text(), fall.text);
        EXPECT_EQ(beschreibung(nachher), beschreibung(vorher));
        // n paragraphs are n \par and read back as n
        EXPECT_EQ(lesen("fall.rtf").count("\\par\r\n"), vorher.document()->blockCount());
        // "a\r\n" is two paragraphs, the second one empty. It is written with two \par and must
        // not come back as three, or a story would grow by a line with each save.
        EXPECT_EQ(nachher.document()->blockCount(), vorher.document()->blockCount());
        // and the second round gives the same file
        ASSERT_TRUE(nachher.SaveFile(datei("zwei.rtf")));
        // Identical bytes mean that repeated loading and saving settles at once and does not
        // drift.
        EXPECT_EQ(lesen("zwei.rtf"), lesen("fall.rtf"));
    }
}

TEST_F(RichTextBoxTest, DateiOhneLetztesParUndFremdeFormateLesen)
{
    // The last paragraph has no closing \par, as other programs may write it. RTF counts font
    // sizes in half points, so \fs28 is 14 points, and \qc centres.
    schreiben("ohne.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs28 a\\par \\qc b}");
    RichTextBox box;
    ASSERT_TRUE(box.LoadFile(datei("ohne.rtf")));
    EXPECT_EQ(box.Text(), "a\rb");
    // "a\rb" puts b at position 2, behind the break.
    markieren(box, 2, 1);
    EXPECT_EQ(box.SelAlignment(), 2);
    EXPECT_EQ(box.SelFontSize(), 14.0);
    EXPECT_EQ(box.SelFontName(), "Arial");
}

TEST_F(RichTextBoxTest, PositionenZählenAbsatzAlsEinZeichen)
{
    RichTextBox box;
    // The pair \r\n counts as one break, which gives five characters and leaves the caret at 5.
    box.setSelText("ab\r\ncd");
    EXPECT_EQ(box.Text(), "ab\rcd");
    EXPECT_EQ(box.SelStart(), 5);
    markieren(box, 1, 3);
    EXPECT_EQ(box.SelText(), "b\rc");
    // Replaces the three selected characters, break included, so the two paragraphs join. The
    // caret ends up behind the X with nothing selected.
    box.setSelText("X");
    EXPECT_EQ(box.Text(), "aXd");
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 0);
    markieren(box, 2, 99); // clamped to the end
    EXPECT_EQ(box.SelText(), "d");
    box.setText("neu");
    EXPECT_EQ(box.Text(), "neu");
    // Setting an empty text has to clear the old content and not be ignored.
    box.setText("");
    EXPECT_EQ(box.Text(), "");
}

TEST_F(RichTextBoxTest, BildIstEinZeichenUndTextDahinterBehältSeinFormat)
{
    RichTextBox box;
    box.setSelFontSize(36);
    box.setSelColor(QColor(0, 0, 255));
    box.setSelText("ab\r\n");
    box.BildEinfügen(testbild());
    box.setSelText("cd");
    EXPECT_EQ(box.Text(), QStringLiteral("ab\r\uFFFCcd"));
    // a and b take 0 and 1, the break 2, the picture 3, and c and d take 4 and 5, so the caret
    // stands at 6.
    EXPECT_EQ(box.SelStart(), 6);
    ASSERT_TRUE(box.SaveFile(datei("bild.rtf")));
    ASSERT_TRUE(box.LoadFile(datei("bild.rtf")));
    markieren(box, 3, 3);
    EXPECT_EQ(box.SelText(), QStringLiteral("\uFFFCcd"));
    // The selection runs across the picture and the letters. A single size comes back only if the
    // picture kept the text's size through the file.
    EXPECT_EQ(box.SelFontSize(), 36.0);
    EXPECT_EQ(box.SelColor(), QColor(0, 0, 255));
    box.setSelStart(4); // right after the picture
    // A caret right behind a picture sits next to a picture format. Typed text must take the font
    // and colour from it without becoming part of the picture.
    box.setSelText("x");
    markieren(box, 4, 1);
    EXPECT_EQ(box.SelFontSize(), 36.0);
    EXPECT_EQ(box.SelColor(), QColor(0, 0, 255));
    markieren(box, 3, 1); // the erase keys take the picture as one character
    box.setSelText("");
    EXPECT_EQ(box.Text(), "ab\rxcd");
}

TEST_F(RichTextBoxTest, LadenBehältKeineAltenDokumente)
{
    RichTextBox box;
    box.setSelText("eins");
    ASSERT_TRUE(box.SaveFile(datei("eins.rtf")));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(box.LoadFile(datei("eins.rtf")));
    EXPECT_FALSE(box.LoadFile(datei("fehlt.rtf")));
    // Loading five times and failing once must leave one document under the box. Otherwise each
    // loaded story would stay in memory as long as the box lives.
    EXPECT_EQ(box.findChildren<QTextDocument*>().size(), 1);
}

TEST_F(RichTextBoxTest, GemischteAuswahlHatKeinenWert)
{
    RichTextBox box;
    box.setSelText("ab\rcd");
    markieren(box, 0, 1);
    box.setSelBold(true);
    box.setSelColor(QColor(255, 0, 0));
    box.setSelFontSize(25);
    box.setSelAlignment(2);
    // Now a is bold, red and 25 points while b has none of this, so these properties have no
    // common value. Italic is off for both and gives false, which is different from no value.
    markieren(box, 0, 2);
    EXPECT_EQ(box.SelBold(), std::nullopt);
    EXPECT_EQ(box.SelColor(), std::nullopt);
    EXPECT_EQ(box.SelFontSize(), std::nullopt);
    EXPECT_EQ(box.SelItalic(), false);
    // The alignment was set with only a selected but belongs to the paragraph, so b shares it.
    EXPECT_EQ(box.SelAlignment(), 2);
    // Four characters reach over the break into the second paragraph, which is still aligned
    // differently.
    markieren(box, 0, 4);
    EXPECT_EQ(box.SelAlignment(), std::nullopt);
    // the palette's toggle: partly bold becomes wholly bold
    markieren(box, 0, 2);
    // A mixed selection reads as nullopt, which is not equal to true, so the toggle switches bold
    // on.
    box.setSelBold(box.SelBold() != true);
    EXPECT_EQ(box.SelBold(), true);
    markieren(box, 0, 1);
    EXPECT_EQ(box.SelColor(), QColor(255, 0, 0));
    markieren(box, 1, 1);
    EXPECT_EQ(box.SelColor(), QColor(0, 0, 0)); // unset reads as the box's text colour
}

TEST_F(RichTextBoxTest, OhneAuswahlGiltDasFormatFürDasGetippte)
{
    RichTextBox box;
    box.setSelText("ab");
    box.setSelBold(true);
    box.setSelFontSize(36);
    // With no selection the property reads back the format waiting for the next character, not
    // that of the text before the caret.
    EXPECT_EQ(box.SelBold(), true);
    box.setSelText("C");
    markieren(box, 2, 1);
    EXPECT_EQ(box.SelBold(), true);
    EXPECT_EQ(box.SelFontSize(), 36.0);
    // The letters that were already there must not pick up the format set behind them.
    markieren(box, 0, 2);
    EXPECT_EQ(box.SelBold(), false);
}

TEST_F(RichTextBoxTest, GesperrtBleibtAuswählbarUndKeyPressKommtVorDemZeichen)
{
    RichTextBox box;
    box.setSelText("abc");
    std::vector<std::pair<int, QString>> gesehen;
    // Records the text at the moment of the signal, which shows whether the signal comes before or
    // after the character is inserted.
    QObject::connect(&box, &RichTextBox::KeyPress, [&](int z) { gesehen.emplace_back(z, box.Text()); });
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(&box, &x);
    EXPECT_EQ(box.Text(), "abcx");
    ASSERT_EQ(gesehen.size(), 1u);
    // The text is still "abc" here while the box already reads "abcx" after the event, so a
    // handler sees the state before the key takes effect.
    EXPECT_EQ(gesehen[0], std::make_pair(int('x'), QString("abc")));

    box.setLocked(true);
    EXPECT_TRUE(box.Locked());
    QApplication::sendEvent(&box, &x);
    EXPECT_EQ(box.Text(), "abcx");
    EXPECT_EQ(gesehen.size(), 2u); // still raised
    box.setSelStart(4);
    QKeyEvent links(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    // Shift and the left arrow from the end select the x, so moving and selecting by keyboard must
    // keep working while the box is locked.
    QApplication::sendEvent(&box, &links);
    EXPECT_EQ(box.SelText(), "x");
    QApplication::clipboard()->setImage(testbild());
    // Pasting takes a different path from typing, so the lock has to hold there too.
    box.Einfügen();
    EXPECT_EQ(box.Text(), "abcx");
    // a received letter: locked first, then loaded, stays locked on its colour
    box.setBackColor(QColor(192, 255, 255));
    ASSERT_TRUE(box.SaveFile(datei("brief.rtf")));
    // Loading must not undo the lock or the background colour, both of which were set beforehand.
    ASSERT_TRUE(box.LoadFile(datei("brief.rtf")));
    QApplication::sendEvent(&box, &x);
    EXPECT_EQ(box.Text(), "abcx");
    EXPECT_EQ(box.BackColor(), QColor(192, 255, 255));
    EXPECT_TRUE(box.isReadOnly());

    box.setLocked(false);
    box.setSelStart(4);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::ShiftModifier, "\r");
    QApplication::sendEvent(&box, &enter);
    EXPECT_EQ(box.Text(), "abcx\r");
    // Qt's text edit normally turns Shift+Enter into a line separator inside the same paragraph.
    // Two blocks show that a real paragraph is made instead.
    EXPECT_EQ(box.document()->blockCount(), 2);
}

TEST_F(RichTextBoxTest, HintergrundUndGrundschrift)
{
    RichTextBox box;
    box.setBackColor(QColor(192, 255, 255));
    EXPECT_EQ(box.BackColor(), QColor(192, 255, 255));
    box.setBackColor(QColor(255, 255, 255));
    EXPECT_EQ(box.BackColor(), QColor(255, 255, 255));
    box.setFontName("KorvoN");
    EXPECT_EQ(box.FontName(), "KorvoN");
    // No font has been set on the text itself, so the selection reports the box's base font.
    EXPECT_EQ(box.SelFontName(), "KorvoN");
    box.setSelFontName("Arial"); // own font stays when the base font changes
    box.setSelText("a");
    box.setFontName("KorvoS");
    markieren(box, 0, 1);
    EXPECT_EQ(box.SelFontName(), "Arial");
}

TEST_F(RichTextBoxTest, LadenUndSpeichernMeldenFehler)
{
    RichTextBox box;
    box.setSelText("alter Inhalt");
    EXPECT_FALSE(box.LoadFile(datei("fehlt.rtf")));
    // A failed load empties the box, so the old story cannot be taken for the one asked for.
    EXPECT_EQ(box.Text(), "");
    EXPECT_FALSE(box.Unlesbar()); // a missing file may be written
    box.setSelText("neu");
    EXPECT_TRUE(box.SaveFile(datei("fehlt.rtf")));
    EXPECT_TRUE(box.LoadFile(datei("fehlt.rtf")));
    EXPECT_EQ(box.Text(), "neu");

    // The parent folder does not exist. Saving must report this and leave a message in Fehler.
    EXPECT_FALSE(box.SaveFile(datei("kein/ordner/text.rtf")));
    EXPECT_FALSE(box.Fehler().isEmpty());

    // no regular file in place of a story: refused at once, never waited on
    ASSERT_EQ(mkfifo(QFile::encodeName(datei("rohr.rtf")).constData(), 0600), 0);
    // Opening a pipe for reading would normally wait until something writes to it, which would
    // freeze the window.
    EXPECT_FALSE(box.LoadFile(datei("rohr.rtf")));
    EXPECT_TRUE(box.Unlesbar());
    // A folder is no story either and is marked unreadable like the pipe, whereas a missing file
    // is not.
    EXPECT_FALSE(box.LoadFile(m_dir.path()));
    EXPECT_TRUE(box.Unlesbar());
}

TEST_F(RichTextBoxTest, UnlesbareDateiWirdNieÜberschrieben)
{
    // Neither the outer group nor the inner one is closed, as in a file that was cut off while
    // being written.
    const QByteArray kaputt = "{\\rtf1 ein halber Text {\\b ohne Ende";
    schreiben("kaputt.rtf", kaputt);
    RichTextBox box;
    box.setSelText("vorher");
    EXPECT_FALSE(box.LoadFile(datei("kaputt.rtf")));
    EXPECT_TRUE(box.Unlesbar());
    EXPECT_EQ(box.Text(), "");
    box.setSelText("getippt");
    // Text typed after the failed load must not replace the damaged file, whose content may still
    // be recoverable.
    EXPECT_FALSE(box.SaveFile(datei("kaputt.rtf")));
    // The same file under another spelling of its path has to be refused as well.
    EXPECT_FALSE(box.SaveFile(m_dir.path() + "/./kaputt.rtf"));
    EXPECT_EQ(lesen("kaputt.rtf"), kaputt);
    // The protection covers only the unreadable file, so the typed text can still be saved under
    // another name.
    EXPECT_TRUE(box.SaveFile(datei("anders.rtf")));

    ASSERT_TRUE(box.LoadFile(datei("anders.rtf")));
    // A successful load lifts the mark again.
    EXPECT_FALSE(box.Unlesbar());
    EXPECT_EQ(box.Text(), "getippt");
}

TEST_F(RichTextBoxTest, BildAusDerZwischenablageAnDerEinfügemarke)
{
    RichTextBox box;
    box.setSelText("abcd");
    markieren(box, 1, 2);
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(testbild());
    box.SetFocus();
    // The picture replaces the selected "bc" and leaves the caret right behind it, at position 2.
    box.Einfügen();
    EXPECT_EQ(box.Text(), QStringLiteral("a\uFFFCd"));
    EXPECT_EQ(box.SelStart(), 2);
    // the clipboard still holds the picture
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    QTextCursor c(box.document());
    // A cursor reports the format of the character before it, so position 2 asks about the picture
    // at position 1.
    c.setPosition(2);
    ASSERT_TRUE(c.charFormat().isImageFormat());
    EXPECT_EQ(rtf::bildVon(*box.document(), c.charFormat().toImageFormat().name()).size(), QSize(30, 20));
}

TEST_F(RichTextBoxTest, KopierenUndEinfügenBehältFormateOhneHtml)
{
    RichTextBox box;
    box.setSelText("rot fett");
    markieren(box, 0, 3);
    box.setSelColor(QColor(255, 0, 0));
    box.setSelBold(true);
    box.copy();
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(daten->hasFormat("text/rtf"));
    // The selection travels as RTF, and no HTML version may be offered beside it.
    EXPECT_FALSE(daten->hasHtml());
    // "rot fett" has 8 characters, so this is the end of the text, and the pasted word covers 8 to
    // 10.
    box.setSelStart(8);
    box.paste();
    EXPECT_EQ(box.Text(), "rot fettrot");
    markieren(box, 8, 3);
    EXPECT_EQ(box.SelBold(), true);
    EXPECT_EQ(box.SelColor(), QColor(255, 0, 0));
}

TEST_F(RichTextBoxTest, AuswahlDruckenMitBild)
{
    RichTextBox box;
    box.setSelText("vorne ");
    box.BildEinfügen(testbild());
    box.setSelText(" hinten");

    // "vorne " fills 0 to 5, the picture stands at 6, and the seven characters of " hinten"
    // follow, which makes eight from position 6.
    markieren(box, 6, 8);
    const auto auszug = rtf::auszug(box.textCursor());
    EXPECT_EQ(auszug->toRawText(), QStringLiteral("\uFFFC hinten"));
    QTextCursor c(auszug.get());
    c.setPosition(1);
    // The extract is a document of its own and must bring the picture data along, not just the
    // name that refers to it.
    EXPECT_FALSE(rtf::bildVon(*auszug, c.charFormat().toImageFormat().name()).isNull());

    QPrinter drucker(QPrinter::HighResolution);
    // Writing to a PDF file needs no printer, so the printing path can be tested on any machine.
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei("auswahl.pdf"));
    EXPECT_TRUE(box.SelPrint(drucker));
    const QByteArray pdf = lesen("auswahl.pdf");
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // An image object in the file shows that the picture was really drawn and not left out as a
    // blank.
    EXPECT_TRUE(pdf.contains("/Subtype /Image"));

    QPrinter ohneZiel(QPrinter::HighResolution);
    ohneZiel.setOutputFormat(QPrinter::PdfFormat);
    ohneZiel.setOutputFileName(datei("gibt/es/nicht.pdf"));
    // The target folder is missing, so the printer cannot start, and SelPrint has to report that.
    EXPECT_FALSE(box.SelPrint(ohneZiel));

    // Drucken is called only where no default printer exists. There it must fail; on other
    // machines this check is left out.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        EXPECT_FALSE(box.Drucken());
    }
}
