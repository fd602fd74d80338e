/*
 * Opens the story-writing screen, works it by calling its event handlers or sending it events, and
 * checks the text box, the buttons, the child's settings and the saved story files. Sounds, speech
 * and messages are read back from recordings. Starting values are written with satz before öffnen,
 * so that the screen opens with them; a second öffnen in the same test shows what was kept on
 * disk. The pad's switch decides whether a key writes, sounds or does both, so tests that depend
 * on it set it first.
 */
#include "frame/Bildfeld.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Sprachausgabe.h"
#include "frame/Tonausgabe.h"
#include "frame/bilder.h"
#include "pad/Schreibpad.h"
#include "platform/Meldung.h"
#include "platform/RichTextBox.h"
#include "platform/Temp.h"
#include "support/Bildschirmtest.h"
#include "support/Maus.h"
#include "texts/Schreiben.h"
#include "texts/Textbilder.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <gtest/gtest.h>

// GoogleTest finds PrintTo through the namespace of the argument's type, so the overload for
// QString has to be global and the one for Eintrag in kh::Tonaufnahme. Elsewhere they would not be
// picked up for failure messages.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kh::Tonaufnahme {
void PrintTo(const Eintrag& e, std::ostream* os)
{
    *os << e.datei.toStdString() << (e.modus == TonModus::Asynchron ? " async" : " sync");
}
} // namespace kh::Tonaufnahme

using namespace kh;

namespace {

// The object replacement character, which stands for one inserted picture in the plain text of a
// story.
constexpr QChar Bildzeichen(0xFFFC);

// A small one-coloured PNG. Tests also store it under .gif names, so the screen has to recognise a
// picture by its content, not by its suffix.
QByteArray pngBytes(QColor farbe)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(farbe);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    img.save(&puffer, "PNG");
    return bytes;
}

// QPixmap has no comparison of its own, so the pixels are compared as images. Two empty pictures
// count as equal.
bool gleich(const QPixmap& a, const QPixmap& b)
{
    return a.toImage() == b.toImage();
}

class SchreibenTest : public Bildschirmtest {
protected:

    // A failed ASSERT leaves only this helper, not the test that called it.
    void satz(int n, int wert) { ASSERT_TRUE(Kindeinstellungen().Schreiben(n, wert)); }

    // Opens the screen and then empties the sound record, so that a test sees only the sounds of
    // its own actions. From here on s points to the new screen.
    Schreiben& öffnen()
    {
        s = &oeffnen<Schreiben>();
        Tonaufnahme::leeren();
        return *s;
    }

    // Clicks the switch on until it shows the wanted position. The limit of four clicks turns an
    // unreachable position into a failed test instead of an endless loop.
    void schalterAuf(int stellung)
    {
        for (int n = 0; n < 4 && s->pad->Schalterstellung() != stellung; ++n)
            s->pad->PadEinst_MouseDown();
        ASSERT_EQ(s->pad->Schalterstellung(), stellung);
    }

    QString datei(int k) { return daten.absolut(Kinddatei(QStringLiteral("Text%1.rtf").arg(k))); }
    // Reads story k with a text box of its own, so the result is what was saved and not what the
    // screen still shows.
    QString gespeichert(int k)
    {
        RichTextBox b;
        EXPECT_TRUE(b.LoadFile(datei(k)));
        return b.Text();
    }

    // Becomes null when the screen is deleted, which the test of the door relies on.
    QPointer<Schreiben> s;
};

TEST_F(SchreibenTest, PadSchreibtUndTöntNachSchalterstellung)
{
    // Position 1 writes without the letter's sound, 2 writes and sounds, 3 only sounds. Key 41
    // thus gives "sch" with its sound in position 2 and, with capitals on, only the sound "Sch" in
    // position 3. A written capital switches back to small letters, but in position 3 nothing is
    // written and capitals stay on. The space and line-break keys (42 and 46) play Leertaste.wav
    // in each position tested, also in position 1.
    struct Zeile {
        int stellung;
        bool groß;
        int taste;
        QString text;
        std::vector<Tonaufnahme::Eintrag> töne;
        Großstellung danach;
    };
    const auto laut = [](const char* name) {
        return Tonaufnahme::Eintrag{QStringLiteral("Lesefibel\\1\\") + QString::fromUtf8(name) + ".wav",
                                    TonModus::Synchron};
    };
    const Tonaufnahme::Eintrag leer{QStringLiteral("wav\\Leertaste.wav"), TonModus::Asynchron};
    const Zeile tabelle[] = {
        {1, false, 16, "a", {}, Großstellung::Klein},
        {2, false, 41, "sch", {laut("sch")}, Großstellung::Klein},
        {3, true, 41, "", {laut("Sch")}, Großstellung::Groß},
        {2, true, 2, "E", {laut("Ek")}, Großstellung::Klein},
        {2, false, 7, "u", {laut("uk")}, Großstellung::Klein},
        {1, true, 42, " ", {leer}, Großstellung::Klein},
        {3, false, 46, "", {leer}, Großstellung::Klein},
        {2, false, 46, "\r", {leer}, Großstellung::Klein},
        {3, false, 0, "", {laut("qu")}, Großstellung::Klein},
    };
    öffnen();
    for (const Zeile& z : tabelle) {
        SCOPED_TRACE(z.taste);
        s->rtfText->setText(QString());
        schalterAuf(z.stellung);
        // The row before may have left capitals on: the third does, and the fourth wants them, so
        // clicking without this check would turn them off.
        if (z.groß != (s->pad->großstellung() == Großstellung::Groß))
            s->pad->PadGroß_MouseDown();
        // Setting switch and capitals comes before this, so only sounds from the key press itself
        // are compared.
        Tonaufnahme::leeren();
        s->pad->Taste_MouseDown(z.taste);
        EXPECT_EQ(s->rtfText->Text(), z.text);
        EXPECT_EQ(Tonaufnahme::liste(), z.töne);
        EXPECT_EQ(s->pad->großstellung(), z.danach);
    }
    // The key's flash leaves its own picture in place.
    EXPECT_TRUE(gleich(s->pad->Taste[0]->bild(), Tastenbildladen(1, 1)));
}

// A child's double-click on a key is one press: "m" written once and
// sounded once, then "a".
TEST_F(SchreibenTest, DoppelklickAufTasteSchreibtEinenBuchstaben)
{
    // Finds a key by the small letter it writes, so the test does not depend on the layout.
    // Without a match it gives -1, which is no valid index for Taste.
    const auto taste = [](const QString& text) {
        for (int i = 0; i < Leertaste; ++i)
            if (Tastentext(i, Großstellung::Klein) == text)
                return i;
        return -1;
    };
    öffnen();
    s->pad->PadKnopf_MouseDown(); // the pad comes up
    ASSERT_FALSE(s->pad->frmPad->isHidden());
    schalterAuf(2);
    s->rtfText->setText(QString());
    Tonaufnahme::leeren();
    // Qt reports the second press of a double-click as an event of its own kind. A key that wrote
    // on both would give "mma", so real mouse events are sent here instead of calling the handler.
    Maus::doppelklicken(s->pad->Taste[taste("m")]);
    Maus::klicken(s->pad->Taste[taste("a")]);
    EXPECT_EQ(s->rtfText->Text(), "ma");
    const auto laut = [](const char* name) {
        return Tonaufnahme::Eintrag{QStringLiteral("Lesefibel\\1\\") + name + ".wav", TonModus::Synchron};
    };
    EXPECT_EQ(Tonaufnahme::liste(), (std::vector<Tonaufnahme::Eintrag>{laut("m"), laut("a")}));
}

TEST_F(SchreibenTest, NurGroßbuchstaben)
{
    satz(Kindeinstellungen::Schreibweise, 2);
    öffnen();
    EXPECT_TRUE(s->pad->PadGroß0->isHidden());
    // A new pad has to both write and sound here, as no switch position is set. Capitals last
    // beyond the first key, and key 41 sounds "SCH", not the "Sch" of a single capital.
    for (int taste : {27, 15, 41})
        s->pad->Taste_MouseDown(taste);
    EXPECT_EQ(s->rtfText->Text(), "SPASCH");
    EXPECT_EQ(Tonaufnahme::liste().back().datei, "Lesefibel\\1\\SCH.wav");
}

TEST_F(SchreibenTest, Löschtasten)
{
    struct Zeile {
        int stellung, start, länge, taste;
        QString text;
        int startDanach, längeDanach;
    };
    // In positions 1 and 2 the keys delete, in position 3 they only select. LöschenLinks takes the
    // character before the selection and spares the selection itself: start 5, length 3 loses the
    // "e" at index 4 and keeps "fgh". Only at the start of the text, where nothing stands before
    // it, does it remove the selection: start 0, length 2 loses "ab". LöschenRechts removes a
    // selection, so start 2, length 3 loses "cde"; without one it takes the next character, and at
    // the end nothing happens.
    const Zeile tabelle[] = {
        {1, 5, 0, LöschenLinks, "abcdfghij", 4, 0},
        {3, 5, 0, LöschenLinks, "abcdefghij", 4, 1},
        {1, 5, 3, LöschenLinks, "abcdfghij", 4, 0},
        {1, 0, 0, LöschenLinks, "abcdefghij", 0, 0},
        {1, 0, 2, LöschenLinks, "cdefghij", 0, 0},
        {1, 3, 0, LöschenRechts, "abcefghij", 3, 0},
        {2, 10, 0, LöschenRechts, "abcdefghij", 10, 0},
        {1, 2, 3, LöschenRechts, "abfghij", 2, 0},
        {3, 3, 0, LöschenRechts, "abcdefghij", 3, 1},
    };
    öffnen();
    for (const Zeile& z : tabelle) {
        SCOPED_TRACE(testing::Message() << z.taste << " " << z.start << "+" << z.länge << " pos " << z.stellung);
        s->rtfText->setText(QStringLiteral("abcdefghij"));
        schalterAuf(z.stellung);
        s->rtfText->setSelStart(z.start);
        s->rtfText->setSelLength(z.länge);
        s->pad->Taste_MouseDown(z.taste);
        EXPECT_EQ(s->rtfText->Text(), z.text);
        EXPECT_EQ(s->rtfText->SelStart(), z.startDanach);
        EXPECT_EQ(s->rtfText->SelLength(), z.längeDanach);
    }
    // Position 3: a second press selects the character before instead.
    s->rtfText->setText(QStringLiteral("abcdefghij"));
    schalterAuf(3);
    s->rtfText->setSelStart(5);
    s->pad->Taste_MouseDown(LöschenLinks);
    s->pad->Taste_MouseDown(LöschenLinks);
    // The first press selected "e" at index 4; the second goes on from there and selects "d" at
    // index 3.
    EXPECT_EQ(s->rtfText->SelStart(), 3);
    EXPECT_EQ(s->rtfText->SelText(), "d");
}

TEST_F(SchreibenTest, SymbolFolgtDemErstenUndLetztenZeichen)
{
    satz(Kindeinstellungen::AktuellerText, 3);
    öffnen();
    // txt1 is the symbol of an empty story, txt2 that of one with text. It has to change with the
    // first character and change back when the last one goes.
    EXPECT_TRUE(gleich(s->imgText[3]->bild(), bilder::instanz().txt1(3)));
    schalterAuf(1);
    s->pad->Taste_MouseDown(16);
    EXPECT_TRUE(gleich(s->imgText[3]->bild(), bilder::instanz().txt2(3)));
    s->pad->Taste_MouseDown(LöschenLinks);
    EXPECT_TRUE(gleich(s->imgText[3]->bild(), bilder::instanz().txt1(3)));
}

TEST_F(SchreibenTest, KreisLiegtUnterDemOffenenPad)
{
    öffnen();
    // Qt keeps sibling widgets in stacking order in the child list, so a higher index lies further
    // in front. This works only for direct children of the screen.
    const auto ebene = [this](QWidget* w) { return s->children().indexOf(w); };
    for (int k : {1, 7}) {
        s->imgText_Click(k);
        EXPECT_GT(ebene(s->imgKreis), ebene(s->imgText[k]));
        EXPECT_LT(ebene(s->imgKreis), ebene(s->pad->frmPad));
    }
}

TEST_F(SchreibenTest, FormateUndIhreRückmeldung)
{
    öffnen();
    s->rtfText->setText(QStringLiteral("Der Hund bellt"));
    // Partly bold becomes wholly bold; wholly bold loses it.
    s->rtfText->setSelStart(4);
    s->rtfText->setSelLength(4);
    s->cmdFett_Click();
    s->rtfText->setSelStart(0);
    s->rtfText->setSelLength(8);
    // Characters 0 to 7 are "Der Hund", of which only "Hund" is bold. A mixed selection has no
    // single value, hence nullopt.
    EXPECT_EQ(s->rtfText->SelBold(), std::nullopt);
    s->cmdFett_Click();
    EXPECT_EQ(s->rtfText->SelBold(), true);
    // Calling the timer's handler directly brings the buttons up to date with the selection,
    // without waiting for it to run out.
    s->Timer2_Timer();
    EXPECT_TRUE(gleich(s->cmdFett->bild(), Textbilder::Formattaste("fett", 1)));
    s->cmdFett_Click();
    EXPECT_EQ(s->rtfText->SelBold(), false);
    s->Timer2_Timer();
    EXPECT_TRUE(gleich(s->cmdFett->bild(), Textbilder::Formattaste("fett", 0)));

    s->rtfText->setSelStart(0);
    s->rtfText->setSelLength(3);
    s->cmdKursiv_Click();
    s->cmdUnterstrichen_Click();
    s->cmdSchriftgröße_Click(3);
    s->cmdFarbe_Click(2);
    s->cmdZentriert_Click();
    s->Timer2_Timer();
    EXPECT_EQ(s->gezeigteFarbe(), 2);
    EXPECT_TRUE(gleich(s->cmdFarbe[2]->bild(), bilder::instanz().farbegew(2)));
    EXPECT_TRUE(gleich(s->cmdSchriftgröße[3]->bild(), Textbilder::Formattaste(QStringLiteral("groß"), 1)));
    EXPECT_TRUE(gleich(s->cmdZentriert->bild(), Textbilder::Formattaste("zentriert", 1)));

    // A colour outside the six leaves the buttons; a mixed size marks none.
    s->rtfText->setSelColor(QColor(10, 20, 30));
    s->Timer2_Timer();
    EXPECT_EQ(s->gezeigteFarbe(), 2);
    // Six characters reach beyond "Der" into text of the ordinary size, so the selection has no
    // single size.
    s->rtfText->setSelLength(6);
    s->Timer2_Timer();
    EXPECT_TRUE(gleich(s->cmdSchriftgröße[3]->bild(), Textbilder::Formattaste(QStringLiteral("groß"), 0)));

    // Saved and loaded again, the formats read back.
    s->rtfText->setSelStart(0);
    s->rtfText->setSelLength(3);
    s->cmdFarbe_Click(6);
    ASSERT_TRUE(s->GeschichteSpeichern());
    öffnen();
    s->rtfText->setSelStart(0);
    s->rtfText->setSelLength(3);
    EXPECT_EQ(s->rtfText->SelItalic(), true);
    EXPECT_EQ(s->rtfText->SelUnderline(), true);
    // Size button 3 stands for 36 points and colour button 6 for (0, 192, 0); alignment 2 is
    // centred.
    EXPECT_EQ(s->rtfText->SelFontSize(), 36.0);
    EXPECT_EQ(s->rtfText->SelColor(), QColor(0, 192, 0));
    EXPECT_EQ(s->rtfText->SelAlignment(), 2);
    EXPECT_EQ(s->rtfText->SelBold(), false);
    // A newly opened screen shows no colour until the first timer run reads it from the selection.
    EXPECT_EQ(s->gezeigteFarbe(), 0);
    s->Timer2_Timer();
    EXPECT_EQ(s->gezeigteFarbe(), 6);
}

TEST_F(SchreibenTest, WortbildEinfügen)
{
    daten.schreibe(QStringLiteral("bilder\\dg_amerika.gif"), pngBytes(Qt::blue));
    daten.schreibe(QStringLiteral("bilder\\DG_Haus.GIF"), pngBytes(Qt::red));
    daten.schreibe(QStringLiteral("bilder\\foto.png"), pngBytes(Qt::green));
    daten.schreibe(QStringLiteral("bilder\\dg_kaputt.gif"), "kein Bild");
    daten.schreibe(QStringLiteral("bilder\\dg_straße.gif"), pngBytes(Qt::yellow));
    daten.schreibe(QStringLiteral("bilder\\Titel.gif"), pngBytes(Qt::black));
    öffnen();
    QStringList wörter;
    for (int i = 0; i < s->Listbilder->count(); ++i)
        wörter << s->Listbilder->item(i)->text();
    // Only files named dg_*.gif are listed, whatever the case of their letters, so foto.png and
    // Titel.gif are left out. The ß stays and does not become SS. KAPUTT is listed although its
    // file holds no picture: that shows only when it is selected.
    EXPECT_EQ(wörter, (QStringList{"AMERIKA", "HAUS", "KAPUTT", QStringLiteral("STRAßE")}));

    s->rtfText->setText(QStringLiteral("Ich fahre nach "));
    s->cmdBilder_MouseDown();
    EXPECT_TRUE(s->frmBilder->isVisible() || !s->frmBilder->isHidden());
    // The click sound is synchronous and so finishes before the first word is spoken.
    EXPECT_EQ(Tonaufnahme::liste(), (std::vector<Tonaufnahme::Eintrag>{
                                         {"wav\\Knopf2.wav", TonModus::Synchron},
                                         {"wav3\\AMERIKA\\dg_AMERIKA0.wav", TonModus::Asynchron}}));
    EXPECT_FALSE(s->Picture1->bild().isNull());
    // A picture that cannot be read shows nothing and breaks nothing.
    s->Listbilder->setCurrentRow(2);
    EXPECT_TRUE(s->Picture1->bild().isNull());
    s->Listbilder->setCurrentRow(0);
    // Clicking the picture inserts it at the cursor and closes the frame; the picture is on the
    // clipboard afterwards.
    s->Picture1_MouseDown();
    EXPECT_TRUE(s->frmBilder->isHidden());
    EXPECT_EQ(s->rtfText->Text(), QStringLiteral("Ich fahre nach ") + Bildzeichen);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    // Opening the frame again speaks nothing.
    s->cmdBilder_MouseDown();
    s->cmdBilder_MouseDown();
    s->cmdBilder_MouseDown();
    // A spoken word follows the click sound, as on the first opening, so it would be the last
    // entry here.
    EXPECT_EQ(Tonaufnahme::liste().back().datei, "wav\\Knopf2.wav");

    ASSERT_TRUE(s->GeschichteSpeichern());
    EXPECT_EQ(gespeichert(1), QStringLiteral("Ich fahre nach ") + Bildzeichen);
}

TEST_F(SchreibenTest, VeröffentlichenSchreibtSofort)
{
    // 7 is neither published (1) nor unpublished (0). Such a story shows no mark, and a click must
    // leave the value as it is.
    satz(Kindeinstellungen::Veröffentlicht(5), 7);
    öffnen();
    EXPECT_TRUE(gleich(s->imgPublizieren[3]->bild(), Textbilder::Marke(true)));
    EXPECT_TRUE(s->imgPublizieren[5]->bild().isNull());
    s->imgPublizieren_MouseDown(3);
    EXPECT_EQ(Kindeinstellungen().Lesen(3), 0);
    EXPECT_TRUE(gleich(s->imgPublizieren[3]->bild(), Textbilder::Marke(false)));
    s->imgPublizieren_MouseDown(3);
    EXPECT_EQ(Kindeinstellungen().Lesen(3), 1);
    s->imgPublizieren_MouseDown(5);
    EXPECT_EQ(Kindeinstellungen().Lesen(5), 7);
    // One sound for each of the three clicks, the one without effect on story 5 included.
    EXPECT_EQ(Tonaufnahme::liste().size(), 3u);
    EXPECT_EQ(Tonaufnahme::liste().front().datei, "wav\\Brille.wav");
}

TEST_F(SchreibenTest, TürUndWiederkehrZurSelbenGeschichte)
{
    öffnen();
    Temp::instanz().zeigen(s);
    s->imgText_Click(4);
    schalterAuf(1);
    for (int taste : {21, 16, 24, 24, 12})
        s->pad->Taste_MouseDown(taste);
    s->imgende_MouseDown();
    // The screen is deleted through a deferred event, and no event loop runs in the test. Without
    // this line the screen would still exist and s would not be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(gespeichert(4), "hallo");
    EXPECT_EQ(Kindeinstellungen().Lesen(Kindeinstellungen::AktuellerText), 4);

    öffnen();
    EXPECT_EQ(s->aktuellerText(), 4);
    EXPECT_EQ(s->rtfText->Text(), "hallo");
    EXPECT_EQ(s->rtfText->SelStart(), 5);
    EXPECT_TRUE(gleich(s->imgText[4]->bild(), bilder::instanz().txt2(4)));
    EXPECT_TRUE(gleich(s->imgText[1]->bild(), bilder::instanz().txt1(1)));
    // Clicking the open slot saves it and loads it again.
    s->rtfText->setSelStart(0);
    s->rtfText->setSelText(QStringLiteral("Oh "));
    s->imgText_Click(4);
    EXPECT_EQ(gespeichert(4), "Oh hallo");
    // Loading puts the cursor at the end, here behind the eight characters of "Oh hallo", not
    // where the typing stopped.
    EXPECT_EQ(s->rtfText->SelStart(), 8);
}

TEST_F(SchreibenTest, AktuellerTextAusserhalbÖffnetDieErste)
{
    // Values below and above the range of stories both fall back to story 1.
    for (int wert : {0, 11, -3}) {
        satz(Kindeinstellungen::AktuellerText, wert);
        öffnen();
        EXPECT_EQ(s->aktuellerText(), 1) << wert;
    }
}

TEST_F(SchreibenTest, UnlesbareGeschichteBleibtUnangetastet)
{
    QFile f(datei(2));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Dies ist kein RTF, sondern eine alte Datei.");
    f.close();
    satz(Kindeinstellungen::AktuellerText, 2);
    öffnen();
    Temp::instanz().zeigen(s);
    EXPECT_FALSE(s->lblUnlesbar->isHidden());
    EXPECT_TRUE(gleich(s->imgText[2]->bild(), bilder::instanz().txt2(2)));
    schalterAuf(1);
    s->pad->Taste_MouseDown(16);
    EXPECT_TRUE(s->rtfText->Text().isEmpty());
    // Clicking the open story, changing to another and leaving by the door normally save. Each is
    // tried here, as an empty box saved over the file would destroy what could not be read.
    s->imgText_Click(2);
    s->imgText_Click(3);
    EXPECT_TRUE(s->lblUnlesbar->isHidden());
    s->imgText_Click(2);
    s->imgende_MouseDown();
    QFile g(datei(2));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), "Dies ist kein RTF, sondern eine alte Datei.");
    EXPECT_TRUE(Meldung::gezeigt().empty());
}

TEST_F(SchreibenTest, SchulschriftBleibtBeimTippen)
{
    satz(Kindeinstellungen::Schriftart, 2);
    QFile f(datei(1));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}\\f0 Alt\\par}");
    f.close();
    öffnen();
    s->rtfText->setSelStart(0);
    s->rtfText->setSelLength(3);
    EXPECT_EQ(s->rtfText->SelFontName(), "KorvoS");
    s->rtfText->setSelStart(3);
    QKeyEvent e(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(s->rtfText, &e);
    // The box's own font stays KorvoN while its text carries KorvoS, so the font of the text is
    // checked through a selection.
    EXPECT_EQ(s->rtfText->FontName(), "KorvoN");
    schalterAuf(1);
    s->pad->Taste_MouseDown(16);
    EXPECT_EQ(s->rtfText->Text(), "Altxa");
    s->rtfText->setSelStart(0);
    s->rtfText->setSelLength(5);
    EXPECT_EQ(s->rtfText->SelFontName(), "KorvoS");

    // An empty story too: what the child types carries the school font.
    s->imgText_Click(5);
    QCoreApplication::sendEvent(s->rtfText, &e);
    s->pad->Taste_MouseDown(16);
    s->rtfText->setSelStart(0);
    s->rtfText->setSelLength(2);
    EXPECT_EQ(s->rtfText->SelFontName(), "KorvoS");
}

TEST_F(SchreibenTest, Drucken)
{
    öffnen();
    s->rtfText->setText(QStringLiteral("Mein Drache heißt Fridolin."));
    int gedruckt = 0;
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("geschichte.pdf"));
    // Takes the place of the real printing and writes a PDF file, so the test needs no printer but
    // still runs SelPrint.
    s->drucken = [&](RichTextBox& box) {
        ++gedruckt;
        QPrinter drucker;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        return box.SelPrint(drucker);
    };
    Meldung::testmodus([](const Meldung::Eintrag&) { return Meldung::Antwort::Nein; });
    s->Print_MouseDown();
    EXPECT_EQ(gedruckt, 0);
    Meldung::testmodus();
    s->Print_MouseDown();
    EXPECT_EQ(gedruckt, 1);
    QFile datei(pdf);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.read(5).startsWith("%PDF"));
    // The record keeps counting across both testmodus calls: one question answered with no, one
    // that led to printing.
    ASSERT_EQ(Meldung::gezeigt().size(), 2u);
    EXPECT_EQ(Meldung::gezeigt()[0].titel, "Drucken");
    EXPECT_EQ(Meldung::gezeigt()[0].knöpfe, Meldung::Knöpfe::JaNein);

    s->drucken = [](RichTextBox&) { return false; };
    s->Print_MouseDown();
    // A failed print adds two entries, the question at index 2 and the error at index 3.
    ASSERT_EQ(Meldung::gezeigt().size(), 4u);
    EXPECT_EQ(Meldung::gezeigt()[3].titel, "Druckerfehler");
    EXPECT_EQ(Meldung::gezeigt()[3].text, "Es ist kein Drucker an den Computer angeschlossen.");
    EXPECT_EQ(Meldung::gezeigt()[3].symbol, Meldung::Symbol::Kritisch);
    EXPECT_EQ(s->rtfText->Text(), QStringLiteral("Mein Drache heißt Fridolin."));
}

TEST_F(SchreibenTest, LeserobotNachSchalter)
{
    satz(Kindeinstellungen::LeserobotSchreiben, 0);
    öffnen();
    EXPECT_TRUE(s->cmdGliedern->isHidden());
    // The button is shown or hidden on opening, so the new setting needs a newly opened screen.
    satz(Kindeinstellungen::LeserobotSchreiben, 1);
    öffnen();
    EXPECT_FALSE(s->cmdGliedern->isHidden());
    s->rtfText->setText(QStringLiteral("Der Hund"));
    s->rtfText->setSelStart(0);
    s->rtfText->setSelLength(8);
    s->cmdGliedern_MouseDown();
    // The selection is read word by word, each with a blank behind it, even "Hund", which ends the
    // text without one. The last word read stays selected.
    EXPECT_EQ(Sprachaufnahme::liste(), (QStringList{"Der ", "Hund "}));
    EXPECT_EQ(s->rtfText->SelText(), "Hund");
}

} // namespace
