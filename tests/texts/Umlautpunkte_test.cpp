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
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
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

} // namespace
