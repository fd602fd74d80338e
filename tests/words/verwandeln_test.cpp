#include "words/verwandeln.h"

#include "frame/Bildfeld.h"
#include "frame/Kinderdateien.h"
#include "frame/bilder.h"
#include "frame/Tonausgabe.h"
#include "support/Bildschirmtest.h"
#include "words/Lernstandwerte.h"
#include "words/Wortmaschinenbilder.h"

#include <QLabel>

using namespace kh;

namespace {

class VerwandelnTest : public Bildschirmtest {
protected:
    static QStringList gespielt()
    {
        QStringList l;
        for (const auto& e : Tonaufnahme::liste())
            l << e.datei;
        return l;
    }
    static int anzahl(const QString& datei) { return int(gespielt().count(datei)); }
    // The switch that carries `buchstabe`.
    static int schalterVon(const verwandeln& s, const QString& buchstabe)
    {
        for (int k = 1; k <= 4; ++k)
            if (s.Label2[size_t(k)]->text() == buchstabe)
                return k;
        ADD_FAILURE() << "no switch " << buchstabe.toStdString();
        return 1;
    }
    static bool grün(const QLabel* l) { return l->styleSheet().contains(QStringLiteral("#00ff00")); }
    static bool rot(const QLabel* l) { return l->styleSheet().contains(QStringLiteral("#ff0000")); }
};

const QString Kaputt = QStringLiteral("wav\\hebelkaputt.wav");

} // namespace

// Three letters: box 3 rests under the chute, only the left lever moves it,
// twice. Six letters: the right lever moves it three times.
TEST_F(VerwandelnTest, WorthebelUndIhreGrenzen)
{
    auto& s = oeffnen<verwandeln>();
    s.AufgabeStellen(1, 1, 1); // Opa
    Tonaufnahme::leeren();
    s.LinksRechts_MouseDown(1);
    EXPECT_EQ(s.Stelle(), 3);
    for (int i = 0; i < 3; ++i)
        s.LinksRechts_MouseDown(0);
    EXPECT_EQ(s.Stelle(), 1);
    EXPECT_EQ(s.Wortrahmen->x(), 238 + 90);
    EXPECT_EQ(anzahl(Kaputt), 2);

    s.AufgabeStellen(32, 1, 1); // Balken
    EXPECT_EQ(s.Stelle(), 3);
    EXPECT_EQ(s.Wortrahmen->x(), 238);
    EXPECT_FALSE(s.Label1[6]->isHidden());
    Tonaufnahme::leeren();
    for (int i = 0; i < 4; ++i)
        s.LinksRechts_MouseDown(1);
    EXPECT_EQ(s.Stelle(), 6);
    EXPECT_EQ(s.Wortrahmen->x(), 238 - 135);
    EXPECT_EQ(anzahl(Kaputt), 1);
}

// The right letter at the gap at the first check: green word, a lamp and
// its three blinks, the counts at the next task. The undo lever then gives
// the start word back and the task stays solved.
TEST_F(VerwandelnTest, RichtigBeimErstenPrüfenGibtEineLampe)
{
    auto& s = oeffnen<verwandeln>();
    s.AufgabeStellen(1, 2, 3); // Oma into Opa, "p" on switch 3
    EXPECT_EQ(s.Label2[3]->text(), QStringLiteral("p"));
    EXPECT_EQ(s.Label2[1]->text() + s.Label2[2]->text() + s.Label2[4]->text(), QStringLiteral("rxw"));
    s.LinksRechts_MouseDown(0);
    s.schalter_MouseDown(3);
    EXPECT_EQ(s.WortLesen(), QStringLiteral("Opa"));
    EXPECT_EQ(s.Label4->text(), QStringLiteral("m"));
    Tonaufnahme::leeren();
    s.kontrolle_MouseDown();
    EXPECT_TRUE(grün(s.Label1[1]) && grün(s.Label1[3]));
    EXPECT_EQ(gespielt().mid(0, 3), (QStringList{"wav\\auge.wav", "wav\\richtig.wav", "wav2\\Opa.wav"}));
    EXPECT_EQ(anzahl(QStringLiteral("wav\\Points.wav")), 6);
    EXPECT_EQ(s.Aufgabe().Stufenpunkte(), 1);
    EXPECT_EQ(s.Lampe[1]->bild().toImage(), Wortmaschinenbilder::Lampe(true).toImage());
    EXPECT_EQ(s.Lampe[2]->bild().toImage(), Wortmaschinenbilder::Lampe(false).toImage());
    EXPECT_EQ(Lernstandwerte()[10], 1);

    s.Rückwärts_MouseDown();
    EXPECT_EQ(s.WortLesen(), QStringLiteral("Oma"));
    EXPECT_FALSE(s.BuchstabeGesetzt());
    EXPECT_TRUE(s.Aufgabe().Gelöst());
    s.schalter_MouseDown(1);
    s.kontrolle_MouseDown(); // wrong now, but counts nothing
    EXPECT_TRUE(rot(s.Label1[2]));
    EXPECT_EQ(s.Aufgabe().Fehlprüfungen(), 0);
    s.Neu_MouseDown();
    EXPECT_EQ(Lernstandwerte(), (std::vector<double>{1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1}));
}

// While a letter sits in the word the levers and switches jam, and the
// robot then asks for the word back.
TEST_F(VerwandelnTest, GesperrtUndRoboterWillDasWortZurück)
{
    auto& s = oeffnen<verwandeln>();
    s.AufgabeStellen(4, 1, 2); // Wal into Tal
    s.LinksRechts_MouseDown(0);
    s.LinksRechts_MouseDown(0);
    s.schalter_MouseDown(1);
    Tonaufnahme::leeren();
    s.LinksRechts_MouseDown(1);
    s.schalter_MouseDown(3);
    EXPECT_EQ(gespielt(), (QStringList{Kaputt, Kaputt}));
    EXPECT_EQ(s.Stelle(), 1);
    Tonaufnahme::leeren();
    s.imgAufgabe_Click();
    EXPECT_EQ(gespielt(), (QStringList{"wav\\roboter.wav", "wav2\\wortzurückin.wav", "wav2\\Wal.wav"}));
    s.Rückwärts_MouseDown();
    EXPECT_EQ(s.WortLesen(), QStringLiteral("Wal"));
    EXPECT_FALSE(s.Label2[1]->styleSheet().contains(QStringLiteral("color: #ffffff")));
    Tonaufnahme::leeren();
    s.Rückwärts_MouseDown();
    EXPECT_EQ(gespielt(), QStringList{Kaputt});
}

// Five wrong checks hold the meter at 4; the lever then counts the task as
// given up with all five, and as skipped.
TEST_F(VerwandelnTest, FünfFehlprüfungenUndNeu)
{
    auto& s = oeffnen<verwandeln>();
    s.AufgabeStellen(1, 1, 4); // Opa into Oma
    s.LinksRechts_MouseDown(0);
    s.schalter_MouseDown(1);
    for (int i = 0; i < 5; ++i)
        s.kontrolle_MouseDown();
    EXPECT_EQ(s.Aufgabe().Fehlprüfungen(), 5);
    EXPECT_EQ(s.Image5->bild().toImage(), bilder::instanz().vMeter(4).toImage());
    s.Neu_MouseDown();
    EXPECT_EQ(Lernstandwerte(), (std::vector<double>{1, 0, 0, 0, 0, 5, 1, 5, 1, 1, 0}));
}

// A task skipped without a check reaches the file at the door; leaving
// after a check writes that task once, and the next opening adds nothing.
TEST_F(VerwandelnTest, ÜbersprungenGehtNichtVerlorenUndNichtsDoppelt)
{
    {
        auto& s = oeffnen<verwandeln>();
        s.Neu_MouseDown();
        s.Neu_MouseDown();
        s.imgende_MouseDown();
    }
    EXPECT_EQ(Lernstandwerte()[9], 2);
    {
        auto& s = oeffnen<verwandeln>();
        s.AufgabeStellen(4, 1, 2);
        s.schalter_MouseDown(2); // "T" at box 3: wrong place
        s.kontrolle_MouseDown();
        s.imgende_MouseDown();
    }
    oeffnen<verwandeln>();
    schliessen();
    EXPECT_EQ(Lernstandwerte(), (std::vector<double>{1, 0, 0, 0, 1, 0, 1, 1, 1, 2, 0}));
}

// Level 5 with nine points: the tenth raises the level, the lamps go out
// one by one and the number blinks; the next opening hides the lamps. The
// teacher's Single level is read as its number.
TEST_F(VerwandelnTest, StufenaufstiegAufSechs)
{
    {
        LernstandVerwandeln1 d;
        ASSERT_TRUE(d.StufeZuweisen(5));
        ASSERT_TRUE(d.ZahlSchreiben(LernstandVerwandeln1::Stufenpunkte, Satzzahl::single(9)));
    }
    auto& s = oeffnen<verwandeln>();
    EXPECT_EQ(s.lblLevel->text(), QStringLiteral("5"));
    EXPECT_GE(s.Aufgabennummer(), 31);
    s.AufgabeStellen(34, 1, 2); // Gras into Glas
    s.LinksRechts_MouseDown(0);
    Tonaufnahme::leeren();
    s.schalter_MouseDown(2);
    s.kontrolle_MouseDown();
    EXPECT_EQ(anzahl(QStringLiteral("wav\\Points.wav")), 10);
    EXPECT_EQ(anzahl(QStringLiteral("wav\\points2.wav")), 5);
    EXPECT_EQ(s.lblLevel->text(), QStringLiteral("6"));
    EXPECT_FALSE(s.Lampe[10]->isHidden());
    EXPECT_EQ(LernstandVerwandeln1().Zahl(LernstandVerwandeln1::Stufe), Satzzahl::single(6));
    auto& wieder = oeffnen<verwandeln>();
    EXPECT_TRUE(wieder.Lampe[1]->isHidden());
    EXPECT_EQ(wieder.lblLevel->text(), QStringLiteral("6"));
}

TEST_F(VerwandelnTest, NieZweimalDieselbeAufgabeAuchÜberDasSchließenHinweg)
{
    int vorige = oeffnen<verwandeln>().Aufgabennummer();
    for (int i = 0; i < 30; ++i) {
        auto& s = oeffnen<verwandeln>();
        EXPECT_NE(s.Aufgabennummer(), vorige);
        EXPECT_LE(s.Aufgabennummer(), 8);
        vorige = s.Aufgabennummer();
        s.Neu_MouseDown();
        EXPECT_NE(s.Aufgabennummer(), vorige);
        vorige = s.Aufgabennummer();
    }
}

TEST_F(VerwandelnTest, GroßbuchstabenUndKlänge)
{
    {
        Kindeinstellungen e;
        ASSERT_TRUE(e.Schreiben(Kindeinstellungen::Schreibweise, 2));
    }
    auto& s = oeffnen<verwandeln>();
    s.AufgabeStellen(14, 1, 1); // BÜGEL into HÜGEL
    EXPECT_EQ(s.WortLesen(), QStringLiteral("BÜGEL"));
    Tonaufnahme::leeren();
    s.HörenZielwort_MouseDown();
    s.Label1_MouseDown(2);
    s.Label2_MouseDown(1);
    EXPECT_EQ(gespielt(), (QStringList{"wav2\\HÜGEL.wav", "wav\\Ü.wav", "wav\\H.wav"}));
}
