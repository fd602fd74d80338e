/*
 * Plays visits to the screen where a child turns one word into the next by changing single
 * letters. A test slides the word under the chute, drops a letter and has the eye check it, then
 * looks at the word list, the counters, the recorded speech and sounds, and the stored statistics.
 * The sound and speech recordings keep growing, so tests clear them before the step they examine.
 * The statistics are read after imgende_MouseDown, when the visit has been entered.
 */
#include "words/Verwandeln2.h"

#include "frame/Bildfeld.h"
#include "frame/Kinderdateien.h"
#include "frame/Sprachausgabe.h"
#include "frame/Tonausgabe.h"
#include "support/Bildschirmtest.h"

#include <QLabel>
#include <QListWidget>

using namespace kh;

namespace {

class Verwandeln2Test : public Bildschirmtest {
protected:
    // Slides the word until cell `stelle` is under the chute.
    static void schieben(Verwandeln2& s, int stelle)
    {
        // Needs a cell inside the word and no letter set: a refused lever leaves Stelle unchanged,
        // and the loop would not end.
        while (s.Stelle() < stelle)
            s.LinksRechts_MouseDown(1);
        while (s.Stelle() > stelle)
            s.LinksRechts_MouseDown(0);
    }
    // Drops the letter of the switch that shows `buchstabe` (" " the
    // deleting one) into cell `stelle` and has the eye check it.
    static void verwandeln(Verwandeln2& s, int stelle, const QString& buchstabe)
    {
        // Slide first, since the lever is locked as soon as a letter is in the word.
        schieben(s, stelle);
        int k = 1;
        // The bound is tested before the label is read. If no switch matches, k ends at 7 and the
        // assertion leaves the helper before anything is pressed.
        while (k <= 6 && s.Label2[size_t(k)]->text() != buchstabe)
            ++k;
        ASSERT_LE(k, 6) << "no switch " << buchstabe.toStdString() << " on " << s.AktuelleZeile().Wort.toStdString();
        s.schalter_MouseDown(k);
        s.kontrolle_MouseDown();
    }
    // Looks for file and mode together, anywhere in the recording; the order of sounds does not
    // matter here.
    static bool gespielt(const QString& datei, TonModus modus)
    {
        for (const auto& e : Tonaufnahme::liste())
            if (e.datei == datei && e.modus == modus)
                return true;
        return false;
    }
    static std::vector<long long> statistik()
    {
        // The five records are chains begun, successful chains, the longest chain, words found and
        // failed attempts.
        Wortkettenstatistik w;
        std::vector<long long> r;
        for (int n = 1; n <= 5; ++n)
            r.push_back(w.Zahl(n).ganz());
        return r;
    }
    static QStringList liste(const Verwandeln2& s)
    {
        QStringList l;
        for (int i = 0; i < s.List1->count(); ++i)
            l << s.List1->item(i)->text();
        return l;
    }
};

} // namespace

TEST_F(Verwandeln2Test, KetteAusDreiWörternZähltAnDerTür)
{
    {
        // Earlier visits: four chains, two of them successful, the longest two words, five words
        // in all and one failed attempt.
        Wortkettenstatistik w;
        ASSERT_TRUE(w.BesuchEintragen(4, 2, 2, 5, 1));
    }
    auto& s = oeffnen<Verwandeln2>();
    EXPECT_EQ(s.Label8->text(), QStringLiteral("2"));
    s.WortZeigen(QStringLiteral("Bart"));
    Sprachaufnahme::leeren();
    verwandeln(s, 4, QStringLiteral(" ")); // Bar_
    verwandeln(s, 3, QStringLiteral("u")); // Bau_
    verwandeln(s, 4, QStringLiteral("m")); // Baum
    EXPECT_EQ(liste(s), (QStringList{"Bar ", "Bau ", "Baum"}));
    // The list keeps the emptied cell as a trailing space, while the spoken word drops it.
    EXPECT_EQ(Sprachaufnahme::liste(), (QStringList{"Bar", "Bau", "Baum"}));
    // Label7 counts the words of the chain, Label5 the different ones among them.
    EXPECT_EQ(s.Label7->text(), QStringLiteral("3"));
    EXPECT_EQ(s.Label5->text(), QStringLiteral("3"));
    EXPECT_EQ(s.AktuelleZeile().Wort, QStringLiteral("Baum"));
    // The last letter went into cell 4, yet the new word stands at cell 3 again.
    EXPECT_EQ(s.Stelle(), 3);
    EXPECT_TRUE(gespielt(QStringLiteral("wav\\richtig.wav"), TonModus::Synchron));
    s.imgende_MouseDown();
    // One chain begun at activation, successful, three words long.
    EXPECT_EQ(statistik(), (std::vector<long long>{5, 3, 3, 8, 1}));
}

TEST_F(Verwandeln2Test, NeuBeginntKettenOhneErfolg)
{
    auto& s = oeffnen<Verwandeln2>();
    EXPECT_EQ(s.Label8->text(), QStringLiteral("0"));
    s.Neu_MouseDown();
    s.Neu_MouseDown();
    EXPECT_EQ(s.List1->count(), 0);
    s.imgende_MouseDown();
    // One chain from opening the screen and one for each press of Neu; without a word none of them
    // is successful.
    EXPECT_EQ(statistik(), (std::vector<long long>{3, 0, 0, 0, 0}));
}

// "rund" and "rund " are one word of the list: one different word.
TEST_F(Verwandeln2Test, GleichesWortMitLeererZelleZähltEinmal)
{
    auto& s = oeffnen<Verwandeln2>();
    s.WortZeigen(QStringLiteral("Bund"));
    verwandeln(s, 1, QStringLiteral("r"));
    // Only an e is added to "rund", yet the list gets "Runde" with a capital.
    verwandeln(s, 5, QStringLiteral("e"));
    verwandeln(s, 5, QStringLiteral(" "));
    EXPECT_EQ(liste(s), (QStringList{"rund", "Runde", "rund "}));
    EXPECT_EQ(s.Label7->text(), QStringLiteral("3"));
    EXPECT_EQ(s.Label5->text(), QStringLiteral("2"));
    s.Neu_MouseDown();
    // Neu closes the chain: its three words become the longest chain on show, and the count of
    // different words starts again at 0.
    EXPECT_EQ(s.Label8->text(), QStringLiteral("3"));
    EXPECT_EQ(s.Label5->text(), QStringLiteral("0"));
}

TEST_F(Verwandeln2Test, UnbekanntUnveraendertUndZurück)
{
    auto& s = oeffnen<Verwandeln2>();
    s.WortZeigen(QStringLiteral("Bar*"));
    Sprachaufnahme::leeren();
    verwandeln(s, 1, QStringLiteral("t"));
    // An unknown word does not undo itself. The new letter stays in its cell and the replaced B
    // waits in Label4 until it is taken back.
    EXPECT_TRUE(s.BuchstabeGesetzt());
    EXPECT_EQ(s.Label1[1]->text(), QStringLiteral("t"));
    EXPECT_EQ(s.Label4->text(), QStringLiteral("B"));
    s.kontrolle_MouseDown(); // asked again: another failed attempt
    EXPECT_EQ(Sprachaufnahme::liste(),
              (QStringList{"tar. . .Dieses Wort kenne ich nicht.", "tar. . .Dieses Wort kenne ich nicht."}));
    EXPECT_EQ(s.List1->count(), 0);
    // Nothing else moves while the letter is in the word.
    Tonaufnahme::leeren();
    s.LinksRechts_MouseDown(1);
    s.schalter_MouseDown(2);
    // One sound for the refused lever and one for the refused switch.
    EXPECT_EQ(Tonaufnahme::liste().size(), 2u);
    EXPECT_TRUE(gespielt(QStringLiteral("wav\\hebelkaputt.wav"), TonModus::Asynchron));
    // Puts the B from Label4 back into cell 1 and unlocks the controls.
    s.Rückwärts_MouseDown();
    EXPECT_FALSE(s.BuchstabeGesetzt());
    EXPECT_EQ(s.Label1[1]->text(), QStringLiteral("B"));
    EXPECT_TRUE(s.Label4->text().isEmpty());

    s.WortZeigen(QStringLiteral("Besen"));
    Sprachaufnahme::leeren();
    // A small b over the capital B counts as no change: the cell keeps its B, but the letter still
    // has to be taken back.
    verwandeln(s, 1, QStringLiteral("b"));
    EXPECT_EQ(s.Label1[1]->text(), QStringLiteral("B"));
    EXPECT_EQ(Sprachaufnahme::liste(), (QStringList{"Besen. . .Das stand schon vorher da!"}));
    EXPECT_TRUE(s.BuchstabeGesetzt());
    s.imgende_MouseDown();
    // The two failed attempts are the two checks of "tar"; the unchanged "Besen" adds none.
    EXPECT_EQ(statistik(), (std::vector<long long>{1, 0, 0, 0, 2}));
}

TEST_F(Verwandeln2Test, HebelUndLöschschalterAnDenGrenzen)
{
    auto& s = oeffnen<Verwandeln2>();
    s.WortZeigen(QStringLiteral("Bart"));
    schieben(s, 1);
    Tonaufnahme::leeren();
    s.LinksRechts_MouseDown(0);
    EXPECT_EQ(s.Stelle(), 1);
    s.schalter_MouseDown(3); // the deleting switch, not under the last cell
    EXPECT_FALSE(s.BuchstabeGesetzt());
    schieben(s, 4);
    s.LinksRechts_MouseDown(1);
    EXPECT_EQ(s.Stelle(), 4);
    EXPECT_EQ(s.Wortrahmen->x(), 163 - 45);
    int kaputt = 0;
    // Adds 1 for each match. The three refusals are the lever at cell 1, the deleting switch there
    // and the lever at cell 4.
    for (const auto& e : Tonaufnahme::liste())
        kaputt += e.datei == QStringLiteral("wav\\hebelkaputt.wav");
    EXPECT_EQ(kaputt, 3);
}

TEST_F(Verwandeln2Test, RoboterHinweiseFolgenDemKind)
{
    auto& s = oeffnen<Verwandeln2>();
    s.WortZeigen(QStringLiteral("Bart"));
    // The robot's own sound comes first and the hint last. mid(4) cuts off the folder and its
    // separator; an empty result means that no hint followed.
    const auto hinweis = [&s] {
        Tonaufnahme::leeren();
        s.imgAufgabe_Click();
        const auto& l = Tonaufnahme::liste();
        EXPECT_EQ(l.front().datei, QStringLiteral("wav\\roboter.wav"));
        return l.size() > 1 ? l.back().datei.mid(4) : QString();
    };
    // Asking again without doing anything moves on from hint 0 to 1 and 2.
    EXPECT_EQ(hinweis(), QStringLiteral("verwandeln2_0.wav"));
    EXPECT_EQ(hinweis(), QStringLiteral("verwandeln2_1.wav"));
    EXPECT_EQ(hinweis(), QStringLiteral("verwandeln2_2.wav"));
    s.schalter_MouseDown(1);
    EXPECT_EQ(hinweis(), QStringLiteral("verwandeln2_3-2.wav"));
    // The first switch has already put a letter in, so this press is refused, and the hint changes
    // with it. The refused lever below leads to yet another one.
    s.schalter_MouseDown(2);
    EXPECT_EQ(hinweis(), QStringLiteral("verwandeln2_3-1.wav"));
    s.LinksRechts_MouseDown(0);
    EXPECT_EQ(hinweis(), QStringLiteral("verwandeln2_6.wav"));
    s.Rückwärts_MouseDown();
    EXPECT_EQ(hinweis(), QStringLiteral("verwandeln2_5.wav"));
    // Kept for the next opening.
    auto& wieder = oeffnen<Verwandeln2>();
    Tonaufnahme::leeren();
    wieder.imgAufgabe_Click();
    // A first opening started with hint 0; this one goes on with 1.
    EXPECT_EQ(Tonaufnahme::liste().back().datei, QStringLiteral("wav\\verwandeln2_1.wav"));
}

TEST_F(Verwandeln2Test, InfobotErklärtUndAugeOhneÄnderung)
{
    auto& s = oeffnen<Verwandeln2>();
    s.WortZeigen(QStringLiteral("Bart"));
    EXPECT_TRUE(s.Infobot->isHidden());
    // The info robot is hidden for "Bart" and shown for this word, whose explanation it speaks.
    s.WortZeigen(QStringLiteral("Tau*"));
    ASSERT_FALSE(s.Infobot->isHidden());
    Sprachaufnahme::leeren();
    s.Infobot_Click();
    EXPECT_EQ(Sprachaufnahme::liste(), QStringList{s.AktuelleZeile().Erklärung});
    Sprachaufnahme::leeren();
    Tonaufnahme::leeren();
    // With no letter dropped the eye just says the word, without the * of its entry, and plays the
    // sound for an unchanged one.
    s.kontrolle_MouseDown();
    EXPECT_EQ(Sprachaufnahme::liste(), QStringList{"Tau"});
    EXPECT_TRUE(gespielt(QStringLiteral("wav2\\unverändert.wav"), TonModus::Synchron));
    Tonaufnahme::leeren();
    s.Label1_MouseDown(1);
    s.Label2_MouseDown(1);
    EXPECT_EQ(Tonaufnahme::liste().front().datei, QStringLiteral("wav\\T.wav"));
    // The expected name is built from the label, so the test does not depend on which letter the
    // switch offers.
    EXPECT_EQ(Tonaufnahme::liste().back().datei, QStringLiteral("wav\\") + s.Label2[1]->text() + ".wav");
}

TEST_F(Verwandeln2Test, Großbuchstaben)
{
    {
        // Has to be stored before the screen is opened, so that it comes up in capitals.
        Kindeinstellungen e;
        ASSERT_TRUE(e.Schreiben(Kindeinstellungen::Schreibweise, 2));
    }
    auto& s = oeffnen<Verwandeln2>();
    s.WortZeigen(QStringLiteral("BUND"));
    Sprachaufnahme::leeren();
    verwandeln(s, 1, QStringLiteral("R"));
    EXPECT_EQ(liste(s), QStringList{"RUND"});
    // The current entry carries a * that neither the list nor the speech shows.
    EXPECT_EQ(s.AktuelleZeile().Wort, QStringLiteral("RUND*"));
    EXPECT_EQ(Sprachaufnahme::liste(), QStringList{"RUND"});
}

// Activated again without being opened again: the chain so far counts once.
TEST_F(Verwandeln2Test, ZweiteAktivierungZähltNichtDoppelt)
{
    auto& s = oeffnen<Verwandeln2>();
    s.WortZeigen(QStringLiteral("Bart"));
    verwandeln(s, 1, QStringLiteral("h"));
    verwandeln(s, 1, QStringLiteral("z"));
    // Enters the chain of two words and begins a new one, so the list is empty and Label8 shows 2.
    s.Form_Activate();
    EXPECT_EQ(s.List1->count(), 0);
    EXPECT_EQ(s.Label8->text(), QStringLiteral("2"));
    s.Form_Activate();
    s.imgende_MouseDown();
    // Three activations make three chains. Only the first has words, and they count as 2, not
    // again with each later activation.
    EXPECT_EQ(statistik(), (std::vector<long long>{3, 1, 2, 2, 0}));
}
