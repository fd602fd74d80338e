/*
 * Plays the screen where a child presses the two of four knobs whose pictures start with the same
 * sound. Each test calls the mouse handlers directly, then compares knob looks, labels, the
 * attempt counter and the recorded list of sounds. The pad model and the settings are written
 * before oeffnen, because the task drawn there depends on them. The sound record is emptied after
 * opening where a test compares the whole list, so it holds only what the presses caused.
 * Positions come from the drawn task and are not fixed in the tests.
 */
#include "letters/AnlautVgl.h"

#include "frame/Bildfeld.h"
#include "frame/Kinderdateien.h"
#include "frame/Satzdatei.h"
#include "frame/Tonausgabe.h"
#include "frame/bilder.h"
#include "letters/Knopfbilder.h"
#include "pad/Anlauttastatur.h"
#include "pad/Tasten.h"
#include "support/Bildschirmtest.h"

#include <QLabel>

using namespace kh;
using E = Tonaufnahme::Eintrag;

namespace {

// Short names for the expected lists. The mode is part of each entry, so a sound played in the
// other mode fails the comparison even if the file is right.
const TonModus A = TonModus::Asynchron, S = TonModus::Synchron;

class AnlautVglTest : public Bildschirmtest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, then the model is written, so a test that needs another
        // model can simply write over it before opening the screen.
        Bildschirmtest::SetUp();
        padmodell(StandardVariantenzahlen);
    }
    // Record k holds the number of pictures for key k as a 16-bit integer; element 0 of the array
    // is not used. A failing ASSERT here leaves only this helper, and the calling test goes on.
    void padmodell(const Tastenwerte& zahlen)
    {
        Satzdatei d;
        ASSERT_TRUE(d.ÖffnenDaten(Padmodell));
        for (int k = 1; k <= Tastenzahl; ++k)
            ASSERT_TRUE(d.ZahlSchreiben(k, Satzzahl::integer(qint16(zahlen[size_t(k)]))));
    }
    // The positions of the pictures that share no sound with another.
    static std::vector<int> fremde(const AnlautVgl& s)
    {
        // Gives two positions in rising order: with target 2 and partner 4 the result is {1, 3}.
        // It reads through Aufgabe(), so it may be called only while there is a task.
        std::vector<int> f;
        for (int i = 1; i <= 4; ++i)
            if (i != s.Aufgabe()->Zielposition && i != s.Aufgabe()->Partnerposition)
                f.push_back(i);
        return f;
    }
    // A speaker counts as live when its cursor is something other than the plain arrow.
    static bool spricht(const Bildfeld* f) { return f->cursor().shape() != Qt::ArrowCursor; }
    static std::vector<E> lösung(const AnlautVgl& s)
    {
        // Everything heard after the knob sound of the second press. The target's word comes
        // before the partner's whatever the order of pressing, and the bare letter sound is taken
        // from folder 1 even when the target's own variant is another.
        const Anlautaufgabe& a = *s.Aufgabe();
        const QString n = Lautname(a.ziel());
        const QString zv = QString::number(a.Zielvariante), pv = QString::number(a.Partnervariante);
        return {{"wav\\points.wav", A},
                {"wav\\points.wav", A},
                {"wav\\points.wav", A},
                {"wav\\points.wav", S},
                {"wav\\richtig.wav", S},
                {"Lesefibel\\1\\" + n + ".wav", S},
                {"wav\\wie.wav", S},
                {"Lesefibel\\" + zv + "\\Anlaut_" + n + ".wav", S},
                {"wav\\und.wav", S},
                {"Lesefibel\\" + pv + "\\Anlaut_" + n + ".wav", S}};
    }
};

} // namespace

TEST_F(AnlautVglTest, RichtigesPaarBeimErstenVersuch)
{
    auto& s = oeffnen<AnlautVgl>();
    ASSERT_TRUE(s.Aufgabe());
    const Anlautaufgabe a = *s.Aufgabe();
    EXPECT_EQ(s.LblAnlautGroß->text(), QStringLiteral("?"));
    EXPECT_TRUE(s.LblAnlautKlein->text().isEmpty());
    Tonaufnahme::leeren();
    // The partner is pressed first on purpose: the pair must count in either order, and the words
    // are still spoken target first.
    s.imgKnopf_MouseDown(a.Partnerposition);
    s.imgKnopf_MouseDown(a.Zielposition);
    std::vector<E> erwartet = {{"wav\\knopf.wav", A}, {"wav\\knopf.wav", A}};
    for (const E& e : lösung(s))
        erwartet.push_back(e);
    EXPECT_EQ(Tonaufnahme::liste(), erwartet);
    EXPECT_TRUE(s.Gelöst());
    EXPECT_EQ(s.Versuche(), 1);
    EXPECT_EQ(s.LblAnlautGroß->text(), Lautname(a.ziel()));
    EXPECT_EQ(s.LblAnlautKlein->text(), Lautname(a.ziel()).toLower());
    EXPECT_FALSE(s.LblAnlautKlein->isHidden());
    for (int i : {a.Zielposition, a.Partnerposition})
        EXPECT_EQ(s.Aussehen(i), Knopfbilder::Richtig);
    for (int i : fremde(s)) {
        EXPECT_TRUE(s.Bildauswahl[size_t(i)]->bild().isNull());
        EXPECT_FALSE(spricht(s.imgSprecher[size_t(i)]));
    }
    {
        // Read in its own block, so this statistics object is gone before the presses that follow;
        // the last check opens a new one.
        Lautstatistik st(Lautstatistik::Übung::Vergleichen);
        EXPECT_EQ(st.RichtigGelöst(a.ziel()), 1);
        EXPECT_EQ(st.Lösungsversuche(a.ziel()), 1.0);
    }
    // Solved: the knobs and the cleared speakers ignore presses; the pair's
    // speakers still speak their two words.
    Tonaufnahme::leeren();
    for (int i = 1; i <= 4; ++i)
        s.imgKnopf_MouseDown(i);
    for (int i : fremde(s))
        s.imgSprecher_MouseDown(i);
    EXPECT_TRUE(Tonaufnahme::liste().empty());
    s.imgSprecher_MouseDown(a.Zielposition);
    s.imgSprecher_MouseDown(a.Partnerposition);
    s.Roboter_MouseDown();
    const QString n = Lautname(a.ziel());
    EXPECT_EQ(Tonaufnahme::liste(),
              (std::vector<E>{{"Lesefibel\\" + QString::number(a.Zielvariante) + "\\Anlaut_" + n + ".wav", S},
                              {"Lesefibel\\" + QString::number(a.Partnervariante) + "\\Anlaut_" + n + ".wav", S},
                              {"wav\\roboter.wav", S},
                              {"wav\\Hebelhinweis.wav", A}}));
    // Still one solution: the presses after solving must not be booked a second time.
    EXPECT_EQ(Lautstatistik(Lautstatistik::Übung::Vergleichen).RichtigGelöst(a.ziel()), 1);
}

TEST_F(AnlautVglTest, KnopfAufUndAbUndRotesPaar)
{
    auto& s = oeffnen<AnlautVgl>();
    const std::vector<int> f = fremde(s);
    const int ziel = s.Aufgabe()->Zielposition;
    Tonaufnahme::leeren();
    // The same knob twice: down and up, no attempt.
    s.imgKnopf_MouseDown(f[0]);
    s.imgKnopf_MouseDown(f[0]);
    EXPECT_EQ(s.Gedrückt(), 0);
    EXPECT_EQ(s.Versuche(), 0);
    EXPECT_EQ(s.Aussehen(f[0]), Knopfbilder::Bereit);
    // A wrong pair turns red; a press on a red knob only clears the pair.
    s.imgKnopf_MouseDown(f[0]);
    s.imgKnopf_MouseDown(ziel);
    EXPECT_EQ(s.Versuche(), 1);
    EXPECT_EQ(s.Aussehen(f[0]), Knopfbilder::Falsch);
    EXPECT_EQ(s.Aussehen(ziel), Knopfbilder::Falsch);
    s.imgKnopf_MouseDown(ziel);
    EXPECT_EQ(s.Gedrückt(), 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(s.Aussehen(i), Knopfbilder::Bereit);
    // Another wrong pair, then a raised knob: cleared, and that knob goes down.
    s.imgKnopf_MouseDown(f[0]);
    // Two foreign pictures are a wrong pair as well, so this is the second attempt. The lone knob
    // pressed next is not one, and the counter ends at 2.
    s.imgKnopf_MouseDown(f[1]);
    s.imgKnopf_MouseDown(ziel);
    EXPECT_EQ(s.Gedrückt(), 1);
    EXPECT_EQ(s.Aussehen(ziel), Knopfbilder::Gedrückt);
    EXPECT_EQ(s.Aussehen(f[0]), Knopfbilder::Bereit);
    EXPECT_EQ(Tonaufnahme::liste(),
              (std::vector<E>{{"wav\\knopf.wav", A}, {"wav\\knopf.wav", A},                       // down, up
                              {"wav\\knopf.wav", A}, {"wav\\knopf.wav", A}, {"wav\\falsch.wav", A}, // red pair
                              {"wav\\hebelkaputt.wav", A},                                         // cleared
                              {"wav\\knopf.wav", A}, {"wav\\knopf.wav", A}, {"wav\\falsch.wav", A},
                              {"wav\\hebelkaputt.wav", A}, {"wav\\knopf.wav", A}}));
    EXPECT_EQ(s.Versuche(), 2);
    EXPECT_FALSE(s.Gelöst());
}

TEST_F(AnlautVglTest, NachFünfFalschenPaarenBleibtDerZählerBeiVier)
{
    auto& s = oeffnen<AnlautVgl>();
    const Anlautaufgabe a = *s.Aufgabe();
    const std::vector<int> f = fremde(s);
    // Four knobs make six pairs and one of them is right, so these five are all the wrong ones.
    const std::pair<int, int> falsch[] = {{f[0], f[1]}, {f[0], a.Zielposition}, {f[1], a.Partnerposition},
                                          {f[0], a.Partnerposition}, {f[1], a.Zielposition}};
    for (const auto& [x, y] : falsch) {
        s.imgKnopf_MouseDown(x); // clears the red pair before, if any
        // Needed in the second round only: f[0] is still red from {f[0], f[1]}, so its first press
        // just clears the pair and a second one lowers it. In the later rounds x is a raised knob
        // and goes down at once; pressing it again would lift it.
        if (s.Gedrückt() == 0)
            s.imgKnopf_MouseDown(x);
        s.imgKnopf_MouseDown(y);
        ASSERT_FALSE(s.Gelöst());
    }
    // Five wrong pairs were pressed, but the counter and the meter picture stop at 4.
    EXPECT_EQ(s.Versuche(), 4);
    EXPECT_EQ(s.vMeter->bild().cacheKey(), bilder::instanz().vMeter(4).cacheKey());
    // The last wrong pair was f[1] with the target, so the target is red. The first press clears
    // it, the second lowers it, and the partner then completes the right pair.
    s.imgKnopf_MouseDown(a.Zielposition);
    s.imgKnopf_MouseDown(a.Zielposition);
    s.imgKnopf_MouseDown(a.Partnerposition);
    ASSERT_TRUE(s.Gelöst());
    // The statistics get the capped count: 4.0, although the right pair was the sixth.
    EXPECT_EQ(Lautstatistik(Lautstatistik::Übung::Vergleichen).Lösungsversuche(a.ziel()), 4.0);
}

TEST_F(AnlautVglTest, NurGroßschreibungZeigtDenNamenAllein)
{
    {
        // The setting must be written before the screen opens; the block also ends the settings
        // object by then.
        Kindeinstellungen e;
        ASSERT_TRUE(e.Schreiben(Kindeinstellungen::Schreibweise, 2));
    }
    auto& s = oeffnen<AnlautVgl>();
    const Anlautaufgabe a = *s.Aufgabe();
    s.imgKnopf_MouseDown(a.Zielposition);
    s.imgKnopf_MouseDown(a.Partnerposition);
    EXPECT_EQ(s.LblAnlautGroß->text(), Lautname(a.ziel()));
    EXPECT_TRUE(s.LblAnlautKlein->isHidden());
}

TEST_F(AnlautVglTest, PadmodellAusEinsenGibtLeereAufgabeHebelUndTürGehen)
{
    // With one picture for each key no sound has a second variant to pair with, so no task can be
    // drawn. This model replaces the one SetUp wrote.
    Tastenwerte einsen{};
    einsen.fill(1);
    padmodell(einsen);
    auto& s = oeffnen<AnlautVgl>();
    // From here on fremde and lösung must not be used, as both read through the task.
    EXPECT_FALSE(s.Aufgabe());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(s.Bildauswahl[size_t(i)]->bild().isNull());
        EXPECT_FALSE(spricht(s.imgSprecher[size_t(i)]));
    }
    Tonaufnahme::leeren();
    for (int i = 1; i <= 4; ++i) {
        s.imgKnopf_MouseDown(i);
        s.imgSprecher_MouseDown(i);
    }
    EXPECT_TRUE(Tonaufnahme::liste().empty());
    // The lever sounds and tries again, but the same model still yields no task. The door works
    // without one too.
    s.imgNeu_MouseDown();
    EXPECT_FALSE(s.Aufgabe());
    s.imgende_MouseDown();
    EXPECT_EQ(Tonaufnahme::liste(), (std::vector<E>{{"wav\\hebel.wav", A}, {"wav\\Tür.wav", A}}));
}
