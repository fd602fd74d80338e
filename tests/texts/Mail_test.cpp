/*
 * Tests the mail screen: one letter of one's own in slot 0, received letters in the slots from 1
 * on, and the frames for sending, deleting and messages. The tests call the handlers directly, in
 * the order a child would click, and compare the widgets with the files in the temporary data
 * folder. The own letter is saved on leaving it, by the door, by opening another letter or by
 * sending, while a received letter is read-only. Much of the checking makes sure that the own
 * letter is neither lost nor overwritten on these ways. Sounds and message boxes are recorded, so
 * they can be checked as well.
 */
#include "texts/Mail.h"

#include "frame/Bildfeld.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "pad/Padhilfe.h"
#include "pad/Schreibpad.h"
#include "platform/Meldung.h"
#include "platform/RichTextBox.h"
#include "platform/Temp.h"
#include "texts/Postfach.h"
#include "texts/Postkasten.h"

#include <QApplication>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

using namespace kh;

namespace {

// Anna writes. Zoe shares her class and Ben is in another one, so both lists of the recipient
// frame have something to choose from.
class MailTest : public testing::Test {
protected:
    void SetUp() override
    {
        Postfach::KlassenUndKinder(daten, {{"1a", "Anna"}, {"1a", "Zoe"}, {"2b", "Ben"}});
        padtest::layout(daten, QStringLiteral("'Standard.pad"), 1);
        // Has to come after the accounts, because it replaces the empty template letter that a new
        // account starts with.
        Postfach::Entwurf(daten, "1a", "Anna", "Mein Brief");
        Klasse = "1a";
        Kind = "Anna";
        // Message boxes are answered by the test mode and noted down, so no test waits for a
        // click; then notes left by an earlier test are dropped.
        Meldung::testmodus();
        Meldung::vergessen();
    }
    void TearDown() override { delete s; }

    // Replaces a screen still open from before, so a test can call this repeatedly. The sounds are
    // cleared after the activation, so letzterTon sees only what the test itself sets off.
    Mail& öffnen()
    {
        delete s;
        s = new Mail;
        s->Form_Activate();
        Tonaufnahme::leeren();
        return *s;
    }
    void wählen(QListWidget* liste, const QString& text)
    {
        const auto treffer = liste->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << text.toStdString();
        liste->setCurrentItem(treffer[0]);
    }
    // The class has to come first, because choosing it fills the list of children.
    void empfänger(const QString& klasse, const QString& kind)
    {
        wählen(s->List1, klasse);
        wählen(s->FileKind, kind + "._");
    }
    QByteArray entwurf() { return Postfach::Lesen(daten, "1a", "Anna", "Mail0.rtf"); }
    // Loads the saved file into a separate box, so the comparison is about the text on disk and
    // does not depend on how the RTF is written.
    QString entwurfText()
    {
        RichTextBox b;
        b.LoadFile(daten.absolut("Klassen/1a/Anna/Mail0.rtf"));
        return b.Text();
    }
    // Looks at the widget's own hidden flag, which also holds while the window around it is not
    // shown.
    bool sichtbar(QWidget* w) const { return !w->isHidden(); }
    QString letzterTon() const { return Tonaufnahme::liste().empty() ? QString() : Tonaufnahme::liste().back().datei; }

    TestDatenordner daten;
    QPointer<Mail> s;
};

// Which handler shows (S) or hides (H) which frame; '-' leaves it as it was.
TEST_F(MailTest, RahmenMatrix)
{
    // Puts a letter into slot 1, so the row that clicks icon 1 has a letter to open.
    ASSERT_EQ(Postkasten::Verschicken("1a", "Anna").slot, 1);
    // The cmdSend row first opens the own letter, which hides the send and delete frames, so it
    // shows both again before the handler under test runs.
    const struct {
        const char* handler;
        std::function<void(Mail&)> tun;
        char löschen, senden, meldung;
    } matrix[] = {
        {"Form_Activate", [](Mail& m) { m.Form_Activate(); }, 'H', 'S', 'S'},
        {"imgText_Click", [](Mail& m) { m.imgText_Click(1); }, 'H', 'H', '-'},
        {"cmdSend", [](Mail& m) { m.imgText_Click(0), m.frmSend->show(), m.frmLöschen->show(), m.cmdSend_MouseDown(); },
         'H', 'S', 'H'},
        {"cmdSend2", [](Mail& m) { m.cmdSend2_MouseDown(); }, 'H', '-', 'S'},
        {"cmdDontSend", [](Mail& m) { m.cmdDontSend_MouseDown(); }, 'H', 'H', '-'},
        {"cmdMeldungEnde", [](Mail& m) { m.cmdMeldungEnde_MouseDown(); }, 'H', '-', 'H'},
        {"cmdSendEnde", [](Mail& m) { m.cmdSendEnde_MouseDown(); }, 'H', 'H', '-'},
        {"List1", [](Mail& m) { m.List1_Click(); }, 'H', '-', '-'},
        {"FileKind", [](Mail& m) { m.FileKind_Click(); }, 'H', '-', '-'},
        {"cmdMüll", [](Mail& m) { m.cmdMüll_MouseDown(); }, 'S', '-', '-'},
        {"cmdLöschenJa", [](Mail& m) { m.cmdLöschenJa_MouseDown(); }, 'H', 'H', '-'},
        {"cmdLöschenNein", [](Mail& m) { m.cmdLöschenNein_MouseDown(); }, 'H', 'H', '-'},
        {"imgNeu", [](Mail& m) { m.imgNeu_MouseDown(); }, 'H', 'S', 'S'},
        {"Print", [](Mail& m) { m.drucken = [](RichTextBox&) { return true; }, m.Print_MouseDown(); }, 'H', 'H', '-'},
        {"KeyPress", [](Mail& m) { m.rtfText_KeyPress('a'); }, 'H', '-', '-'},
        {"cmdGliedern", [](Mail& m) { m.cmdGliedern_MouseDown(); }, 'H', 'H', '-'},
        {"PadEinst", [](Mail& m) { m.pad->PadEinst_MouseDown(); }, 'H', 'H', '-'},
        {"PadKnopf", [](Mail& m) { m.pad->PadKnopf_MouseDown(); }, 'H', 'H', '-'},
        {"PadGroß", [](Mail& m) { m.pad->PadGroß_MouseDown(); }, 'H', '-', '-'},
        {"Taste", [](Mail& m) { m.pad->Taste_MouseDown(16); }, 'H', '-', '-'},
        {"imgende", [](Mail& m) { m.imgende_MouseDown(); }, 'H', '-', '-'},
    };
    // Turns a letter of the table into the state expected afterwards: '-' with a frame shown
    // before gives shown, '-' with a hidden one gives hidden.
    const auto erwartet = [](char soll, bool vorher) { return soll == 'S' || (soll == '-' && vorher); };
    for (const auto& z : matrix) {
        // Both starting states are needed: a forgotten hide shows only on a frame that was
        // visible, a forgotten show only on one that was hidden.
        for (const bool vorher : {true, false}) {
            SCOPED_TRACE(std::string(z.handler) + (vorher ? " shown before" : " hidden before"));
            öffnen();
            Temp::instanz().zeigen(s);
            // Set after opening, because the activation arranges the three frames itself.
            s->frmLöschen->setVisible(vorher);
            s->frmSend->setVisible(vorher);
            s->frmMeldung->setVisible(vorher);
            z.tun(*s);
            EXPECT_EQ(sichtbar(s->frmLöschen), erwartet(z.löschen, vorher));
            EXPECT_EQ(sichtbar(s->frmSend), erwartet(z.senden, vorher));
            EXPECT_EQ(sichtbar(s->frmMeldung), erwartet(z.meldung, vorher));
        }
    }
    // The last rows leave by the door, and the deletion it asks for is still waiting in the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MailTest, NachDerEinrichtungIstKeinBriefOffen)
{
    const QByteArray vorher = entwurf();
    öffnen();
    // -1 stands for no letter open. Slot 0 is the own letter, so 0 could not serve for this.
    EXPECT_EQ(s->OffenerBrief, -1);
    EXPECT_NE(s->rtfText->BackColor(), Mail::Weiß);
    EXPECT_TRUE(s->rtfText->Locked());
    EXPECT_TRUE(s->cmdSend->isHidden());
    EXPECT_EQ(s->lblMeldung->text(), "Du hast keine neue Mail erhalten.");
    // Neither the pad nor the waste bin nor the door touch the own letter.
    s->pad->Taste_MouseDown(16);
    EXPECT_EQ(s->rtfText->Text(), "");
    s->cmdLöschenJa_MouseDown();
    Temp::instanz().zeigen(s);
    s->imgende_MouseDown();
    EXPECT_EQ(entwurf(), vorher);
}

TEST_F(MailTest, RoboterFolgtSatz16)
{
    // The record for the gallery is set to a different value in each row, so a screen that reads
    // the wrong one fails.
    const struct {
        int satz16, satz17;
        bool roboter;
    } fälle[] = {{0, 1, false}, {1, 0, true}, {2, 1, false}};
    for (const auto& f : fälle) {
        ASSERT_TRUE(Kindeinstellungen().Schreiben(Kindeinstellungen::LeserobotMail, f.satz16));
        ASSERT_TRUE(Kindeinstellungen().Schreiben(Kindeinstellungen::LeserobotLesen, f.satz17));
        öffnen();
        EXPECT_EQ(sichtbar(s->cmdGliedern), f.roboter) << f.satz16;
    }
}

TEST_F(MailTest, EigenerBriefBleibtBeimWechseln)
{
    // The letter in slot 1 is a copy of the draft as it stands now, so it stays "Mein Brief" while
    // the draft grows.
    ASSERT_EQ(Postkasten::Verschicken("1a", "Anna", "1a", "Anna").slot, 1);
    öffnen();
    s->imgText_Click(0);
    EXPECT_EQ(s->rtfText->BackColor(), Mail::Weiß);
    EXPECT_FALSE(s->rtfText->Locked());
    EXPECT_TRUE(sichtbar(s->cmdSend));
    EXPECT_EQ(s->rtfText->Text(), "Mein Brief");
    s->rtfText->setSelText(" und mehr");

    // Its own icon again keeps what was typed, saving nothing.
    const QByteArray vorher = entwurf();
    s->imgText_Click(0);
    EXPECT_EQ(s->rtfText->Text(), "Mein Brief und mehr");
    EXPECT_EQ(entwurf(), vorher);

    // A received letter saves the own one first, read-only with its sender.
    s->imgText_Click(1);
    // Had the screen loaded the received letter before saving, the typed words would be gone from
    // both the box and the file.
    EXPECT_EQ(entwurfText(), "Mein Brief und mehr");
    EXPECT_EQ(s->rtfText->BackColor(), Mail::Empfangen);
    EXPECT_TRUE(s->rtfText->Locked());
    EXPECT_TRUE(s->cmdSend->isHidden());
    EXPECT_EQ(s->lblAbsender->text(), "Diese Mail ist von: Anna / Klasse: 1a");
    EXPECT_EQ(s->rtfText->Text(), "Mein Brief");
    // Reads the draft back from disk, which shows that the typed text survived the visit to the
    // other letter.
    s->imgText_Click(0);
    EXPECT_EQ(s->rtfText->Text(), "Mein Brief und mehr");
    EXPECT_EQ(s->lblAbsender->text(), "");

    // The door with a received letter open leaves the own letter alone.
    s->rtfText->setSelText("!");
    // Switching saves the "!"; the door then must not write the received text into the draft.
    s->imgText_Click(1);
    const QByteArray gespeichert = entwurf();
    Temp::instanz().zeigen(s);
    s->imgende_MouseDown();
    EXPECT_EQ(entwurf(), gespeichert);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The door with the own letter open saves it.
    öffnen();
    s->imgText_Click(0);
    s->rtfText->setSelText(" Tschüss");
    Temp::instanz().zeigen(s);
    s->imgende_MouseDown();
    // The "!" from the earlier screen is there too, since that switch had saved it.
    EXPECT_EQ(entwurfText(), "Mein Brief und mehr! Tschüss");
}

TEST_F(MailTest, SchickenÜberDenEmpfängerrahmen)
{
    öffnen();
    s->imgText_Click(0);
    s->rtfText->setSelText(" an Zoe");
    // Saves the letter before the frame opens. It is this saved state that gets sent.
    s->cmdSend_MouseDown();
    EXPECT_TRUE(sichtbar(s->frmSend));
    EXPECT_TRUE(s->frmMeldung->isHidden());

    // The class is checked before the child, so with neither chosen the message is about the
    // class.
    s->cmdSend2_MouseDown();
    EXPECT_EQ(s->lblMeldung->text(), "Du hast keine Klasse ausgewählt.");
    EXPECT_EQ(letzterTon(), "wav\\falsch.wav");
    EXPECT_TRUE(sichtbar(s->cmdMeldungEnde));
    s->cmdMeldungEnde_MouseDown();
    wählen(s->List1, "1a");
    EXPECT_EQ(s->FileKind->count(), 2);
    s->cmdSend2_MouseDown();
    EXPECT_EQ(s->lblMeldung->text(), "Du hast kein Kind ausgewählt.");

    empfänger("1a", "Zoe");
    // Typing while the frame is open does not go into the letter sent.
    s->rtfText->setSelText(" später");
    // " später" was typed after the saving, so it stays in the box but reaches neither the draft
    // file nor Zoe.
    s->cmdSend2_MouseDown();
    EXPECT_EQ(s->lblMeldung->text(), "Deine Mail wurde erfolgreich an Zoe (1a) verschickt.");
    EXPECT_EQ(letzterTon(), "wav\\richtig.wav");
    EXPECT_TRUE(sichtbar(s->cmdSendEnde));
    EXPECT_TRUE(s->cmdMeldungEnde->isHidden());
    // Compares bytes: the recipient gets the very content of the draft file.
    EXPECT_EQ(Postfach::Lesen(daten, "1a", "Zoe", "Mail1.rtf"), entwurf());
    EXPECT_EQ(Postkasten::Absenderzeile(1, "1a", "Zoe"), "Diese Mail ist von: Anna / Klasse: 1a");
    RichTextBox gesendet;
    gesendet.LoadFile(daten.absolut("Klassen/1a/Zoe/Mail1.rtf"));
    EXPECT_EQ(gesendet.Text(), "Mein Brief an Zoe");
    EXPECT_EQ(s->rtfText->Text(), "Mein Brief an Zoe später");

    // A full mailbox: told with name and class, back to the choice.
    for (int i = 2; i <= 10; ++i)
        daten.schreibe(Postfach::Datei("1a", "Zoe", Postkasten::Slotdatei(i)), "x");
    // Slot 1 holds the letter just sent and 2 to 10 are filled by hand, so all ten are taken. The
    // content "x" is enough, as an existing file occupies a slot.
    const auto vorher = Postfach::Ordnerinhalt(daten, "1a", "Zoe");
    s->cmdSend2_MouseDown();
    EXPECT_EQ(s->lblMeldung->text(), "Der Postkasten von Zoe (1a) ist voll.");
    EXPECT_EQ(Postfach::Ordnerinhalt(daten, "1a", "Zoe"), vorher);
    // Only the message goes; the choice of recipient stays open, so the child can pick somebody
    // else.
    s->cmdMeldungEnde_MouseDown();
    EXPECT_TRUE(sichtbar(s->frmSend));
    EXPECT_TRUE(s->frmMeldung->isHidden());

    // A recipient whose account is gone: told, nothing written.
    empfänger("2b", "Ben");
    // Removed after Ben was picked, so the list still offers a child whose folder no longer
    // exists.
    QDir(daten.absolut("Klassen/2b/Ben")).removeRecursively();
    s->cmdSend2_MouseDown();
    EXPECT_EQ(s->lblMeldung->text(), Mail::TextNichtVerschickt("Ben", "2b"));
    // Sending must not bring the folder back by creating it for the letter.
    EXPECT_FALSE(QFile::exists(daten.absolut("Klassen/2b/Ben")));
}

TEST_F(MailTest, PfeiltastenWählenDenEmpfängerWieDieMaus)
{
    öffnen();
    s->imgText_Click(0);
    s->cmdSend_MouseDown();
    empfänger("1a", "Zoe");
    // Down to the next class: its children show, and none of them is picked,
    // so the letter cannot go to the old child's name in the new class.
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(s->List1, &runter);
    EXPECT_EQ(s->List1->currentItem()->text(), "2b");
    ASSERT_EQ(s->FileKind->count(), 1);
    EXPECT_EQ(s->FileKind->item(0)->text(), "Ben._");
    s->cmdSend2_MouseDown();
    EXPECT_EQ(s->lblMeldung->text(), "Du hast kein Kind ausgewählt.");
    s->cmdMeldungEnde_MouseDown();

    // No child is current after the change of class, so the first Down lands on the first row,
    // Ben.
    QApplication::sendEvent(s->FileKind, &runter);
    s->cmdSend2_MouseDown();
    EXPECT_EQ(s->lblMeldung->text(), "Deine Mail wurde erfolgreich an Ben (2b) verschickt.");
    EXPECT_EQ(Postfach::Lesen(daten, "2b", "Ben", "Mail1.rtf"), entwurf());
    // A leftover choice of Zoe would have aimed the letter at this folder.
    EXPECT_FALSE(QFile::exists(daten.absolut("Klassen/2b/Zoe")));

    // Both lists are as easy to hit: rows of one height.
    EXPECT_EQ(s->FileKind->sizeHintForRow(0), s->List1->sizeHintForRow(0));
}

TEST_F(MailTest, RingBleibtUnterDemPad)
{
    öffnen();
    s->imgText_Click(0);
    s->pad->PadKnopf_MouseDown();
    ASSERT_FALSE(s->pad->frmPad->isHidden());
    // Stacking order: later children lie above earlier ones.
    const QObjectList kinder = s->children();
    // Checked with the pad open: the ring has to lie above the icon it surrounds and still below
    // the pad.
    EXPECT_GT(kinder.indexOf(s->imgKreis), kinder.indexOf(s->imgText[0]));
    EXPECT_LT(kinder.indexOf(s->imgKreis), kinder.indexOf(s->pad->frmPad));
}

TEST_F(MailTest, AnSichSelbstUndNeueMailMitDemHebel)
{
    öffnen();
    s->imgText_Click(0);
    s->cmdSend_MouseDown();
    empfänger("1a", "Anna");
    s->cmdSend2_MouseDown();
    // The letter has arrived on disk, but its icon appears only once the lever is pulled.
    EXPECT_TRUE(s->imgText[1]->isHidden());
    s->imgNeu_MouseDown();
    EXPECT_TRUE(sichtbar(s->imgText[1]));
    EXPECT_EQ(s->lblMeldung->text(), "Du hast mindestens eine neue Mail erhalten.");
    EXPECT_EQ(letzterTon(), "wav\\neuemail.wav");
    EXPECT_TRUE(sichtbar(s->frmSend));
    // The second pull finds nothing that the first one had not already shown, so the same letter
    // is not announced twice.
    s->imgNeu_MouseDown();
    EXPECT_EQ(s->lblMeldung->text(), "Du hast keine neue Mail erhalten.");
}

TEST_F(MailTest, Löschen)
{
    ASSERT_EQ(Postkasten::Verschicken("1a", "Anna", "1a", "Anna").slot, 1);
    ASSERT_EQ(Postkasten::Verschicken("1a", "Anna", "1a", "Anna").slot, 2);
    // The draft's bytes before any deleting, to prove below that a "Ja" without an open letter
    // does not reach it.
    const QByteArray eigener = entwurf();
    öffnen();
    s->imgText_Click(2);
    s->cmdMüll_MouseDown();
    EXPECT_EQ(letzterTon(), "wav\\maillöschen.wav");
    s->cmdLöschenJa_MouseDown();
    // Deleting clears the file, the sender line and the icon together. A sender line left behind
    // would name the wrong child for the next letter in slot 2.
    EXPECT_FALSE(QFile::exists(daten.absolut("Klassen/1a/Anna/Mail2.rtf")));
    EXPECT_EQ(Postkasten::Absenderzeile(2), "");
    EXPECT_TRUE(s->imgText[2]->isHidden());
    EXPECT_TRUE(s->imgKreis->isHidden());
    EXPECT_EQ(s->rtfText->Text(), "");
    EXPECT_EQ(s->lblAbsender->text(), "");
    EXPECT_EQ(s->OffenerBrief, -1);
    // Not white: the box stays locked, so nobody types into a letter that no longer exists.
    EXPECT_EQ(s->rtfText->BackColor(), Mail::Empfangen);
    EXPECT_TRUE(s->rtfText->Locked());
    EXPECT_TRUE(s->cmdSend->isHidden());

    // "Ja" again with no letter open: the own letter stays.
    s->cmdLöschenJa_MouseDown();
    EXPECT_EQ(entwurf(), eigener);

    // A letter that vanished since the refresh opens empty and deletes.
    QFile::remove(daten.absolut("Klassen/1a/Anna/Mail1.rtf"));
    s->imgText_Click(1);
    EXPECT_EQ(s->rtfText->Text(), "");
    // A file already gone does not count as a failed delete; the icon and the open letter are
    // cleared as usual.
    s->cmdLöschenJa_MouseDown();
    EXPECT_TRUE(s->imgText[1]->isHidden());
    EXPECT_EQ(s->OffenerBrief, -1);

    // The own letter open: "Ja" empties it.
    s->imgText_Click(0);
    s->cmdLöschenJa_MouseDown();
    // Unlike a received letter, the own one is only emptied. It stays open and white, ready to be
    // written again.
    EXPECT_EQ(entwurfText(), "");
    EXPECT_EQ(s->rtfText->BackColor(), Mail::Weiß);
}

// An own letter that cannot be saved stays on the screen and is not sent.
TEST_F(MailTest, SpeicherfehlerVerlierenNichts)
{
    ASSERT_EQ(Postkasten::Verschicken("1a", "Anna", "1a", "Anna").slot, 1);
    öffnen();
    s->imgText_Click(0);
    s->rtfText->setSelText(" neu");
    QFile::remove(daten.absolut("Klassen/1a/Anna/Mail0.rtf"));
    // A folder with the name of the file makes every attempt to save the letter fail.
    QDir().mkpath(daten.absolut("Klassen/1a/Anna/Mail0.rtf"));

    s->imgText_Click(1);
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].text, Mail::TextNichtGespeichert);
    // The failed save stops the switch: letter 0 stays open with the typed text, since loading
    // letter 1 would wipe the only copy.
    EXPECT_EQ(s->OffenerBrief, 0);
    EXPECT_EQ(s->rtfText->Text(), "Mein Brief neu");

    // Here the failure is told in the screen's own message frame, not in a message box as on
    // switching.
    s->cmdSend_MouseDown();
    EXPECT_TRUE(sichtbar(s->frmMeldung));
    EXPECT_EQ(s->lblMeldung->text(), Mail::TextNichtGespeichert);
    EXPECT_TRUE(sichtbar(s->cmdSendEnde));

    // A letter whose line cannot be emptied is kept, and the child is told.
    const QString abs = daten.absolut("Klassen/1a/Anna/Absender.abs");
    QFile::remove(abs);
    // Writes to this Linux device fail as if the disk were full, so the sender line cannot be
    // emptied.
    ASSERT_TRUE(QFile::link("/dev/full", abs));
    // The folder has to go first, or the own letter could still not be saved and letter 1 would
    // not open.
    QDir(daten.absolut("Klassen/1a/Anna/Mail0.rtf")).removeRecursively();
    s->imgText_Click(1);
    s->cmdLöschenJa_MouseDown();
    EXPECT_TRUE(QFile::exists(daten.absolut("Klassen/1a/Anna/Mail1.rtf")));
    EXPECT_EQ(s->OffenerBrief, 1);
    EXPECT_EQ(s->lblMeldung->text(), Mail::TextNichtGelöscht);
    EXPECT_TRUE(sichtbar(s->frmSend));
}

TEST_F(MailTest, SchulschriftTastenUndDrucken)
{
    ASSERT_TRUE(Kindeinstellungen().Schreiben(Kindeinstellungen::Schriftart, 2));
    // A letter written in a foreign font, to show that opening it puts the school font over the
    // whole text.
    daten.schreibe(Postfach::Datei("1a", "Anna", "Mail1.rtf"),
                   "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Von Ben\\par}");
    öffnen();
    s->imgText_Click(1);
    s->rtfText->setSelStart(0);
    s->rtfText->setSelLength(int(s->rtfText->Text().size()));
    // The selected font is optional; an empty result becomes "" and fails the comparison.
    EXPECT_EQ(s->rtfText->SelFontName().value_or(""), "KorvoS");
    EXPECT_EQ(s->lblAbsender->font().family(), "KorvoN");
    s->rtfText_KeyPress('x');
    EXPECT_EQ(s->rtfText->FontName(), "KorvoN");

    bool gedruckt = false;
    // Stands in for the printer: it only notes that it was called and reports success.
    s->drucken = [&](RichTextBox&) { return gedruckt = true; };
    Meldung::testmodus([](const Meldung::Eintrag&) { return Meldung::Antwort::Nein; });
    s->Print_MouseDown();
    EXPECT_FALSE(gedruckt);
    // Back to the default answer, which here lets the printing go ahead. The notes are kept, so
    // the refused question and this one make two.
    Meldung::testmodus();
    s->Print_MouseDown();
    EXPECT_TRUE(gedruckt);
    ASSERT_EQ(Meldung::gezeigt().size(), 2u);
    EXPECT_EQ(Meldung::gezeigt()[1].text, "Soll der aktuelle Text wirklich gedruckt werden?");
    EXPECT_EQ(Meldung::gezeigt()[1].titel, "Drucken");
    // A false from the print function is what leads to the message about the missing printer.
    s->drucken = [](RichTextBox&) { return false; };
    s->Print_MouseDown();
    EXPECT_EQ(Meldung::gezeigt().back().text, "Es ist kein Drucker an den Computer angeschlossen.");
    EXPECT_EQ(Meldung::gezeigt().back().titel, "Druckerfehler");
    EXPECT_EQ(Meldung::gezeigt().back().symbol, Meldung::Symbol::Kritisch);
}

TEST_F(MailTest, SendeknopfBlinkt)
{
    öffnen();
    const QImage a = s->cmdSend2->bild().toImage();
    // The tick is called by hand, so the test need not wait for the 200 ms timer. Two ticks lead
    // back to the first picture.
    s->Timer1_Timer();
    EXPECT_EQ(s->cmdSend2->bild().toImage(), s->vorlageSend[1].toImage());
    EXPECT_NE(s->cmdSend2->bild().toImage(), a);
    s->Timer1_Timer();
    EXPECT_EQ(s->cmdSend2->bild().toImage(), a);
    EXPECT_EQ(s->Timer1->interval(), 200);
    EXPECT_TRUE(s->Timer1->isActive());
}

} // namespace
