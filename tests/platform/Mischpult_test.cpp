/*
 * Exercises WAV decoding and the mixing of two voices, tone and speech, mostly without sound
 * hardware. A mixer built with false has no device, so a test queues sound and then either pulls
 * the samples itself through mischen or lets the clock run the sound out. Most sounds come from
 * konstant, which repeats one value, so an expected sum or end position can be worked out by hand.
 * Two tests pick SDL's audio driver through the environment, which has to happen before the mixer
 * is built.
 */
#include "platform/Mischpult.h"
#include "platform/Uhr.h"
#include "support/Wavdatei.h"

#include <QtEndian>
#include <algorithm>
#include <future>
#include <gtest/gtest.h>

namespace kh {
namespace {

using Stimme = Mischpult::Stimme;

// A sound already in the mixer's format, so mixing changes no value.
Klang konstant(std::int16_t wert, int frames)
{
    Klang k;
    k.format = {AUDIO_S16SYS, Mischpult::Kanäle, Mischpult::Rate};
    // Lengths are given in frames, but the vector counts single values, one per channel. The bytes
    // are copied into the Klang below at two per value, so the vector may go out of scope.
    std::vector<std::int16_t> s(static_cast<size_t>(frames * Mischpult::Kanäle), wert);
    const auto* b = reinterpret_cast<const Uint8*>(s.data());
    k.daten.assign(b, b + s.size() * 2);
    return k;
}

std::vector<std::int16_t> mischen(Mischpult& m, int frames)
{
    // The buffer holds frames times channels values, while the mixer is told only the frame count.
    // Indices into the result therefore advance by the channel count per frame.
    std::vector<std::int16_t> puffer(static_cast<size_t>(frames * Mischpult::Kanäle));
    m.mischen(puffer.data(), frames);
    return puffer;
}

template <typename T> QByteArray wiederholt(T wert, int anzahl)
{
    QByteArray b;
    for (int i = 0; i < anzahl; ++i) {
        // WAV stores its numbers in little-endian order, so the value is converted before its raw
        // bytes are appended. The bytes then match the file format on any host.
        const T x = qToLittleEndian(wert);
        b.append(reinterpret_cast<const char*>(&x), sizeof x);
    }
    return b;
}

// IMA ADPCM blocks whose nibbles are all 0 at step index 0 hold the
// block's starting sample throughout.
QByteArray imaAdpcm(std::int16_t wert, int blöcke)
{
    // A block is 2 bytes of starting sample, 2 zero bytes that include the step index, and 252
    // data bytes. That makes 256 bytes holding 1 + 504 = 505 samples, the figures the format
    // header in the test must repeat.
    QByteArray daten;
    for (int i = 0; i < blöcke; ++i)
        daten += wiederholt<std::int16_t>(wert, 1) + QByteArray(2, '\0') + QByteArray(252, '\0');
    return daten;
}

struct Formatfall {
    const char* name;
    QByteArray wav;
    int erwartet; // value of every mixed sample, on both channels
    // Length in seconds. It is checked against the decoder and also used to find where the mixed
    // sound has to stop.
    double dauer;
};

TEST(Mischpult, DecodedFormatsAreConvertedToTheMixerFormat)
{
    // Expected values follow from each encoding: 8-bit PCM is centred on 128, so 132 gives (132 -
    // 128) * 256 = 1024, and float 0.25 * 32768 gives 8192. Data sizes follow from the duration,
    // for example 8820 bytes / 2 channels / 44100 = 0.1 s.
    const Formatfall fälle[] = {
        {"PCM 16 bit mono 22050", wavDatei({1, 1, 22050, 16}, wiederholt<std::int16_t>(1000, 2205)), 1000, 0.1},
        {"PCM 8 bit stereo", wavDatei({1, 2, 44100, 8}, QByteArray(8820, char(132))), 1024, 0.1},
        {"float mono 48000", wavDatei({3, 1, 48000, 32}, wiederholt<float>(0.25f, 4800)), 8192, 0.1},
        // G.711: 0xCF is +924.
        {"mu-law 8000", wavDatei({7, 1, 8000, 8}, QByteArray(800, char(0xCF))), 924, 0.1},
        {"IMA ADPCM 22050",
         wavDatei({0x11, 1, 22050, 4, 256, wiederholt<std::uint16_t>(2, 1) + wiederholt<std::uint16_t>(505, 1)},
                  imaAdpcm(1000, 4)),
         1000, 4 * 505 / 22050.0},
    };
    for (const Formatfall& f : fälle) {
        SCOPED_TRACE(f.name);
        const auto klang = wavDekodieren(f.wav);
        ASSERT_TRUE(klang);
        EXPECT_NEAR(klang->dauer(), f.dauer, 0.002);

        Mischpult m(false);
        m.spielen(Stimme::Ton, *klang);
        // One second is mixed, well beyond the longest case of 0.1 s, so the silence after the end
        // is in the buffer too.
        const auto s = mischen(m, Mischpult::Rate);
        // Away from the edges, where resampling still settles.
        for (int i = 400; i < 2000; ++i)
            ASSERT_NEAR(s[static_cast<size_t>(i)], f.erwartet, f.erwartet / 50 + 2) << "value " << i;
        // It plays as long as the file says, then silence.
        const auto letzter = static_cast<int>(f.dauer * Mischpult::Rate) * Mischpult::Kanäle;
        // Both probes stay 400 values away from the computed end, since resampling blurs the edge
        // and the duration is rounded to whole frames.
        EXPECT_NEAR(s[static_cast<size_t>(letzter - 400)], f.erwartet, f.erwartet / 50 + 2);
        EXPECT_EQ(s[static_cast<size_t>(letzter + 400)], 0);
    }
}

TEST(Mischpult, WhatSdlCannotReadIsRefused)
{
    // Covers empty input, a bare tag, plain text, a WAV cut to 30 bytes, a codec tag that is
    // refused and a header claiming zero channels.
    const QByteArray kaputt[] = {
        {},
        "RIFF",
        "kein WAV, nur Text, und noch etwas mehr Text",
        wavKonstant(0.1).left(30),
        wavDatei({0x55, 1, 44100, 16}, QByteArray(100, '\0')), // MP3 in WAV
        wavDatei({1, 0, 44100, 16}, QByteArray(100, '\0')),
    };
    for (const QByteArray& b : kaputt)
        EXPECT_FALSE(wavDekodieren(b)) << b.toHex().left(40).constData();
}

TEST(Mischpult, ANewSoundEndsTheOneStillPlaying)
{
    Mischpult m(false);
    m.spielen(Stimme::Ton, konstant(1000, 4000));
    EXPECT_EQ(mischen(m, 100).back(), 1000);
    m.spielen(Stimme::Ton, konstant(-2000, 200));
    // The new sound has 200 frames, which on two channels are values 0 to 399. Index 400 is the
    // first value after it, where the replaced sound would still have had frames left.
    const auto s = mischen(m, 400);
    EXPECT_EQ(s.front(), -2000);
    EXPECT_EQ(s[399], -2000);
    EXPECT_EQ(s[400], 0); // the old sound does not come back after the new one
}

TEST(Mischpult, BothVoicesAreMixedAndClipped)
{
    // The second and third cases add up to 60000 and -60000, outside 16 bits, and must stop at the
    // limits instead of wrapping round to the other sign.
    const struct {
        std::int16_t ton, sprache;
        int summe;
    } fälle[] = {{1000, 2000, 3000}, {30000, 30000, 32767}, {-30000, -30000, -32768}, {0, -5, -5}};
    for (const auto& f : fälle) {
        Mischpult m(false);
        m.spielen(Stimme::Ton, konstant(f.ton, 100));
        const Klang sprache = konstant(f.sprache, 100);
        // Speech takes the streaming path here: raw samples are appended with their size in bytes,
        // then abschließen marks that no more will follow. The tone is handed over whole through
        // spielen.
        m.anhängen(Stimme::Sprache, sprache.format, sprache.daten.data(), static_cast<int>(sprache.daten.size()));
        m.abschließen(Stimme::Sprache);
        const auto s = mischen(m, 100);
        EXPECT_EQ(s.front(), f.summe);
        EXPECT_EQ(s.back(), f.summe);
    }
}

TEST(Mischpult, EndingOneVoiceLeavesTheOther)
{
    Mischpult m(false);
    m.spielen(Stimme::Ton, konstant(1000, 100));
    m.spielen(Stimme::Sprache, konstant(20, 100));
    m.beenden(Stimme::Ton);
    EXPECT_EQ(mischen(m, 10).front(), 20);
}

TEST(Mischpult, WithoutDeviceSoundsAreTimedByTheClock)
{
    Mischpult m(false);
    EXPECT_FALSE(m.hatGerät());
    // Half of Rate in frames is half a second, which restdauer and the measured wait must both
    // show although nobody pulls samples.
    m.spielen(Stimme::Ton, konstant(1000, Mischpult::Rate / 2));
    EXPECT_TRUE(m.spielt(Stimme::Ton));
    EXPECT_NEAR(m.restdauer(Stimme::Ton), 0.5, 0.01);
    const auto vorher = Uhr::jetztMs();
    m.abwarten(Stimme::Ton);
    EXPECT_NEAR(Uhr::jetztMs() - vorher, 500, 10);
    EXPECT_FALSE(m.spielt(Stimme::Ton));

    // A full second is queued and ended at once, so spielt can only turn false because of beenden
    // and not because time ran out.
    m.spielen(Stimme::Ton, konstant(1000, Mischpult::Rate));
    m.beenden(Stimme::Ton);
    EXPECT_FALSE(m.spielt(Stimme::Ton));
}

TEST(Mischpult, WithoutTheSdlLibraryEverythingIsTimedSilence)
{
    for (const bool mitGerät : {false, true}) {
        SCOPED_TRACE(mitGerät);
        // The null second argument stands for an SDL library that could not be loaded. Asking for
        // a device must then make no difference, hence the loop over both values.
        Mischpult m(mitGerät, nullptr);
        EXPECT_FALSE(m.hatGerät());
        m.spielen(Stimme::Ton, konstant(1000, Mischpult::Rate / 4));
        const Klang sprache = konstant(500, Mischpult::Rate);
        m.anhängen(Stimme::Sprache, sprache.format, sprache.daten.data(), static_cast<int>(sprache.daten.size()));
        m.abschließen(Stimme::Sprache);
        EXPECT_TRUE(m.spielt(Stimme::Sprache));
        const auto s = mischen(m, 1000);
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](std::int16_t x) { return x == 0; }));
        const auto vorher = Uhr::jetztMs();
        // The wait is expected to last the full 250 ms, although 1000 frames were pulled from the
        // mixer just before. Speech lasts a second, so it is still running afterwards and has to
        // be ended by hand.
        m.abwarten(Stimme::Ton);
        EXPECT_NEAR(Uhr::jetztMs() - vorher, 250, 10);
        EXPECT_FALSE(m.spielt(Stimme::Ton));
        m.beenden(Stimme::Sprache);
        EXPECT_FALSE(m.spielt(Stimme::Sprache));
    }
}

// Sets SDL's driver variable for one scope. Declare it before the mixer: the name is then in place
// when the mixer is built, and the mixer is destroyed before the variable changes again.
class Audiotreiber {
public:
    explicit Audiotreiber(const char* name) : m_alt(qgetenv("SDL_AUDIODRIVER")) { qputenv("SDL_AUDIODRIVER", name); }
    ~Audiotreiber() { qputenv("SDL_AUDIODRIVER", m_alt); }

private:
    QByteArray m_alt;
};

TEST(Mischpult, TheDeviceReceivesTheMixedSamples)
{
    Audiotreiber treiber("dummy");
    // The promise and the flag are declared before the mixer and so outlive it, even when an
    // ASSERT leaves the test early with the tap still installed.
    std::promise<std::int16_t> erster;
    bool gesehen = false;
    Mischpult m(true);
    ASSERT_TRUE(m.hatGerät());
    m.abgriff([&](const std::int16_t* s, int frames) {
        for (int i = 0; i < frames * Mischpult::Kanäle && !gesehen; ++i)
            if (s[i] != 0) {
                // A promise accepts one value and throws on a second, so the flag stops both this
                // loop and later calls from setting it again.
                gesehen = true;
                erster.set_value(s[i]);
            }
    });
    m.spielen(Stimme::Ton, konstant(1234, 4000));
    // The tap may already have delivered by now. The promise keeps the value, so fetching the
    // future late loses nothing.
    auto zukunft = erster.get_future();
    ASSERT_EQ(zukunft.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(zukunft.get(), 1234);
    m.abgriff({});
}

TEST(Mischpult, WithoutAudioDeviceEverythingStillWorks)
{
    // No SDL driver has this name, so opening audio fails and the mixer has to fall back to timing
    // by the clock.
    Audiotreiber treiber("kein_solcher_treiber");
    Mischpult m(true);
    EXPECT_FALSE(m.hatGerät());
    m.spielen(Stimme::Ton, konstant(1000, Mischpult::Rate / 4));
    const auto vorher = Uhr::jetztMs();
    m.abwarten(Stimme::Ton);
    EXPECT_NEAR(Uhr::jetztMs() - vorher, 250, 10);
    EXPECT_FALSE(m.spielt(Stimme::Ton));
}

} // namespace
} // namespace kh
