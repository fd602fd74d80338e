#include "teacher/einstVerwandeln1.h"

#include "frame/Kinderdateien.h"
#include "platform/Schriften.h"
#include "support/Bildschirmtest.h"
#include "support/DeutscheZahlen.h"
#include "support/Etikettenprobe.h"
#include "teacher/Einstellungstabelle.h"
#include "words/verwandeln.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>

using namespace kh;

namespace {

std::array<Satzzahl, 11> sätze(std::array<int, 11> werte)
{
    std::array<Satzzahl, 11> s;
    for (size_t i = 0; i < 11; ++i)
        s[i] = Satzzahl::integer(std::int16_t(werte[i]));
    return s;
}

const QColor Grau(128, 128, 128), Grün(0, 128, 0), Dunkelrot(128, 0, 0);

} // namespace

// Averages at 1.99, 2.00 and 2.50, a 0 and a count; the colour follows the
// average, exactly 0 stays grey, and a divisor of 0 leaves the value read.
TEST(einstVerwandeln1, DurchschnitteUndFarben)
{
    DeutscheZahlen deutsch;
    // Records: level, points, solved, checks to solve, place, letter,
    // unsolved, checks given up, worked, skipped, faultless.
    const auto w = VerwandelnWerte(sätze({3, 4, 4, 10, 199, 200, 0, 7, 100, 0, 2}));
    const struct {
        int satz;
        const char* text;
        QColor grund;
    } erwartet[] = {
        {1, "3", Grau},          {2, "4", Grau},          {3, "4", Grau},     {4, "2,50", Dunkelrot},
        {5, "1,99", Grün},       {6, "2,00", Dunkelrot},  {7, "0", Grau},     {8, "7,00", Dunkelrot},
        {9, "100", Grau},        {10, "0,00", Grau},      {11, "2", Grau},
    };
    for (const auto& e : erwartet) {
        EXPECT_EQ(w[size_t(e.satz - 1)].text, QString::fromUtf8(e.text)) << e.satz;
        EXPECT_EQ(w[size_t(e.satz - 1)].grund, e.grund) << e.satz;
    }
    // A new child: level 1, everything else 0, the averages on grey.
    const auto neu = VerwandelnWerte(sätze({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (int r : {4, 5, 6, 8, 10}) {
        EXPECT_EQ(neu[size_t(r - 1)].text, QStringLiteral("0,00"));
        EXPECT_EQ(neu[size_t(r - 1)].grund, Grau);
    }
    EXPECT_EQ(Stufentext(1), QStringLiteral(" einfache K-V-K-Folgen"));
}

class einstVerwandeln1Fenster : public Bildschirmtest {};

// The slider shows a level without storing it; "Stufe zuweisen" writes the
// level and no points as Singles, which the window and the machine read back.
TEST_F(einstVerwandeln1Fenster, StufeZuweisenUndWiederLesen)
{
    {
        LernstandVerwandeln1 d;
        ASSERT_TRUE(d.AufgabeEintragen(true, 10, 1, 2, 3));
        ASSERT_TRUE(d.ZahlSchreiben(LernstandVerwandeln1::Stufenpunkte, Satzzahl::integer(4)));
    }
    std::unique_ptr<Einstellungsseite> seite(Einstellungsfenster::laden(Einstellung::Verwandeln1));
    auto* f = dynamic_cast<einstVerwandeln1*>(seite.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Wörter verwandeln 1"));
    EXPECT_EQ(f->Wert[2]->text(), QStringLiteral("4"));
    EXPECT_EQ(f->Wert[9]->text(), QStringLiteral("1"));
    EXPECT_EQ(f->SliderVerwandeln1->value(), 1);
    EXPECT_EQ(f->lblVerwandeln8->text(), QStringLiteral(" einfache K-V-K-Folgen"));

    f->SliderVerwandeln1->setValue(6);
    EXPECT_EQ(f->lblVerwandelnLabel7->text(), QStringLiteral("6"));
    EXPECT_EQ(f->lblVerwandeln8->text(), QStringLiteral(" alle Wörter freigegeben"));
    EXPECT_EQ(LernstandVerwandeln1().Zahl(LernstandVerwandeln1::Stufe), Satzzahl::integer(1));

    f->SliderVerwandeln1->setValue(3);
    f->cmdVerwandeln2->click();
    EXPECT_EQ(f->Wert[1]->text(), QStringLiteral("3"));
    EXPECT_EQ(f->Wert[2]->text(), QStringLiteral("0"));
    {
        LernstandVerwandeln1 d;
        EXPECT_EQ(d.Zahl(LernstandVerwandeln1::Stufe).typ(), Satzzahl::Typ::Single);
        EXPECT_EQ(d.Zahl(LernstandVerwandeln1::Stufenpunkte).typ(), Satzzahl::Typ::Single);
        EXPECT_EQ(d.Zahl(LernstandVerwandeln1::Stufe).wert(), 3);
        EXPECT_EQ(d.Zahl(LernstandVerwandeln1::Bearbeitet).ganz(), 1);
    }
    seite.reset(Einstellungsfenster::laden(Einstellung::Verwandeln1));
    f = dynamic_cast<einstVerwandeln1*>(seite.get());
    EXPECT_EQ(f->SliderVerwandeln1->value(), 3);
    EXPECT_EQ(f->lblVerwandelnLabel7->text(), QStringLiteral("3"));
    EXPECT_EQ(f->lblVerwandeln8->text(), QStringLiteral(" K-V-K-Folgen mit -el, -en am Ende (Teil I)"));
    seite.reset();

    auto& s = oeffnen<verwandeln>();
    EXPECT_EQ(s.lblLevel->text(), QStringLiteral("3"));
    EXPECT_GE(s.Aufgabennummer(), 16);
    EXPECT_LE(s.Aufgabennummer(), 23);
}

// Every level's caption is shown whole, so the two levels whose captions
// differ only at the end, "(Teil I)" and "(Teil II)", can be told apart.
class einstVerwandeln1Schrift : public Bildschirmtest {
protected:
    static void SetUpTestSuite() { SchriftenEinrichten(); }
};

TEST_F(einstVerwandeln1Schrift, StufentexteGanzZuLesen)
{
    einstVerwandeln1 w;
    for (int stufe = 1; stufe <= 6; ++stufe) {
        w.SliderVerwandeln1->setValue(stufe);
        EXPECT_EQ(w.lblVerwandeln8->text(), Stufentext(stufe));
        const QStringList abgeschnitten = AbgeschnitteneEtiketten(w);
        EXPECT_TRUE(abgeschnitten.isEmpty()) << stufe << ": " << abgeschnitten.join('\n').toStdString();
    }
}
