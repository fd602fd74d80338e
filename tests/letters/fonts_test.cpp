#include "letters/fonts.h"

#include "frame/Bildfeld.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "frame/Uebungstabelle.h"
#include "frame/Zustand.h"
#include "letters/Registrierung.h"
#include "pad/Tasten.h"
#include "support/Bildschirmtest.h"
#include "support/Maus.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

using namespace kh;

namespace {

// Target "a" at places 1..6, "b" everywhere else.
const QString SechsA = QStringLiteral("aaaaaabbbbbbbbbbbbbbbbbbb");

class fontsTest : public Bildschirmtest {
protected:
    fonts& öffnenMitBrett(const QString& buchstaben = SechsA, int ziel = 1)
    {
        fonts& s = oeffnen<fonts>();
        s.AufgabeZeigen(ziel, buchstaben);
        Tonaufnahme::leeren();
        return s;
    }
    static void markieren(fonts& s, const QList<int>& plätze)
    {
        for (int i : plätze)
            s.lbl_MouseDown(i);
    }
    static QStringList gespielt()
    {
        QStringList r;
        for (const auto& e : Tonaufnahme::liste())
            r << e.datei;
        return r;
    }
    static int variante(int lautNr) { return Bildschirmzustand<fontsZustand>().pad.varianteVon(TasteVonLaut(lautNr)); }
    static QString laut(const QString& b) { return Buchstabenlaut(b, variante(1)); }
    static QString wort(const QString& b) { return Anlautwort(b, variante(1)); }
    static std::pair<long long, double> statistik(int laut)
    {
        Lautstatistik l(Lautstatistik::Übung::Unterscheiden);
        return {l.RichtigGelöst(laut), l.Lösungsversuche(laut)};
    }
};

} // namespace

// The machine opens from the exercise table once the letter exercises
// have registered.
TEST_F(fontsTest, AlsMaschineRegistriert)
{
    BuchstabenuebungenRegistrieren();
    ASSERT_TRUE(Uebungsfenster::vorhanden(Uebung::Unterscheiden));
    Bildschirm* b = Uebungsfenster::laden(Uebung::Unterscheiden);
    EXPECT_NE(dynamic_cast<fonts*>(b), nullptr);
    delete b;
}

// Solved at the first check: marks click, the eye, then "richtig", the
// letter, "wie" and its word; the task counts once with one attempt, and
// after it letters and eye no longer react while the robot points to the
// lever.
TEST_F(fontsTest, ErsterVersuchGelöst)
{
    fonts& s = öffnenMitBrett();
    markieren(s, {1, 2, 3, 4, 5, 6});
    s.kontrolle_MouseDown();
    EXPECT_EQ(gespielt(), (QStringList{"wav\\Knopf2.wav", "wav\\Knopf2.wav", "wav\\Knopf2.wav", "wav\\Knopf2.wav",
                                       "wav\\Knopf2.wav", "wav\\Knopf2.wav", "wav\\auge.wav", "wav\\richtig.wav",
                                       laut("a"), "wav\\wie.wav", wort("a")}));
    EXPECT_TRUE(s.Gelöst());
    EXPECT_EQ(s.Versuche(), 1);
    EXPECT_EQ(statistik(1), (std::pair<long long, double>{1, 1.0}));
    EXPECT_EQ(s.lbl[1]->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(s.lbl[7]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(s.lblFeld[1]->cursor().shape(), Qt::ArrowCursor);

    Tonaufnahme::leeren();
    s.lbl_MouseDown(7);
    s.kontrolle_MouseDown();
    EXPECT_TRUE(gespielt().isEmpty());
    EXPECT_EQ(statistik(1).first, 1);
    s.lautsprecher_MouseDown();
    EXPECT_EQ(gespielt(), (QStringList{"wav\\roboter.wav", "wav\\Hebelhinweis.wav"}));
}

// Four checks that miss, then the solving fifth: the meter stays at 4 and
// the task is recorded with 4 attempts.
TEST_F(fontsTest, NachFehlversuchenMitVierGezählt)
{
    fonts& s = öffnenMitBrett();
    for (int n = 1; n <= 4; ++n) {
        s.kontrolle_MouseDown();
        EXPECT_EQ(s.Versuche(), n);
    }
    markieren(s, {1, 2, 3, 4, 5, 6});
    s.kontrolle_MouseDown();
    EXPECT_EQ(s.Versuche(), 4);
    EXPECT_EQ(statistik(1), (std::pair<long long, double>{1, 4.0}));
}

// What the eye says of a board that is not right yet, each sentence heard
// to its end before the letter sound; a wrong letter is blue again after.
TEST_F(fontsTest, AnsagenDesAuges)
{
    struct Fall {
        const char* was;
        QList<int> markiert;
        QStringList ansage;
    };
    const QList<Fall> fälle = {
        {"one missing", {1, 2, 3, 4, 5}, {"wav\\Es fehlt noch.wav", "wav\\dik_ein.wav"}},
        {"six missing", {}, {"wav\\Es fehlen noch.wav", "wav\\dik_sechs.wav"}},
        {"wrong mark", {1, 9}, {"wav\\Keiner der roten Buchstaben ist ein.wav"}},
    };
    for (const Fall& f : fälle) {
        fonts& s = öffnenMitBrett();
        markieren(s, f.markiert);
        Tonaufnahme::leeren();
        s.kontrolle_MouseDown();
        EXPECT_EQ(gespielt(), QStringList{"wav\\auge.wav"} + f.ansage + QStringList{laut("a")}) << f.was;
        // Only the eye's blink may be cut off: the sentences are heard whole.
        for (const auto& e : Tonaufnahme::liste())
            EXPECT_TRUE(e.datei == QStringLiteral("wav\\auge.wav") || e.modus != TonModus::Asynchron)
                << f.was << " " << e.datei.toStdString();
        EXPECT_FALSE(s.Gelöst());
        for (int i : f.markiert)
            EXPECT_EQ(s.lbl[size_t(i)]->palette().color(QPalette::WindowText), QColor(0, 0, 255)) << f.was;
    }
    EXPECT_EQ(statistik(1).first, 0);
}

// A child's double-click on a letter is one press: the letter is marked
// and stays marked, with one click sound; a second double-click unmarks it.
TEST_F(fontsTest, DoppelklickMarkiertEinmal)
{
    fonts& s = öffnenMitBrett();
    Maus::doppelklicken(s.lblFeld[3]);
    EXPECT_EQ(s.Brett().Buchstabe(3).farbe, Fontsfarbe::Blau);
    EXPECT_EQ(gespielt(), QStringList{"wav\\Knopf2.wav"});
    Maus::doppelklicken(s.lblFeld[3]);
    EXPECT_EQ(s.Brett().Buchstabe(3).farbe, Fontsfarbe::Schwarz);
    EXPECT_EQ(gespielt().size(), 2);
}

// More than twenty letters missing: the sentence without a number word.
TEST_F(fontsTest, ÜberZwanzigOhneZahlwort)
{
    fonts& s = öffnenMitBrett(QString(25, QLatin1Char('t')), 28);
    s.kontrolle_MouseDown();
    EXPECT_EQ(gespielt(), (QStringList{"wav\\auge.wav", "wav\\Es fehlen noch.wav", laut("t")}));
}

// The robot's instruction while the task is open; the speaker at any time.
TEST_F(fontsTest, RoboterUndLautsprecher)
{
    fonts& s = öffnenMitBrett();
    s.lautsprecher_MouseDown();
    EXPECT_EQ(gespielt(), (QStringList{"wav\\roboter.wav", "wav\\Klicke jedes.wav", laut("a"), "wav\\an.wav",
                                       "wav\\fontsAuge.wav"}));
    Tonaufnahme::leeren();
    s.speaker_MouseDown();
    EXPECT_EQ(gespielt(), (QStringList{laut("a"), "wav\\wie.wav", wort("a")}));
}

// The case key changes the board and the target; the lever keeps the new
// case, a new activation goes back to what the settings say.
TEST_F(fontsTest, GroßtasteGiltBisZurNächstenAktivierung)
{
    fonts& s = öffnenMitBrett();
    s.lbl_MouseDown(1);
    s.PadGroß_MouseDown();
    EXPECT_EQ(s.Brett().Zielbuchstabe(), QStringLiteral("A"));
    EXPECT_EQ(s.lbl[1]->text(), QStringLiteral("A"));
    EXPECT_EQ(s.lbl[1]->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    s.imgNeu_Click();
    EXPECT_EQ(s.Brett().Zielbuchstabe(), s.Brett().Zielbuchstabe().toUpper());
    EXPECT_EQ(s.Versuche(), 0);
    s.Form_Activate();
    EXPECT_EQ(s.Brett().Zielbuchstabe(), s.Brett().Zielbuchstabe().toLower());
}

// Capitals only: the case key is hidden and the board is in capitals.
TEST_F(fontsTest, NurGroßbuchstaben)
{
    {
        Kindeinstellungen k;
        ASSERT_TRUE(k.Schreiben(Kindeinstellungen::Schreibweise, 2));
    }
    fonts& s = oeffnen<fonts>();
    EXPECT_TRUE(s.PadGroß0->isHidden());
    EXPECT_EQ(s.Brett().Zielbuchstabe(), s.Brett().Zielbuchstabe().toUpper());
}

// A mouse press on a letter's place marks it; leaving by the door before
// solving records nothing.
TEST_F(fontsTest, MausAufBuchstabeUndTürOhneEintrag)
{
    fonts& s = öffnenMitBrett();
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(s.lblFeld[3], &druck);
    EXPECT_EQ(s.Brett().Buchstabe(3).farbe, Fontsfarbe::Blau);
    s.imgende_MouseDown();
    EXPECT_EQ(gespielt().last(), QStringLiteral("wav\\Tür.wav"));
    EXPECT_EQ(statistik(1).first, 0);
}
