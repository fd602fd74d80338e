/*
 * Calls the speech synthesis directly and judges the result by its length, since the exact samples
 * depend on the engine. Dividing the sample count by the rate gives seconds, so the lower bounds
 * hold for whatever rate is returned. One test takes the sound piece by piece through a callback,
 * and the last one calls from two threads at once.
 */
#include "platform/Sprachsynthese.h"

#include <gtest/gtest.h>
#include <thread>

namespace kh {
namespace {

TEST(Sprachsynthese, GermanTextGivesSamplesWithTheirRate)
{
    const auto pcm = synthetisieren(QStringLiteral("Hallo, wie heißt du?"));
    ASSERT_TRUE(pcm);
    EXPECT_GT(pcm->rate, 8000);
    // Well over half a second of speech.
    EXPECT_GT(pcm->samples.size(), static_cast<size_t>(pcm->rate / 2));
}

TEST(Sprachsynthese, MarkupIsSpokenNotInterpreted)
{
    // With markup on, "<b>" would be an element and give no sound at all.
    const auto pcm = synthetisieren(QStringLiteral("<b>"));
    ASSERT_TRUE(pcm);
    // A tenth of a second is enough to tell spoken characters from silence.
    EXPECT_GT(pcm->samples.size(), static_cast<size_t>(pcm->rate / 10));
}

TEST(Sprachsynthese, PhonemeInputWithAndWithoutBrackets)
{
    // The double brackets are optional in phoneme mode, so both spellings must give sound.
    for (const char* eingabe : {"haUs", "[[haUs]]"}) {
        const auto pcm = synthetisieren(QString::fromLatin1(eingabe), Sprachart::Phoneme);
        ASSERT_TRUE(pcm) << eingabe;
        EXPECT_GT(pcm->samples.size(), static_cast<size_t>(pcm->rate / 10)) << eingabe;
    }
}

TEST(Sprachsynthese, SlowerTempoGivesLongerSpeech)
{
    const QString satz = QStringLiteral("Der Hund läuft über die Wiese.");
    const auto langsam = synthetisieren(satz, Sprachart::Text, 100);
    const auto schnell = synthetisieren(satz, Sprachart::Text, 300);
    ASSERT_TRUE(langsam && schnell);
    // A third of the tempo would ideally give three times the length; half as much again is asked
    // for, which leaves room for pauses that do not scale.
    EXPECT_GT(langsam->samples.size(), schnell->samples.size() * 3 / 2);
}

TEST(Sprachsynthese, PiecewiseStopsWhenAsked)
{
    int stuecke = 0;
    // The callback returns true after the first piece and false after the second, so exactly two
    // calls are expected. A rate must still come back: stopping on request is not a failure.
    const auto rate = synthetisierenStueckweise(
        QStringLiteral("Ein langer Satz mit sehr vielen Wörtern, die niemand mehr hört."),
        Sprachart::Text, StandardTempo, [&](const std::int16_t*, int, int) { return ++stuecke < 2; });
    EXPECT_TRUE(rate);
    EXPECT_EQ(stuecke, 2);
}

TEST(Sprachsynthese, CallersFromSeveralThreadsAreServed)
{
    std::optional<Pcm> a, b;
    std::thread t1([&] { a = synthetisieren(QStringLiteral("eins")); });
    std::thread t2([&] { b = synthetisieren(QStringLiteral("zwei")); });
    t1.join();
    t2.join();
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->samples.empty());
    EXPECT_FALSE(b->samples.empty());
}

} // namespace
} // namespace kh
