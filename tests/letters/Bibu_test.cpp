/*
 * Plays the screen that speaks a word and offers four knobs, each with a speaker for one letter
 * sound; the knob of the word's first sound is the right one. The tests call the mouse handlers
 * directly and compare the recorded sounds, the knob pictures, the cursors and the statistics. A
 * pressed wrong knob stays used up until the lever brings a new task, so up to three errors can
 * come before the solution. Settings and the lock are written before the screen opens. Since
 * targets are drawn at random, expected file names are built from the current task.
 */
#include "letters/Bibu.h"

#include "frame/Bildfeld.h"
#include "frame/bilder.h"
#include "frame/Kinderdateien.h"
#include "frame/Satzdatei.h"
#include "frame/Tonausgabe.h"
#include "frame/Zustand.h"
#include "letters/Knopfbilder.h"
#include "pad/Anlauttastatur.h"
#include "pad/Padhilfe.h"
#include "pad/Tasten.h"
#include "support/Bildschirmtest.h"

#include <QLabel>

using namespace kh;
using E = Tonaufnahme::Eintrag;

namespace {

// The play mode is compared along with the file name, so these two appear in each expected entry.
const TonModus A = TonModus::Asynchron, S = TonModus::Synchron;

class BibuTest : public Bildschirmtest {
protected:
    static int falscheStelle(const Bibu& b, int nummer) // the nummer-th wrong knob
    {
        // The target is tested first, so passing it does not use up the count. With the target at
        // 2, numbers 1, 2 and 3 give knobs 1, 3 and 4; a fourth wrong knob does not exist and
        // gives 0.
        for (int i = 1; i <= 4; ++i)
            if (i != b.Aufgabe().zielposition && --nummer == 0)
                return i;
        return 0;
    }
    static bool zeigt(const Bildfeld* f, int aussehen)
    {
        // Compares the identity of the pixmap, not its pixels: a copy shares the key, while a
        // newly drawn picture of the same look would not match.
        return f->bild().cacheKey() == Knopfbilder::Knöpfe(aussehen).cacheKey();
    }
    // The plain arrow marks a knob that no longer takes presses.
    static bool verbraucht(const Bildfeld* f) { return f->cursor().shape() == Qt::ArrowCursor; }
    // The sounds of the right knob: praise, letter sound, "wie", the word.
    static std::vector<E> lösung(const Bibu& b)
    {
        // Starts with the knob sound, unlike a list of the praise alone. The word at the end plays
        // asynchronously; in the robot's help before the solution the same file is synchronous.
        const int ziel = b.Aufgabe().ziel();
        return {{"wav\\knopf.wav", A},
                {"wav\\richtig.wav", S},
                {"Lesefibel\\1\\" + Lautname(ziel) + ".wav", S},
                {"wav\\wie.wav", S},
                {"Lesefibel\\1\\Anlaut_" + Lautname(ziel) + ".wav", A}};
    }
    void schreibweise(int wert)
    {
        Kindeinstellungen e;
        ASSERT_TRUE(e.Schreiben(Kindeinstellungen::Schreibweise, wert));
    }
    void giftschrank(int wert)
    {
        // The lock is a record in the standard pad's own file, so it has to be written before a
        // screen is opened.
        Satzdatei pad;
        ASSERT_TRUE(pad.ÖffnenDaten(QStringLiteral("Lesefibel\\") + Standardpad));
        ASSERT_TRUE(pad.ZahlSchreiben(GiftschrankSatz, Satzzahl::integer(qint16(wert))));
    }
};

} // namespace

TEST_F(BibuTest, RichtigerKnopfBeimErstenVersuch)
{
    auto& b = oeffnen<Bibu>();
    Tonaufnahme::leeren();
    const int ziel = b.Aufgabe().ziel();
    const int stelle = b.Aufgabe().zielposition;
    b.imgKnopf_MouseDown(stelle);
    EXPECT_EQ(Tonaufnahme::liste(), lösung(b));
    EXPECT_TRUE(b.Gelöst());
    EXPECT_EQ(b.Versuche(), 1);
    EXPECT_EQ(b.vMeter->bild().cacheKey(), bilder::instanz().vMeter(1).cacheKey());
    EXPECT_TRUE(zeigt(b.imgKnopf[size_t(stelle)], Knopfbilder::Richtig));
    for (int i = 1; i <= 4; ++i) {
        // Solving uses up all four knobs, but only the right one changes its picture; the three
        // others keep the ready look.
        EXPECT_TRUE(verbraucht(b.imgKnopf[size_t(i)]));
        if (i != stelle) {
            EXPECT_TRUE(zeigt(b.imgKnopf[size_t(i)], Knopfbilder::Bereit));
        }
    }
    Lautstatistik s(Lautstatistik::Übung::Lernen);
    EXPECT_EQ(s.RichtigGelöst(ziel), 1);
    EXPECT_EQ(s.Lösungsversuche(ziel), 1.0);
    // The number must be stored as a Double, not just read back with the right value.
    EXPECT_EQ(s.Zahl(ziel).typ(), Satzzahl::Typ::Double);
}

TEST_F(BibuTest, DreiFehlerDannRichtigVerbrauchteKnöpfeSchweigen)
{
    auto& b = oeffnen<Bibu>();
    Tonaufnahme::leeren();
    std::vector<E> erwartet;
    for (int n = 1; n <= 3; ++n) {
        // The wrong knobs are taken in turn, so that the loop uses up all three and leaves only
        // the right one.
        const int i = falscheStelle(b, n);
        b.imgKnopf_MouseDown(i);
        erwartet.push_back({"wav\\knopf.wav", A});
        erwartet.push_back({"wav\\falsch.wav", S});
        EXPECT_TRUE(zeigt(b.imgKnopf[size_t(i)], Knopfbilder::Falsch));
        EXPECT_TRUE(verbraucht(b.imgKnopf[size_t(i)]));
        EXPECT_EQ(b.Versuche(), n);
        // A red knob pressed again: no sound, no count.
        b.imgKnopf_MouseDown(i);
        EXPECT_EQ(b.Versuche(), n);
    }
    EXPECT_FALSE(b.Gelöst());
    EXPECT_EQ(Tonaufnahme::liste(), erwartet);
    Tonaufnahme::leeren();
    b.imgKnopf_MouseDown(b.Aufgabe().zielposition);
    EXPECT_EQ(Tonaufnahme::liste(), lösung(b));
    EXPECT_EQ(b.vMeter->bild().cacheKey(), bilder::instanz().vMeter(4).cacheKey());
    const int ziel = b.Aufgabe().ziel();
    {
        Lautstatistik s(Lautstatistik::Übung::Lernen);
        // Three errors and the right press make 4.0 attempts, booked once as a single solution.
        EXPECT_EQ(s.Lösungsversuche(ziel), 4.0);
        EXPECT_EQ(s.RichtigGelöst(ziel), 1);
    }
    // Solved: every knob ignores presses, nothing is written twice.
    Tonaufnahme::leeren();
    for (int i = 1; i <= 4; ++i)
        b.imgKnopf_MouseDown(i);
    EXPECT_TRUE(Tonaufnahme::liste().empty());
    EXPECT_EQ(Lautstatistik(Lautstatistik::Übung::Lernen).RichtigGelöst(ziel), 1);
}

TEST_F(BibuTest, LautsprecherRoboterUndHebelVorUndNachDerLösung)
{
    auto& b = oeffnen<Bibu>();
    // Built before solving and used on both sides of it, since only the lever changes the target.
    const QString wort = "Lesefibel\\1\\Anlaut_" + Lautname(b.Aufgabe().ziel()) + ".wav";
    Tonaufnahme::leeren();
    b.Roboter_MouseDown();
    // While the task is open the robot repeats the question with the word in it; once solved, it
    // only points to the lever.
    EXPECT_EQ(Tonaufnahme::liste(), (std::vector<E>{{"wav\\roboter.wav", S},
                                                    {"wav\\Welchen Laut hörst du bei dem Wort.wav", S},
                                                    {wort, S},
                                                    {"wav\\Am Anfang.wav", S},
                                                    {"wav\\bibu.wav", A}}));
    b.imgKnopf_MouseDown(b.Aufgabe().zielposition);
    Tonaufnahme::leeren();
    for (int i = 1; i <= 4; ++i)
        b.imgSprecher_MouseDown(i);
    b.speaker_MouseDown();
    b.Roboter_MouseDown();
    std::vector<E> erwartet;
    // The candidates stand in the order of the speakers 1 to 4, so walking through them gives the
    // sounds in the order pressed above.
    for (const Kandidat& k : b.Aufgabe().kandidaten)
        erwartet.push_back({"Lesefibel\\1\\" + Lautname(k.laut) + ".wav", S});
    erwartet.push_back({wort, A});
    erwartet.push_back({"wav\\roboter.wav", S});
    erwartet.push_back({"wav\\Hebelhinweis.wav", A});
    EXPECT_EQ(Tonaufnahme::liste(), erwartet);
    // The speakers lose their pictures when the task is solved, although their handlers have just
    // spoken.
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(b.imgSprecher[size_t(i)]->bild().isNull());

    // The lever gives a new, open task with another target.
    const int alt = b.Aufgabe().ziel();
    Tonaufnahme::leeren();
    b.imgNeu_MouseDown();
    // Only the first entry is compared, so the check does not depend on what the new task plays
    // after the lever.
    EXPECT_EQ(Tonaufnahme::liste().front(), (E{"wav\\hebel.wav", A}));
    EXPECT_FALSE(b.Gelöst());
    EXPECT_EQ(b.Versuche(), 0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(verbraucht(b.imgKnopf[size_t(i)]));
        EXPECT_TRUE(zeigt(b.imgKnopf[size_t(i)], Knopfbilder::Bereit));
    }
    EXPECT_NE(b.Aufgabe().ziel(), alt);
}

TEST_F(BibuTest, HebelUndTürSchreibenNichts)
{
    auto& b = oeffnen<Bibu>();
    b.imgKnopf_MouseDown(falscheStelle(b, 1));
    b.imgNeu_MouseDown();
    b.imgKnopf_MouseDown(falscheStelle(b, 1));
    const int ziel = b.Aufgabe().ziel();
    b.imgende_MouseDown();
    EXPECT_EQ(Tonaufnahme::liste().back(), (E{"wav\\Tür.wav", A}));
    Lautstatistik s(Lautstatistik::Übung::Lernen);
    // Looks at all sounds because two tasks were left open and the target of the first was not
    // kept. An error alone must not book a solution for either.
    for (int laut = 1; laut <= Lautzahl; ++laut)
        EXPECT_EQ(s.RichtigGelöst(laut), 0) << laut;
    EXPECT_NE(ziel, 0);
}

TEST_F(BibuTest, SchreibweiseZeigtGroßUndKleinOderNurGroß)
{
    schreibweise(2);
    {
        // With 2 only capitals are shown: a sound named Sch appears as SCH, centred, and the small
        // label is hidden. The block ends this reference before the screen is opened again.
        auto& b = oeffnen<Bibu>();
        const int ziel = b.Aufgabe().ziel();
        EXPECT_EQ(b.LblAnlautGroß->text(), Lautname(ziel).toUpper());
        EXPECT_TRUE(b.LblAnlautGroß->alignment() & Qt::AlignHCenter);
        EXPECT_TRUE(b.LblAnlautKlein->isHidden());
        // The word's file keeps its name whatever the case shown (found case-blind).
        Tonaufnahme::leeren();
        b.speaker_MouseDown();
        EXPECT_EQ(Tonaufnahme::liste().front().datei.toLower(),
                  ("Lesefibel\\1\\Anlaut_" + Lautname(ziel) + ".wav").toLower());
    }
    schreibweise(1);
    auto& b = oeffnen<Bibu>();
    const int ziel = b.Aufgabe().ziel();
    // With 1 the same sound appears as Sch on the left with sch in the second label.
    EXPECT_EQ(b.LblAnlautGroß->text(), Lautname(ziel));
    EXPECT_EQ(b.LblAnlautKlein->text(), Lautname(ziel).toLower());
    EXPECT_TRUE(b.LblAnlautGroß->alignment() & Qt::AlignLeft);
    EXPECT_FALSE(b.LblAnlautKlein->isHidden());
}

TEST_F(BibuTest, ZielWiederholtSichNichtUeberDasSchließenHinaus)
{
    // Needed for the check below: with the lock on, a rejected rare sound takes the place of the
    // previous target, and the old one could come straight back.
    giftschrank(2);
    for (int n = 0; n < 30; ++n) {
        // The number is copied out before the screen closes, so nothing refers to the closed
        // screen when the next one is compared.
        const int vorher = oeffnen<Bibu>().Aufgabe().ziel();
        schliessen();
        EXPECT_NE(oeffnen<Bibu>().Aufgabe().ziel(), vorher);
    }
}

TEST_F(BibuTest, GesperrteLauteSindNieDasZiel)
{
    // The standard layout locks the rare sounds.
    auto& b = oeffnen<Bibu>();
    bool seltenGehört = false;
    for (int n = 0; n < 300; ++n) {
        b.imgNeu_MouseDown();
        ASSERT_FALSE(istGiftschranklaut(b.Aufgabe().ziel()));
        ASSERT_NE(GruppeVonLaut(b.Aufgabe().ziel()), 0);
        // All four candidates are searched. The target was just shown not to be rare, so a hit can
        // only come from one of the other speakers.
        for (const Kandidat& k : b.Aufgabe().kandidaten)
            seltenGehört = seltenGehört || istGiftschranklaut(k.laut);
    }
    EXPECT_TRUE(seltenGehört);
}

// The key picture is not stretched over its 64-pixel place: a sharp picture
// at its own size, centred, with the board showing around it.
TEST_F(BibuTest, TastenbildInEigenerGröße)
{
    // The key pictures must be there before the screen opens, or the field has nothing to show.
    padtest::alleBilder(daten, 1);
    auto& b = oeffnen<Bibu>();
    // Both images use the same format, because QImage's comparison also fails on differing
    // formats.
    const QImage bild = b.Image1->bild().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(bild.isNull());
    // A narrower picture leaves the left edge free, which the check of the corner pixel at the end
    // relies on.
    ASSERT_LT(bild.width(), b.Image1->width());
    QImage gemalt(b.Image1->size(), QImage::Format_ARGB32_Premultiplied);
    gemalt.fill(Qt::transparent);
    // The empty flags leave out the window background and child widgets, so only the field's own
    // painting lands on the transparent image.
    b.Image1->render(&gemalt, QPoint(), QRegion(), {});
    // The corner of the centred picture: in a place of 64 pixels, one of 48 starts at 8.
    const QPoint ecke((gemalt.width() - bild.width()) / 2, (gemalt.height() - bild.height()) / 2);
    EXPECT_EQ(gemalt.copy(QRect(ecke, bild.size())), bild);
    EXPECT_EQ(qAlpha(gemalt.pixel(0, 0)), 0);
}
