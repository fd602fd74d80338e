/*
 * Plays the spelling screen as a child would: keys, lever, robot and speaker are worked through
 * their handlers, and the sounds, labels and stored records are compared. The level, case and font
 * are written first and the screen is opened after that. The sound list is emptied just before the
 * step under test, so that it holds the sounds of this step alone. Timer ticks are called directly
 * where a blink matters, so no test waits for one. In the child's records, 1 to 170 count the
 * finished words by word number, 201 holds the level and 202 the points within it.
 */
#include "words/durchgliedern2.h"

#include "frame/Bildfeld.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "frame/Wortlisten.h"
#include "pad/Tasten.h"
#include "platform/Schriften.h"
#include "platform/Temp.h"
#include "support/Bildschirmtest.h"
#include "support/Etikettenprobe.h"

#include <QFile>
#include <QLabel>
#include <QTimer>
#include <algorithm>

using namespace kh;

namespace {

const QColor Schwarz(0, 0, 0), Grau(128, 128, 128), Rot(255, 0, 0), Grün(0, 255, 0), Weiß(255, 255, 255);

// Gives the tests a child with both word lists loaded, and helpers that write straight to the
// child's files. Call stehtBei and schreibweise before oeffnen, as the tests do, so that the
// screen starts from what they wrote.
class durchgliedern2Test : public Bildschirmtest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the word lists; without them there would be no words
        // to ask for.
        Bildschirmtest::SetUp();
        ASSERT_TRUE(WortschatzErstellen1());
        ASSERT_TRUE(WortschatzErstellen2());
    }
    // The child stands at word `nummer` (1..170) with the level in `typ`.
    static void stehtBei(int nummer, bool alsLong = false)
    {
        // Ten words make a level, so word 44 is level 5 with 3 points, and word 170 is level 17
        // with 9. With alsLong the level is stored as a Long, which lets a test see whether its
        // type survives a rewrite.
        const int stufe = (nummer - 1) / 10 + 1;
        LernstandWörterSchreiben l;
        ASSERT_TRUE(l.ZahlSchreiben(LernstandWörterSchreiben::Stufe,
                                    alsLong ? Satzzahl::long_(stufe) : Satzzahl::integer(std::int16_t(stufe))));
        ASSERT_TRUE(l.ZahlSchreiben(LernstandWörterSchreiben::Stufenpunkte, Satzzahl::integer(std::int16_t((nummer - 1) % 10))));
    }
    static void schreibweise(int w, int schriftart = 1)
    {
        Kindeinstellungen k;
        ASSERT_TRUE(k.Schreiben(Kindeinstellungen::Schreibweise, w));
        ASSERT_TRUE(k.Schreiben(Kindeinstellungen::Schriftart, schriftart));
    }
    // Presses the (long-vowel) key of each letter.
    static void schreiben(durchgliedern2& s, const QString& buchstaben)
    {
        // Key numbers count from 1 and the handler's index from 0. The letter is made small first,
        // so "Oma" and "oma" press the same keys.
        for (QChar c : buchstaben)
            s.Taste_MouseDown(TasteAusZweiSchreibweisen(QString(c.toLower())) - 1);
    }
    static QStringList töne()
    {
        QStringList l;
        for (const auto& e : Tonaufnahme::liste())
            l << e.datei;
        return l;
    }
    static Satzzahl satz(int n) { return LernstandWörterSchreiben().Zahl(n); }
};

} // namespace

TEST_F(durchgliedern2Test, TastenPruefenBuchstabenTöneUndStelle)
{
    const QString später = QStringLiteral("wav\\kommt erst später in dem Wort vor.wav");
    const QString schon = QStringLiteral("wav\\kam schon in dem Wort vor.wav");
    const QString nicht = QStringLiteral("wav\\kommt nicht in dem Wort vor.wav");
    // Each row types vorher, then presses one key. The right letter is black and moves the place
    // on; a letter that comes later is grey, and one already used or not in the word is red, and
    // both leave the place alone. Later wins over already used: in "Mama" at place 3 the a stands
    // at 2 and at 4, and the answer is "later". In mixed case only the first place gives a
    // capital.
    const struct {
        const char* fall;
        int schreibweise, wort;
        const char* vorher;
        int taste;
        const char* buchstabe;
        QColor farbe;
        QStringList töne;
        int stelle;
    } fälle[] = {
        {"Mama an 3, a", 1, 8, "ma", 17, "a", Grau, {"Lesefibel\\1\\a.wav", später}, 3},
        {"Oma an 2, o", 1, 1, "o", 13, "o", Rot, {"Lesefibel\\1\\o.wav", schon}, 2},
        {"Oma an 2, t", 1, 1, "o", 6, "t", Rot, {"Lesefibel\\1\\t.wav", nicht}, 2},
        {"Esel an 1, ek", 1, 35, "", 3, "E", Schwarz, {"Lesefibel\\1\\Ek.wav"}, 2},
        {"Esel an 2, ek", 1, 35, "e", 3, "e", Grau, {"Lesefibel\\1\\ek.wav", später}, 2},
        {"Öl an 1, ö", 1, 3, "", 26, "Ö", Schwarz, {"Lesefibel\\1\\Ö.wav"}, 2},
        {"MAMA an 3, a", 2, 8, "ma", 17, "A", Grau, {"Lesefibel\\1\\A.wav", später}, 3},
        {"OMA an 2, o", 2, 1, "o", 13, "O", Rot, {"Lesefibel\\1\\O.wav", schon}, 2},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        schreibweise(f.schreibweise);
        stehtBei(f.wort);
        auto& s = oeffnen<durchgliedern2>();
        schreiben(s, QString::fromUtf8(f.vorher));
        Tonaufnahme::leeren();
        s.Taste_MouseDown(f.taste - 1);
        EXPECT_EQ(s.Hinweisbuchstabe(), QString::fromUtf8(f.buchstabe));
        EXPECT_EQ(s.Hinweisfarbe(), f.farbe);
        EXPECT_EQ(töne(), f.töne);
        EXPECT_EQ(s.Stelle(), f.stelle);
        if (f.farbe == Schwarz) {
            // Box 1 is right here because the black rows press the first letter of their word; a
            // black row with letters before it would need another box.
            EXPECT_EQ(s.LblBst[1]->text(), QString::fromUtf8(f.buchstabe));
        }
        if (f.farbe == Grau) { // shown for a moment, then the box is empty again
            // In the grey rows the letter belongs just behind the current place, as the a at 4
            // when "Mama" stands at 3, hence the box after Stelle.
            EXPECT_TRUE(s.LblBst[size_t(f.stelle + 1)]->text().isEmpty());
        }
        if (f.farbe == Rot) {
            EXPECT_EQ(s.lblEingabe->text(), QString::fromUtf8(f.buchstabe));
            // A wrong letter stays in the entry label until the next tick of the cursor timer
            // clears it.
            s.Timer1_Timer();
            EXPECT_TRUE(s.lblEingabe->text().isEmpty());
        }
        // Mixed case: the captions turn small after the first letter; capitals only: never.
        EXPECT_EQ(s.Lbl[8]->text(), f.schreibweise == 1 && s.Stelle() > 1 ? QStringLiteral("p") : QStringLiteral("P"));
    }
}

TEST_F(durchgliedern2Test, FertigesWortGibtPunktUndBlinktDieLampe)
{
    auto& s = oeffnen<durchgliedern2>();
    EXPECT_EQ(s.Wort(), QStringLiteral("Oma"));
    EXPECT_EQ(s.LblKategorie->text(), QStringLiteral("1"));
    EXPECT_TRUE(s.Timer1->isActive());
    // The word sets the number of boxes: "Oma" shows 1 to 3 and hides the fourth.
    EXPECT_FALSE(s.LblBst[3]->isHidden());
    EXPECT_TRUE(s.LblBst[4]->isHidden());
    schreiben(s, QStringLiteral("Om"));
    Tonaufnahme::leeren();
    schreiben(s, QStringLiteral("a"));
    EXPECT_TRUE(s.Geloest());
    // Once the word is finished the place stands one past its last letter.
    EXPECT_EQ(s.Stelle(), 4);
    EXPECT_FALSE(s.Timer1->isActive());
    // The key of the long a is locked after the last letter, and the cursor timer above has
    // stopped, so further presses cannot add to a finished word.
    EXPECT_FALSE(s.Taste[16]->isEnabled());
    EXPECT_EQ(s.LblBst[1]->text() + s.LblBst[2]->text() + s.LblBst[3]->text(), QStringLiteral("Oma"));
    EXPECT_EQ(s.LblBst[10]->property("grund").value<QColor>(), Grün);
    // The list is compared whole, so the order counts too: the letter, the praise, then six points
    // sounds while the lamp blinks.
    QStringList erwartet{"Lesefibel\\1\\a.wav", "wav\\richtig.wav"};
    for (int i = 0; i < 6; ++i)
        erwartet << QStringLiteral("wav\\Points.wav");
    EXPECT_EQ(töne(), erwartet);
    // The word is counted under its own number and gives one point, while the level stays at 1.
    EXPECT_EQ(satz(1), Satzzahl::integer(1));
    EXPECT_EQ(satz(202), Satzzahl::integer(1));
    EXPECT_EQ(satz(201), Satzzahl::integer(1));

    // The robot now points to the lever; the speaker still says the word.
    Tonaufnahme::leeren();
    s.imgAufgabe_Click();
    s.speaker_MouseDown();
    EXPECT_EQ(töne(), (QStringList{"wav\\roboter.wav", "wav\\Hebelhinweis.wav", "wav3\\Oma\\dg_Oma0.wav"}));

    // The next task is the next word of the level, one lamp lit.
    s.imgNeu_MouseDown();
    EXPECT_EQ(s.Wort(), QStringLiteral("Opa"));
    EXPECT_EQ(s.Stelle(), 1);
    EXPECT_FALSE(s.Geloest());
}

TEST_F(durchgliedern2Test, ZehntesWortHebtDieStufeImGespeichertenTyp)
{
    // Word 10 is the last of level 1, with 9 points before it, and the level is stored as a Long
    // on purpose.
    stehtBei(10, true);
    auto& s = oeffnen<durchgliedern2>();
    EXPECT_EQ(s.Wort(), QStringLiteral("Mofa"));
    schreiben(s, QStringLiteral("Mof"));
    Tonaufnahme::leeren();
    schreiben(s, QStringLiteral("a"));
    // The new level keeps the type it was stored in, and the points go back to 0 instead of
    // reaching 10.
    EXPECT_EQ(satz(201).typ(), Satzzahl::Typ::Long);
    EXPECT_EQ(satz(201).ganz(), 2);
    EXPECT_EQ(satz(202), Satzzahl::integer(0));
    EXPECT_EQ(satz(10), Satzzahl::integer(1));
    QStringList erwartet{"Lesefibel\\1\\a.wav", "wav\\richtig.wav"};
    // Written with a small p, unlike the lamp's "Points.wav". The comparison minds the case, so
    // this list also shows that the lamp does not blink when the level rises.
    for (int i = 0; i < 10; ++i)
        erwartet << QStringLiteral("wav\\points.wav");
    for (int i = 0; i < 5; ++i)
        erwartet << QStringLiteral("wav\\points2.wav");
    EXPECT_EQ(töne(), erwartet);
    EXPECT_EQ(s.LblKategorie->text(), QStringLiteral("2"));
    s.imgNeu_MouseDown();
    EXPECT_EQ(s.Wortnummer(), 11);
}

TEST_F(durchgliedern2Test, NachStufeSiebzehnZufallswörterOhneLampen)
{
    // The last word of the last level, level 17 with 9 points; finishing it leads to level 18,
    // which has no list of ten of its own.
    stehtBei(170);
    auto& s = oeffnen<durchgliedern2>();
    EXPECT_EQ(s.Wort(), QStringLiteral("Trampolin"));
    schreiben(s, QStringLiteral("Trampoli"));
    Tonaufnahme::leeren();
    schreiben(s, QStringLiteral("n"));
    EXPECT_EQ(satz(201), Satzzahl::integer(18));
    EXPECT_EQ(satz(202), Satzzahl::integer(0));
    EXPECT_EQ(s.LblKategorie->text(), QStringLiteral("18"));
    EXPECT_EQ(töne().count(QStringLiteral("wav\\points2.wav")), 5);
    EXPECT_EQ(töne().count(QStringLiteral("wav\\Points.wav")), 0); // no blink at the new level

    s.imgNeu_MouseDown();
    EXPECT_TRUE(s.Lampe[1]->isHidden());
    // The word is drawn at random from here on, so only its range can be checked.
    EXPECT_GE(s.Wortnummer(), 1);
    EXPECT_LE(s.Wortnummer(), 170);
    // The steps below split off the last letter and need at least one.
    ASSERT_FALSE(s.Wort().isEmpty());
    // At level 18 a finished word is heard whole and only counted.
    const int nummer = s.Wortnummer();
    // The draw may hit a word that already has a count, such as the one just finished, so the rise
    // is checked and not a fixed number.
    const Satzzahl vorher = satz(nummer);
    schreiben(s, s.Wort().chopped(1));
    Tonaufnahme::leeren();
    schreiben(s, s.Wort().right(1));
    EXPECT_TRUE(s.Geloest());
    // The first sound is that of the last letter, which depends on the word drawn, so it is
    // skipped.
    EXPECT_EQ(töne().mid(1), (QStringList{"wav\\richtig.wav", QStringLiteral("wav3\\%1\\dg_%1%2.wav").arg(s.Wort()).arg(0)}));
    EXPECT_EQ(satz(nummer).ganz(), vorher.ganz() + 1);
    EXPECT_EQ(satz(201), Satzzahl::integer(18));
    EXPECT_EQ(satz(202), Satzzahl::integer(0));
}

TEST_F(durchgliedern2Test, HebelMittenImWortGibtDasselbeWortVonVorn)
{
    // Word 44 means level 5 with 3 points; the last line of the test expects those 3 points
    // untouched, since a word left unfinished earns nothing.
    stehtBei(44);
    auto& s = oeffnen<durchgliedern2>();
    EXPECT_EQ(s.Wort(), QStringLiteral("Kamera"));
    schreiben(s, QStringLiteral("Ka"));
    EXPECT_EQ(s.Lbl[8]->text(), QStringLiteral("p"));
    // The robot's task names what is written so far.
    Tonaufnahme::leeren();
    s.imgAufgabe_Click();
    // The number in the file name is how many letters are written, here 2 for "Ka"; 0 stands for
    // the whole word, as after the lever below.
    EXPECT_EQ(töne(), (QStringList{"wav\\roboter.wav", "wav\\Bis jetzt hast du geschrieben.wav",
                                  "wav3\\Kamera\\dg_Kamera2.wav", "wav\\Was hörst du danach.wav"}));
    EXPECT_EQ(Tonaufnahme::liste()[2].modus, TonModus::SynchronOhneStandard);
    Tonaufnahme::leeren();
    s.imgNeu_MouseDown();
    // Only the lever's noise is heard, and word, place, box and captions are back at the start of
    // the same word.
    EXPECT_EQ(töne(), QStringList{"wav\\hebel.wav"});
    EXPECT_EQ(s.Wortnummer(), 44);
    EXPECT_EQ(s.Stelle(), 1);
    EXPECT_TRUE(s.LblBst[1]->text().isEmpty());
    EXPECT_EQ(s.Lbl[8]->text(), QStringLiteral("P"));
    Tonaufnahme::leeren();
    s.imgAufgabe_Click();
    EXPECT_EQ(töne(), (QStringList{"wav\\roboter.wav", "wav\\Du sollst das Wort.wav", "wav3\\Kamera\\dg_Kamera0.wav",
                                  "wav\\schreiben.wav", "wav\\Welchen Laut hörst du am Anfang.wav"}));
    // Coming back to the screen starts the same word again too.
    s.Form_Activate();
    EXPECT_EQ(s.Wortnummer(), 44);
    EXPECT_EQ(satz(202), Satzzahl::integer(3));
}

TEST_F(durchgliedern2Test, FehlenderLernstandIstStufeEinsBisZumErstenWort)
{
    // Takes away the child's record file before the screen opens. The screen then begins at level
    // 1 with the first word.
    const QString lg2 = daten.absolut(QStringLiteral("Klassen/1a/Anna/Anna.lg2"));
    ASSERT_TRUE(QFile::remove(lg2));
    auto& s = oeffnen<durchgliedern2>();
    EXPECT_EQ(s.LblKategorie->text(), QStringLiteral("1"));
    EXPECT_EQ(s.Wort(), QStringLiteral("Oma"));
    s.imgNeu_MouseDown();
    // Neither opening the screen nor pulling the lever creates the file; the first finished word
    // writes its count and its point.
    EXPECT_FALSE(QFile::exists(lg2));
    schreiben(s, QStringLiteral("Oma"));
    EXPECT_EQ(satz(202), Satzzahl::integer(1));
    EXPECT_EQ(satz(1), Satzzahl::integer(1));
}

TEST_F(durchgliedern2Test, CursorBlinktInDerBoxDerNächstenStelle)
{
    // One letter is written, so the cursor belongs in box 2. It turns black on one tick and white
    // on the next, while the filled box 1 stays white.
    auto& s = oeffnen<durchgliedern2>();
    schreiben(s, QStringLiteral("O"));
    const auto grund = [&s](int i) { return s.LblBst[size_t(i)]->property("grund").value<QColor>(); };
    s.Timer1_Timer();
    EXPECT_EQ(grund(2), Schwarz);
    EXPECT_EQ(grund(1), Weiß);
    s.Timer1_Timer();
    EXPECT_EQ(grund(2), Weiß);
    // The boxes sit side by side as their letters widen them.
    EXPECT_EQ(s.LblBst[2]->x(), s.LblBst[1]->x() + s.LblBst[1]->width());
    // Box 1 holds the O and has grown with it; box 3 is still empty.
    EXPECT_GT(s.LblBst[1]->width(), s.LblBst[3]->width());
}

// The key captions stand whole in the gaps above their key rows, off every
// key picture, in each school font, in capitals and in the small letters a
// mixed-case word turns them to; a vowel's caption stays centred over its
// two keys.
TEST_F(durchgliedern2Test, BeschriftungenZwischenDenTastenreihen)
{
    // The school fonts are set up before the first screen opens, because the checks below measure
    // the captions as they are drawn.
    SchriftenEinrichten();
    // The key numbers count from 1, and a caption over a single key has the same number twice. E
    // spans keys 3 and 4, which are Taste[2] and Taste[3].
    const struct {
        const char* buchstabe;
        int links, rechts; // the keys below it
    } über[] = {{"E", 3, 4},   {"U", 8, 9},   {"I", 10, 11}, {"O", 12, 13},
                {"A", 16, 17}, {"P", 14, 14}, {"Ü", 15, 15}, {"B", 34, 34}};
    const auto prüfen = [&über](durchgliedern2& s) {
        const QStringList abgeschnitten = AbgeschnitteneEtiketten(s);
        EXPECT_TRUE(abgeschnitten.isEmpty()) << abgeschnitten.join(QLatin1Char('\n')).toStdString();
        const QStringList aufTasten = BeschriftungenAufTasten(s.Lbl, QList<QWidget*>(s.Taste.begin(), s.Taste.end()));
        EXPECT_TRUE(aufTasten.isEmpty()) << aufTasten.join(QLatin1Char('\n')).toStdString();
        for (const auto& ü : über) {
            const QString buchstabe = QString::fromUtf8(ü.buchstabe);
            // Looks the caption up by its capital, so the same table serves after the captions
            // have turned small.
            const auto l = std::find_if(s.Lbl.begin(), s.Lbl.end(),
                                        [&](QLabel* b) { return b->text().toUpper() == buchstabe; });
            ASSERT_NE(l, s.Lbl.end()) << ü.buchstabe;
            // The middle runs from the left edge of the first key to the right edge of the last.
            // It is compared with the middle of the drawn letter, not of its label, with 6 pixels
            // allowed either way.
            const int mitte = (s.Taste[size_t(ü.links - 1)]->x() + s.Taste[size_t(ü.rechts - 1)]->geometry().right()) / 2;
            EXPECT_NEAR(Etikettentinte(**l).center().x(), mitte, 6) << ü.buchstabe;
        }
    };
    // Three fonts in two cases give six screens. Mixed case is checked a second time after the
    // first letter, which makes nine checks.
    for (int schrift = 1; schrift <= 3; ++schrift)
        for (int w : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "font " << schrift << ", case " << w);
            schreibweise(w, schrift);
            auto& s = oeffnen<durchgliedern2>();
            ASSERT_EQ(s.Lbl[8]->text(), QStringLiteral("P"));
            prüfen(s);
            if (w == 1) {
                // One letter is enough to turn the captions small. In capitals they never change,
                // so a second look would show the same picture.
                schreiben(s, s.Wort().left(1));
                ASSERT_EQ(s.Lbl[8]->text(), QStringLiteral("p"));
                prüfen(s);
            }
        }
}
