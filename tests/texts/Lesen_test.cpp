/*
 * Tests the gallery screen, on which a child reads the stories of the classmates, against a
 * temporary data folder with real accounts. The tests write story files and per-child records
 * first, then open the screen, pick a child in the list and compare icons, text, fonts and sounds.
 * Klasse and Kind are global: the screen points Kind at the child being looked at and must give it
 * back to the reader on the way out, so much of the checking is about Kind.
 */
#include "texts/Lesen.h"

#include "frame/Bildfeld.h"
#include "frame/Globals.h"
#include "frame/Haupt.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "platform/RichTextBox.h"
#include "platform/Temp.h"
#include "texts/Postfach.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>

using namespace kh;

namespace {

class LesenTest : public testing::Test {
protected:
    // The reader is Cem, who is not first in the list, so a test can tell the reader from the
    // child picked on opening. Dora in 2b must not turn up among the classmates of 1a.
    void SetUp() override
    {
        Postfach::KlassenUndKinder(daten, {{"1a", "Anna"}, {"1a", "Ben"}, {"1a", "Cem"}, {"2b", "Dora"}});
        Klasse = "1a";
        Kind = "Cem";
        Tonaufnahme::leeren();
    }
    // The QPointer turns null when the screen deletes itself, so this cannot delete it twice.
    void TearDown() override { delete s; }

    void öffnen()
    {
        // Nothing is deleted here: a test that opens the screen again has to get rid of the old
        // one first.
        s = new Lesen;
        s->Form_Activate();
    }
    void satz(const QString& kind, int n, int wert) { ASSERT_TRUE(Kindeinstellungen("1a", kind).Schreiben(n, wert)); }
    // Writes only the file. The record of a new account already lets a story show, so satz is
    // needed only where the record itself matters.
    void geschichte(const QString& kind, int k, const QByteArray& rtf)
    {
        daten.schreibe(Postfach::Datei("1a", kind, QStringLiteral("Text%1.rtf").arg(k)), rtf);
    }
    void wählen(const QString& kind)
    {
        // The list holds file names with their "._" ending. Making an item current is what
        // triggers the choice; an item that is already current triggers nothing.
        const auto treffer = s->FileKind->findItems(kind + "._", Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1);
        s->FileKind->setCurrentItem(treffer[0]);
    }
    std::vector<int> sichtbar() const
    {
        // Asks isHidden and not isVisible, because most tests do not show the window, and then
        // isVisible would be false for every icon.
        std::vector<int> k;
        for (int i = 1; i <= 10; ++i)
            if (!s->imgText[i]->isHidden())
                k.push_back(i);
        return k;
    }

    TestDatenordner daten;
    QPointer<Lesen> s;
};

TEST(Galerieregel, GeschriebenUndVeröffentlicht)
{
    // Any record other than zero publishes, so -1 and 0.5 count as well, but an empty text is not
    // shown whatever the record says.
    const struct {
        QString text;
        double satz;
        bool gezeigt;
    } fälle[] = {
        {"Es war einmal", 1, true},  {"Es war einmal", 0, false}, {"", 1, false},   {"", 0, false},
        {"Es war einmal", 2, true},  {"x", -1, true},             {"x", 0.5, true},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(GeschichteGezeigt(f.text, f.satz), f.gezeigt) << f.text.toStdString() << " / " << f.satz;
}

// The classmate's files as one table: what each slot holds and its record.
TEST_F(LesenTest, SymboleNachGeschriebenUndVeröffentlicht)
{
    const struct {
        int slot;
        const char* rtf; // nullptr: the file is missing
        int satz;
        bool gezeigt;
    } slots_[] = {
        {1, "{\\rtf1\\ansi Hallo\\par}", 1, true},
        {2, "{\\rtf1\\ansi Geheim\\par}", 0, false},
        {3, "{\\rtf1\\ansi \\par}", 1, false},
        {4, "{\\rtf1\\ansi Zwei\\par}", 2, true},
        {5, nullptr, 1, false},
        {6, "kein rtf {{{", 1, false},
        {7, "{\\rtf1\\ansi\\b Fett\\b0\\par}", 1, true},
    };
    for (const auto& z : slots_) {
        // The new account already has a template in each slot, so a missing file has to be made by
        // removing it.
        if (z.rtf)
            geschichte("Ben", z.slot, z.rtf);
        else
            QFile::remove(daten.absolut(Postfach::Datei("1a", "Ben", QStringLiteral("Text%1.rtf").arg(z.slot))));
        satz("Ben", z.slot, z.satz);
    }
    // Taken after the setup and before the screen exists, so a later difference can only come from
    // the screen or from the removal below.
    const auto vorher = Postfach::Ordnerinhalt(daten, "1a", "Ben");
    öffnen();
    wählen("Ben");
    EXPECT_EQ(Kind, "Ben");
    // Slot 2 fails on its record 0, slots 3 and 6 yield no text, and slot 5 has no file; that
    // leaves 1, 4 and 7.
    EXPECT_EQ(sichtbar(), (std::vector<int>{1, 4, 7}));
    EXPECT_TRUE(s->imgKreis->isHidden());
    EXPECT_EQ(s->rtfText->Text(), "");

    // Opening a story: its text, read-only, the ring on its icon.
    s->imgText_Click(4);
    EXPECT_EQ(s->rtfText->Text(), "Zwei");
    EXPECT_TRUE(s->rtfText->Locked());
    EXPECT_FALSE(s->imgKreis->isHidden());
    EXPECT_EQ(s->imgKreis->geometry().center(), s->imgText[4]->geometry().center());
    EXPECT_EQ(Tonaufnahme::liste().back().datei, "wav\\papier.wav");

    // A story that vanished since the choice shows as empty.
    QFile::remove(daten.absolut(Postfach::Datei("1a", "Ben", "Text1.rtf")));
    // The icon is still there from the choice of Ben, but the file is read at the click, so the
    // box has to be emptied of "Zwei".
    s->imgText_Click(1);
    EXPECT_EQ(s->rtfText->Text(), "");

    // Another child: ring gone, box empty, only that child's icons.
    geschichte("Anna", 9, "{\\rtf1\\ansi Annas\\par}");
    wählen("Anna");
    EXPECT_EQ(sichtbar(), (std::vector<int>{9}));
    EXPECT_TRUE(s->imgKreis->isHidden());
    EXPECT_EQ(s->rtfText->Text(), "");

    // Nothing of the classmate was written.
    QFile::remove(daten.absolut(Postfach::Datei("1a", "Ben", "Text1.rtf")));
    // The test itself removed this one file, so it leaves the expectation too. Comparing the whole
    // maps catches added, lost and changed files alike.
    auto ohneGeschichte1 = vorher;
    ohneGeschichte1.remove("Text1.rtf");
    EXPECT_EQ(Postfach::Ordnerinhalt(daten, "1a", "Ben"), ohneGeschichte1);
}

TEST_F(LesenTest, ErsterNameGleichGewähltUndKindZurückBeimVerlassen)
{
    geschichte("Anna", 2, "{\\rtf1\\ansi Anna\\par}");
    öffnen();
    // The label keeps the reader's name although Kind has moved on to Anna, the first in the list.
    // The reader is listed as well, which makes three names.
    EXPECT_EQ(s->lblKind->text(), "Cem");
    EXPECT_EQ(s->FileKind->count(), 3);
    EXPECT_EQ(Kind, "Anna");
    EXPECT_EQ(sichtbar(), (std::vector<int>{2}));
    EXPECT_EQ(Tonaufnahme::liste().front().datei, "wav\\Knopf2.wav");

    wählen("Ben");
    s->imgText_Click(2);
    wählen("Cem");
    EXPECT_EQ(Kind, "Cem");
    wählen("Ben");
    Temp::instanz().zeigen(s);
    s->imgende_MouseDown();
    // Kind is back as soon as the door is clicked, while the screen object still exists.
    EXPECT_EQ(Kind, "Cem");
    // The door deletes the screen through a deferred delete, and no event loop runs here to carry
    // it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(Kind, "Cem");

    // Unloaded without the door (the program ends): the reader again too.
    öffnen();
    wählen("Ben");
    delete s;
    EXPECT_EQ(Kind, "Cem");
}

TEST_F(LesenTest, PfeiltastenWählenDieMitschülerWieDieMaus)
{
    geschichte("Ben", 3, "{\\rtf1\\ansi Ben\\par}");
    satz("Ben", 3, 1);
    öffnen();
    EXPECT_EQ(Kind, "Anna");
    // The list shows Ben picked: the screen shows Ben's stories too.
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // sendEvent delivers at once and does not take the event over, so the same object can serve
    // for the second key press.
    QApplication::sendEvent(s->FileKind, &runter);
    EXPECT_EQ(s->FileKind->currentItem()->text(), "Ben._");
    EXPECT_EQ(Kind, "Ben");
    EXPECT_EQ(sichtbar(), (std::vector<int>{3}));
    QApplication::sendEvent(s->FileKind, &runter);
    EXPECT_EQ(Kind, "Cem");
    EXPECT_TRUE(sichtbar().empty());
}

TEST_F(LesenTest, RoboterUndSchriftNachDenEigenenSätzen)
{
    // The classmate's record holds a different value in each row, so reading the wrong child's
    // record would show. Only 1 switches the robot on; 2 does not.
    const struct {
        int eigen17, fremd17;
        bool roboter;
    } fälle[] = {{1, 0, true}, {0, 1, false}, {2, 1, false}};
    for (const auto& f : fälle) {
        satz("Cem", Kindeinstellungen::LeserobotLesen, f.eigen17);
        satz("Anna", Kindeinstellungen::LeserobotLesen, f.fremd17);
        // The screen takes its reader from Kind, so this has to be set before opening, which moves
        // Kind to Anna.
        Kind = "Cem";
        öffnen();
        EXPECT_EQ(!s->cmdGliedern->isHidden(), f.roboter) << f.eigen17;
        delete s;
    }

    satz("Cem", Kindeinstellungen::Schriftart, 3);
    satz("Anna", Kindeinstellungen::Schriftart, 2);
    öffnen();
    EXPECT_EQ(s->lblKind->font().family(), "KorvoB");
    EXPECT_EQ(s->FileKind->font().family(), "KorvoB");
    delete s;
    // 7 lies outside the font numbers 1 to 3 used in these tests; the check is only that it gives
    // neither of these two school fonts.
    satz("Cem", Kindeinstellungen::Schriftart, 7);
    öffnen();
    EXPECT_NE(s->lblKind->font().family(), "KorvoS");
    EXPECT_NE(s->lblKind->font().family(), "KorvoB");
}

// A listed child whose folder is missing shows no story and gets no files.
TEST_F(LesenTest, FehlenderOrdnerZeigtNichts)
{
    // Only the list entry is written, without a folder. Aaron sorts before Anna and so is picked
    // on opening, without a click.
    daten.schreibe("Klassen\\1a\\Aaron._");
    öffnen();
    EXPECT_EQ(Kind, "Aaron");
    EXPECT_TRUE(sichtbar().empty());
    EXPECT_FALSE(QFile::exists(daten.absolut("Klassen\\1a\\Aaron")));
}

} // namespace

// The classmates' names read as large as the names on the main screen, in
// each school font, on rows at least as tall; a name too long for the
// narrow list makes the names smaller, never cut.
TEST_F(LesenTest, NamenSoGroßWieAufDemHauptbildschirm)
{
    Hauptmodus = 0;
    const QPointer<Haupt> haupt = new Haupt;
    haupt->Form_Activate();
    ASSERT_GT(haupt->List1->count(), 0);
    // Height and font size are copied out as plain numbers, so the main screen can go before the
    // gallery opens.
    const int höhe = haupt->List1->sizeHintForRow(0);
    const int größe = haupt->List1->font().pixelSize();
    delete haupt;
    // With true the names must reach the full size of the main screen; with false two thirds are
    // enough, so 30 pixels there would allow 20 here.
    const auto prüfen = [&](bool ganzGroß) {
        for (int schrift = 1; schrift <= 3; ++schrift) {
            SCOPED_TRACE(schrift);
            satz("Cem", 14, schrift);
            öffnen();
            // Row rectangles and the viewport width are only dependable once the window is shown
            // and its layout events have run.
            s->show();
            QApplication::processEvents();
            if (ganzGroß) {
                EXPECT_GE(s->FileKind->font().pixelSize(), größe);
            } else {
                EXPECT_GE(s->FileKind->font().pixelSize(), größe * 2 / 3);
            }
            const QFontMetrics maß(s->FileKind->font());
            for (int i = 0; i < s->FileKind->count(); ++i) {
                const QListWidgetItem* zeile = s->FileKind->item(i);
                // In the run with the long name the bound is 0, because smaller letters may have
                // lower rows.
                EXPECT_GE(s->FileKind->visualItemRect(zeile).height(), ganzGroß ? höhe : 0);
                EXPECT_LE(maß.horizontalAdvance(zeile->text()), s->FileKind->viewport()->width())
                    << zeile->text().toStdString();
            }
            EXPECT_FALSE(s->FileKind->horizontalScrollBar()->isVisible());
            delete s;
        }
    };
    prüfen(true);
    // The class exists by now, which the helper accepts; only the account is new. One long name
    // shrinks the font of the whole list.
    Postfach::KlassenUndKinder(daten, {{"1a", "Annabelle"}});
    prüfen(false);
}
