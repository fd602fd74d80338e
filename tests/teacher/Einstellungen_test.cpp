/*
 * Drives the teacher's settings windows by clicks and checks them from both sides: what they show,
 * and what then stands in the child's records and story files. Tests mostly put values in the
 * store first, since a window takes them over when it is made, and read the records back after the
 * click. Message boxes and sounds are recorded rather than played, so their lists also prove that
 * nothing else happened.
 */
#include "frame/Bildfeld.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "platform/Meldung.h"
#include "platform/RichTextBox.h"
#include "support/Bildschirmtest.h"
#include "teacher/Lehrkraftbilder.h"
#include "teacher/Vorlesefenster.h"
#include "teacher/einstAllgemein.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <cmath>

using namespace kh;

namespace {

// The helpers make a store object for each call, so no test carries one across a click that
// writes.
class EinstellungenTest : public Bildschirmtest {
protected:
    static double freigabe(int k) { return Freigaben().Zahl(k).wert(); }
    static double einstellung(int satz) { return Kindeinstellungen().Zahl(satz).wert(); }
    static void setzeFreigabe(int k, double v) { ASSERT_TRUE(Freigaben().ZahlSchreiben(k, Satzzahl::double_(v))); }
    static void setzeEinstellung(int satz, int v) { ASSERT_TRUE(Kindeinstellungen().Schreiben(satz, v)); }
    // Compares the identity of the picture, not its pixels: the keys match only if the field shows
    // the pixmap `Kreuz` hands out or a copy sharing its data. The same image loaded a second time
    // would fail here.
    static bool haken(const Bildfeld* b) { return b->bild().cacheKey() == Lehrkraftbilder::Kreuz(1).cacheKey(); }
    static bool kreuz(const Bildfeld* b) { return b->bild().cacheKey() == Lehrkraftbilder::Kreuz(0).cacheKey(); }
    void geschichte(int k, const QByteArray& rtf)
    {
        daten.schreibe(Kinddatei(QStringLiteral("Text%1.rtf").arg(k)), rtf);
    }
};

} // namespace

TEST_F(EinstellungenTest, AllgemeinLädtNeuesKindUndSchreibtBeiJederÄnderungAlles)
{
    einstAllgemein w;
    // The window's arrays are used from index 1, so that the index is the switch's number.
    for (int k = 1; k <= 11; ++k)
        EXPECT_TRUE(haken(w.chkÜbung[size_t(k)])) << k;
    EXPECT_TRUE(w.optGroß[1]->isChecked());
    EXPECT_TRUE(w.optSchriftart[1]->isChecked());
    EXPECT_EQ(w.chkÜbung[9]->toolTip(), "Anlaute vergleichen");
    EXPECT_EQ(w.chkÜbung[2]->toolTip(), "Buchstaben unterscheiden");

    // Each change writes every record: what was changed behind the window's
    // back is written over with what the window shows.
    struct Fall {
        const char* was;
        std::function<void()> ändern;
        std::array<int, 11> frei;
        int weise, schrift;
    };
    const std::array<int, 11> alle{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, 11> ohne5 = alle;
    // `frei` counts from 0, so switch 5 is entry 4; the check below takes k - 1 for the same
    // reason.
    ohne5[4] = 0;
    // One window goes through the cases in this order and keeps its choices: "Bayern" expects case
    // 2 only because "NUR GROSS" came before it. A case moved or left out changes what the later
    // ones must expect. The repeated clicks show that choosing what is already chosen writes as
    // well.
    const std::vector<Fall> fälle = {
        {"Schalter 5", [&] { w.chkÜbung[5]->Click(); }, ohne5, 1, 1},
        {"Schalter 5 zurück", [&] { w.chkÜbung[5]->Click(); }, alle, 1, 1},
        {"NUR GROSS", [&] { w.optGroß[2]->click(); }, alle, 2, 1},
        {"Bayern", [&] { w.optSchriftart[3]->click(); }, alle, 2, 3},
        {"Bayern noch einmal", [&] { w.optSchriftart[3]->click(); }, alle, 2, 3},
        {"NUR GROSS noch einmal", [&] { w.optGroß[2]->click(); }, alle, 2, 3},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        // Font 2 is the expected result of no case, and switches 2 and 11 are expected on in each,
        // so a record the window leaves out is noticed at once. Case 1 differs from the window
        // only from "NUR GROSS" on.
        setzeFreigabe(2, 0);
        setzeFreigabe(11, 0);
        setzeEinstellung(Kindeinstellungen::Schreibweise, 1);
        setzeEinstellung(Kindeinstellungen::Schriftart, 2);
        f.ändern();
        for (int k = 1; k <= 11; ++k) {
            EXPECT_EQ(freigabe(k), f.frei[size_t(k - 1)]) << k;
            // The helper stored doubles in records 2 and 11, so the type shows that the window
            // wrote them anew, as integers.
            EXPECT_EQ(Freigaben().Zahl(k).typ(), Satzzahl::Typ::Integer);
        }
        EXPECT_EQ(einstellung(Kindeinstellungen::Schreibweise), f.weise);
        EXPECT_EQ(einstellung(Kindeinstellungen::Schriftart), f.schrift);
    }
    EXPECT_TRUE(Meldung::gezeigt().empty());
    EXPECT_TRUE(Tonaufnahme::liste().empty());

    // Reopened, the window shows what was stored.
    w.chkÜbung[2]->Click();
    einstAllgemein wieder;
    EXPECT_TRUE(kreuz(wieder.chkÜbung[2]) && haken(wieder.chkÜbung[11]) && haken(wieder.chkÜbung[5]));
    EXPECT_TRUE(wieder.optGroß[2]->isChecked());
    EXPECT_TRUE(wieder.optSchriftart[3]->isChecked());
}

// The chosen letter case and font stand out from the others at a glance;
// the tick or cross of a switch is a small badge in a corner that leaves
// the middle of its machine, where the machines differ, in sight.
TEST_F(EinstellungenTest, AllgemeinGewähltesUndMaschinenErkennbar)
{
    einstAllgemein w;
    const QImage bild = w.grab().toImage();
    // Reads the picture taken before the click, whichever button is asked for and whenever it is
    // called.
    const auto grund = [&](QPushButton* b) { return QColor(bild.pixel(b->mapTo(&w, QPoint(5, 4)))); };
    // Distance in RGB space, at most about 441 (black to white); 150 is roughly a third of that.
    const auto abstand = [](const QColor& a, const QColor& b) {
        return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
    };
    EXPECT_GT(abstand(grund(w.optGroß[1]), grund(w.optGroß[2])), 150);
    EXPECT_GT(abstand(grund(w.optSchriftart[1]), grund(w.optSchriftart[3])), 150);
    w.optSchriftart[3]->click();
    const QImage danach = w.grab().toImage();
    // `grund` still looks at the first picture: the newly chosen font must have exactly the ground
    // that the chosen one had before.
    EXPECT_EQ(QColor(danach.pixel(w.optSchriftart[3]->mapTo(&w, QPoint(5, 4)))), grund(w.optSchriftart[1]));

    for (int i : {0, 1}) {
        const QImage zeichen = Lehrkraftbilder::Kreuz(i).toImage();
        // The points of the mark that are not fully transparent, relative to its own top left
        // corner.
        QList<QPoint> tinte;
        for (int y = 0; y < zeichen.height(); ++y)
            for (int x = 0; x < zeichen.width(); ++x)
                if (qAlpha(zeichen.pixel(x, y)) > 0)
                    tinte << QPoint(x, y);
        // A mark of 40 by 40 pixels may ink at most 239 of its 1600.
        EXPECT_LT(tinte.size(), zeichen.width() * zeichen.height() * 15 / 100) << "mark " << i;
        for (int k = 1; k <= 11; ++k) {
            const QRect maschine = w.imgÜbung[size_t(k)]->geometry();
            // Moves a point of the mark into the machine's coordinates. This holds because both
            // positions are taken as lying in the same parent and the mark as drawn unscaled from
            // its field's corner.
            const QPoint versatz = w.chkÜbung[size_t(k)]->pos() - maschine.topLeft();
            // The middle ninth: for a machine of 90 by 90 the pixels 30 to 59 each way.
            const QRect mitte(maschine.width() / 3, maschine.height() / 3, maschine.width() / 3, maschine.height() / 3);
            // The first hit ends the test; otherwise one misplaced mark would report a failure for
            // each of its pixels.
            for (const QPoint& p : tinte)
                ASSERT_FALSE(mitte.contains(p + versatz)) << "mark " << i << " on machine " << k;
        }
    }
}

// A stored value the window has no choice for survives a save made through another control; only
// using its own control replaces it.
TEST_F(EinstellungenTest, AllgemeinFremdeWerteBleibenBisSieGeändertWerden)
{
    setzeFreigabe(3, 5);
    setzeEinstellung(Kindeinstellungen::Schreibweise, 0);
    setzeEinstellung(Kindeinstellungen::Schriftart, 7);
    einstAllgemein w;
    // Shown as the first choice; a foreign switch value as offered, as the main screen takes it.
    EXPECT_TRUE(haken(w.chkÜbung[3]));
    EXPECT_TRUE(w.optGroß[1]->isChecked());
    EXPECT_TRUE(w.optSchriftart[1]->isChecked());

    // This save writes switch 1 and must leave the three foreign values alone, though the window
    // shows valid choices in their place.
    w.chkÜbung[1]->Click();
    EXPECT_EQ(freigabe(1), 0);
    EXPECT_EQ(freigabe(3), 5);
    EXPECT_EQ(einstellung(Kindeinstellungen::Schreibweise), 0);
    EXPECT_EQ(einstellung(Kindeinstellungen::Schriftart), 7);

    // The first font already looks chosen, yet the click counts as a choice and turns the stored 7
    // into 1.
    w.optSchriftart[1]->click();
    // Switch 3 was shown as on, so its click switches it off: the 5 becomes 0, not 1.
    w.chkÜbung[3]->Click();
    EXPECT_EQ(einstellung(Kindeinstellungen::Schriftart), 1);
    EXPECT_EQ(freigabe(3), 0);
    EXPECT_EQ(einstellung(Kindeinstellungen::Schreibweise), 0);
}

TEST_F(EinstellungenTest, AllgemeinMeldetEinenVerweigertenSchreibvorgang)
{
    // The window must be open before the folder goes, so that it is the save that fails and not
    // the loading.
    einstAllgemein w;
    // The child's folder gone (another machine deleted the account).
    ASSERT_TRUE(QDir(daten.absolut(Kinderordner())).removeRecursively());
    w.chkÜbung[4]->Click();
    // Stops here if there is no message, as the next line reads the first entry.
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].text, einstAllgemein::TextNichtGespeichert);
    // The refused save must not bring the deleted child's folder back.
    EXPECT_FALSE(QDir(daten.absolut(Kinderordner())).exists());
}

TEST_F(EinstellungenTest, VorleseschalterSchreibenNurIhrenSatz)
{
    struct Fall {
        const char* name;
        std::function<Vorlesefenster*()> laden;
        int satz;
    };
    // Functions rather than finished windows: each window has to be made after its records are
    // set, and a second one is made later in the case.
    const std::vector<Fall> fälle = {
        {"einstMail", [] { return new einstMail; }, Kindeinstellungen::LeserobotMail},
        {"einstTexte", [] { return new einstTexte; }, Kindeinstellungen::LeserobotSchreiben},
        {"einstLesen", [] { return new einstLesen; }, Kindeinstellungen::LeserobotLesen},
    };
    const int sätze[] = {Kindeinstellungen::LeserobotSchreiben, Kindeinstellungen::LeserobotMail,
                         Kindeinstellungen::LeserobotLesen};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // The window's own record starts at 1, the other two at 7. A switch writes 0 or 1, so a
        // stray write to a neighbour cannot go unnoticed.
        for (int s : sätze)
            setzeEinstellung(s, s == f.satz ? 1 : 7);
        Tonaufnahme::leeren();
        std::unique_ptr<Vorlesefenster> w(f.laden());
        EXPECT_TRUE(w->an());
        w->Höhrrohr->Click();
        EXPECT_FALSE(w->an());
        EXPECT_TRUE(kreuz(w->Höhrrohr));
        EXPECT_EQ(einstellung(f.satz), 0);
        w->Höhrrohr->Click();
        EXPECT_TRUE(haken(w->Höhrrohr));
        EXPECT_EQ(einstellung(f.satz), 1);
        EXPECT_EQ(Kindeinstellungen().Zahl(f.satz).typ(), Satzzahl::Typ::Integer);
        for (int s : sätze)
            EXPECT_EQ(einstellung(s), s == f.satz ? 1 : 7) << s;
        const Tonaufnahme::Eintrag knopf{QStringLiteral("wav\\Knopf1.wav"), TonModus::Asynchron};
        // Two clicks, two button sounds and nothing more: opening the window is silent.
        EXPECT_EQ(Tonaufnahme::liste(), (std::vector<Tonaufnahme::Eintrag>{knopf, knopf}));
        // Off in the file: the window opens on the cross.
        setzeEinstellung(f.satz, 0);
        std::unique_ptr<Vorlesefenster> aus(f.laden());
        EXPECT_TRUE(kreuz(aus->Höhrrohr));
    }
    EXPECT_TRUE(einstMail().Label1->text().contains("E-Mail-Maschine"));
    EXPECT_TRUE(einstLesen().Label1->text().contains("Textgalerie"));
}

// The story box only shows: with the focus in it, it draws no text cursor,
// and the mouse still marks text.
TEST_F(EinstellungenTest, GeschichteOhneSchreibmarke)
{
    // Written before the window is made, which loads the story.
    geschichte(1, "{\\rtf1 Der Hund bellt}");
    einstTexte w;
    w.show();
    QApplication::setActiveWindow(&w);
    w.rtfText->setFocus();
    QCoreApplication::processEvents();
    // Without the focus the two pictures below would be equal for the wrong reason, and the test
    // would prove nothing.
    ASSERT_TRUE(w.rtfText->hasFocus());
    const QImage mitFokus = w.rtfText->viewport()->grab().toImage();
    w.rtfText->clearFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(mitFokus, w.rtfText->viewport()->grab().toImage());
    EXPECT_TRUE(w.rtfText->textInteractionFlags() & Qt::TextSelectableByMouse);
}

// Walks through what the ten story slots can hold and checks which are offered, which one opens
// and what the box says; afterwards, that looking at stories leaves their files alone.
TEST_F(EinstellungenTest, GeschichtenNurLesendUndAufDerErstenGeschriebenen)
{
    // A story with one embedded PNG and no letters. It still counts as written, and its text is
    // the single character U+FFFC that stands for an embedded object.
    const QByteArray nurBild = "{\\rtf1 {\\pict\\pngblip\\picw1\\pich1 "
                               "89504e470d0a1a0a0000000d4948445200000001000000010806000000"
                               "1f15c4890000000d49444154789c63f8cfc0f01f00050001ff89993d1d"
                               "0000000049454e44ae426082}}";
    struct Fall {
        const char* was;
        std::map<int, QByteArray> geschichten;
        std::vector<int> sichtbar;
        int gewählt;
        QString text;
    };
    // `sichtbar` lists the slots offered and `gewählt` the first of them, 0 for none. The
    // unreadable file counts as a story too, so slot 4 opens before the readable slot 6. Its
    // length is given because a plain string would end at its leading zero byte.
    const std::vector<Fall> fälle = {
        {"keine", {}, {}, 0, Kind1 + QStringLiteral(" hat keine Texte geschrieben.")},
        {"nur Platz 3", {{3, "{\\rtf1 Der Hund}"}}, {3}, 3, QStringLiteral("Der Hund")},
        {"nur ein Bild", {{2, nurBild}}, {2}, 2, QString(QChar(0xFFFC))},
        {"unlesbar", {{4, QByteArray("\x00\x01 kein rtf", 10)}, {6, "{\\rtf1 Ball}"}}, {4, 6}, 4,
         einstTexte::TextUnlesbar},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        // All ten files are written anew for each case, so none inherits a story from the last; an
        // RTF without text counts as not written.
        for (int k = 1; k <= 10; ++k)
            geschichte(k, f.geschichten.count(k) ? f.geschichten.at(k) : QByteArray("{\\rtf1 }"));
        einstTexte w;
        // Asks `isHidden` because the window is never shown here: `isVisible` would be false for
        // every picture.
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(!w.imgText[size_t(k)]->isHidden(),
                      std::find(f.sichtbar.begin(), f.sichtbar.end(), k) != f.sichtbar.end())
                << k;
        EXPECT_EQ(w.gewählt(), f.gewählt);
        EXPECT_EQ(w.rtfText->Text(), f.text);
        EXPECT_EQ(w.imgTextAuswahl->isHidden(), f.gewählt == 0);
        if (f.gewählt) {
            // Centres are compared, so the mark may be larger than the picture it surrounds.
            EXPECT_EQ(w.imgTextAuswahl->geometry().center(), w.imgText[size_t(f.gewählt)]->geometry().center());
        }
        EXPECT_TRUE(w.rtfText->Locked());
    }
    // Another slot picked: its story, the mark over it; nothing written.
    const QString pfad = daten.absolut(Kinddatei(QStringLiteral("Text4.rtf")));
    const QDateTime vorher = QFileInfo(pfad).lastModified();
    // Opens on what the last case left behind: slot 4 unreadable, slot 6 with "Ball".
    einstTexte w;
    w.imgText[6]->Click();
    EXPECT_EQ(w.rtfText->Text(), "Ball");
    EXPECT_EQ(w.imgTextAuswahl->geometry().center(), w.imgText[6]->geometry().center());
    // Back to the unreadable story: the box holds a notice instead of its text, and that notice
    // must not end up in the file, hence the checks of time and size.
    w.imgText[4]->Click();
    EXPECT_EQ(QFileInfo(pfad).lastModified(), vorher);
    EXPECT_EQ(QFileInfo(pfad).size(), 10);
}
