#include "words/Verwandelnaufgabe.h"

#include "frame/Kinderdateien.h"
#include "support/Bildschirmtest.h"
#include "words/Lernstandwerte.h"

using namespace kh;

namespace {

class VerwandelnaufgabeTest : public Bildschirmtest {
protected:
    // Oma into Opa: the gap at 2.
    Verwandelnaufgabe neu()
    {
        Verwandelnaufgabe a;
        a.Laden();
        a.Beginnen(Aufgabentabelle(1).WörterBilden(1, 2));
        return a;
    }
    static QStringList l(std::initializer_list<const char*> s)
    {
        QStringList r;
        for (const char* t : s)
            r << QString::fromUtf8(t);
        return r;
    }
};

} // namespace

// The eye's verdicts in the order a child meets them, with what is said.
TEST_F(VerwandelnaufgabeTest, PrüfungenUndIhreSätze)
{
    Verwandelnaufgabe a = neu();
    const struct {
        bool gesetzt;
        int stelle;
        const char* wort;
        Pruefurteil urteil;
        QStringList bausteine;
        int fehlprüfungen, hinweis;
    } fälle[] = {
        {false, 3, "Oma", Pruefurteil::NichtsGesetzt, l({"verwandle", "Oma", "in", "Opa"}), 0, 0},
        {true, 3, "Omp", Pruefurteil::FalscheStelle,
         l({"kenneichnicht", "welchestelleindemwort", "Oma", "andersklingtalsin", "Opa"}), 1, 1},
        {true, 2, "Ora", Pruefurteil::FalscherBuchstabe,
         l({"duhastdaswort", "Oma", "nichtin", "Opa", "verwandeltsondernin", "Ora", "stelleschongefunden"}), 2, 2},
        {true, 2, "Opa", Pruefurteil::Richtig, l({"Opa"}), 2, 0},
        // Solved: the verdicts still come, the counts stay.
        {true, 1, "Ppa", Pruefurteil::FalscheStelle,
         l({"kenneichnicht", "welchestelleindemwort", "Oma", "andersklingtalsin", "Opa"}), 2, 1},
    };
    for (const auto& f : fälle) {
        const Pruefung p = a.Prüfen(f.gesetzt, f.stelle, QString::fromUtf8(f.wort));
        EXPECT_EQ(p.Urteil, f.urteil) << f.wort;
        EXPECT_EQ(p.Bausteine, f.bausteine) << f.wort;
        EXPECT_FALSE(p.Punkt);
        EXPECT_EQ(a.Fehlprüfungen(), f.fehlprüfungen) << f.wort;
        EXPECT_EQ(a.Hinweiszustand(), f.hinweis) << f.wort;
    }
    EXPECT_TRUE(a.Gelöst());
}

TEST_F(VerwandelnaufgabeTest, NurDieErstePrüfungMitBuchstabeGibtEinenPunkt)
{
    Verwandelnaufgabe a = neu();
    a.Prüfen(false, 3, QStringLiteral("Oma"));
    EXPECT_FALSE(a.StatistikFällig());
    const Pruefung p = a.Prüfen(true, 2, QStringLiteral("Opa"));
    EXPECT_TRUE(p.Punkt);
    EXPECT_FALSE(a.Prüfen(true, 2, QStringLiteral("Opa")).Punkt);
}

// Nine points at level 5: the tenth raises the level to 6, where points
// stop and only the faultless count grows. The teacher's Singles stay Singles.
TEST_F(VerwandelnaufgabeTest, PunkteUndStufeBehaltenIhrenTyp)
{
    {
        LernstandVerwandeln1 d;
        ASSERT_TRUE(d.StufeZuweisen(5));
        ASSERT_TRUE(d.ZahlSchreiben(LernstandVerwandeln1::Stufenpunkte, Satzzahl::single(9)));
    }
    Verwandelnaufgabe a = neu();
    EXPECT_EQ(a.Stufe(), 5);
    EXPECT_EQ(a.Stufenpunkte(), 9);
    EXPECT_TRUE(a.PunktEintragen());
    EXPECT_EQ(a.Stufe(), 6);
    EXPECT_EQ(a.Stufenpunkte(), 0);
    EXPECT_FALSE(a.PunktEintragen());
    EXPECT_EQ(a.Stufenpunkte(), 0);
    LernstandVerwandeln1 d;
    EXPECT_EQ(d.Zahl(LernstandVerwandeln1::Stufe), Satzzahl::single(6));
    EXPECT_EQ(d.Zahl(LernstandVerwandeln1::Stufe).typ(), Satzzahl::Typ::Single);
    EXPECT_EQ(d.Zahl(LernstandVerwandeln1::Stufenpunkte).typ(), Satzzahl::Typ::Single);
    EXPECT_EQ(d.Zahl(LernstandVerwandeln1::Stufenpunkte).wert(), 0);
    EXPECT_EQ(d.Zahl(LernstandVerwandeln1::FehlerfreiGelöst).ganz(), 2);
}

// The robot's choice: what it says in each state of the task.
TEST_F(VerwandelnaufgabeTest, RoboterhinweiseNachZustand)
{
    const QStringList aufgabe = l({"verwandle", "Oma", "in", "Opa"});
    const QStringList stelle = l({"welchestelleindemwort", "Opa", "andersklingtalsin", "Oma", "verschiebedaswort"});
    {
        Verwandelnaufgabe a = neu();
        EXPECT_EQ(a.Hinweis(false, 3, QStringLiteral("Oma")).Bausteine, aufgabe);
        // Asked again: where the word differs, by where the frame stands.
        EXPECT_EQ(a.Hinweis(false, 3, QStringLiteral("Oma")).Bausteine, stelle);
        const Roboterhinweis gelb = a.Hinweis(false, 2, QStringLiteral("Oma"));
        EXPECT_EQ(gelb.Gelb, l({"welcherbuchstabe", "Opa", "heißt"}));
        EXPECT_EQ(gelb.Bausteine, l({"sucherichtigenbuchstaben"}));
        // The right letter in, not yet checked.
        EXPECT_EQ(a.Hinweis(true, 2, QStringLiteral("Opa")).Bausteine,
                  l({"hastdu", "Oma", "in", "Opa", "verwandelt", "auge"}));
        // Refused lever with a letter in: the word back first, said once.
        a.Gesperrt();
        EXPECT_EQ(a.Hinweis(true, 2, QStringLiteral("Opa")).Bausteine, l({"wortzurückin", "Oma"}));
        EXPECT_EQ(a.Sperrhinweis(), 0);
        a.Prüfen(true, 2, QStringLiteral("Opa"));
        EXPECT_EQ(a.Hinweis(true, 2, QStringLiteral("Opa")).Bausteine, l({"lilahebel"}));
    }
    {
        Verwandelnaufgabe a = neu();
        a.Prüfen(true, 3, QStringLiteral("Omp"));
        EXPECT_EQ(a.Hinweis(true, 3, QStringLiteral("Omp")).Bausteine, l({"wortzurückin", "Oma"}));
        a.Zurückgenommen();
        a.Prüfen(true, 2, QStringLiteral("Ora"));
        EXPECT_EQ(a.Hinweis(true, 2, QStringLiteral("Ora")).Bausteine,
                  l({"wortzurückin", "Oma", "dannsucherichtigenbuchstaben"}));
        // A new task forgets the hints of the last one.
        a.Gesperrt();
        a.Beginnen(Aufgabentabelle(1).WörterBilden(4, 1));
        EXPECT_EQ(a.Hinweiszustand(), 0);
        EXPECT_EQ(a.Sperrhinweis(), 0);
        EXPECT_EQ(a.Hinweis(false, 3, QStringLiteral("Wal")).Bausteine, l({"verwandle", "Wal", "in", "Tal"}));
    }
}

// Records 3 to 11 after a task solved at the second check, one given up
// after three wrong checks and one skipped without a check before the door.
TEST_F(VerwandelnaufgabeTest, StatistikGelöstNichtGelöstÜbersprungen)
{
    Verwandelnaufgabe a = neu();
    a.Prüfen(true, 3, QStringLiteral("Omp"));
    a.Prüfen(true, 2, QStringLiteral("Opa"));
    a.Beginnen(Aufgabentabelle(1).WörterBilden(4, 1));
    EXPECT_EQ(Lernstandwerte(), (std::vector<double>{1, 0, 1, 2, 1, 0, 0, 0, 1, 0, 0}));
    for (int i = 0; i < 3; ++i)
        a.Prüfen(true, 1, QStringLiteral("Gal"));
    a.Überspringen();
    a.Beginnen(Aufgabentabelle(1).WörterBilden(5, 1));
    EXPECT_EQ(Lernstandwerte(), (std::vector<double>{1, 0, 1, 2, 1, 3, 1, 3, 2, 1, 0}));
    a.Überspringen();
    a.Beginnen(Aufgabentabelle(1).WörterBilden(6, 1));
    a.Verlassen();
    EXPECT_EQ(Lernstandwerte(), (std::vector<double>{1, 0, 1, 2, 1, 3, 1, 3, 2, 2, 0}));
    LernstandVerwandeln1 d;
    for (int n = 3; n <= 11; ++n)
        EXPECT_EQ(d.Zahl(n).typ(), Satzzahl::Typ::Integer) << n;
}
