/*
 * Drives the main screen through its click handlers and through real mouse and key events: from
 * class to child to machines, and from there to an exercise, the teacher window or the end of the
 * program. Klasse and Kind are globals, so the fixture clears them and each test starts with
 * nobody picked. The fixture registers small windows of its own, which record what they see while
 * loading and when activated. Sounds are read back from Tonaufnahme, which has to be emptied
 * before a step whose sounds matter.
 */
#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Fensterregister.h"
#include "frame/Globals.h"
#include "frame/Haupt.h"
#include "frame/Kinderkonto.h"
#include "frame/Programmende.h"
#include "frame/Satzdatei.h"
#include "frame/Tonausgabe.h"
#include "frame/Uebungstabelle.h"
#include "frame/mdlRegistry.h"
#include "platform/Einstellungsspeicher.h"
#include "platform/Temp.h"
#include "platform/Uhr.h"
#include "support/Bildschirmtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <stdexcept>

using namespace kh;

namespace {

// A small exercise window as the exercises are built: reads the child when
// activated and leaves only through its door.
class TestÜbung : public Bildschirm {
public:
    TestÜbung()
    {
        // What the child sees while the window loads.
        const Haupt* h = Haupt::geladen();
        // True only if the waiting sign is up and all eleven machines are hidden at this moment.
        // Without a loaded main screen it is false. The constructor is the place to look, since
        // the sign is down again by the time the test gets control back.
        wartenBeimLaden = h && !h->lblWarten->isHidden();
        for (int k = 1; k <= 11 && h; ++k)
            wartenBeimLaden = wartenBeimLaden && h->imgÜbung[k]->isHidden();
        imgende = new Bildfeld(this);
        imgende->setGeometry(750, 534, 49, 66);
        connect(imgende, &Bildfeld::MouseDown, this, [this] { ÜbungVerlassen(*this, *imgende); });
    }
    void Form_Activate() override
    {
        ++aktiviert;
        // Kind is read on activation, which lets the test check that the child's name is already
        // set by then.
        gesehenesKind = Kind;
    }
    Bildfeld* imgende;
    // Static because a loader function makes the window and leaving deletes it, while the tests
    // want the values without holding on to it. SetUp resets only this counter; wartenBeimLaden is
    // written anew by each constructor run.
    static inline int aktiviert = 0;
    static inline QString gesehenesKind;
    static inline bool wartenBeimLaden = false;
};

// Needs no content: its type alone lets a dynamic_cast tell that the teacher window has come to
// the front.
class TestLehrkraft : public Bildschirm {};

// Sends a left press without a release, as the pictures act on the press. sendEvent returns only
// when the handlers are done, so the whole reaction, pauses included, is over when this function
// returns.
void mausDrücken(QWidget* w)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Return has to carry the text "\r"; other keys carry the character of their key code. That works
// for digits, as Qt::Key_2 has the code of the character 2. The event goes straight to the widget,
// so it needs no keyboard focus.
void taste(QWidget* w, int t)
{
    QKeyEvent e(QEvent::KeyPress, t, Qt::NoModifier, t == Qt::Key_Return ? QStringLiteral("\r") : QString(QChar(t)));
    QCoreApplication::sendEvent(w, &e);
}

QStringList einträge(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Collects the machines that are not hidden themselves, in ascending order. isHidden does not look
// at the parents: a machine inside a hidden frame would still be listed unless it is hidden too.
std::vector<int> sichtbareMaschinen(const Haupt* h)
{
    std::vector<int> r;
    for (int k = 1; k <= 11; ++k)
        if (!h->imgÜbung[k]->isHidden())
            r.push_back(k);
    return r;
}

// File and mode must both match, and the whole list since the last leeren() is searched, so an
// earlier click can satisfy the check.
bool gespielt(const QString& datei, TonModus modus = TonModus::Asynchron)
{
    const auto& l = Tonaufnahme::liste();
    return std::find(l.begin(), l.end(), Tonaufnahme::Eintrag{datei, modus}) != l.end();
}

const QString Knopf = QStringLiteral("wav\\Knopf1.wav");

// Start-up's world: nobody picked yet.
class HauptTest : public Bildschirmtest {
protected:
    void SetUp() override
    {
        // The base has to come first: the next lines change the data folder and the children it
        // has set up.
        Bildschirmtest::SetUp();
        // Class 1a holds Anna alone here; 2b is made by hand below.
        ASSERT_EQ(KontoLöschen(Klasse1, Kind2), Kontoergebnis::Erledigt);
        // The settings file lies outside the test's objects and would carry a code from one test
        // into the next, so it is removed here and again in TearDown.
        QFile::remove(Einstellungsspeicher::dateipfad());
        Klasse.clear();
        Kind.clear();
        TestÜbung::aktiviert = 0;
        // Registered anew for each test, because UebungDieNichtAufgehtFuehrtZurMaschinenwahl
        // replaces this loader with failing ones.
        Uebungsfenster::registrieren(Uebung::Schreiben, [] { return new TestÜbung; });
        Fensterregister::lehrkraftfenster([] { return new TestLehrkraft; });
        daten.schreibe(QStringLiteral("Klassen\\2b\\Ben._"));
        // Ones and zeros alternate, which releases machines 1, 3, 5, 7, 9 and 11. Several tests
        // expect exactly this row for Anna.
        kindAnlegen(QStringLiteral("1a"), QStringLiteral("Anna"),
                    {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1});
    }
    void TearDown() override
    {
        // If the test has already unloaded the screen, geladen() gives null and the delete does
        // nothing.
        delete Haupt::geladen();
        Bildschirmtest::TearDown();
        // The function set by EndeNeinUndJa refers to a local variable of that test, which is gone
        // by now, so it must not stay in place.
        Programmende::umleiten({});
        QFile::remove(Einstellungsspeicher::dateipfad());
    }

    // Makes what the main screen looks for: the entry in the class folder, the child's own folder,
    // and the .lg0 file with one number per machine. Records count from 1, so freigaben[0] belongs
    // to machine 1. A list shorter than eleven leaves the later records unwritten.
    void kindAnlegen(const QString& klasse, const QString& kind, const std::vector<Satzzahl>& freigaben)
    {
        daten.schreibe(QStringLiteral("Klassen\\%1\\%2._").arg(klasse, kind));
        QDir().mkpath(daten.absolut(Kinderordner(klasse, kind)));
        Satzdatei s;
        ASSERT_TRUE(s.ÖffnenDaten(Kinderordner(klasse, kind) + kind + QStringLiteral(".lg0")));
        for (size_t k = 0; k < freigaben.size(); ++k)
            ASSERT_TRUE(s.ZahlSchreiben(int(k) + 1, freigaben[k]));
    }
    // Shorthand for plain whole numbers: a braced list of ints picks this overload, a vector of
    // Satzzahl the other one.
    void kindAnlegen(const QString& klasse, const QString& kind, std::initializer_list<int> werte)
    {
        std::vector<Satzzahl> z;
        for (int w : werte)
            z.push_back(Satzzahl::integer(std::int16_t(w)));
        kindAnlegen(klasse, kind, z);
    }

    // The main screen as start-up shows it, with the class and child picked.
    Haupt* bisZumKind(const QString& klasse = QStringLiteral("1a"), const QString& kind = QStringLiteral("Anna._"))
    {
        Haupt::zeigen();
        Haupt* h = Haupt::geladen();
        // Choosing a row in code sends no mouse click, so the click handler is called by hand
        // afterwards. A name that is not in the list gives a null item and leaves nothing
        // selected.
        h->List1->setCurrentItem(h->List1->findItems(klasse, Qt::MatchExactly).value(0));
        h->List1_Click();
        h->FileKind->setCurrentItem(h->FileKind->findItems(kind, Qt::MatchExactly).value(0));
        h->FileKind_Click();
        return h;
    }
};

} // namespace

TEST_F(HauptTest, WegEinesKindesZurUebungUndZurueck)
{
    // A plain file beside the class folders; it must not turn up in the class list checked below.
    daten.schreibe(QStringLiteral("Klassen\\Leer.rtf"), "{\\rtf1}");
    Haupt::zeigen();
    Haupt* h = Haupt::geladen();
    ASSERT_TRUE(h);
    EXPECT_EQ(Temp::instanz().vorne(), h);
    EXPECT_EQ(Hauptmodus, 0);
    EXPECT_FALSE(h->frmKlassen->isHidden());
    EXPECT_TRUE(h->Namen->isHidden());
    EXPECT_EQ(einträge(h->List1), QStringList({"1a", "2b"}));

    h->List1->setCurrentRow(0);
    h->List1_Click();
    EXPECT_EQ(Klasse, "1a");
    EXPECT_FALSE(h->frmKinder->isHidden());
    EXPECT_TRUE(h->frmKlassen->isHidden());
    EXPECT_EQ(einträge(h->FileKind), QStringList({"Anna._"}));

    h->FileKind->setCurrentRow(0);
    h->FileKind_Click();
    // The list shows the file name Anna._, but Kind holds the name without that ending.
    EXPECT_EQ(Kind, "Anna");
    EXPECT_EQ(h->lblKind->text(), "Anna");
    EXPECT_FALSE(h->frmÜbungen->isHidden());
    EXPECT_EQ(sichtbareMaschinen(h), std::vector<int>({1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(h->imgÜbung[4]->toolTip(), QStringLiteral("Wörter schreiben"));
    EXPECT_EQ(h->imgÜbung[1]->cursor().shape(), Qt::BitmapCursor); // the program's own pointer

    Tonaufnahme::leeren();
    h->imgÜbung_MouseDown(1);
    auto* übung = dynamic_cast<TestÜbung*>(Temp::instanz().vorne());
    ASSERT_TRUE(übung);
    EXPECT_EQ(TestÜbung::aktiviert, 1);
    EXPECT_EQ(TestÜbung::gesehenesKind, "Anna");
    EXPECT_TRUE(TestÜbung::wartenBeimLaden);
    EXPECT_EQ(Hauptmodus, 1);
    EXPECT_TRUE(gespielt(Knopf));
    EXPECT_EQ(Haupt::geladen(), h); // stays loaded beneath

    // Taken before the press, as the door's sound and pause both run inside mausDrücken.
    const auto vorher = Uhr::jetztMs();
    mausDrücken(übung->imgende);
    EXPECT_TRUE(gespielt(QStringLiteral("wav\\Tür.wav")));
    EXPECT_GE(Uhr::jetztMs() - vorher, 300);
    EXPECT_EQ(Temp::instanz().vorne(), h);
    EXPECT_TRUE(h->lblWarten->isHidden());
    // Opening the exercise set Hauptmodus to 1, so the way back ends at the machines with the
    // child still picked, not in the class choice that goes with 0.
    EXPECT_FALSE(h->frmÜbungen->isHidden());
    EXPECT_EQ(h->lblKind->text(), "Anna");
    EXPECT_EQ(sichtbareMaschinen(h), std::vector<int>({1, 3, 5, 7, 9, 11}));
    EXPECT_TRUE(übung->isHidden()); // unloaded: deleted when the event loop runs again
}

TEST_F(HauptTest, MaschinenNachFreigaben)
{
    struct Fall {
        const char* kind;
        std::vector<Satzzahl> freigaben;
        std::vector<int> sichtbar;
    };
    std::vector<Satzzahl> alle(11, Satzzahl::integer(1));
    // Any number other than zero releases a machine, whatever its type. Typen has 2, 0.5, 0, 0 and
    // -1, which shows 1, 2 and 5; the 0.5 would be lost if it were cut to a whole number first.
    // Its records 6 to 11 are not written and count as not released, as do all eleven of Keine.
    const std::vector<Fall> fälle = {
        {"Alle", alle, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"Typen",
         {Satzzahl::long_(2), Satzzahl::single(0.5f), Satzzahl::double_(0), Satzzahl::integer(0), Satzzahl::long_(-1)},
         {1, 2, 5}},
        {"Keine", {}, {}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.kind);
        kindAnlegen(QStringLiteral("3c"), QString::fromUtf8(f.kind), f.freigaben);
        Haupt* h = bisZumKind(QStringLiteral("3c"), QString::fromUtf8(f.kind) + QStringLiteral("._"));
        EXPECT_EQ(sichtbareMaschinen(h), f.sichtbar);
        // Unloaded so that the next case gets a fresh screen, with no machines left showing from
        // this one.
        delete h;
    }
}

TEST_F(HauptTest, VerschwundeneOrdnerZeigenNichts)
{
    // The child's folder deleted on another machine: no machines, nothing
    // created, and the same after coming back from nowhere.
    Haupt* h = bisZumKind();
    ASSERT_TRUE(QDir(daten.absolut(Kinderordner())).removeRecursively());
    // Mode 1 followed by an activation plays the return from an exercise without opening one.
    Hauptmodus = 1;
    h->Form_Activate();
    EXPECT_TRUE(sichtbareMaschinen(h).empty());
    EXPECT_FALSE(QDir(daten.absolut(Kinderordner())).exists());

    // A child without its Freigaben file: no machines.
    QFile::remove(daten.absolut(Kinderordner(QStringLiteral("2b"), QStringLiteral("Ben")) + "Ben.lg0"));
    QDir().mkpath(daten.absolut(Kinderordner(QStringLiteral("2b"), QStringLiteral("Ben"))));
    // Leads back to the class choice on the same screen, where row 0 is 1a and row 1 is 2b.
    h->Namen_MouseDown();
    h->List1->setCurrentRow(1);
    h->List1_Click();
    h->FileKind->setCurrentRow(0);
    h->FileKind_Click();
    EXPECT_EQ(Kind, "Ben");
    EXPECT_TRUE(sichtbareMaschinen(h).empty());

    // The class folder deleted after the list was built: an empty child list.
    h->Namen_MouseDown();
    ASSERT_TRUE(QDir(daten.absolut(QStringLiteral("Klassen/1a"))).removeRecursively());
    h->List1->setCurrentRow(0);
    h->List1_Click();
    EXPECT_EQ(h->FileKind->count(), 0);
    EXPECT_FALSE(h->frmKinder->isHidden());
}

TEST_F(HauptTest, UebungDieNichtAufgehtFuehrtZurMaschinenwahl)
{
    // A loader can fail by returning null or by throwing. Both must end at the machines, and the
    // exception has to be caught within imgÜbung_MouseDown, or it would end this test.
    const std::vector<std::pair<const char*, Uebungsfenster::Lader>> lader = {
        {"kein Fenster", [] { return nullptr; }},
        {"Ausnahme", []() -> Bildschirm* { throw std::runtime_error("kaputt"); }},
    };
    for (const auto& [name, l] : lader) {
        SCOPED_TRACE(name);
        Uebungsfenster::registrieren(Uebung::Schreiben, l);
        Haupt* h = bisZumKind();
        h->imgÜbung_MouseDown(1);
        EXPECT_EQ(Temp::instanz().vorne(), h);
        EXPECT_TRUE(h->lblWarten->isHidden());
        EXPECT_FALSE(h->frmÜbungen->isHidden());
        EXPECT_EQ(sichtbareMaschinen(h), std::vector<int>({1, 3, 5, 7, 9, 11}));
        delete h;
    }

    // A machine whose exercise is not part of the program opens nothing.
    Uebungsfenster::registrieren(Uebung::Nachspuren, {});
    Haupt* h = bisZumKind();
    Tonaufnahme::leeren();
    h->imgÜbung_MouseDown(3);
    // Not even the button sound: whether the machine has an exercise is settled before anything is
    // played. Machine 3 is released for Anna, so it is the missing loader that makes the click do
    // nothing.
    EXPECT_TRUE(Tonaufnahme::liste().empty());
    EXPECT_EQ(Temp::instanz().vorne(), h);
    EXPECT_EQ(sichtbareMaschinen(h), std::vector<int>({1, 3, 5, 7, 9, 11}));
}

TEST_F(HauptTest, CodeFalschUndRichtig)
{
    ASSERT_EQ(RegWertSchreiben(QStringLiteral("Werkscode"), QStringLiteral("2580"), false, true), RegOk);
    Haupt* h = bisZumKind();
    h->imgLehrkraft_MouseDown();
    EXPECT_FALSE(h->frmCode->isHidden());
    // Built at this first opening: every part shows, the button's frame too.
    for (const QWidget* w : h->frmCode->findChildren<QWidget*>())
        EXPECT_FALSE(w->isHidden()) << w->metaObject()->className();
    EXPECT_FALSE(h->Namen->isHidden());
    EXPECT_TRUE(sichtbareMaschinen(h).empty());
    EXPECT_EQ(h->lblKind->text(), "Anna");
    EXPECT_TRUE(h->LblPin->text().contains(QStringLiteral("Bei Auslieferung lautet der Code 2580;")));
    EXPECT_FALSE(h->LblPin->text().contains(QStringLiteral("Auslieferungszustand")));

    // An empty entry, a quite different one and one that is off by a single digit are all refused.
    // The prompt stays open with the refused text selected, so the next key typed replaces it.
    for (const QString& falsch : {QString(), QStringLiteral("7364"), QStringLiteral("2581")}) {
        Tonaufnahme::leeren();
        h->txtPin->setText(falsch);
        h->cmdPinOk_Click();
        EXPECT_TRUE(gespielt(QStringLiteral("wav\\falsch.wav"))) << falsch.toStdString();
        EXPECT_EQ(h->txtPin->selectedText(), falsch);
        EXPECT_FALSE(h->frmCode->isHidden());
        EXPECT_EQ(Haupt::geladen(), h);
    }

    // Typed, with Enter in place of OK.
    Tonaufnahme::leeren();
    // The last refused entry still stands in the field and would otherwise be part of what the
    // test types.
    h->txtPin->clear();
    for (int t : {Qt::Key_2, Qt::Key_5, Qt::Key_8, Qt::Key_0})
        taste(h->txtPin, t);
    EXPECT_EQ(h->txtPin->text(), "2580");
    taste(h->txtPin, Qt::Key_Return);
    EXPECT_TRUE(gespielt(QStringLiteral("wav\\richtig.wav")));
    EXPECT_TRUE(dynamic_cast<TestLehrkraft*>(Temp::instanz().vorne()));
    // The right code unloads the main screen, so h points to a deleted object from here on and
    // must not be used.
    EXPECT_EQ(Haupt::geladen(), nullptr);
    // HauptTest::TearDown deletes only the main screen, so the test removes the teacher window
    // itself.
    delete Temp::instanz().vorne();

    // The teacher window closes: a fresh main screen in the class choice.
    Haupt::zeigen();
    ASSERT_TRUE(Haupt::geladen());
    EXPECT_EQ(Hauptmodus, 0);
    EXPECT_FALSE(Haupt::geladen()->frmKlassen->isHidden());
}

TEST_F(HauptTest, CodeAufforderungSchliesstBeimZweitenKlick)
{
    Haupt::zeigen();
    Haupt* h = Haupt::geladen();
    h->imgLehrkraft_MouseDown();
    // Something has to stand in the field, or the last check could not show that closing the
    // prompt empties it.
    h->txtPin->setText(QStringLiteral("12"));
    h->imgLehrkraft_MouseDown();
    EXPECT_TRUE(h->frmCode->isHidden());
    EXPECT_FALSE(h->frmKlassen->isHidden());
    EXPECT_TRUE(h->Namen->isHidden());
    EXPECT_TRUE(h->txtPin->text().isEmpty());
}

// Titles and the waiting sign are coloured through palettes: a style sheet
// above them would silently turn them black.
TEST_F(HauptTest, TitelUndWartezeichenInIhrenFarben)
{
    Haupt* h = bisZumKind();
    // Paints the widget into a picture and looks for one pixel of exactly this colour. One is
    // enough, since smoothed edges of letters blend into other shades.
    const auto hat = [](QWidget* w, const QColor& farbe) {
        const QImage bild = w->grab().toImage();
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y) == farbe)
                    return true;
        return false;
    };
    // The title is found by its text. With several matches the last one is taken; with none, the
    // ASSERT stops the test before the null pointer is used.
    QLabel* titel = nullptr;
    for (QLabel* l : h->frmÜbungen->findChildren<QLabel*>())
        if (l->text().contains(QStringLiteral("Maschine")))
            titel = l;
    ASSERT_NE(titel, nullptr);
    EXPECT_TRUE(hat(titel, QColor(0x1b, 0x4f, 0x8a)));
    // Shown by hand, as no exercise is loading here.
    h->lblWarten->show();
    EXPECT_TRUE(hat(h->lblWarten, QColor(128, 0, 0)));
    // Pixel (1, 1) lies in the corner, away from the lettering, and so gives the background
    // colour.
    EXPECT_EQ(h->lblWarten->grab().toImage().pixelColor(1, 1), QColor(Qt::white));
}

TEST_F(HauptTest, InfoNenntVersionUndSprachmaschine)
{
    Haupt* h = bisZumKind();
    h->imgInfo_MouseDown();
    EXPECT_FALSE(h->frmInfo->isHidden());
    EXPECT_TRUE(h->lblKind->text().isEmpty());
    const QLabel* programm = nullptr;
    for (const QLabel* l : h->frmInfo->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("\"Kladdenhafen\", V2.0.3, 01.11.2007"))
            programm = l;
    ASSERT_NE(programm, nullptr);
    // Shown whole, not cut at the label's edge.
    EXPECT_LE(programm->fontMetrics().horizontalAdvance(programm->text()), programm->width());
    // The speech engine is named in a tooltip and not in a label's text, so every widget in the
    // frame is asked.
    bool sprachmaschine = false;
    for (const QWidget* w : h->frmInfo->findChildren<QWidget*>())
        sprachmaschine |= w->toolTip() == QStringLiteral("espeak-ng");
    EXPECT_TRUE(sprachmaschine);
    h->cmdInfoOk_Click();
    EXPECT_TRUE(h->frmInfo->isHidden());
    // Closing the information leads to the class choice, even though a child had been picked
    // before.
    EXPECT_FALSE(h->frmKlassen->isHidden());
}

TEST_F(HauptTest, EndeNeinUndJa)
{
    int beendet = 0;
    // Counts the request instead of carrying it out, as really ending the program would end the
    // test run too.
    Programmende::umleiten([&] { ++beendet; });
    Haupt* h = bisZumKind();
    Tonaufnahme::leeren();
    mausDrücken(h->imgende);
    EXPECT_TRUE(gespielt(QStringLiteral("wav\\Tür.wav")));
    // The door has a sound of its own; the button sound comes with the answers Ja and Nein.
    EXPECT_FALSE(gespielt(Knopf));
    EXPECT_FALSE(h->frmEnde->isHidden());
    EXPECT_TRUE(sichtbareMaschinen(h).empty());
    EXPECT_TRUE(h->lblKind->text().isEmpty());

    h->cmdNein_Click();
    EXPECT_TRUE(gespielt(Knopf));
    EXPECT_TRUE(h->frmEnde->isHidden());
    EXPECT_FALSE(h->frmKlassen->isHidden());
    EXPECT_EQ(beendet, 0);
    // Answering no leaves the global Kind as it was, although the name label is empty and the
    // class choice shows.
    EXPECT_EQ(Kind, "Anna");

    mausDrücken(h->imgende);
    // Emptied again because the answer Nein has already left a button sound in the list, which
    // would satisfy the next check.
    Tonaufnahme::leeren();
    h->cmdJa_Click();
    EXPECT_TRUE(gespielt(Knopf));
    EXPECT_EQ(beendet, 1);
    // Ja also unloads the screen, so h must not be used after this.
    EXPECT_EQ(Haupt::geladen(), nullptr);
}
