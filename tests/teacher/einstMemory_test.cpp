/*
 * Checks the settings page for the number of cards in the memory game: what it shows, which sound
 * a press gives and what ends up in the child's file. The count runs in steps of two from 14 to
 * 48. Building the page reads the stored count and corrects an unusable one at once, so a test
 * stores its starting value before it creates the page. A press on plus or minus stores the new
 * count straight away.
 */
#include "teacher/einstMemory.h"

#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Satzdatei.h"
#include "frame/Tonausgabe.h"
#include "platform/Meldung.h"
#include "support/Bildschirmtest.h"
#include "teacher/Einstellungstabelle.h"
#include "teacher/einstAllgemein.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

using namespace kh;

namespace {

class einstMemoryTest : public Bildschirmtest {
protected:
    static Satzzahl gespeichert() { return MemoryGröße().Gespeichert(); }
    static void speichern(const Satzzahl& z)
    {
        MemoryGröße g;
        ASSERT_TRUE(g.ZahlSchreiben(1, z));
    }
    static int gezeigtePlätze(const einstMemory& w)
    {
        int n = 0;
        // isHidden() also answers for a page that was never shown, where isVisible() would be
        // false for every place.
        for (int platz = 1; platz <= Memorybrett::Slots; ++platz)
            if (!w.lbl[size_t(platz)]->isHidden()) {
                // The next place on show must follow the last one: with 1 and 2 counted, finding 4
                // compares 4 with 3 and fails.
                EXPECT_EQ(platz, n + 1) << "places shown from 1 on";
                ++n;
            }
        return n;
    }
    static QString letzterTon() { return Tonaufnahme::liste().empty() ? QString() : Tonaufnahme::liste().back().datei; }
};

} // namespace

TEST_F(einstMemoryTest, PlusUndMinusBisZuDenGrenzen)
{
    std::unique_ptr<Einstellungsseite> seite(Einstellungsfenster::laden(Einstellung::Memory));
    auto* w = dynamic_cast<einstMemory*>(seite.get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Anlaut-Memory"));
    EXPECT_EQ(w->lblZahl->text(), QStringLiteral("48 Elemente"));
    EXPECT_EQ(gezeigtePlätze(*w), 48);

    w->cmdPlus->pressed(); // reacts on the press
    // 48 is the upper limit, so the press gets the error sound and the count stays.
    EXPECT_EQ(letzterTon(), QStringLiteral("wav\\falsch.wav"));
    EXPECT_EQ(gespeichert(), Satzzahl::integer(48));

    // Seven steps of two: 48 - 14 = 34.
    for (int i = 0; i < 7; ++i)
        w->cmdMinus_MouseDown();
    EXPECT_EQ(letzterTon(), QStringLiteral("wav\\Knopf1.wav"));
    EXPECT_EQ(w->lblZahl->text(), QStringLiteral("34 Elemente"));
    EXPECT_EQ(gezeigtePlätze(*w), 34); // five rows, the fourth without its centre
    EXPECT_EQ(gespeichert(), Satzzahl::integer(34));
    EXPECT_EQ(gespeichert().typ(), Satzzahl::Typ::Integer);

    // Ten steps of two from 34 land exactly on the lower limit of 14; the next press is the first
    // one refused.
    for (int i = 0; i < 10; ++i)
        w->cmdMinus_MouseDown();
    EXPECT_EQ(w->lblZahl->text(), QStringLiteral("14 Elemente"));
    EXPECT_EQ(gezeigtePlätze(*w), 14);
    Tonaufnahme::leeren();
    w->cmdMinus_MouseDown();
    EXPECT_EQ(letzterTon(), QStringLiteral("wav\\falsch.wav"));
    EXPECT_EQ(gespeichert(), Satzzahl::integer(14));
    w->cmdPlus_MouseDown();
    EXPECT_EQ(letzterTon(), QStringLiteral("wav\\Knopf1.wav"));
    EXPECT_EQ(gespeichert(), Satzzahl::integer(16));
}

// Opening shows the count the game deals and stores it only where the
// record holds something else; a valid count stays as it is.
TEST_F(einstMemoryTest, ÖffnenSchreibtNurEineKorrigierteZahl)
{
    const struct {
        Satzzahl vorher;
        int gezeigt;
        Satzzahl nachher;
    } fälle[] = {
        {Satzzahl::long_(34), 34, Satzzahl::long_(34)},
        {Satzzahl::integer(15), 16, Satzzahl::integer(16)},
        {Satzzahl::integer(8), 14, Satzzahl::integer(14)},
        {Satzzahl::integer(60), 48, Satzzahl::integer(48)},
    };
    for (const auto& f : fälle) {
        speichern(f.vorher);
        einstMemory w;
        EXPECT_EQ(w.Kartenzahl(), f.gezeigt);
        EXPECT_EQ(gezeigtePlätze(w), f.gezeigt);
        EXPECT_EQ(gespeichert(), f.nachher);
        EXPECT_EQ(gespeichert().typ(), f.nachher.typ());
    }
    // A missing file: 48, never 0.
    ASSERT_TRUE(QFile::remove(daten.absolut(QStringLiteral("Klassen/1a/Anna/Anna.lg7"))));
    einstMemory w;
    EXPECT_EQ(w.lblZahl->text(), QStringLiteral("48 Elemente"));
    EXPECT_EQ(gespeichert(), Satzzahl::integer(48));
    EXPECT_TRUE(Meldung::gezeigt().empty());
}

TEST_F(einstMemoryTest, VerweigertesSchreibenWirdGemeldet)
{
    // Built while the folder still exists, so the single message counted below comes from the
    // press and not from opening.
    einstMemory w;
    // The child's folder gone (another machine deleted the account).
    ASSERT_TRUE(QDir(daten.absolut(Kinderordner())).removeRecursively());
    w.cmdMinus_MouseDown();
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].text, einstAllgemein::TextNichtGespeichert);
}
