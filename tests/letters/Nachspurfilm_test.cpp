/*
 * Checks the naming rules behind the tracing films without opening a screen. A key number or a
 * sound number first becomes a letter name for the case state, then a film letter, and finally a
 * path built from font folder, style folder, case and screen. The remaining tests cover finding
 * such a path on disk, the captions, the way back from a letter name to its key and sound file,
 * and the drawing of a target sound.
 */
#include "frame/Globals.h"
#include "letters/Nachspurfilm.h"
#include "support/Testumgebung.h"

#include <gtest/gtest.h>
#include <vector>

using namespace kh;

namespace {

// Here taste is the key number counted from 1, not the index from 0 that the screen tests use.
struct Freiwahlfall {
    int taste;
    Großstellung g;
    int schriftart, duktus;
    const char16_t* film;
};

// The case goes into all three steps, since it changes the letter name as well as the "kl" or "gr"
// in the path. Key 3 in lower case runs from "ek" to "e" to "e-kl-1.swf"; key 1 in capitals only
// gives "Qugr-gr-1.swf".
QString freiwahlfilm(const Freiwahlfall& f)
{
    const Filmordner o{Filmordner::Schriftordner(f.schriftart), Filmordner::Duktusordner(f.duktus)};
    const QString name = Filmbuchstabe(Tastenbuchstabe(f.taste, f.g), f.g, Nachspurbildschirm::Freiwahl);
    return Nachspurfilm(o, name, f.g, Nachspurbildschirm::Freiwahl);
}

} // namespace

TEST(Nachspurfilm, FreiwahlTastenGebenIhrenFilm)
{
    const std::vector<Freiwahlfall> fälle = {
        {3, Großstellung::Klein, 1, 2, u"swf\\KorvoN\\dg\\e-kl-1.swf"},   // short e shows e
        {3, Großstellung::Groß, 1, 2, u"swf\\KorvoN\\dg\\E-gr-1.swf"},
        {16, Großstellung::NurGroß, 3, 1, u"swf\\KorvoB\\ag\\A-gr-1.swf"}, // short a
        {1, Großstellung::Klein, 2, 1, u"swf\\KorvoS\\ag\\qu-kl-1.swf"},
        {1, Großstellung::Groß, 2, 1, u"swf\\KorvoS\\ag\\Qu-gr-1.swf"},
        {1, Großstellung::NurGroß, 3, 1, u"swf\\KorvoB\\ag\\Qugr-gr-1.swf"},
        {27, Großstellung::Klein, 1, 1, u"swf\\KorvoN\\ag\\ä-kl-1.swf"},
        {15, Großstellung::Groß, 1, 1, u"swf\\KorvoN\\ag\\Ü-gr-1.swf"},
        // Records outside their range give the first font and style.
        {17, Großstellung::Klein, 0, 0, u"swf\\KorvoN\\ag\\a-kl-1.swf"},
        {17, Großstellung::Klein, 7, -3, u"swf\\KorvoN\\ag\\a-kl-1.swf"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(freiwahlfilm(f), QString::fromUtf16(f.film)) << f.taste << " " << int(f.g);
}

TEST(Nachspurfilm, ErkennenZieleGebenIhrenFilm)
{
    const Filmordner o{QStringLiteral("KorvoS\\"), QStringLiteral("dg\\")};
    // Takes sound numbers, which differ from key numbers: qu is sound 24 but key 1, and ä is sound
    // 2 but key 27. These films end in 2, those of the free choice in 1.
    auto film = [&](int laut, Großstellung g) {
        return Nachspurfilm(o, Filmbuchstabe(Zielbuchstabe(laut, g), g, Nachspurbildschirm::Erkennen), g,
                            Nachspurbildschirm::Erkennen);
    };
    EXPECT_EQ(film(24, Großstellung::NurGroß), QStringLiteral("swf\\KorvoS\\dg\\Qugr-gr-2.swf"));
    EXPECT_EQ(film(24, Großstellung::Groß), QStringLiteral("swf\\KorvoS\\dg\\Qu-gr-2.swf"));
    EXPECT_EQ(film(24, Großstellung::Klein), QStringLiteral("swf\\KorvoS\\dg\\qu-kl-2.swf"));
    EXPECT_EQ(film(2, Großstellung::Groß), QStringLiteral("swf\\KorvoS\\dg\\Ä-gr-2.swf"));
    EXPECT_EQ(film(2, Großstellung::Klein), QStringLiteral("swf\\KorvoS\\dg\\ä-kl-2.swf"));
    EXPECT_EQ(film(35, Großstellung::NurGroß), QStringLiteral("swf\\KorvoS\\dg\\Z-gr-2.swf"));
}

// The start letter keeps its capital in lower case, and a letter keeps its
// name across the case key: the case-blind lookup finds the film.
TEST(Nachspurfilm, FilmeWerdenOhneFallGefunden)
{
    TestDatenordner daten;
    daten.schreibe(QStringLiteral("swf\\KorvoN\\ag\\a-kl-1.swf"), "a");
    daten.schreibe(QStringLiteral("swf\\KorvoN\\ag\\Ä-gr-1.swf"), "Ä");
    const Filmordner o;
    // The path asks for "A-kl-1.swf" while the disk holds "a-kl-1.swf"; the result must carry the
    // spelling on disk.
    EXPECT_EQ(Datei(Nachspurfilm(o, QStringLiteral("A"), Großstellung::Klein, Nachspurbildschirm::Freiwahl)),
              daten.absolut(QStringLiteral("swf/KorvoN/ag/a-kl-1.swf")));
    // The same with an umlaut, so folding only ASCII letters would not be enough.
    EXPECT_EQ(Datei(Nachspurfilm(o, QStringLiteral("ä"), Großstellung::Groß, Nachspurbildschirm::Freiwahl)),
              daten.absolut(QStringLiteral("swf/KorvoN/ag/Ä-gr-1.swf")));
}

// Only the first character is raised, as in "sch" to "Sch". Key 1 in capitals only is the
// exception: its name is "Qugr", its caption "QU".
TEST(Nachspurfilm, BuchstabenUndBeschriftungenInDenDreiFällen)
{
    struct Fall {
        int taste;
        const char16_t *klein, *groß, *nurGroß, *beschriftungNurGroß;
    };
    const std::vector<Fall> fälle = {
        {1, u"qu", u"Qu", u"Qugr", u"QU"},
        {3, u"ek", u"Ek", u"Ek", u"E"},
        {26, u"ö", u"Ö", u"Ö", u"Ö"},
        {42, u"sch", u"Sch", u"Sch", u"Sch"},
    };
    for (const Fall& f : fälle) {
        EXPECT_EQ(Tastenbuchstabe(f.taste, Großstellung::Klein), QString::fromUtf16(f.klein));
        EXPECT_EQ(Tastenbuchstabe(f.taste, Großstellung::Groß), QString::fromUtf16(f.groß));
        EXPECT_EQ(Tastenbuchstabe(f.taste, Großstellung::NurGroß), QString::fromUtf16(f.nurGroß));
        EXPECT_EQ(Nachspurbeschriftung(f.taste, Großstellung::Klein), QString::fromUtf16(f.klein));
    }
    EXPECT_EQ(Nachspurbeschriftung(1, Großstellung::Groß), QStringLiteral("Qu"));
    EXPECT_EQ(Nachspurbeschriftung(1, Großstellung::NurGroß), QStringLiteral("QU"));
    EXPECT_EQ(Nachspurbeschriftung(27, Großstellung::NurGroß), QStringLiteral("Ä"));
    EXPECT_EQ(Kleinanfang(QStringLiteral("Ü")), QStringLiteral("ü"));
    // Plain upper-casing in Qt would turn "ß" into "SS", so this letter has to come through
    // unchanged.
    EXPECT_EQ(Großanfang(QStringLiteral("ß")), QStringLiteral("ß"));
}

// "Qugr" is a name for films only, so the sound lookup has to lead it back to key 1 and the file
// name "Qu". Other names keep their spelling, and a name without a key gives 0, which is no valid
// key number.
TEST(Nachspurfilm, QugrSpieltDieQuTaste)
{
    EXPECT_EQ(Lauttaste(QStringLiteral("Qugr")), 1);
    EXPECT_EQ(Lautdateiname(QStringLiteral("Qugr")), QStringLiteral("Qu"));
    EXPECT_EQ(Lauttaste(QStringLiteral("Ek")), 3);
    EXPECT_EQ(Lautdateiname(QStringLiteral("Ek")), QStringLiteral("Ek"));
    EXPECT_EQ(Lauttaste(QStringLiteral("Sp")), 0);
}

// Each drawn number maps onto one sound; excluded sounds are drawn again.
TEST(Nachspurfilm, ZielZiehenLässtDieVerbotenenAus)
{
    auto gezogen = [](bool giftschrank) {
        std::vector<int> ziele;
        for (int s = 1; s <= 35; ++s) {
            // First the value of sound s, then the value of a (always allowed).
            std::vector<double> werte = {(s - 0.5) / 35.0, 0.0};
            // Starts again for each sound. The source holds just two values, so a draw must end by
            // the second one; sound 1 therefore has to stay out of both exclusion lists below.
            size_t i = 0;
            ziele.push_back(NachspurzielZiehen([&] { return werte[i++]; }, giftschrank));
        }
        return ziele;
    };
    const std::vector<int> offen = gezogen(false), gesperrt = gezogen(true);
    for (int s = 1; s <= 35; ++s) {
        const bool nie = s == 3 || s == 6 || s == 9 || s == 10 || s == 23 || s == 27;
        const bool selten = s == 5 || s == 31 || s == 33 || s == 34;
        // A 1 in place of s shows that the first value was refused and the second taken. Sound 5,
        // for example, comes out as 5 with false and as 1 with true, while sound 3 gives 1 both
        // times.
        EXPECT_EQ(offen[size_t(s - 1)], nie ? 1 : s) << s;
        EXPECT_EQ(gesperrt[size_t(s - 1)], nie || selten ? 1 : s) << s;
    }
}
