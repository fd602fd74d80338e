// The dots of Ä, Ö and Ü as the story box really paints them: Comfortaa
// (Süd) draws them above the ascent it declares, where a repaint of the
// line alone, or the drawing of a marked run, used to leave them out.
#include "frame/Bildfeld.h"
#include "frame/Kinderdateien.h"
#include "platform/RichTextBox.h"
#include "platform/Schriften.h"
#include "support/Bildschirmtest.h"
#include "support/Maus.h"
#include "texts/Schreiben.h"
#include "texts/Schulschrift.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainterPath>
#include <QPalette>
#include <QRegularExpression>
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

using namespace kh;

namespace {

// The second paragraph wraps at the largest size: its dots then stand in
// the line above within one paragraph as well as in the paragraph above.
const QString Geschichte = QStringLiteral("ÄÖÜ\nÖl Äpfel Ähren Übermut Öfen");

// What the box shows: the window's pixels as last painted, not drawn anew.
QImage gezeigt(RichTextBox& box)
{
    QCoreApplication::processEvents();
    QWidget* fenster = box.window();
    const QPoint o = box.viewport()->mapTo(fenster, QPoint());
    return fenster->screen()
        ->grabWindow(fenster->winId(), o.x(), o.y(), box.viewport()->width(), box.viewport()->height())
        .toImage();
}

// A key as the keyboard sends it to the box.
void taste(RichTextBox& box, int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent drücken(QEvent::KeyPress, key, mod, text);
    QCoreApplication::sendEvent(&box, &drücken);
    QKeyEvent loslassen(QEvent::KeyRelease, key, mod, text);
    QCoreApplication::sendEvent(&box, &loslassen);
    QCoreApplication::processEvents();
}

int abstand(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The dots of the glyph at `pos`, in the viewport: the outlines standing
// wholly above the letter's body.
QList<QRectF> punkte(RichTextBox& box, int pos)
{
    const QTextBlock block = box.document()->findBlock(pos);
    const QList<QGlyphRun> läufe = block.layout()->glyphRuns(pos - block.position(), 1);
    if (läufe.size() != 1 || läufe[0].glyphIndexes().size() != 1)
        return {};
    const QGlyphRun& lauf = läufe[0];
    const QPointF ursprung = block.layout()->position() + lauf.positions()[0]
        - QPointF(box.horizontalScrollBar()->value(), box.verticalScrollBar()->value());
    const QList<QPolygonF> umrisse = lauf.rawFont().pathForGlyph(lauf.glyphIndexes()[0]).toSubpathPolygons();
    QRectF körper;
    for (const QPolygonF& u : umrisse)
        if (u.boundingRect().width() * u.boundingRect().height() > körper.width() * körper.height())
            körper = u.boundingRect();
    QList<QRectF> ergebnis;
    for (const QPolygonF& u : umrisse)
        if (u.boundingRect().bottom() < körper.top())
            ergebnis << u.boundingRect().translated(ursprung);
    return ergebnis;
}

struct Punktbefund {
    QStringList fehlend; // one line per dot the box does not show
    int gesehen = 0; // dots shown
};

// The dots of every capital umlaut: each must stand out from the ground
// left and right of the pair. Out of view, a dot counts as missing, or
// with `nurSichtbare` as not there to be seen.
Punktbefund punktbefund(RichTextBox& box, const QString& schritt, bool nurSichtbare = false)
{
    const QImage bild = gezeigt(box);
    const QString text = box.document()->toPlainText();
    Punktbefund befund;
    for (int pos = 0; pos < text.size(); ++pos) {
        if (!QStringLiteral("ÄÖÜ").contains(text[pos]))
            continue;
        const QList<QRectF> p = punkte(box, pos);
        const int zeile = box.document()->findBlock(pos).blockNumber() + 1;
        const QString wo = QStringLiteral("%1: %2 in paragraph %3 at %4").arg(schritt, text[pos]).arg(zeile).arg(pos);
        if (p.size() != 2) {
            befund.fehlend << wo + QStringLiteral(": the face draws %1 dots").arg(p.size());
            continue;
        }
        const int links = int(std::floor(std::min(p[0].left(), p[1].left()))) - 2;
        const int rechts = int(std::ceil(std::max(p[0].right(), p[1].right()))) + 2;
        for (const QRectF& punkt : p) {
            const QPoint mitte = punkt.center().toPoint();
            if (!bild.rect().contains(QPoint(links, int(punkt.top())))
                || !bild.rect().contains(QPoint(rechts, int(std::ceil(punkt.bottom()))))) {
                if (!nurSichtbare)
                    befund.fehlend << wo + QStringLiteral(": dot out of view at %1,%2").arg(mitte.x()).arg(mitte.y());
                continue;
            }
            // the pixel of the dot that stands out most: a small dot may
            // hit no pixel's middle with full ink
            const QRgb grund1 = bild.pixel(links, mitte.y()), grund2 = bild.pixel(rechts, mitte.y());
            int kontrast = 0;
            for (int y = int(std::ceil(punkt.top() - 0.5)); y + 0.5 <= punkt.bottom(); ++y)
                for (int x = int(std::ceil(punkt.left() - 0.5)); x + 0.5 <= punkt.right(); ++x)
                    if (bild.rect().contains(x, y))
                        kontrast = std::max(
                            kontrast, std::min(abstand(bild.pixel(x, y), grund1), abstand(bild.pixel(x, y), grund2)));
            if (kontrast >= 60)
                ++befund.gesehen;
            else
                befund.fehlend << wo
                        + QStringLiteral(": no dot at %1,%2 on %3/%4")
                              .arg(mitte.x())
                              .arg(mitte.y())
                              .arg(QColor(grund1).name(), QColor(grund2).name());
        }
    }
    return befund;
}

// A child at the story screen with the palette open, in a school font.
class Geschichtenbox : public Bildschirmtest {
protected:
    static void SetUpTestSuite() { SchriftenEinrichten(); }

    void öffnen(int schrift)
    {
        ASSERT_TRUE(Kindeinstellungen().Schreiben(Kindeinstellungen::Schriftart, schrift));
        s = &oeffnen<Schreiben>();
        box = s->rtfText;
        ASSERT_EQ(box->SelFontName(), Schulschrift(schrift));
        Maus::klicken(s->cmdFormat[0]);
    }
    // Paragraphs split at "\n", typed key by key.
    void tippen(const QString& text)
    {
        for (const QString& absatz : text.split(u'\n')) {
            if (!box->Text().isEmpty())
                taste(*box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            for (const QChar z : absatz)
                taste(*box, z.isLetter() ? Qt::Key_unknown : Qt::Key_Space, Qt::NoModifier, z);
        }
    }
    void alleMarkieren()
    {
        taste(*box, Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(box->SelLength(), box->Text().size());
    }
    void größe(int n) { Maus::klicken(s->cmdSchriftgröße[size_t(n)]); }
    void hineinklicken()
    {
        Maus::klicken(box->viewport());
        ASSERT_EQ(box->SelLength(), 0);
    }
    void prüfen(const QString& schritt) { befund << punktbefund(*box, schritt).fehlend; }

    Schreiben* s = nullptr;
    RichTextBox* box = nullptr;
    QStringList befund;
};

class Umlautpunkte : public Geschichtenbox, public testing::WithParamInterface<std::tuple<int, bool>> { };

TEST_P(Umlautpunkte, BleibenBeimVergroessernUndMarkieren)
{
    const auto [schrift, fett] = GetParam();
    öffnen(schrift);
    größe(2); // where a new story starts
    if (fett)
        Maus::klicken(s->cmdFett);
    tippen(Geschichte);
    ASSERT_EQ(box->Text(), QString(Geschichte).replace(u'\n', u'\r'));

    prüfen(QStringLiteral("typed"));
    alleMarkieren();
    prüfen(QStringLiteral("marked"));
    größe(3);
    ASSERT_EQ(box->SelFontSize(), 36.0);
    ASSERT_EQ(box->SelBold(), fett);
    prüfen(QStringLiteral("marked at 36 pt"));
    hineinklicken();
    prüfen(QStringLiteral("unmarked at 36 pt"));
    alleMarkieren();
    größe(2);
    prüfen(QStringLiteral("marked at 25 pt"));
    hineinklicken();
    prüfen(QStringLiteral("unmarked at 25 pt"));
    EXPECT_TRUE(befund.isEmpty()) << befund.join(u'\n').toStdString();
}

std::string fallname(const testing::TestParamInfo<std::tuple<int, bool>>& fall)
{
    static const char* const namen[] = { "", "Nord", "Sued", "Bayern" };
    return std::string(namen[std::get<0>(fall.param)]) + (std::get<1>(fall.param) ? "_fett" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Schulschriften, Umlautpunkte, testing::Combine(testing::Values(1, 2, 3), testing::Bool()), fallname);

// Scrolled a few pixels at a time, the box shows each dot that comes into
// view, also of a line whose body is still below the box.
TEST_F(Geschichtenbox, PunkteBeimBlaettern)
{
    öffnen(2);
    tippen(QStringLiteral("Öl\nÄpfel\nÜbermut\nÖfen\nÄhren\nÜbel\nÖhr"));
    alleMarkieren();
    größe(3);
    QScrollBar& leiste = *box->verticalScrollBar();
    ASSERT_GT(leiste.maximum(), 100);
    int gesehen = 0;
    for (const bool markiert : { true, false }) {
        if (!markiert)
            hineinklicken();
        for (const int richtung : { -1, 1 })
            for (int v = richtung < 0 ? leiste.maximum() : 0; v >= 0 && v <= leiste.maximum(); v += richtung * 7) {
                leiste.setValue(v);
                const Punktbefund b
                    = punktbefund(*box, QStringLiteral("%1 at %2").arg(markiert ? "marked" : "unmarked").arg(v), true);
                befund << b.fehlend;
                gesehen += b.gesehen;
            }
    }
    EXPECT_GT(gesehen, 100);
    EXPECT_TRUE(befund.isEmpty()) << befund.join(u'\n').toStdString();
}

// Every change a child can make repaints the dots in their new place.
TEST_F(Geschichtenbox, PunkteNachJederAenderung)
{
    öffnen(2);
    tippen(Geschichte);
    alleMarkieren();
    größe(3);
    hineinklicken();
    const auto tasten = [&](int key, Qt::KeyboardModifiers mod = Qt::NoModifier) { taste(*box, key, mod); };
    const struct {
        const char* schritt;
        std::function<void()> tun;
    } schritte[] = {
        { "centred", [&] { Maus::klicken(s->cmdZentriert); } },
        { "right", [&] { Maus::klicken(s->cmdRechts); } },
        { "undone", [&] { tasten(Qt::Key_Z, Qt::ControlModifier); } },
        { "typed", [&] { taste(*box, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ü")); } },
        { "deleted",
            [&] {
                tasten(Qt::Key_Home, Qt::ControlModifier);
                tasten(Qt::Key_Delete);
            } },
        { "pasted",
            [&] {
                QGuiApplication::clipboard()->setText(QStringLiteral("Ä"));
                tasten(Qt::Key_V, Qt::ControlModifier);
            } },
        { "marked", [&] { alleMarkieren(); } },
        { "coloured", [&] { Maus::klicken(s->cmdFarbe[2]); } },
        { "italic", [&] { Maus::klicken(s->cmdKursiv); } },
        { "underlined", [&] { Maus::klicken(s->cmdUnterstrichen); } },
        { "bold", [&] { Maus::klicken(s->cmdFett); } },
        { "undone while marked", [&] { tasten(Qt::Key_Z, Qt::ControlModifier); } },
        { "small", [&] { größe(1); } },
        { "unmarked", [&] { hineinklicken(); } },
    };
    for (const auto& [schritt, tun] : schritte) {
        tun();
        prüfen(QString::fromUtf8(schritt));
    }
    EXPECT_TRUE(befund.isEmpty()) << befund.join(u'\n').toStdString();
}

// A story in which capital umlauts stand everywhere a mark can begin or
// end: at word starts and inside words, with a one-letter paragraph and a
// paragraph that begins with three of them.
const QString Markiergeschichte = QStringLiteral(
    "Öl Äpfel Ähren Übermut Öfen MÖHRE KÄSE TÜR Ärger Übel LÖWE BÄR HÜTE Öhr Ähre KÖNIG SÜDEN "
    "MÄUSE Ösen Üben Äste BÜCHER GRÜN RÄDER Ärmel Übung HÖHLE FÄHRE KÜHE "
    "ÄÖÜ Ä ÄÖÜÄÜ ÄÄ ÖÄÄÄ ÖÄÜÄÄ ÜÜÄÜÜÖ Ä Ü ÖÖ ÜÄ ÖÜÜÄÄ ÜÜÄÖÄ ÜÄÜÄÜ ÖÜ ÖÖÖÜÖ ÖÄÄ ÄÄÜÖÜÖ ÜÖÖ ÄÄÜÖÄ ÄÖÖ Ü Ü "
    "ÖÖÜÖÜ ÜÖÄÄ ÖÜÜ Ä ÜÖÜÜÜÖ ÜÖÜ ÄÖÖ ÜÄ ÄÄÖÄ ÄÖÖÖÄÄ ÖÜÖÄ ÜÖÜÖ ÜÖÄ ÄÄ ÄÜ ÄÖ ÄÖÖÄÄ ÜÖÜÜ ÄÜÜ ÜÜÜÄÖ ÜÖÖÖÖÄ "
    "ÜÖÖÜ ÄÄÜÖÜ ÄÄÖÖÄ Ü ÜÄÜÖÖÜ ÜÜÄÜÄÜ Ä Ä ÜÄ ÖÖÜÄ ÄÜÖÖÄ ÄÖÜÖÖÜ Ü ÖÄÜ ÄÄÜ Ö Ö ÄÄÜÄ ÄÄ ÖÜÖÖ Ü ÄÜÖÖÄÖ ÄÖÄ ÄÜ\nÖ\nÜÄÖ Übel Öl Ähre Üben");

enum class Markierart { ZeileInNaechste, ImWort, UeberAbsatzende };

// The caret's column and a pixel either side: it blinks.
QRect cursorspalte(const QRect& cursor) { return cursor.adjusted(-2, -1, 2, 1); }

bool amCursor(RichTextBox& box, QPoint p) { return cursorspalte(box.cursorRect()).contains(p); }

QString farbe(QRgb c) { return QColor(c).name(); }

// Whether a dot of a capital umlaut in line k + 1 of the first paragraph
// reaches under line k's last blank.
bool punktUnterLeerzeichen(RichTextBox& box, int k)
{
    const QTextBlock b = box.document()->firstBlock();
    const QString text = b.text();
    const QTextLine zeile = b.layout()->lineAt(k), darunter = b.layout()->lineAt(k + 1);
    const int ende = zeile.textStart() + zeile.textLength();
    if (!text[ende - 1].isSpace())
        return false;
    const qreal x = b.layout()->position().x() - box.horizontalScrollBar()->value();
    const qreal links = x + zeile.cursorToX(ende - 1), rechts = x + zeile.cursorToX(ende);
    for (int p = darunter.textStart(); p < darunter.textStart() + darunter.textLength(); ++p)
        if (QStringLiteral("ÄÖÜ").contains(text[p]))
            for (const QRectF& punkt : punkte(box, b.position() + p))
                if (punkt.right() > links && punkt.left() < rechts)
                    return true;
    return false;
}

class Markierung : public Geschichtenbox,
                   public testing::WithParamInterface<std::tuple<int, int, Markierart>> {
protected:
    // The mark, made with Shift and the arrows from a caret put in place.
    void markieren(Markierart art)
    {
        const QString text = box->Text();
        const QTextBlock erster = box->document()->firstBlock();
        const QTextLayout& l = *erster.layout();
        ASSERT_GE(l.lineCount(), 3);
        switch (art) {
        case Markierart::ZeileInNaechste: {
            // from a line whose blank at its end has a capital umlaut's dot
            // under it: the highlight stops short of that blank
            int k = 0;
            while (k + 1 < l.lineCount() && !punktUnterLeerzeichen(*box, k))
                ++k;
            ASSERT_LT(k + 1, l.lineCount()) << "no umlaut dot under a line's last blank";
            box->setSelStart(l.lineAt(k).textStart() + l.lineAt(k).textLength() / 2);
            taste(*box, Qt::Key_Down, Qt::ShiftModifier);
            break;
        }
        case Markierart::ImWort: {
            // a letter and the capital umlaut after it, in the second line
            const QTextLine zeile = l.lineAt(1);
            int p = zeile.textStart() + 1;
            while (p < zeile.textStart() + zeile.textLength()
                   && !(QStringLiteral("ÄÖÜ").contains(text[p]) && text[p - 1].isLetter()))
                ++p;
            ASSERT_LT(p, zeile.textStart() + zeile.textLength()) << "no umlaut inside a word in the second line";
            box->setSelStart(p - 1);
            for (int i = 0; i < 2; ++i)
                taste(*box, Qt::Key_Right, Qt::ShiftModifier);
            box->verticalScrollBar()->setValue(0); // the line above in view
            break;
        }
        case Markierart::UeberAbsatzende: {
            const QTextBlock absatz = erster.next();
            box->setSelStart(absatz.position());
            for (int i = 0; i < absatz.length() + 2; ++i)
                taste(*box, Qt::Key_Right, Qt::ShiftModifier);
            break;
        }
        }
        ASSERT_TRUE(box->SelText().contains(QRegularExpression(QStringLiteral("[ÄÖÜ]"))));
    }

    // The box with the mark's text in the mark's own colour: what is left
    // of that colour is the highlight as the layout paints it.
    QImage markierungsform()
    {
        const QPalette alt = box->palette();
        QPalette probe = alt;
        for (const auto gruppe : { QPalette::Active, QPalette::Inactive })
            probe.setColor(gruppe, QPalette::HighlightedText, alt.color(gruppe, QPalette::Highlight));
        box->setPalette(probe);
        const QImage bild = gezeigt(*box);
        box->setPalette(alt);
        return bild;
    }
};

// Off the highlight a mark changes no pixel; on it nothing is darker than
// the highlight: every dot there is in the marked text's colour, once.
TEST_P(Markierung, LaesstPunkteDaneben)
{
    const auto [schrift, größenknopf, art] = GetParam();
    öffnen(schrift);
    größe(größenknopf);
    tippen(Markiergeschichte);
    markieren(art);
    if (HasFatalFailure())
        return;
    const QRgb grund = box->palette()
                           .color(box->hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight)
                           .rgb();
    const QImage form = markierungsform();
    const QImage markiert = gezeigt(*box);
    const int wert = box->verticalScrollBar()->value();
    QTextCursor c = box->textCursor();
    c.clearSelection();
    box->setTextCursor(c);
    ASSERT_EQ(box->verticalScrollBar()->value(), wert);
    const QImage ohne = gezeigt(*box);

    int flächeMarkiert = 0;
    QStringList fehler;
    for (int y = 0; y < markiert.height(); ++y)
        for (int x = 0; x < markiert.width(); ++x) {
            if (amCursor(*box, { x, y }))
                continue;
            const QRgb m = markiert.pixel(x, y), o = ohne.pixel(x, y);
            if (form.pixel(x, y) == grund) {
                ++flächeMarkiert;
                if (qRed(m) < qRed(grund) || qGreen(m) < qGreen(grund) || qBlue(m) < qBlue(grund))
                    fehler << QStringLiteral("%1,%2 on the highlight: %3").arg(x).arg(y).arg(farbe(m));
            } else if (m != o) {
                fehler << QStringLiteral("%1,%2 off the highlight: %3, unmarked %4").arg(x).arg(y).arg(farbe(m), farbe(o));
            }
        }
    EXPECT_GT(flächeMarkiert, 100);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " pixels, first:\n"
                                  << fehler.mid(0, 12).join(u'\n').toStdString();
}

std::string markierfall(const testing::TestParamInfo<std::tuple<int, int, Markierart>>& fall)
{
    static const char* const schriften[] = { "", "Nord", "Sued", "Bayern" };
    static const char* const größen[] = { "", "14", "25", "36" };
    static const char* const arten[] = { "ZeileInNaechste", "ImWort", "UeberAbsatzende" };
    const auto [schrift, größe, art] = fall.param;
    return std::string(schriften[schrift]) + "_" + größen[größe] + "_" + arten[int(art)];
}

INSTANTIATE_TEST_SUITE_P(Schulschriften, Markierung,
    testing::Combine(testing::Values(1, 2, 3), testing::Values(1, 2, 3),
        testing::Values(Markierart::ZeileInNaechste, Markierart::ImWort, Markierart::UeberAbsatzende)),
    markierfall);

// The box as the wheel shows it at its very top.
QImage obenMitDemRad(RichTextBox& box)
{
    const QPoint mitte = box.viewport()->rect().center();
    for (int i = 0; i < 200 && box.verticalScrollBar()->value() > 0; ++i) {
        QWheelEvent rad(mitte, box.viewport()->mapToGlobal(mitte), {}, { 0, 120 }, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box.viewport(), &rad);
    }
    return gezeigt(box);
}

// Pixels that differ, the carets' columns left out.
QStringList unterschiede(RichTextBox& box, const QImage& a, const QImage& b, const QRect& cursorA)
{
    QStringList ergebnis;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && !amCursor(box, { x, y })
                && !cursorspalte(cursorA).contains(x, y))
                ergebnis << QStringLiteral("%1,%2: %3 against %4").arg(x).arg(y).arg(farbe(a.pixel(x, y)), farbe(b.pixel(x, y)));
    return ergebnis;
}

class WegNachOben : public Geschichtenbox, public testing::WithParamInterface<int> { };

// The keys' way to the first line shows the box at its very top, the first
// line's dots included, as the wheel does.
TEST_P(WegNachOben, ZeigtDenAnfang)
{
    öffnen(GetParam());
    größe(3);
    tippen(QStringLiteral("ÄÖÜ\nÄrger über Öl\nÖfen\nÄpfel\nÜbermut\nÄhren\nÜbel"));
    ASSERT_GT(box->verticalScrollBar()->maximum(), 100);

    taste(*box, Qt::Key_End, Qt::ControlModifier);
    taste(*box, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0) << "Ctrl+Home";
    const QImage mitPos1 = gezeigt(*box);
    const QRect cursorPos1 = box->cursorRect();

    taste(*box, Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < 20 && box->textCursor().position() > box->document()->firstBlock().length() - 1; ++i)
        taste(*box, Qt::Key_Up);
    ASSERT_EQ(box->textCursor().blockNumber(), 0);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0) << "up arrow";
    const QImage mitPfeil = gezeigt(*box);
    const QRect cursorPfeil = box->cursorRect();

    // a key that moves nothing leaves the box where the wheel put it
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    taste(*box, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());
    const QImage rad = obenMitDemRad(*box);
    ASSERT_EQ(box->verticalScrollBar()->value(), 0);
    const QStringList nachPos1 = unterschiede(*box, mitPos1, rad, cursorPos1);
    EXPECT_TRUE(nachPos1.isEmpty()) << "Ctrl+Home, " << nachPos1.size() << " pixels, first:\n"
                                    << nachPos1.mid(0, 8).join(u'\n').toStdString();
    const QStringList nachPfeil = unterschiede(*box, mitPfeil, rad, cursorPfeil);
    EXPECT_TRUE(nachPfeil.isEmpty()) << "up arrow, " << nachPfeil.size() << " pixels, first:\n"
                                     << nachPfeil.mid(0, 8).join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Schulschriften, WegNachOben, testing::Values(1, 2, 3),
    [](const testing::TestParamInfo<int>& fall) { return std::string(fall.param == 1 ? "Nord" : fall.param == 2 ? "Sued" : "Bayern"); });

} // namespace
