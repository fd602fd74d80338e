/*
 * Drives the account panel through its own widgets and checks each result in up to three places:
 * the globals Klasse and Kind, the panel's labels and lists, and the files in a test data folder.
 * A class has to be current before a child can be added, because the child's folder and its "._"
 * marker lie inside the class folder. Messages are answered by a test mode and kept in order, so
 * the tests can count them and tell a question from a refusal by its title. What the panel asks of
 * the window around it ends up in a recording double.
 */
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Kontonamen.h"
#include "frame/Lehrkraftrahmen.h"
#include "frame/einstKonten.h"
#include "platform/Meldung.h"
#include "support/Testumgebung.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFocusEvent>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

using namespace kh;

namespace {

// SetUp stores these bytes as Klassen/Leer.rtf, and a new account must hold eleven exact copies of
// them: Mail0.rtf and Text1.rtf to Text10.rtf.
const QByteArray kLeer = "{\\rtf1\\ansi leer}";

// Types into a box character by character, as the keyboard would.
void tippen(QLineEdit* box, const QString& text)
{
    for (const QChar c : text) {
        // Only Return and Backspace get a real key code. Any other character goes out with key 0
        // and works through the text it carries, so a name that ends in "\r" is typed and
        // confirmed in one call.
        const int taste = c == QLatin1Char('\r') ? Qt::Key_Return : c == QLatin1Char('\b') ? Qt::Key_Backspace : 0;
        QKeyEvent e(QEvent::KeyPress, taste, Qt::NoModifier, QString(c));
        // sendEvent delivers at once, so each character is fully handled, filter included, before
        // the next one is sent.
        QApplication::sendEvent(box, &e);
    }
}

// Records what the panel asks of the teacher window.
class Rahmenprotokoll : public Lehrkraftrahmen {
public:
    // The windows that count as loaded. Tests set this directly; Laden and Entladen keep it
    // current, so a window that is reloaded is still in the list afterwards.
    QStringList offen;
    // All calls go into one list, so the order between waiting, unloading and loading can be
    // compared and not just their number.
    QStringList protokoll;
    bool IsFormLoaded(const QString& f) const override { return offen.contains(f); }
    void Laden(const QString& f) override { protokoll << "laden " + f; offen << f; }
    void Entladen(const QString& f) override { protokoll << "entladen " + f; offen.removeAll(f); }
    void WartenZeigen() override { protokoll << "warten"; }
    void WartenSchließen() override { protokoll << "fertig"; }
    QStringList Neuladereihenfolge() const override
    {
        // Open windows are reloaded in this order, whatever order they were opened in; the reload
        // test compares against it.
        return {"einstAllgemein", "einstAnlautVgl", "einstBibumat", "einstCode", "einstDurchgliedern",
                "einstLesen", "einstMemory", "einstNachspuren", "einstPad", "einstTexte",
                "einstUnterscheiden", "einstVerwandeln1", "einstVerwandeln2", "einstMail"};
    }
};

class KontenTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The blank RTF must be there before a child is added. Without it the creation fails, as
        // one of the tests shows by removing it.
        d.schreibe(QStringLiteral("Klassen/Leer.rtf"), kLeer);
        // The globals outlive a test, so a class or child left by the previous one has to go
        // before the panel is built.
        Klasse.clear();
        Kind.clear();
        // With no handler given, questions are answered so that a deletion goes ahead; the first
        // test relies on this.
        Meldung::testmodus();
        // Emptying the record lets each test count messages from index 0.
        Meldung::vergessen();
        konten = std::make_unique<einstKonten>(&rahmen);
    }

    // Takes the teacher's route: the button opens the frame, the name is typed, and Return
    // confirms it. A name that matches an existing class except for case selects that class and
    // adds none.
    void klasseAnlegen(const QString& name)
    {
        konten->cmdNeueKlasse_Click();
        tippen(konten->txtKlasse, name + QLatin1Char('\r'));
    }
    // Needs a current class. The name passes the box's character filter on its way, so what is
    // confirmed can be shorter than what was given.
    void kindAnlegen(const QString& name)
    {
        konten->cmdNeuesKind_Click();
        tippen(konten->txtKind, name + QLatin1Char('\r'));
    }
    // True for files and folders alike, so the same check serves a child's marker file and its
    // folder.
    bool vorhanden(const QString& relativ) const { return QFileInfo::exists(d.absolut(relativ)); }
    // Returns the rows in the order shown and with the "._" ending, which is why lists are
    // compared with "Ben._" while Kind is compared with "Ben".
    QStringList kinderImFeld() const
    {
        QStringList l;
        for (int i = 0; i < konten->FileKind->count(); ++i)
            l << konten->FileKind->item(i)->text();
        return l;
    }

    // Members are destroyed in reverse order: the panel goes first, then the frame it holds a
    // pointer to, and the data folder last.
    TestDatenordner d;
    Rahmenprotokoll rahmen;
    std::unique_ptr<einstKonten> konten;
};

// A run of consecutive integer records that all hold the same value.
struct Satzblock {
    int anzahl;
    int wert;
};

// The files of a new account and their values at creation.
const struct {
    const char* datei;
    // Runs follow one another from record 1. For Ben.lg2 records 1 to 200 hold 0, record 201 holds
    // 1 and record 202 holds 0.
    std::vector<Satzblock> zahlen;
    // Records with an empty text, placed after the numbers.
    int leereTexte = 0;
    // One text record at the very end, or nullptr where the file has none.
    const char* text = nullptr;
} kAnfangswerte[] = {
    {"Ben.lg0", {{11, 1}}, 0, "'Standard.pad"},
    {"Ben.lg1", {{17, 1}}},
    {"Ben.lg2", {{200, 0}, {1, 1}, {1, 0}}},
    {"Ben.lg3", {{70, 0}}},
    {"Ben.lg4", {{70, 0}}},
    {"Ben.lg5", {{1, 1}, {10, 0}}},
    {"Ben.lg6", {{70, 0}}},
    {"Ben.lg7", {{1, 48}}},
    {"Ben.lg8", {{70, 0}}},
    {"Ben.lg9", {{5, 0}}},
    {"Absender.abs", {}, 11},
};

} // namespace

// Follows one account from creation to removal. The child is deleted before the class, since a
// class that still holds a child is not removed.
TEST_F(KontenTest, KlasseUndKindAnlegenMitAllenDateienUndWiederLöschen)
{
    EXPECT_EQ(konten->lblKlasse->text(), einstKonten::KeineKlasse);
    // The panel itself is not shown here, so isVisible() would be false for every part of it.
    // isHidden() reports whether the part was hidden on its own.
    EXPECT_TRUE(konten->Frame1->isHidden());

    klasseAnlegen(QStringLiteral("3a"));
    EXPECT_EQ(Klasse, "3a");
    EXPECT_EQ(konten->lblKlasse->text(), "Klasse: 3a");
    EXPECT_EQ(konten->lblKind->text(), einstKonten::KeinKind);
    EXPECT_FALSE(konten->Frame1->isHidden());
    EXPECT_TRUE(konten->frmNeueKlasse->isHidden());

    kindAnlegen(QStringLiteral("Ben"));
    EXPECT_EQ(Kind, "Ben");
    EXPECT_EQ(konten->lblKind->text(), "Kind: Ben");
    EXPECT_EQ(kinderImFeld(), QStringList{"Ben._"});
    // Enter leaves the frame open with an empty box for the next name.
    EXPECT_FALSE(konten->frmKind->isHidden());
    EXPECT_TRUE(konten->txtKind->text().isEmpty());
    EXPECT_TRUE(Meldung::gezeigt().empty());

    // The marker is an empty file; the child's data lies in the folder beside it.
    EXPECT_EQ(QFileInfo(d.absolut("Klassen/3a/Ben._")).size(), 0);
    const QString ordner = d.absolut("Klassen/3a/Ben/");
    for (const auto& w : kAnfangswerte) {
        SCOPED_TRACE(w.datei);
        Satzdatei s;
        ASSERT_TRUE(s.Öffnen(ordner + QString::fromUtf8(w.datei)));
        // Records count from 1, and satz ends one past the last. Ben.lg0 has 11 numbers and one
        // text, so satz ends at 13 and the file must be 12 records long.
        int satz = 1;
        for (const auto& b : w.zahlen)
            for (int i = 0; i < b.anzahl; ++i, ++satz) {
                const Satzzahl z = s.ZahlLesen(satz);
                // A record has a type as well as a value, so a 0 of another type fails here even
                // though the value check would pass.
                EXPECT_EQ(z.typ(), Satzzahl::Typ::Integer) << "Satz " << satz;
                EXPECT_EQ(z.wert(), b.wert) << "Satz " << satz;
            }
        for (int i = 0; i < w.leereTexte; ++i, ++satz)
            EXPECT_EQ(s.TextLesen(satz), QString()) << "Satz " << satz;
        if (w.text) {
            EXPECT_EQ(s.TextLesen(satz), QString::fromUtf8(w.text));
            ++satz;
        }
        // Nothing beyond the created records.
        EXPECT_EQ(QFileInfo(ordner + QString::fromUtf8(w.datei)).size(), qint64(satz - 1) * Satzdatei::Satzlänge);
    }
    QStringList rtf = {QStringLiteral("Mail0.rtf")};
    for (int i = 1; i <= 10; ++i)
        rtf << QStringLiteral("Text%1.rtf").arg(i);
    for (const QString& r : rtf) {
        QFile f(ordner + r);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << r.toStdString();
        EXPECT_EQ(f.readAll(), kLeer);
    }
    // Eleven files from the table plus eleven RTF copies. The exact count also catches a file that
    // neither list names.
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files).size(), 22);
    EXPECT_FALSE(vorhanden("Klassen/3a/Ben/Mail1.rtf"));

    konten->cmdKindLöschen_Click();
    // A single message means that only the question was shown and no error came after it.
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].titel, "Kinderkonto löschen?");
    EXPECT_EQ(Meldung::gezeigt()[0].text, "Soll das Konto von 'Ben' wirklich gelöscht werden?");
    EXPECT_FALSE(vorhanden("Klassen/3a/Ben._"));
    EXPECT_FALSE(vorhanden("Klassen/3a/Ben"));
    EXPECT_TRUE(Kind.isEmpty());
    EXPECT_EQ(konten->lblKind->text(), einstKonten::KeinKind);
    EXPECT_TRUE(kinderImFeld().isEmpty());

    konten->cmdKlasseLöschen_Click();
    ASSERT_EQ(Meldung::gezeigt().size(), 2u);
    EXPECT_EQ(Meldung::gezeigt()[1].titel, "Klasse löschen?");
    EXPECT_FALSE(vorhanden("Klassen/3a"));
    // The blank RTF lies beside the class folders and must survive the removal of a class, or no
    // further child could be added.
    EXPECT_TRUE(vorhanden("Klassen/Leer.rtf"));
    EXPECT_EQ(konten->lblKlasse->text(), einstKonten::KeineKlasse);
    EXPECT_TRUE(konten->Frame1->isHidden());
    EXPECT_EQ(konten->List1->count(), 0);
    EXPECT_TRUE(Klasse.isEmpty());
}

TEST_F(KontenTest, AntwortNeinLöschtNichts)
{
    klasseAnlegen(QStringLiteral("3a"));
    kindAnlegen(QStringLiteral("Ben"));
    // Both answers must leave the marker and the selection alone; only a yes may delete.
    for (const auto antwort : {Meldung::Antwort::Nein, Meldung::Antwort::Abbrechen}) {
        // The answer is captured by value because the handler stays installed after this pass of
        // the loop has ended.
        Meldung::testmodus([antwort](const Meldung::Eintrag&) { return antwort; });
        konten->cmdKindLöschen_Click();
        EXPECT_TRUE(vorhanden("Klassen/3a/Ben._"));
        EXPECT_EQ(Kind, "Ben");
    }
}

TEST_F(KontenTest, VorhandenesKindWirdOhneFallGewählt)
{
    klasseAnlegen(QStringLiteral("3a"));
    kindAnlegen(QStringLiteral("Ben"));
    kindAnlegen(QStringLiteral("Anna"));
    EXPECT_EQ(Kind, "Anna");
    // The stored spelling wins over the typed one, so "ben" selects "Ben" and no second folder
    // that differs only in case appears.
    kindAnlegen(QStringLiteral("ben"));
    EXPECT_EQ(Kind, "Ben");
    EXPECT_EQ(konten->lblKind->text(), "Kind: Ben");
    EXPECT_EQ(QDir(d.absolut("Klassen/3a")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"Anna", "Ben"}));
    EXPECT_TRUE(konten->txtKind->text().isEmpty());
    // An existing class, typed in another case, is chosen as well.
    klasseAnlegen(QStringLiteral("3A"));
    EXPECT_EQ(Klasse, "3a");
    EXPECT_EQ(konten->List1->count(), 1);
    // An empty name changes nothing.
    konten->FileKind->setCurrentRow(0);
    kindAnlegen(QString());
    EXPECT_EQ(Kind, "Anna");
}

TEST_F(KontenTest, MausAufOkSchließtDenRahmen)
{
    klasseAnlegen(QStringLiteral("3a"));
    konten->cmdNeuesKind_Click();
    // No "\r" at the end: the name is only typed, and the mouse has to confirm it.
    tippen(konten->txtKind, QStringLiteral("Lea"));
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Only a press is sent, without a release, so the button has to act on the press. Unlike
    // Return, it also closes the frame.
    QApplication::sendEvent(konten->cmdOkKind, &druck);
    EXPECT_EQ(Kind, "Lea");
    EXPECT_TRUE(konten->frmKind->isHidden());
    EXPECT_TRUE(vorhanden("Klassen/3a/Lea._"));
}

TEST_F(KontenTest, NamensfeldFiltertGetipptesUndEingefügtes)
{
    klasseAnlegen(QStringLiteral("3a"));
    konten->cmdNeuesKind_Click();
    // The filter drops single characters and keeps the rest: the dot, the slash, the three control
    // characters and the "ë" go, which leaves "AnnaLenaZo".
    tippen(konten->txtKind, QString::fromUtf8("Anna.Lena/\x03\x18\x16Zoë"));
    EXPECT_EQ(konten->txtKind->text(), "AnnaLenaZo");
    // Backspace carries a control character as its text, yet it must edit the box and not be
    // dropped like the ones above.
    tippen(konten->txtKind, QStringLiteral("\b"));
    EXPECT_EQ(konten->txtKind->text(), "AnnaLenaZ");

    konten->txtKind->clear();
    // Pasting brings the text in without a key press for each character, so the filter has to work
    // here too. The dots, slash, tab and Omega go, and "Max" is left.
    QApplication::clipboard()->setText(QString::fromUtf8("../Ma\tx\u03a9"));
    konten->txtKind->paste();
    EXPECT_EQ(konten->txtKind->text(), "Max");
}

// A key as X11 delivers it, with the text it carries.
static void drücken(QWidget* box, int taste, Qt::KeyboardModifiers mod, const QString& text)
{
    QKeyEvent e(QEvent::KeyPress, taste, mod, text);
    QApplication::sendEvent(box, &e);
}

TEST_F(KontenTest, BearbeitungstastenWirkenInBeidenNamensfeldern)
{
    klasseAnlegen(QStringLiteral("3a"));
    konten->cmdNeuesKind_Click();
    // The class frame is closed at this point. Events sent directly reach a hidden box as well.
    for (QLineEdit* box : {konten->txtKind, konten->txtKlasse}) {
        SCOPED_TRACE(box == konten->txtKind ? "txtKind" : "txtKlasse");
        box->setText(QStringLiteral("Ben"));
        // setText leaves the cursor at the end, where Delete would have nothing to remove.
        box->setCursorPosition(0);
        drücken(box, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
        EXPECT_EQ(box->text(), "en");
        drücken(box, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        EXPECT_EQ(box->text(), "en");

        // These shortcuts carry control characters as text. A filter that went by the text alone
        // would swallow them, so key and modifier have to count.
        drücken(box, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        EXPECT_EQ(box->selectedText(), "en");
        drücken(box, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
        EXPECT_EQ(QApplication::clipboard()->text(), "en");
        drücken(box, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
        EXPECT_EQ(box->text(), "");
        drücken(box, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        // Pasting twice shows that the first paste left the cursor behind its text: "en" becomes
        // "enen".
        drücken(box, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        EXPECT_EQ(box->text(), "enen");
    }
    // Pasting through the shortcut still goes through the child-name filter.
    konten->txtKind->clear();
    QApplication::clipboard()->setText(QStringLiteral("../Mia"));
    drücken(konten->txtKind, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(konten->txtKind->text(), "Mia");
    EXPECT_TRUE(Meldung::gezeigt().empty());
}

TEST_F(KontenTest, UnzulässigeNamenWerdenAbgelehnt)
{
    klasseAnlegen(QStringLiteral("3a"));
    // Class names: the box filters nothing, so every rule is checked on "Ok".
    for (const QString& name : {QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral(" 3b"),
                                QStringLiteral("3b."), QStringLiteral("a\tb"), QString::fromUtf8("Ωmega"),
                                QStringLiteral("NUL")}) {
        Meldung::vergessen();
        konten->cmdNeueKlasse_Click();
        // setText puts the name in whole, so the tab and the slash reach the check just as
        // written. The list covers a parent folder, a separator, blanks and dots at the edges, a
        // control character, a Greek letter and a Windows device name.
        konten->txtKlasse->setText(name);
        konten->cmdOK_Click();
        ASSERT_EQ(Meldung::gezeigt().size(), 1u) << name.toStdString();
        EXPECT_EQ(Meldung::gezeigt()[0].titel, "Name nicht zulässig");
        // A refusal keeps the class chosen before.
        EXPECT_EQ(Klasse, "3a");
    }
    // Nothing may be left on disk by the refused names either.
    EXPECT_EQ(QDir(d.absolut("Klassen")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"3a"});

    // Child names: blanks at the edges pass the filter but not the rules;
    // the length is limited by the sender line.
    const QString lang(MaxNamenZusammen - 2, QLatin1Char('x'));
    for (const QString& name : {QStringLiteral(" Ben"), QStringLiteral("Ben "), lang + QLatin1Char('x')}) {
        Meldung::vergessen();
        kindAnlegen(name);
        ASSERT_EQ(Meldung::gezeigt().size(), 1u) << name.toStdString();
        EXPECT_TRUE(Kind.isEmpty());
    }
    EXPECT_TRUE(kinderImFeld().isEmpty());
    kindAnlegen(lang);
    EXPECT_EQ(Kind, lang);

    // A name that reached the list another way is checked again before deleting.
    Meldung::vergessen();
    konten->List1->addItem(QStringLiteral(".."));
    konten->List1->setCurrentRow(konten->List1->count() - 1);
    // Joined to "Klassen/", the name ".." would mean the data folder itself. The refusal has to
    // come before any question, hence exactly one message.
    konten->cmdKlasseLöschen_Click();
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].titel, "Name nicht zulässig");
    EXPECT_TRUE(vorhanden("Klassen/Leer.rtf"));
}

TEST_F(KontenTest, VonHandAngelegteKontenWerdenGelistetGewähltUndGelöscht)
{
    // A class and children whose names the new-name rules refuse, made by
    // hand or by an older version, are still the teacher's to see and clear.
    const QString klasse = QStringLiteral("3a ");
    // The name ends in a dot, so its marker is "Zoë.._". Only the last two characters may be cut
    // off to get the child's name back.
    const QString zoe = QString::fromUtf8("Zoë.");
    d.schreibe(QStringLiteral("Klassen/3a /") + zoe + QStringLiteral("._"));
    d.schreibe(QStringLiteral("Klassen/3a /") + zoe + QStringLiteral("/Text1.rtf"), kLeer);
    d.schreibe(QStringLiteral("Klassen/3a /Ben._"));
    QDir().mkpath(d.absolut("Klassen/3a /Ben"));
    // The folders were made behind the panel's back and appear only once the lists are read again.
    konten->Aktualisieren();
    ASSERT_EQ(konten->List1->count(), 1);
    konten->List1->setCurrentRow(0);
    EXPECT_EQ(Klasse, klasse);
    EXPECT_EQ(kinderImFeld(), (QStringList{QStringLiteral("Ben._"), zoe + QStringLiteral("._")}));

    konten->FileKind->setCurrentRow(1);
    EXPECT_EQ(Kind, zoe);
    konten->cmdKindLöschen_Click();
    EXPECT_FALSE(vorhanden(QStringLiteral("Klassen/3a /") + zoe + QStringLiteral("._")));
    EXPECT_FALSE(vorhanden(QStringLiteral("Klassen/3a /") + zoe));
    EXPECT_EQ(kinderImFeld(), QStringList{"Ben._"});

    // A new child in the old class is fine; a new class of that name is not.
    kindAnlegen(QStringLiteral("Mia"));
    // The rules apply to the name being created, not to the class it goes into.
    EXPECT_EQ(Kind, "Mia");
    EXPECT_TRUE(vorhanden("Klassen/3a /Mia/Text1.rtf"));
    Meldung::vergessen();
    konten->cmdNeueKlasse_Click();
    konten->txtKlasse->setText(QStringLiteral("4b "));
    konten->cmdOK_Click();
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].titel, "Name nicht zulässig");

    for (const QString& kind : {QStringLiteral("Mia._"), QStringLiteral("Ben._")}) {
        // The list shrinks with each deletion, so the row is looked up by name every time.
        konten->FileKind->setCurrentRow(kinderImFeld().indexOf(kind));
        konten->cmdKindLöschen_Click();
    }
    // With the last child gone the class can be removed, although its name would be refused for a
    // new one.
    konten->List1->setCurrentRow(0);
    konten->cmdKlasseLöschen_Click();
    EXPECT_FALSE(vorhanden("Klassen/3a "));
    EXPECT_EQ(konten->List1->count(), 0);
}

TEST_F(KontenTest, FehlgeschlageneAnlageHinterlässtKeinHalbesKonto)
{
    klasseAnlegen(QStringLiteral("3a"));
    // Takes away the file that the account's RTF copies are made from, so the creation cannot be
    // completed.
    QFile::remove(d.absolut("Klassen/Leer.rtf"));
    kindAnlegen(QStringLiteral("Ben"));
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].titel, "Kinderkonto anlegen");
    EXPECT_EQ(Meldung::gezeigt()[0].symbol, Meldung::Symbol::Kritisch);
    // Neither marker nor folder may stay behind, or the list would offer a child whose files are
    // incomplete.
    EXPECT_FALSE(vorhanden("Klassen/3a/Ben._"));
    EXPECT_FALSE(vorhanden("Klassen/3a/Ben"));
    EXPECT_TRUE(Kind.isEmpty());
    EXPECT_TRUE(kinderImFeld().isEmpty());
}

TEST_F(KontenTest, AlterOrdnerOhneMarkeWirdGeleert)
{
    klasseAnlegen(QStringLiteral("3a"));
    // A folder without a "._" marker does not count as a child: the list stays empty, and its
    // contents must not pass to a new child of the same name.
    d.schreibe(QStringLiteral("Klassen/3a/ben/Mail1.rtf"), "alte Post");
    d.schreibe(QStringLiteral("Klassen/3a/ben/ben.lg7"), QByteArray(128, '\x07'));
    d.schreibe(QStringLiteral("Klassen/3a/ben/Bilder/x.bmp"), "alt");
    EXPECT_TRUE(kinderImFeld().isEmpty());
    kindAnlegen(QStringLiteral("Ben"));
    EXPECT_TRUE(Meldung::gezeigt().empty());
    // The old "ben" folder is gone and the new one has the spelling just typed. Only a child with
    // a marker passes on its stored spelling.
    EXPECT_EQ(QDir(d.absolut("Klassen/3a")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Ben"});
    EXPECT_FALSE(vorhanden("Klassen/3a/Ben/Mail1.rtf"));
    EXPECT_FALSE(vorhanden("Klassen/3a/Ben/Bilder"));
    // 48 is the value a fresh Ben.lg7 starts with; another number would mean that the old file had
    // survived.
    EXPECT_EQ(MemoryGröße(QStringLiteral("3a"), QStringLiteral("Ben")).Kartenzahl(), 48);
}

TEST_F(KontenTest, KlasseMitKindWirdNieGelöscht)
{
    klasseAnlegen(QStringLiteral("3a"));
    // Another machine adds a child after the list was filled.
    d.schreibe(QStringLiteral("Klassen/3a/Lea._"));
    // The panel's list still shows no child, so the deletion has to look at the folder itself.
    konten->cmdKlasseLöschen_Click();
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    // The title without a question mark is the refusal. It is the only message, so the teacher was
    // not even asked.
    EXPECT_EQ(Meldung::gezeigt()[0].titel, "Klasse löschen");
    EXPECT_TRUE(vorhanden("Klassen/3a/Lea._"));
    EXPECT_EQ(kinderImFeld(), QStringList{"Lea._"});
    EXPECT_EQ(Klasse, "3a");

    // A child added while the question is open keeps the class too.
    QFile::remove(d.absolut("Klassen/3a/Lea._"));
    // A file that is no child's marker does not block the question, so this time the panel does
    // ask.
    d.schreibe(QStringLiteral("Klassen/3a/notiz.txt"));
    Meldung::vergessen();
    Meldung::testmodus([&](const Meldung::Eintrag&) {
        // Runs while the question is open, after the first look at the folder. The yes is
        // therefore not enough, and the folder must be checked again before anything is deleted.
        d.schreibe(QStringLiteral("Klassen/3a/Tim._"));
        return Meldung::Antwort::Ja;
    });
    konten->cmdKlasseLöschen_Click();
    EXPECT_TRUE(vorhanden("Klassen/3a/Tim._"));
    // First the question, then the refusal.
    EXPECT_EQ(Meldung::gezeigt().size(), 2u);
    EXPECT_EQ(Meldung::gezeigt()[1].titel, "Klasse löschen");
    EXPECT_EQ(Klasse, "3a");
    EXPECT_EQ(konten->lblKlasse->text(), "Klasse: 3a");
}

TEST_F(KontenTest, KlasseWechseltErstWennDerOrdnerDaIst)
{
    klasseAnlegen(QStringLiteral("3a"));
    d.schreibe(QStringLiteral("Klassen/4b")); // a file where the folder would go
    klasseAnlegen(QStringLiteral("4b"));
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].titel, "Neue Klasse anlegen");
    EXPECT_EQ(Klasse, "3a");
}

TEST_F(KontenTest, KlassenlisteWähltDieAktuelleKlasse)
{
    for (const char* k : {"b", "A", "c"})
        QDir().mkpath(d.absolut(QStringLiteral("Klassen/") + QLatin1String(k)));
    // Differs in case from the folder "b". The match ignores case, and the global then takes over
    // the spelling on disk.
    Klasse = QStringLiteral("B");
    konten->Aktualisieren();
    ASSERT_EQ(konten->List1->count(), 3);
    EXPECT_EQ(konten->List1->item(0)->text(), "A");
    EXPECT_EQ(konten->List1->currentRow(), 1);
    EXPECT_EQ(Klasse, "b");
    EXPECT_EQ(konten->lblKlasse->text(), "Klasse: b");
}

TEST_F(KontenTest, AnderesKindLädtOffeneEinstellungsfensterNeu)
{
    klasseAnlegen(QStringLiteral("3a"));
    kindAnlegen(QStringLiteral("Anna"));
    kindAnlegen(QStringLiteral("Ben"));
    // Adding the two children has already logged waits, which must not count here.
    rahmen.protokoll.clear();
    // Deliberately not in reload order, so the log shows whose order is followed. Each window is
    // unloaded and loaded before the next one is touched.
    rahmen.offen = {QStringLiteral("einstMemory"), QStringLiteral("einstCode"), QStringLiteral("einstAllgemein")};
    konten->FileKind->setCurrentRow(0);
    EXPECT_EQ(Kind, "Anna");
    EXPECT_EQ(rahmen.protokoll, (QStringList{"warten", "entladen einstAllgemein", "laden einstAllgemein",
                                             "entladen einstCode", "laden einstCode", "entladen einstMemory",
                                             "laden einstMemory", "fertig"}));
    // With nothing open only the wait window shows.
    rahmen.offen.clear();
    rahmen.protokoll.clear();
    konten->FileKind->setCurrentRow(1);
    EXPECT_EQ(rahmen.protokoll, (QStringList{"warten", "fertig"}));

    // Opening the new-class frame gives up the child.
    konten->cmdNeueKlasse_Click();
    EXPECT_TRUE(Kind.isEmpty());
    EXPECT_EQ(konten->lblKind->text(), einstKonten::KeinKind);
    EXPECT_FALSE(konten->frmNeueKlasse->isHidden());
    // Typing in the child box is enough to close the class frame; the button for a new child is
    // not pressed.
    tippen(konten->txtKind, QStringLiteral("x"));
    EXPECT_TRUE(konten->frmNeueKlasse->isHidden());
}

TEST_F(KontenTest, FokusAlleinWähltWederKlasseNochKind)
{
    // Tabbing into a list makes its first row current without selecting it;
    // only a click or the keyboard's selection picks a class or child.
    klasseAnlegen(QStringLiteral("3a"));
    kindAnlegen(QStringLiteral("Ben"));
    QDir().mkpath(d.absolut(QStringLiteral("Klassen/4b")));
    Klasse.clear();
    Kind.clear();
    // A new panel is needed, because its lists have no current row yet and focus can still make
    // one.
    einstKonten frisch(&rahmen);
    QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(frisch.List1, &fokus);
    EXPECT_TRUE(Klasse.isEmpty());
    EXPECT_EQ(frisch.lblKlasse->text(), einstKonten::KeineKlasse);

    // The row may already be current through the focus, so the choice has to depend on the
    // selection that this call adds.
    frisch.List1->setCurrentRow(0);
    ASSERT_EQ(Klasse, "3a");
    QApplication::sendEvent(frisch.FileKind, &fokus);
    EXPECT_TRUE(Kind.isEmpty());
    EXPECT_EQ(frisch.lblKind->text(), einstKonten::KeinKind);

    // The row focus made current is picked by a click on it.
    const QRect zeile = frisch.FileKind->visualItemRect(frisch.FileKind->item(0));
    QMouseEvent klick(QEvent::MouseButtonPress, zeile.center(), frisch.FileKind->viewport()->mapToGlobal(zeile.center()),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Item views receive mouse events on their viewport, and visualItemRect() gives its position
    // in the viewport's coordinates.
    QApplication::sendEvent(frisch.FileKind->viewport(), &klick);
    EXPECT_EQ(Kind, "Ben");
    EXPECT_EQ(frisch.lblKind->text(), "Kind: Ben");
}
