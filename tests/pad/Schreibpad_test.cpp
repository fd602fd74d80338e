/*
 * Checks the on-screen writing pad from its text tables up to the finished widget. The first tests
 * compare key texts, label texts and the swinging switch without building a window. The later ones
 * build a Schreibpad beside a RichTextBox in a window that stays unshown, call the mouse handlers
 * directly and look at the resulting state. Callbacks set in anschluss count what the pad reports
 * and decide whether it may write. Sounds go to the shared Tonaufnahme list, which is emptied just
 * before the presses whose sounds are checked.
 */
#include "frame/Bildfeld.h"
#include "frame/Tonausgabe.h"
#include "pad/Schreibpad.h"
#include "pad/Schreibpadbilder.h"
#include "pad/Schreibpadtexte.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"

#include <QFrame>
#include <QLabel>
#include <gtest/gtest.h>

using namespace kh;

// Key indices start at 0 here, so qu is 0 and sch is 41, one less than the key numbers used for
// layouts. In capitals-only writing ek and ak stay "Ek" and "Ak", while sp, ch and sch become
// capitals throughout.
TEST(Schreibpadtexte, TastentexteInDenDreiSchreibweisen)
{
    struct Fall {
        int taste;
        const char* klein;
        const char* groß;
        const char* nurGroß;
    };
    const Fall fälle[] = {
        {0, "qu", "Qu", "QU"},  {2, "ek", "Ek", "Ek"},   {14, "ü", "Ü", "Ü"},   {15, "ak", "Ak", "Ak"},
        {27, "sp", "Sp", "SP"}, {41, "sch", "Sch", "SCH"}, {40, "ch", "Ch", "CH"}, {42, " ", " ", " "},
        {46, "\r\n", "\r\n", "\r\n"}, {47, "", "", ""}, {48, "", "", ""}, {49, "", "", ""},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.taste);
        EXPECT_EQ(Tastentext(f.taste, Großstellung::Klein), QString::fromUtf8(f.klein));
        EXPECT_EQ(Tastentext(f.taste, Großstellung::Groß), QString::fromUtf8(f.groß));
        EXPECT_EQ(Tastentext(f.taste, Großstellung::NurGroß), QString::fromUtf8(f.nurGroß));
    }
    // The five are the vowel keys with a k in their name: ek, uk, ik, ok and ak.
    int kurz = 0;
    for (int i = 0; i < Schreibtastenzahl; ++i)
        kurz += istKurzvokaltaste(i);
    EXPECT_EQ(kurz, 5);
}

// Labels are numbered differently from keys: label 0 is the a and sits at key 15, label 31 is sch
// at key 41. One label serves a vowel and its short form, so 42 letter keys need 42 - 5 = 37
// labels, and the indices 37 to 40 stay empty.
TEST(Schreibpadtexte, BeschriftungenUndIhreTasten)
{
    EXPECT_EQ(Beschriftung(0, Großstellung::Klein), "a");
    EXPECT_EQ(BeschriftungÜberTaste(0), 15); // spans ak and a
    EXPECT_EQ(Beschriftung(31, Großstellung::Groß), "Sch");
    EXPECT_EQ(Beschriftung(31, Großstellung::NurGroß), "SCH");
    EXPECT_EQ(BeschriftungÜberTaste(31), 41);
    EXPECT_EQ(Beschriftung(11, Großstellung::NurGroß), QStringLiteral("Ü"));
    for (int j = 37; j <= 40; ++j)
        EXPECT_TRUE(Beschriftung(j, Großstellung::Groß).isEmpty());
    for (int j = 0; j < 37; ++j)
        EXPECT_GE(BeschriftungÜberTaste(j), 0) << j;
}

// The first press gives 3, so the switch starts in the middle and moves upwards. It turns round at
// 3 and at 1 instead of jumping from one end to the other.
TEST(Schreibpadtexte, SchalterSchwingtVonEndeZuEnde)
{
    Schalter s;
    std::vector<int> stellungen;
    for (int n = 0; n < 7; ++n) {
        s.drücken();
        stellungen.push_back(s.stellung);
    }
    EXPECT_EQ(stellungen, (std::vector<int>{3, 2, 1, 2, 3, 2, 1}));
}

TEST(Schreibpad, KnopfSchalterUndGroßtasteMitIhrenTönen)
{
    QWidget fenster;
    RichTextBox box(&fenster);
    Schreibpad pad(&fenster, QPoint(75, 4920), &box);
    int geschlossen = 0;
    pad.anschluss.vorSchalter = [&] { ++geschlossen; };
    pad.anschluss.nachKnopfton = [&] { ++geschlossen; };
    // The window is not shown, so isVisible would be false whatever the pad does. isHidden reads
    // the pad's own state.
    EXPECT_TRUE(pad.frmPad->isHidden());
    EXPECT_EQ(pad.PadKnopfStellung(), 2);
    Tonaufnahme::leeren();

    pad.PadKnopf_MouseDown();
    EXPECT_FALSE(pad.frmPad->isHidden());
    EXPECT_FALSE(pad.frmPad2->isHidden());
    pad.PadKnopf_MouseDown();
    EXPECT_TRUE(pad.frmPad->isHidden());
    EXPECT_TRUE(pad.frmPad2->isHidden());

    pad.PadEinst_MouseDown();
    EXPECT_EQ(pad.Schalterstellung(), 3);
    pad.PadGroß_MouseDown();
    EXPECT_EQ(pad.großstellung(), Großstellung::Groß);
    EXPECT_EQ(pad.LblBst[1]->text(), "Qu");
    pad.PadGroß_MouseDown();
    EXPECT_EQ(pad.großstellung(), Großstellung::Klein);
    EXPECT_EQ(pad.LblBst[1]->text(), "qu");
    // Both callbacks feed one counter: two knob presses and one switch press make 3, so the two
    // presses of the case key must add nothing.
    EXPECT_EQ(geschlossen, 3);

    const std::vector<Tonaufnahme::Eintrag> erwartet = {
        {"wav\\Dreh.wav", TonModus::Asynchron}, {"wav\\Dreh.wav", TonModus::Asynchron},
        {"wav\\Pad.wav", TonModus::Asynchron}, {QStringLiteral("wav\\PadGroß.wav"), TonModus::Asynchron},
        {QStringLiteral("wav\\PadGroß.wav"), TonModus::Asynchron}};
    EXPECT_EQ(Tonaufnahme::liste(), erwartet);

    // A capitals-only child: no case key, capital labels; the start state
    // of the next visit puts knob and switch back.
    pad.GroßEinrichten(2);
    EXPECT_TRUE(pad.PadGroß0->isHidden());
    EXPECT_EQ(pad.LblBst[31]->text(), "SCH");
    // The handler is called although its key is hidden, to show that the capitals-only mode cannot
    // be left this way.
    pad.PadGroß_MouseDown();
    EXPECT_EQ(pad.großstellung(), Großstellung::NurGroß);
    pad.PadKnopf_MouseDown();
    pad.Startstellung();
    EXPECT_EQ(pad.Schalterstellung(), 2);
    EXPECT_EQ(pad.PadKnopfStellung(), 2);
}

TEST(Schreibpad, OhneSchreibrechtTönenUndMarkierenDieTasten)
{
    // The mail screen with a received letter: nothing is written, the erase
    // keys only move the selection, the sound and the one-shot capital stay.
    QWidget fenster;
    RichTextBox box(&fenster);
    box.setText(QStringLiteral("Hallo"));
    Schreibpad pad(&fenster, QPoint(-30, 4920), &box);
    int vorTaste = 0, vorGroß = 0;
    pad.anschluss.darfSchreiben = [] { return false; };
    pad.anschluss.vorTaste = [&] { ++vorTaste; };
    pad.anschluss.vorGroßtaste = [&] { ++vorGroß; };
    // This press has a sound of its own, so the recording is emptied after it. The capital set
    // here explains M.wav below, and the pad returns to small letters after that one key.
    pad.PadGroß_MouseDown();
    Tonaufnahme::leeren();
    pad.Taste_MouseDown(35); // m
    EXPECT_EQ(box.Text(), "Hallo");
    ASSERT_EQ(Tonaufnahme::liste().size(), 1u);
    EXPECT_TRUE(Tonaufnahme::liste()[0].datei.endsWith(QStringLiteral("\\M.wav")));
    EXPECT_EQ(Tonaufnahme::liste()[0].modus, TonModus::Synchron);
    EXPECT_EQ(pad.großstellung(), Großstellung::Klein);
    // The erase key marks the last letter instead of removing it. It also reports through
    // vorTaste, which brings that count to 2.
    pad.Taste_MouseDown(LöschenLinks);
    EXPECT_EQ(box.Text(), "Hallo");
    EXPECT_EQ(box.SelText(), "o");
    EXPECT_EQ(vorTaste, 2);
    EXPECT_EQ(vorGroß, 1);
}

TEST(Schreibpad, DeckelVerbergenGanzeTastenUndSchneidenKeineAn)
{
    // A cover hides the drawn frame of every key under it whole and cuts no
    // frame of a key beside or above it.
    QWidget fenster;
    RichTextBox box(&fenster);
    Schreibpad pad(&fenster, QPoint(75, 4920), &box);
    const int rand = Schreibpadbilder::Rahmenrand;
    ASSERT_EQ(pad.lblGiftschrank.size(), 2);
    for (QWidget* deckel : pad.lblGiftschrank) {
        // A newly built pad is locked until a layout opens it.
        EXPECT_FALSE(deckel->isHidden());
        const QRect d = deckel->geometry();
        for (int i = 0; i < Schreibtastenzahl; ++i) {
            // Key places are in twips and are converted to pixels before the frame margin is added
            // on all four sides, because the frame is drawn outside the key.
            const QRect t = Schreibpadbilder::Tastenplatz(i);
            const QRect feld = QRect(twips(t.x()), twips(t.y()), twips(t.width()), twips(t.height()))
                                   .adjusted(-rand, -rand, rand, rand);
            // The centre decides whether a key belongs under the cover. If so, its frame must lie
            // within the cover's height. Otherwise a key that overlaps the cover sideways by more
            // than the frame margin must lie entirely above or below it.
            if (d.contains(feld.center())) {
                EXPECT_TRUE(feld.top() >= d.top() && feld.bottom() <= d.bottom()) << "key " << i;
            } else if (std::min(feld.right(), d.right()) - std::max(feld.left(), d.left()) > rand) {
                EXPECT_TRUE(feld.bottom() < d.top() || feld.top() > d.bottom()) << "key " << i;
            }
        }
    }
}
