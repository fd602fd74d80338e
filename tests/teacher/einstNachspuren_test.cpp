/*
 * Checks the settings page for tracing letters: the statistics grid, the two sample films and the
 * choice of writing style. Films and records are put in place before the page is loaded, because
 * it takes them up on opening. Opening leaves the stored style untouched, whereas a click on an
 * option writes it immediately. Style 1 is the fallback when the record is empty or holds a number
 * that is neither 1 nor 2.
 */
#include "teacher/einstNachspuren.h"

#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "platform/FilmSpieler.h"
#include "platform/Meldung.h"
#include "support/Bildschirmtest.h"
#include "teacher/Einstellungstabelle.h"
#include "teacher/einstAllgemein.h"

#include <QDir>
#include <QGroupBox>
#include <QPushButton>

using namespace kh;

namespace {

// A film of `striche` dots, so the two style films are told apart.
QByteArray film(int striche)
{
    // The header is the same for every film; only the number of "strich" lines differs, and the
    // tests read it back as the size of striche.
    QByteArray f = "KHSTRICHFILM 1\nleinwand 10 10\nstift 1\ntempo 10\npause 0\nhalt 0\nvorlage nein\n";
    for (int i = 0; i < striche; ++i)
        f += "strich 5,5\n";
    return f;
}

class einstNachspurenTest : public Bildschirmtest {
protected:
    static Satzzahl duktus() { return Kindeinstellungen().Zahl(Kindeinstellungen::Schreibduktus); }
    // Goes through the settings table like the program's window does and hands ownership to the
    // caller. If the table delivers another page type, the result is null.
    static std::unique_ptr<einstNachspuren> laden()
    {
        return std::unique_ptr<einstNachspuren>(
            dynamic_cast<einstNachspuren*>(Einstellungsfenster::laden(Einstellung::Nachspuren)));
    }
};

} // namespace

TEST_F(einstNachspurenTest, StatistikUndDieBeidenFesteFilme)
{
    // Two strokes for the film in "ag" and one in "dg", so a swap of Flash1 and Flash2 would show
    // in the stroke counts and not just in the paths.
    daten.schreibe(QStringLiteral("swf\\KorvoN\\ag\\n-kl-1.swf"), film(2));
    daten.schreibe(QStringLiteral("swf\\KorvoN\\dg\\n-kl-1.swf"), film(1));
    ASSERT_TRUE(Kindeinstellungen().Schreiben(Kindeinstellungen::Schriftart, 3)); // the films ignore the font
    // Number 13 appears at index 12 of the grid, whose arrays count from 0.
    ASSERT_TRUE(Lautstatistik(Lautstatistik::Übung::Nachspuren).Eintragen(13, 1));

    const auto w = laden();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Buchstaben nachspuren"));
    EXPECT_EQ(w->size(), QSize(474, 373));
    EXPECT_EQ(w->Raster->Name[12]->text(), QStringLiteral("h"));
    EXPECT_EQ(w->Raster->Versuche[12]->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Raster->GesamtGelöst->text(), QStringLiteral("1"));

    EXPECT_EQ(w->Flash1->Movie(), daten.absolut(QStringLiteral("swf/KorvoN/ag/n-kl-1.swf")));
    EXPECT_EQ(w->Flash2->Movie(), daten.absolut(QStringLiteral("swf/KorvoN/dg/n-kl-1.swf")));
    // Stops here if a film did not load, because the next lines dereference both pointers.
    ASSERT_TRUE(w->Flash1->film() && w->Flash2->film());
    EXPECT_EQ(w->Flash1->film()->striche.size(), 2u);
    EXPECT_EQ(w->Flash2->film()->striche.size(), 1u);
    EXPECT_TRUE(w->Flash1->Playing() && w->Flash2->Playing());

    // Left to right in the frame below the grid: option, film, film, option.
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("Schreibduktus"));
    EXPECT_GE(w->Frame1->y(), w->Raster->height());
    EXPECT_LE(w->Frame1->geometry().bottom(), w->height());
    EXPECT_EQ(w->Flash1->size(), QSize(36, 36));
    EXPECT_EQ(w->Flash2->size(), QSize(36, 36));
    EXPECT_EQ(w->optDuktus[1]->text(), QStringLiteral("Schreibduktus abgesetzt"));
    EXPECT_EQ(w->optDuktus[2]->text(), QStringLiteral("Schreibduktus durchgehend"));
    // QRect::right() is the last pixel inside, so "less than" allows neighbours to touch but not
    // to overlap.
    EXPECT_LT(w->optDuktus[1]->geometry().right(), w->Flash1->x());
    EXPECT_LT(w->Flash1->geometry().right(), w->Flash2->x());
    EXPECT_LT(w->Flash2->geometry().right(), w->optDuktus[2]->x());
    EXPECT_LE(w->optDuktus[2]->geometry().right(), w->Frame1->width());
}

TEST_F(einstNachspurenTest, DuktusWieDieNachspurbildschirmeIhnNehmen)
{
    // What the file holds, and the style the tracing screens use for it.
    struct Fall {
        // No value stands for an empty record, which the trace prints as -1.
        std::optional<int> satz;
        int gezeigt;
    };
    for (const Fall& f : {Fall{1, 1}, Fall{2, 2}, Fall{std::nullopt, 1}, Fall{0, 1}, Fall{7, 1}}) {
        SCOPED_TRACE(f.satz.value_or(-1));
        {
            // Written through the plain record file, which can also hold an empty record. The
            // block ends the object before the page opens the same file.
            Satzdatei d;
            ASSERT_TRUE(d.ÖffnenDaten(Kindsatzdatei(1)));
            ASSERT_TRUE(d.ZahlSchreiben(Kindeinstellungen::Schreibduktus,
                                        f.satz ? Satzzahl::integer(std::int16_t(*f.satz)) : Satzzahl()));
        }
        // The comparison uses the record as read back, so an empty one must stay empty and not
        // turn into the 1 that is shown.
        const Satzzahl vorher = duktus();
        const auto w = laden();
        EXPECT_TRUE(w->optDuktus[size_t(f.gezeigt)]->isChecked());
        // 3 minus the number gives the other option: 3 - 1 = 2 and 3 - 2 = 1.
        EXPECT_FALSE(w->optDuktus[size_t(3 - f.gezeigt)]->isChecked());
        // Opening writes nothing, also not a value the window cannot show.
        EXPECT_EQ(duktus(), vorher);
        EXPECT_EQ(duktus().typ(), vorher.typ());
    }
}

TEST_F(einstNachspurenTest, DieWahlWirdSofortGeschrieben)
{
    {
        const auto w = laden();
        EXPECT_TRUE(w->optDuktus[1]->isChecked()); // a new child writes separate strokes
        w->optDuktus[2]->click();
        // Read while the page is still open, so the click itself must have written, not the
        // closing.
        EXPECT_EQ(duktus().wert(), 2);
        EXPECT_EQ(duktus().typ(), Satzzahl::Typ::Integer);
    }
    const auto wieder = laden();
    EXPECT_TRUE(wieder->optDuktus[2]->isChecked());
    wieder->optDuktus[1]->click();
    EXPECT_EQ(duktus().wert(), 1);
    EXPECT_TRUE(Meldung::gezeigt().empty());

    // The child's folder gone (deleted on another machine): the teacher is
    // told, and the window shows what the tracing screens will now use.
    ASSERT_TRUE(QDir(daten.absolut(Kinderordner())).removeRecursively());
    wieder->optDuktus[2]->click();
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].text, einstAllgemein::TextNichtGespeichert);
    EXPECT_TRUE(wieder->optDuktus[1]->isChecked());
    // The refused write must not bring back the folder of a deleted child.
    EXPECT_FALSE(QDir(daten.absolut(Kinderordner())).exists());
}
