/*
 * Runs Sprecher against a Mischpult, mostly with a small function in place of the speech engine,
 * so that each test decides when the engine delivers, fails or hangs. A text given to sprechen()
 * reaches that function on the speech thread, which hands samples back through the piece callback
 * and so into the speech voice. The tests meet that thread through promises and atomics and read
 * the outcome from sprichtNoch(), restdauer() or the mixed samples.
 */
#include "platform/Sprecher.h"
#include "platform/Uhr.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace kh {
namespace {

using Stimme = Mischpult::Stimme;
using Stueck = std::function<bool(const std::int16_t*, int, int)>;

// Waits for the speech thread without sleeping; a fault shows as a timeout.
template <typename F> bool bis(F bedingung)
{
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > frist)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// Delivers a block of one constant value, so the mixed output shows which text it came from. The
// result is the speaker's answer: false tells the engine to stop.
bool stueck(const Stueck& s, std::int16_t wert, int anzahl = 100)
{
    const std::vector<std::int16_t> werte(static_cast<size_t>(anzahl), wert);
    return s(werte.data(), anzahl, Mischpult::Rate);
}

// The buffer has two values per frame, left and right. Mixing also plays these 64 frames, so a
// second call would read further on.
std::int16_t ersterWert(Mischpult& m)
{
    std::vector<std::int16_t> puffer(2 * 64);
    m.mischen(puffer.data(), 64);
    return puffer.front();
}

TEST(Sprecher, SpeaksGermanIntoTheSpeechVoice)
{
    Mischpult m(false);
    std::atomic<bool> fertig = false;
    // The real engine is wrapped only to learn when it has returned; the samples pass through
    // unchanged.
    Sprecher s(m, [&](const QString& text, Sprachart art, int tempo, const Stueck& st) {
        const auto r = Sprecher::espeak()(text, art, tempo, st);
        fertig = true;
        return r;
    });
    s.sprechen(QStringLiteral("Guten Morgen, schön, dass du da bist."));
    EXPECT_TRUE(s.sprichtNoch());
    ASSERT_TRUE(bis([&] { return fertig.load(); }));
    // More than one second must be waiting, because exactly one second is mixed below.
    ASSERT_TRUE(bis([&] { return m.restdauer(Stimme::Sprache) > 1.0; }));
    EXPECT_TRUE(s.sprichtNoch());
    std::vector<std::int16_t> puffer(2 * Mischpult::Rate);
    m.mischen(puffer.data(), Mischpult::Rate);
    EXPECT_TRUE(std::any_of(puffer.begin(), puffer.end(), [](auto v) { return std::abs(v) > 1000; }));
    // Once its samples have played, it is silent.
    Uhr::schlafen(m.restdauer(Stimme::Sprache));
    EXPECT_FALSE(s.sprichtNoch());
}

TEST(Sprecher, ANewTextCutsOffTheOld)
{
    Mischpult m(false);
    // These are declared before the speaker, and locals are destroyed in reverse order, so they
    // outlive it and the engine function that refers to them.
    std::promise<void> erstesStück, weiter;
    auto weiterZukunft = weiter.get_future();
    std::atomic<bool> altesAbgelehnt = false, neuesFertig = false;
    Sprecher s(m, [&](const QString& text, Sprachart, int, const Stueck& st) -> std::optional<int> {
        if (text == QLatin1String("alt")) {
            stueck(st, 1000);
            erstesStück.set_value();
            weiterZukunft.wait();
            // By now the new text has been given, because `weiter` is set only after the second
            // sprechen(). The old text's next piece must therefore be refused.
            altesAbgelehnt = !stueck(st, 1000);
        } else {
            stueck(st, 2000);
            neuesFertig = true;
        }
        return Mischpult::Rate;
    });
    s.sprechen(QStringLiteral("alt"));
    erstesStück.get_future().wait();
    s.sprechen(QStringLiteral("neu"));
    weiter.set_value();
    ASSERT_TRUE(bis([&] { return neuesFertig.load(); }));
    EXPECT_TRUE(altesAbgelehnt);
    ASSERT_TRUE(bis([&] { return m.restdauer(Stimme::Sprache) > 0; }));
    // A 1000 here would mean that the piece of the old text already queued was still played.
    EXPECT_EQ(ersterWert(m), 2000);
}

TEST(Sprecher, AnEngineFailureReadsAsSilence)
{
    Mischpult m(false);
    std::atomic<int> aufrufe = 0;
    Sprecher s(m, [&](const QString&, Sprachart, int, const Stueck&) -> std::optional<int> {
        ++aufrufe;
        return std::nullopt;
    });
    s.sprechen(QStringLiteral("Hallo"));
    // The call count is part of the condition so that silence before the engine has even run does
    // not pass.
    EXPECT_TRUE(bis([&] { return aufrufe == 1 && !s.sprichtNoch(); }));
}

TEST(Sprecher, AHungEngineDoesNotKeepCallersWaiting)
{
    Mischpult m(false);
    std::promise<void> drin, los;
    auto losZukunft = los.get_future();
    std::atomic<int> aufrufe = 0;
    Sprecher s(m, [&](const QString&, Sprachart, int, const Stueck&) -> std::optional<int> {
        // Only the first call blocks; the second returns at once and thereby shows that the speech
        // thread has recovered.
        if (++aufrufe == 1) {
            drin.set_value();
            losZukunft.wait();
        }
        return std::nullopt;
    });
    s.sprechen(QStringLiteral("eins"));
    drin.get_future().wait();
    EXPECT_TRUE(s.sprichtNoch());
    // After this time a text that has produced nothing no longer counts as being spoken, even
    // though the engine is still inside its call.
    Uhr::schlafen(Sprecher::HöchsteSynthesezeitMs / 1000.0);
    EXPECT_FALSE(s.sprichtNoch());
    s.sprechen(QStringLiteral("zwei")); // returns at once although the engine hangs
    EXPECT_FALSE(s.sprichtNoch());
    // Once the engine comes back it takes the waiting text.
    los.set_value();
    EXPECT_TRUE(bis([&] { return aufrufe == 2; }));
}

TEST(Sprecher, TheRateReachesTheEngine)
{
    Mischpult m(false);
    std::atomic<int> tempo = 0;
    Sprecher s(m, [&](const QString&, Sprachart, int t, const Stueck&) -> std::optional<int> {
        tempo = t;
        return Mischpult::Rate;
    });
    // The tempo is set before the text is given, and the engine must receive it with that text.
    s.tempo(123);
    s.sprechen(QStringLiteral("a"));
    EXPECT_TRUE(bis([&] { return tempo == 123; }));
}

TEST(Sprecher, AfterTheEndNothingIsSpoken)
{
    Mischpult m(false);
    std::atomic<int> aufrufe = 0;
    Sprecher s(m, [&](const QString&, Sprachart, int, const Stueck&) -> std::optional<int> {
        ++aufrufe;
        return Mischpult::Rate;
    });
    // After beenden() a new text is dropped: it neither counts as being spoken nor reaches the
    // engine.
    s.beenden();
    s.sprechen(QStringLiteral("Hallo"));
    EXPECT_FALSE(s.sprichtNoch());
    EXPECT_EQ(aufrufe, 0);
}

} // namespace
} // namespace kh
