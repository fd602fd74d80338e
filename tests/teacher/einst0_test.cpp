/*
 * Drives the teacher window mostly by calling its handlers directly, so that each timer tick and
 * key press happens at a known moment. The fixture swaps three settings windows for a
 * Probefenster, which notes in `gGeladen` what it finds while being built, and then opens einst0.
 * Tests pick a class and child through the account panel, press toolbar keys and ask by name which
 * windows are loaded. The swaps outlive a single test, so TearDown has to take them back.
 */
#include "frame/Fensterregister.h"
#include "frame/Globals.h"
#include "frame/Haupt.h"
#include "frame/Kinderdateien.h"
#include "frame/einstKonten.h"
#include "platform/Meldung.h"
#include "platform/Temp.h"
#include "support/Bildschirmtest.h"
#include "teacher/Einstellungstabelle.h"
#include "teacher/einst0.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QToolBar>

using namespace kh;

namespace {

// Lets a Probefenster, whose constructor gets just a key, ask the teacher window which forms are
// loaded. It is null until einst0 has been opened.
einst0* gFenster = nullptr;

// A settings window for the tests: reads the child's first exercise switch
// when it loads, like the real ones read their records.
struct Geladen {
    QString taste;
    QString kind;
    // The first exercise switch of whichever child was current at loading; it shows whose file was
    // read.
    bool freigabe;
    // Whether einstWarten was loaded at the moment this window was being built.
    bool wartenOffen;
};
// One entry per window built, in order of loading, so its size also tells how often a window was
// loaded.
std::vector<Geladen> gGeladen;

class Probefenster : public Einstellungsseite {
public:
    // Everything is noted in the constructor, so `Kind` must already name the new child when the
    // teacher window builds its settings window.
    explicit Probefenster(const QString& taste)
    {
        resize(200, 150);
        gGeladen.push_back({taste, Kind, Freigaben().Übungsfreigabe(1),
                            gFenster && gFenster->IsFormLoaded(QStringLiteral("einstWarten"))});
    }
};

class LehrkraftTest : public Bildschirmtest {
protected:
    void SetUp() override
    {
        Bildschirmtest::SetUp();
        gGeladen.clear();
        for (const Einstellung e : {Einstellung::Code, Einstellung::Allgemein, Einstellung::Memory}) {
            // Copied into the lambda, because the window is built long after this loop has ended.
            const QString taste = Zeile(e).taste;
            Einstellungsfenster::ersetzen(e, [taste] { return new Probefenster(taste); });
        }
        // Leftover values, so that a test can see the teacher window empty them on loading.
        Klasse = QStringLiteral("alt");
        Kind = QStringLiteral("alt");
        fenster = &oeffnen<einst0>();
        gFenster = fenster;
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, so that no Probefenster built from here on
        // reaches for the window.
        gFenster = nullptr;
        Bildschirmtest::TearDown();
        for (const Einstellung e : {Einstellung::Code, Einstellung::Allgemein, Einstellung::Memory})
            Einstellungsfenster::ersetzen(e, {});
    }

    einstKonten* konten() { return fenster->Konten(); }
    // Goes through the panel as a teacher would, class before child. A class that already exists
    // is picked again: two calls with "3a" put both children into the same class.
    void kindWählen(const QString& klasse, const QString& kind)
    {
        konten()->cmdNeueKlasse_Click();
        konten()->txtKlasse->setText(klasse);
        konten()->cmdOK_Click();
        konten()->cmdNeuesKind_Click();
        konten()->txtKind->setText(kind);
        konten()->cmdOkKind_Click();
    }
    static QColor hintergrund(QLabel* l) { return l->palette().color(QPalette::Window); }
    bool offen(const char* f) { return fenster->IsFormLoaded(QString::fromLatin1(f)); }

    // Turns null by itself once the window is deleted, which the closing test relies on.
    QPointer<einst0> fenster;
};

} // namespace

TEST_F(LehrkraftTest, LädtMitLeeremKindUndPanelAmRand)
{
    EXPECT_TRUE(Klasse.isEmpty());
    EXPECT_TRUE(Kind.isEmpty());
    EXPECT_EQ(fenster->size(), QSize(800, 600));
    EXPECT_EQ(fenster->windowTitle(), "Lehrkraft-Modus");
    EXPECT_EQ(fenster->Timer1->interval(), 200);
    EXPECT_TRUE(fenster->Timer1->isActive());
    EXPECT_EQ(konten()->lblKlasse->text(), einstKonten::KeineKlasse);
}

TEST_F(LehrkraftTest, WerkzeugleisteMitVierzehnTastenTooltipsUndBildern)
{
    const QList<QAction*> aktionen = fenster->Toolbar1->actions();
    // The keys stand in the order of the table, so the same index serves both below.
    ASSERT_EQ(aktionen.size(), 14);
    const char* tasten[] = {"Code",          "Allgemein",   "Pad",         "Memory", "Bibumat",
                            "Nachspuren",    "Unterscheiden", "AnlautVgl", "Durchgliedern",
                            "Verwandeln1",   "Verwandeln2", "Mails",       "Texte",  "Lesen"};
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(tasten[i]);
        EXPECT_EQ(aktionen[i]->data().toString(), QString::fromLatin1(tasten[i]));
        EXPECT_EQ(aktionen[i]->toolTip(), Einstellungstabelle()[size_t(i)].tooltip);
        EXPECT_FALSE(aktionen[i]->toolTip().isEmpty());
        // An icon whose picture could not be loaded gives a null pixmap here.
        EXPECT_FALSE(aktionen[i]->icon().pixmap(48, 48).isNull());
    }
    EXPECT_EQ(Einstellungstabelle()[8].tooltip, "Wörter schreiben");
    EXPECT_EQ(fenster->Toolbar1->minimumHeight(), 60);
    EXPECT_EQ(fenster->Toolbar1->maximumHeight(), 60);
    // A wider bar would not fit the 800 pixels of the window, and Qt would move the last keys
    // behind an extension button.
    EXPECT_LE(fenster->Toolbar1->sizeHint().width(), 800);
}

TEST_F(LehrkraftTest, TimerBlinktUndHältEinstellungsfensterZu)
{
    // Nothing picked: both labels blink on dark red, 200 ms shown, 200 ms hidden.
    for (int tick = 1; tick <= 4; ++tick) {
        // Odd ticks hide, even ticks show, so the labels are visible again after the fourth.
        // `isHidden` gives the label's own state even if a parent is not on screen.
        fenster->Timer1_Timer();
        EXPECT_EQ(konten()->lblKlasse->isHidden(), tick % 2 == 1) << tick;
        EXPECT_EQ(konten()->lblKind->isHidden(), tick % 2 == 1) << tick;
        EXPECT_EQ(hintergrund(konten()->lblKlasse), QColor(128, 0, 0));
    }
    // Without a child only the access-code key opens a window, and the
    // blinking leaves it open.
    fenster->Toolbar1_ButtonClick(Einstellung::Allgemein);
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].titel, "Keine Klasse bzw. kein Kind ausgewählt");
    EXPECT_EQ(Meldung::gezeigt()[0].symbol, Meldung::Symbol::Kritisch);
    EXPECT_FALSE(offen("einstAllgemein"));
    fenster->Toolbar1->actions()[0]->trigger();
    EXPECT_TRUE(offen("einstCode"));
    fenster->Timer1_Timer();
    fenster->Timer1_Timer();
    EXPECT_TRUE(offen("einstCode"));

    // Class chosen: its label stands on dark green, the child's still blinks.
    fenster->Timer1_Timer(); // leaves both labels hidden
    konten()->cmdNeueKlasse_Click();
    konten()->txtKlasse->setText(QStringLiteral("3a"));
    konten()->cmdOK_Click();
    // The class label was hidden by the tick before, so this one must bring it back and not merely
    // stop the blinking.
    fenster->Timer1_Timer();
    EXPECT_FALSE(konten()->lblKlasse->isHidden());
    EXPECT_EQ(hintergrund(konten()->lblKlasse), QColor(0, 128, 0));
    EXPECT_EQ(hintergrund(konten()->lblKind), QColor(128, 0, 0));

    // Child chosen: both stand still; the key opens its window and closes
    // the access-code window.
    konten()->cmdNeuesKind_Click();
    konten()->txtKind->setText(QStringLiteral("Ben"));
    konten()->cmdOkKind_Click();
    // A label still blinking would be hidden by this tick.
    fenster->Timer1_Timer();
    EXPECT_FALSE(konten()->lblKind->isHidden());
    EXPECT_EQ(hintergrund(konten()->lblKind), QColor(0, 128, 0));
    fenster->Toolbar1_ButtonClick(Einstellung::Allgemein);
    EXPECT_TRUE(offen("einstAllgemein"));
    EXPECT_FALSE(offen("einstCode"));
    EXPECT_FALSE(offen("einstWarten"));
    fenster->Timer1_Timer();
    EXPECT_TRUE(offen("einstAllgemein"));

    // The child given up: the next tick closes the settings window, while a
    // freshly opened access-code window stays.
    fenster->Toolbar1_ButtonClick(Einstellung::Code);
    // The access-code window and the other settings windows replace each other, in both
    // directions.
    EXPECT_FALSE(offen("einstAllgemein"));
    fenster->Toolbar1_ButtonClick(Einstellung::Code);
    konten()->FileKind->setCurrentRow(0);
    fenster->Toolbar1_ButtonClick(Einstellung::Memory);
    EXPECT_TRUE(offen("einstMemory"));
    fenster->Toolbar1_ButtonClick(Einstellung::Code);
    EXPECT_FALSE(offen("einstMemory"));
    fenster->Toolbar1_ButtonClick(Einstellung::Allgemein);
    EXPECT_FALSE(offen("einstCode"));
    fenster->Toolbar1_ButtonClick(Einstellung::Code);
    // Giving up the child must leave the access-code window alone, both at once and on the next
    // tick.
    konten()->cmdNeueKlasse_Click();
    EXPECT_TRUE(offen("einstCode"));
    fenster->Timer1_Timer();
    EXPECT_TRUE(offen("einstCode"));
    EXPECT_FALSE(offen("einstAllgemein"));
}

TEST_F(LehrkraftTest, AnderesKindLädtDasOffeneFensterNeu)
{
    kindWählen(QStringLiteral("3a"), QStringLiteral("Anna"));
    // Takes away all of Anna's exercise switches while Ben keeps the defaults, so `freigabe` tells
    // the two children's files apart.
    ASSERT_TRUE(Freigaben().ÜbungsfreigabenSchreiben({}));
    kindWählen(QStringLiteral("3a"), QStringLiteral("Ben"));
    fenster->Toolbar1_ButtonClick(Einstellung::Allgemein);
    ASSERT_EQ(gGeladen.size(), 1u);
    EXPECT_TRUE(gGeladen[0].freigabe);
    EXPECT_TRUE(gGeladen[0].wartenOffen);

    // Row 0 is Anna. The window is loaded anew at once, without waiting for a tick, and
    // einstWarten is open just during the loading.
    konten()->FileKind->setCurrentRow(0);
    ASSERT_EQ(gGeladen.size(), 2u);
    EXPECT_EQ(gGeladen[1].kind, "Anna");
    EXPECT_FALSE(gGeladen[1].freigabe);
    EXPECT_TRUE(gGeladen[1].wartenOffen);
    EXPECT_TRUE(offen("einstAllgemein"));
    EXPECT_FALSE(offen("einstWarten"));

    // The same key again gives a freshly loaded window.
    fenster->Toolbar1_ButtonClick(Einstellung::Allgemein);
    EXPECT_EQ(gGeladen.size(), 3u);
    EXPECT_TRUE(offen("einstAllgemein"));
}

TEST_F(LehrkraftTest, TasteOhneFensterÖffnetNichts)
{
    kindWählen(QStringLiteral("3a"), QStringLiteral("Ben"));
    // A factory that returns null stands for a key without a window. Memory is opened first, to
    // show that the old window closes even though no new one follows.
    Einstellungsfenster::ersetzen(Einstellung::Texte, [] { return nullptr; });
    fenster->Toolbar1_ButtonClick(Einstellung::Memory);
    fenster->Toolbar1_ButtonClick(Einstellung::Texte);
    EXPECT_FALSE(offen("einstMemory"));
    EXPECT_FALSE(offen("einstTexte"));
    EXPECT_FALSE(offen("einstWarten"));
    EXPECT_TRUE(Meldung::gezeigt().empty());
    // Texte is not among the three keys that TearDown resets, so it is reset here.
    Einstellungsfenster::ersetzen(Einstellung::Texte, {});
}

TEST_F(LehrkraftTest, PadÖffnetDenTastaturEditor)
{
    kindWählen(QStringLiteral("3a"), QStringLiteral("Ben"));
    // Pad is not swapped by the fixture, so this builds the program's own window.
    fenster->Toolbar1_ButtonClick(Einstellung::Pad);
    EXPECT_TRUE(offen("einstPad"));
    EXPECT_FALSE(offen("einstWarten"));
}

TEST_F(LehrkraftTest, SchließenZeigtFrischenHauptbildschirm)
{
    kindWählen(QStringLiteral("3a"), QStringLiteral("Ben"));
    fenster->Toolbar1_ButtonClick(Einstellung::Allgemein);
    // Set to a value other than 0, so that the reset on closing can be seen.
    Hauptmodus = 1;
    fenster->MDIForm_Unload();
    EXPECT_EQ(Hauptmodus, 0);
    EXPECT_NE(qobject_cast<Haupt*>(Temp::instanz().vorne()), nullptr);
    // The window is deleted through the event queue; without a running event loop the deletion
    // must be delivered by hand before the pointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
    // The main screen was opened by the closing itself, so the test unloads it before the next one
    // starts.
    Temp::instanz().entladen(Temp::instanz().vorne());
}

TEST_F(LehrkraftTest, CodeEingabeÖffnetDasLehrkraftfenster)
{
    // Builds a second teacher window through the register, beside the fixture's own; the test
    // deletes it itself.
    Bildschirm* b = Fensterregister::lehrkraftfensterLaden();
    EXPECT_NE(qobject_cast<einst0*>(b), nullptr);
    delete b;
}
