#include "letters/Nachspuren1.h"

#include "frame/Bildfeld.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "letters/Nachspurpad.h"
#include "pad/Padhilfe.h"
#include "pad/Tasten.h"
#include "pad/Tastenbelegung.h"
#include "letters/Nachspurhilfe.h"
#include "support/Bildschirmtest.h"

#include <QLabel>

using namespace kh;
using namespace kh::nachspurtest;

namespace {

// Key indices (key number - 1).
constexpr int qu = 0, w = 1, ek = 2, e = 3, ä = 26, y = 29, v = 32, b = 33;

class Nachspuren1Test : public Bildschirmtest {
protected:
    // The standard layout, but key 1 (qu) in variant 2: its sounds show
    // where they come from.
    void SetUp() override
    {
        Bildschirmtest::SetUp();
        padtest::layout(daten, Standardpad, 1, 2, {{1, 2}});
    }
};

} // namespace

// The keys, captions and case key in the three case states: what a key
// press makes the current letter, which sound it plays and which film it
// loads.
TEST_F(Nachspuren1Test, TastenBeschriftungenUndGroßtasteInDenDreiSchreibweisen)
{
    struct Fall {
        const char* name;
        int schreibweise;
        bool großtaste; // the case key pressed once after activation
        bool großtasteSichtbar;
        const char *beschriftungQu, *beschriftungE, *beschriftungÄ;
        const char *buchstabeEk, *lautEk, *filmEk;
        const char *buchstabeQu, *lautQu, *filmQu;
        const char* filmÄ;
    };
    const Fall fälle[] = {
        {"klein", 1, false, true, "qu", "e", "ä",
         "ek", "Lesefibel\\1\\ek.wav", "swf\\KorvoN\\dg\\e-kl-1.swf",
         "qu", "Lesefibel\\2\\qu.wav", "swf\\KorvoN\\dg\\qu-kl-1.swf", "swf\\KorvoN\\dg\\ä-kl-1.swf"},
        {"groß mit der Großtaste", 1, true, true, "Qu", "E", "Ä",
         "Ek", "Lesefibel\\1\\Ek.wav", "swf\\KorvoN\\dg\\E-gr-1.swf",
         "Qu", "Lesefibel\\2\\Qu.wav", "swf\\KorvoN\\dg\\Qu-gr-1.swf", "swf\\KorvoN\\dg\\Ä-gr-1.swf"},
        {"nur groß", 2, false, false, "QU", "E", "Ä",
         "Ek", "Lesefibel\\1\\Ek.wav", "swf\\KorvoN\\dg\\E-gr-1.swf",
         "Qugr", "Lesefibel\\2\\Qu.wav", "swf\\KorvoN\\dg\\Qugr-gr-1.swf", "swf\\KorvoN\\dg\\Ä-gr-1.swf"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        einstellen(f.schreibweise, 1, 2);
        auto& s = oeffnen<Nachspuren1>();
        if (f.großtaste) {
            Tonaufnahme::leeren();
            s.PadGroß_MouseDown();
            EXPECT_EQ(klänge(), QStringList{"wav\\PadGroß.wav"});
            // The start letter keeps its name; the film follows the case.
            EXPECT_EQ(s.Filmname(), QStringLiteral("swf\\KorvoN\\dg\\A-gr-1.swf"));
        }
        EXPECT_EQ(s.pad->PadGroß0->isHidden(), !f.großtasteSichtbar);
        EXPECT_EQ(s.pad->Lbl[qu]->text(), QString::fromUtf8(f.beschriftungQu));
        EXPECT_EQ(s.pad->Lbl[e]->text(), QString::fromUtf8(f.beschriftungE));
        EXPECT_EQ(s.pad->Lbl[ä]->text(), QString::fromUtf8(f.beschriftungÄ));

        // 34 keys to press, 29 captions (a vowel's spans its short key).
        int tasten = 0, beschriftungen = 0;
        for (int i = 0; i < Tastenzahl; ++i) {
            tasten += !s.pad->Taste[i]->isHidden();
            beschriftungen += !s.pad->Lbl[i]->isHidden();
        }
        EXPECT_EQ(tasten, 34);
        EXPECT_EQ(beschriftungen, 29);
        EXPECT_GT(s.pad->Lbl[e]->width(), s.pad->Taste[e]->width());

        struct Druck {
            int taste;
            const char *buchstabe, *laut, *film;
        };
        for (const Druck& d : {Druck{ek, f.buchstabeEk, f.lautEk, f.filmEk}, Druck{qu, f.buchstabeQu, f.lautQu, f.filmQu},
                                Druck{ä, nullptr, nullptr, f.filmÄ}}) {
            Tonaufnahme::leeren();
            s.Taste_MouseDown(d.taste);
            if (d.buchstabe) {
                EXPECT_EQ(s.Buchstabe(), QString::fromUtf8(d.buchstabe));
                EXPECT_EQ(klänge(), QStringList{QString::fromUtf8(d.laut)});
            }
            EXPECT_EQ(s.Filmname(), QString::fromUtf8(d.film));
            // The key's own picture, without the key's white face.
            EXPECT_EQ(s.imgBild->bild().toImage(),
                      Tastenbildladen(d.taste + 1, s.pad->varianteVon(d.taste + 1)).toImage());
        }
    }
}

TEST_F(Nachspuren1Test, GroßtasteSchaltetHinUndHer)
{
    auto& s = oeffnen<Nachspuren1>();
    s.PadGroß_MouseDown();
    EXPECT_EQ(s.pad->Lbl[qu]->text(), QStringLiteral("Qu"));
    EXPECT_EQ(s.pad->Lbl[ä]->text(), QStringLiteral("Ä"));
    s.PadGroß_MouseDown();
    EXPECT_EQ(s.pad->Lbl[qu]->text(), QStringLiteral("qu"));
    EXPECT_EQ(s.pad->Lbl[ä]->text(), QStringLiteral("ä"));
    EXPECT_EQ(s.pad->großstellung(), Großstellung::Klein);
    EXPECT_EQ(s.Filmname(), QStringLiteral("swf\\KorvoN\\ag\\A-kl-1.swf"));
}

// The speaker right after activation: the sound and word of A. In
// capitals only, qu right after another key plays from the qu key's folder.
TEST_F(Nachspuren1Test, LautsprecherSprichtBuchstabeUndAnlautwort)
{
    auto& s = oeffnen<Nachspuren1>();
    EXPECT_EQ(s.Buchstabe(), QStringLiteral("A"));
    EXPECT_EQ(s.Filmname(), QStringLiteral("swf\\KorvoN\\ag\\A-kl-1.swf"));
    Tonaufnahme::leeren();
    s.speaker_MouseDown();
    EXPECT_EQ(klänge(), (QStringList{"Lesefibel\\1\\A.wav", "wav\\wie.wav", "Lesefibel\\1\\Anlaut_A.wav"}));

    einstellen(2);
    auto& g = oeffnen<Nachspuren1>();
    g.Taste_MouseDown(w);
    Tonaufnahme::leeren();
    g.Taste_MouseDown(qu);
    g.speaker_MouseDown();
    EXPECT_EQ(klänge(), (QStringList{"Lesefibel\\2\\Qu.wav", "Lesefibel\\2\\Qu.wav", "wav\\wie.wav",
                                     "Lesefibel\\2\\Anlaut_Qu.wav"}));
    EXPECT_EQ(g.Filmname(), QStringLiteral("swf\\KorvoN\\ag\\Qugr-gr-1.swf"));
}

// Font and style records choose the film folders; a value outside its
// range gives the first font and style, never a name without its folder.
TEST_F(Nachspuren1Test, FilmordnerAusSchriftUndDuktus)
{
    const std::tuple<int, int, const char*> fälle[] = {
        {2, 2, "swf\\KorvoS\\dg\\A-kl-1.swf"},
        {3, 1, "swf\\KorvoB\\ag\\A-kl-1.swf"},
        {9, 0, "swf\\KorvoN\\ag\\A-kl-1.swf"},
    };
    for (const auto& [schrift, duktus, film] : fälle) {
        einstellen(1, schrift, duktus);
        auto& s = oeffnen<Nachspuren1>();
        EXPECT_EQ(s.Filmname(), QString::fromUtf8(film));
    }
}

// While the cover of the rare keys shows, it hides all of y, c, x and v
// and none of them can be pressed; b beside it stays free.
TEST_F(Nachspuren1Test, GiftschrankDecktYCXUndVGanz)
{
    padtest::layout(daten, Standardpad, 1, 1);
    auto& s = oeffnen<Nachspuren1>();
    ASSERT_FALSE(s.pad->lblGiftschrank->isHidden());
    const QRect deckel = s.pad->lblGiftschrank->geometry();
    for (int i = y; i <= v; ++i) {
        EXPECT_TRUE(deckel.contains(s.pad->Taste[i]->geometry())) << i;
        Tonaufnahme::leeren();
        s.Taste_MouseDown(i);
        EXPECT_TRUE(Tonaufnahme::liste().empty()) << i;
        EXPECT_EQ(s.Buchstabe(), QStringLiteral("A"));
    }
    EXPECT_FALSE(deckel.intersects(s.pad->Taste[b]->geometry()));

    padtest::layout(daten, Standardpad, 1, 2);
    auto& offen = oeffnen<Nachspuren1>();
    EXPECT_TRUE(offen.pad->lblGiftschrank->isHidden());
    offen.Taste_MouseDown(v);
    EXPECT_EQ(offen.Buchstabe(), QStringLiteral("v"));
}
