#include "support/Klanganalyse.h"
#include "support/Starterordner.h"

#include <QDirIterator>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <numeric>

namespace kh {
namespace {

class Klangenden : public Starterordner {};

constexpr int Flüstern = 8; // -72 dBFS: what is left of a sound once it has died away

// RMS of samples in dBFS.
double pegel(std::vector<std::int16_t>::const_iterator von, std::vector<std::int16_t>::const_iterator bis)
{
    double summe = 0;
    for (auto i = von; i != bis; ++i)
        summe += double(*i) * *i;
    return 10 * std::log10(summe / double(bis - von) / (32768.0 * 32768.0) + 1e-20);
}

struct Klangdatei {
    std::string name; // relative to the starter folder
    Pcm klang;
};

// Every WAV file of the starter folder; one that is empty or not 16-bit mono
// PCM fails.
std::vector<Klangdatei> klänge(const QString& ordner)
{
    std::vector<Klangdatei> alle;
    QDirIterator it(ordner, {QStringLiteral("*.wav")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        const auto klang = pcmLaden(datei);
        const std::string name = datei.mid(ordner.size()).toStdString();
        if (klang && !klang->samples.empty())
            alle.push_back({name, *klang});
        else
            ADD_FAILURE() << name << ": no sound";
    }
    EXPECT_GT(alle.size(), 1000u);
    return alle;
}

// Every sound in the starter folder dies away where it stops, at the end of
// the file or where the voice pads it with silence: a sound broken off
// there (the breath after a "p", the hiss of an "x") clicks. Cut off, its
// last 2 ms are within 10 dB of its loudness; faded out, they measure at
// least 22 dB below it. And nothing clips: no sample at full scale, none held
// flat near the top, and 1 dB left between the samples, where a sound
// server that resamples rebuilds the wave (up to +0.9 dBFS there, when only
// the samples were kept below full scale).
TEST_F(Klangenden, JederKlangVerklingtUndNichtsÜbersteuert)
{
    for (const auto& [name, klang] : klänge(pfad())) {
        SCOPED_TRACE(name);
        const auto& s = klang.samples;

        EXPECT_LE(std::abs(int(s.back())), Flüstern);
        auto ende = s.end();
        while (ende != s.begin() && std::abs(int(*(ende - 1))) <= Flüstern)
            --ende;
        const auto schluss = std::min(ende - s.begin(), std::ptrdiff_t(klang.rate / 500));
        if (schluss > 0) {
            EXPECT_LT(pegel(ende - schluss, ende), lautheit(klang) - 18);
        }

        const auto [leisester, lautester] = std::minmax_element(s.begin(), s.end());
        EXPECT_GT(*leisester, -32768);
        EXPECT_LT(*lautester, 32767);
        // Held flat: three samples in a row at one value near the top.
        int gleich = 0;
        for (size_t i = 1; i < s.size() && gleich < 2; ++i)
            gleich = s[i] == s[i - 1] && std::abs(int(s[i])) >= 32000 ? gleich + 1 : 0;
        EXPECT_LT(gleich, 2);
        EXPECT_LE(echteSpitze(klang), -1.0);
    }
}

// The measure itself: a tone at -1 dBFS under a slow swell, low in the
// band and near its top. At 8820 Hz a wave is 2.5 samples long, so with
// the crest an eighth of a sample after a sample every crest and trough
// falls midway between quarter samples, where four points a sample read
// it 0.4 dB too low; at 10500 Hz a filter too short reads low itself.
TEST(Klangmessung, EchteSpitzeAuchNaheDerHalbenRate)
{
    constexpr int Rate = 22050;
    const struct {
        double hertz, scheitel; // the crest, in samples after a sample
    } töne[] = {{1000, 0.125}, {8820, 0.125}, {10500, 0.5}};
    for (const auto& [hertz, scheitel] : töne) {
        SCOPED_TRACE(hertz);
        Pcm ton;
        ton.rate = Rate;
        for (int i = 0; i < Rate; ++i) {
            const double t = (i - Rate / 2 - scheitel) / Rate;
            const double hülle = 0.5 + 0.5 * std::cos(2 * std::numbers::pi * t);
            const double welle = std::cos(2 * std::numbers::pi * hertz * t);
            ton.samples.push_back(std::int16_t(std::lround(0.891 * 32768 * hülle * welle)));
        }
        EXPECT_NEAR(echteSpitze(ton), -1.0, 0.05);
    }
}

// Every sound sits on the zero line and starts in silence. An offset (the
// voice's "f" sat 9 % of full scale above the line) and rumble below 50 Hz
// lie below the voice and are only a thump on a speaker; a first sample far
// from zero (the voice's "r", the pad's tap) clicks as playback begins.
TEST_F(Klangenden, JederKlangLiegtAufDerNulllinieUndBeginntStill)
{
    for (const auto& [name, klang] : klänge(pfad())) {
        SCOPED_TRACE(name);
        const auto& s = klang.samples;
        EXPECT_LE(std::abs(int(s.front())), Flüstern);
        const double mittel = std::accumulate(s.begin(), s.end(), 0.0) / double(s.size());
        EXPECT_LT(std::abs(mittel), 0.003 * 32768);
        EXPECT_LT(anteilUnter(klang, 50), 0.01);
    }
}

// Nothing sounds before a sound starts: up to 1 ms before its first sound
// the file stays below -54 dBFS. A high-pass run backwards rang there, a
// low thump up to -22 dBFS some 15 ms ahead of a "p", "t" or "k" burst.
TEST_F(Klangenden, VorDemErstenKlangIstStille)
{
    for (const auto& [name, klang] : klänge(pfad())) {
        SCOPED_TRACE(name);
        const auto vorher = std::ptrdiff_t(einsatz(klang)) - klang.rate / 1000;
        const auto& s = klang.samples;
        int lautester = 0;
        for (auto i = s.begin(); i < s.begin() + vorher; ++i)
            lautester = std::max(lautester, std::abs(int(*i)));
        EXPECT_LE(lautester, 64) << "before sample " << vorher;
    }
}

} // namespace
} // namespace kh
