#include "frame/Sprachausgabe.h"
#include "platform/Aussprache.h"

#include <gtest/gtest.h>

namespace kh {
namespace {

struct Textfall {
    QString text;
    QString danach;     // what the synthesiser is given
    bool gesprochen;
};

TEST(Sprachausgabe, TextRules)
{
    const Textfall fälle[] = {
        {"a ", "ah ", true},
        {"B\r", "Bh ", true},
        {"xy", "xh ", true},
        {"Z\n", "Zh ", true},
        {"ä ", "ä ", true},     // umlauts are no ASCII letters
        {"ß\r", "ß\r", true},
        {"1 ", "1 ", true},
        {"a", "a", true},
        {"ab ", "ab ", true},
        {"\rHallo", "\rHallo", true}, // only a line feed keeps it silent
        {"<b>Hallo</b>", "<b>Hallo</b>", true},
        {"\nHallo", "\nHallo", false},
        {"\n", "\n", false},
        {"\nx", "\nx", false},
        {"", "", false},
    };
    for (const Textfall& f : fälle) {
        SCOPED_TRACE(f.text.toStdString());
        Sprachaufnahme::leeren();
        Sprachausgabe(f.text);
        if (f.gesprochen) {
            EXPECT_EQ(Sprachaufnahme::liste(), QStringList{f.danach});
            EXPECT_EQ(Sprachaufnahme::einstellungen(), std::vector<int>{70});
        } else {
            EXPECT_TRUE(Sprachaufnahme::liste().isEmpty());
            EXPECT_TRUE(Sprachaufnahme::einstellungen().empty());
        }
    }
}

// The rewrite is carried to the voice: the letter's pad sound, never
// "letter h" read as text; everything else goes as text.
TEST(Sprachausgabe, RewrittenLetterReachesTheVoiceAsItsSound)
{
    const struct {
        const char* text;
        Stimmauftrag auftrag;
    } fälle[] = {
        {"b ", {*Einzelbuchstabenlaut(u'b'), Sprachart::Phoneme}},
        {"Q\r", {*Einzelbuchstabenlaut(u'q'), Sprachart::Phoneme}},
        {"ch ", {"ch ", Sprachart::Text}},
        {"bh ", {"bh ", Sprachart::Text}},
        {"ä ", {"ä ", Sprachart::Text}},
    };
    for (const auto& f : fälle) {
        Sprachaufnahme::leeren();
        Sprachausgabe(QString::fromUtf8(f.text));
        EXPECT_EQ(Sprachaufnahme::stimme(), std::vector<Stimmauftrag>{f.auftrag}) << f.text;
    }
}

TEST(Sprachausgabe, EveryUtteranceGetsItsOwnSetting)
{
    Sprachaufnahme::leeren();
    for (const char* t : {"eins", "\nnichts", "zwei", "drei"}) {
        Sprachausgabe(QString::fromUtf8(t));
    }
    EXPECT_EQ(Sprachaufnahme::liste(), (QStringList{"eins", "zwei", "drei"}));
    EXPECT_EQ(Sprachaufnahme::einstellungen(), (std::vector<int>{70, 70, 70}));
}

// The real engine on the program's mixer; it ends the speech thread, so it
// is the only test here that leaves the recording engine.
TEST(Sprachausgabe, SpeaksUntilEndedAndNeverAfter)
{
    Sprachaufnahme::an(false);
    const QString text = QStringLiteral("Hallo, schön, dass du da bist!");
    Sprachausgabe(text);
    EXPECT_TRUE(SprichtNoch());
    SpracheBeenden();
    EXPECT_FALSE(SprichtNoch());
    Sprachausgabe(text);
    EXPECT_FALSE(SprichtNoch());
    Sprachaufnahme::an(true);
}

} // namespace
} // namespace kh
