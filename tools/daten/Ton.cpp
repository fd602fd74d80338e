#include "Datenbau.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace kh::daten::Ton {

QByteArray wavDaten(const Pcm& klang)
{
    const quint32 datenBytes = quint32(klang.samples.size() * 2);
    QByteArray aus;
    aus.reserve(int(44 + datenBytes));
    auto u32 = [&aus](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        aus.append(b, 4);
    };
    auto u16 = [&aus](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        aus.append(b, 2);
    };
    aus.append("RIFF", 4);
    u32(36 + datenBytes);
    aus.append("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(quint32(klang.rate));
    u32(quint32(klang.rate) * 2);
    u16(2);
    u16(16);
    aus.append("data", 4);
    u32(datenBytes);
    for (std::int16_t s : klang.samples)
        u16(quint16(s));
    return aus;
}

namespace {

// -1.1 dBFS: the ceiling no sound rises above, between the samples too.
constexpr double Decke = 0.88 * 32768;

// A fast Fourier transform in place (radix 2, the size a power of two);
// `vorzeichen` -1 forwards, +1 backwards without the 1/n.
void fft(std::vector<std::complex<double>>& a, double vorzeichen)
{
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (size_t länge = 2; länge <= n; länge <<= 1) {
        const auto schritt = std::polar(1.0, vorzeichen * 2 * std::numbers::pi / double(länge));
        for (size_t i = 0; i < n; i += länge) {
            std::complex<double> w = 1;
            for (size_t k = i; k < i + länge / 2; ++k) {
                const auto v = a[k + länge / 2] * w;
                a[k + länge / 2] = a[k] - v;
                a[k] += v;
                w *= schritt;
            }
        }
    }
}

// The highest magnitude from each sample to the next: the sample and seven
// points between it and the next one, eight times oversampled by the
// sound's spectrum, silence on either side. A sound server that resamples
// rebuilds the wave between the samples, and there it may rise above them;
// a short filter, four times oversampled, missed up to 0.7 dB of that near
// the top of the band.
std::vector<double> spitzen(const std::vector<std::int16_t>& s)
{
    constexpr size_t Stille = 1024;
    size_t n = 2;
    while (n < s.size() + Stille)
        n <<= 1;
    std::vector<std::complex<double>> spektrum(n);
    std::copy(s.begin(), s.end(), spektrum.begin());
    fft(spektrum, -1);
    // The wave j/8 of a sample later is the spectrum turned by e^(2πi f j/8),
    // f in cycles per sample; half the rate, whose bin stands for both
    // signs, by cos(π j/8). Two of them at once: one real, one imaginary.
    constexpr double pi = std::numbers::pi;
    const std::complex<double> i(0, 1);
    std::vector<std::complex<double>> achtel(n / 2), dreh(n / 2, 1.0), paar(n);
    for (size_t k = 0; k < n / 2; ++k)
        achtel[k] = std::polar(1.0, 2 * pi * double(k) / double(8 * n));
    std::vector<double> spitze(s.size());
    for (int j = 0; j < 8; j += 2) {
        paar[n / 2] = spektrum[n / 2] * (std::cos(pi * j / 8) + i * std::cos(pi * (j + 1) / 8));
        for (size_t k = 0; k < n / 2; ++k) {
            const auto a = dreh[k], b = a * achtel[k];
            paar[k] = spektrum[k] * (a + i * b);
            if (k > 0)
                paar[n - k] = spektrum[n - k] * (std::conj(a) + i * std::conj(b));
            dreh[k] = b * achtel[k];
        }
        fft(paar, 1);
        for (size_t m = 0; m < s.size(); ++m)
            spitze[m] = std::max({spitze[m], std::abs(paar[m].real()), std::abs(paar[m].imag())});
    }
    for (double& w : spitze)
        w /= double(n);
    return spitze;
}

// The gain for every sample that keeps the sound's `spitze` times
// `verstärkung` below `grenze`: the gain each peak needs is held for
// `halten` samples on both sides, then averaged over the same span, so it
// falls and rises smoothly round a peak and never lets the peak through.
std::vector<double> begrenzung(const std::vector<double>& spitze, double verstärkung, double grenze, size_t halten)
{
    const size_t n = spitze.size();
    std::vector<double> nötig(n, 1.0);
    for (size_t i = 0; i < n; ++i) {
        const double betrag = spitze[i] * verstärkung;
        if (betrag > grenze)
            nötig[i] = grenze / betrag;
    }
    // A running minimum over [i - halten, i + halten]: plain, as the sounds
    // are short and peaks rare.
    std::vector<double> gehalten(n, 1.0);
    for (size_t i = 0; i < n; ++i)
        if (nötig[i] < 1.0) {
            const size_t von = i >= halten ? i - halten : 0, bis = std::min(n, i + halten + 1);
            for (size_t j = von; j < bis; ++j)
                gehalten[j] = std::min(gehalten[j], nötig[i]);
        }
    // The average over the same span, the ends repeated beyond the sound:
    // every value in a peak's span is at most the gain the peak needs.
    auto wert = [&](std::ptrdiff_t j) {
        return gehalten[size_t(std::clamp<std::ptrdiff_t>(j, 0, std::ptrdiff_t(n) - 1))];
    };
    const auto h = std::ptrdiff_t(halten);
    std::vector<double> glatt(n, 1.0);
    double summe = 0;
    for (std::ptrdiff_t j = -h; j <= h; ++j)
        summe += wert(j);
    for (size_t i = 0; i < n; ++i) {
        glatt[i] = summe / double(2 * h + 1);
        summe += wert(std::ptrdiff_t(i) + h + 1) - wert(std::ptrdiff_t(i) - h);
    }
    return glatt;
}

} // namespace

Pcm angeglichen(Pcm klang)
{
    // The voice's vowels sound at about -17 dBFS over their sounding part:
    // the 10 ms frames within 30 dB of the loudest one. Nothing rises above
    // -1.1 dBFS, between the samples too, so a sound server that resamples
    // does not clip. The target went down with that ceiling, so the sounds
    // whose peaks hold their gain down stay as loud beside the vowels.
    constexpr double Ziel = 0.141 * 32768; // -17 dBFS
    // A long sentence has a few peaks far above its vowels; they are
    // turned down by at most this much, the rest of the voice untouched,
    // so a sentence is as loud as the word it leads to.
    constexpr double HöchsteBegrenzung = 2.0; // 6 dB
    const size_t rahmen = size_t(std::max(1, klang.rate / 100));
    std::vector<double> leistung;
    for (size_t i = 0; i < klang.samples.size(); i += rahmen) {
        const size_t ende = std::min(klang.samples.size(), i + rahmen);
        double summe = 0;
        for (size_t j = i; j < ende; ++j)
            summe += double(klang.samples[j]) * klang.samples[j];
        leistung.push_back(summe / double(ende - i));
    }
    const double lautester = leistung.empty() ? 0 : *std::max_element(leistung.begin(), leistung.end());
    double summe = 0;
    int klingend = 0;
    for (double l : leistung)
        if (l >= lautester / 1000) {
            summe += l;
            ++klingend;
        }
    const std::vector<double> spitze = spitzen(klang.samples);
    const double höchste = spitze.empty() ? 0 : *std::max_element(spitze.begin(), spitze.end());
    if (klingend == 0 || summe <= 0 || höchste == 0)
        return klang;
    const double verstärkung = std::min(Ziel / std::sqrt(summe / klingend), HöchsteBegrenzung * Decke / höchste);
    const std::vector<double> dämpfung = begrenzung(spitze, verstärkung, Decke, rahmen / 2);
    for (size_t i = 0; i < klang.samples.size(); ++i)
        klang.samples[i] = std::int16_t(std::lround(klang.samples[i] * verstärkung * dämpfung[i]));
    return klang;
}

Pcm unterDerDecke(Pcm klang)
{
    // A noise keeps its level and the voice its loudness; only a sound
    // whose peak would still rise above the ceiling is turned down as a
    // whole, just so far.
    const std::vector<double> spitze = spitzen(klang.samples);
    const double höchste = spitze.empty() ? 0 : *std::max_element(spitze.begin(), spitze.end());
    if (höchste > Decke)
        for (std::int16_t& s : klang.samples)
            s = std::int16_t(std::lround(s * Decke / höchste));
    return klang;
}

namespace {

// One past the last sample that is not zero: where the sound stops.
size_t klingtBis(const std::vector<std::int16_t>& s)
{
    size_t ende = s.size();
    while (ende > 0 && s[ende - 1] == 0)
        --ende;
    return ende;
}

// Raises `n` samples from `von` on (`steigend`) or lowers them to silence
// along half a cosine, so the sound neither starts nor stops on a click.
void blende(std::vector<std::int16_t>& s, size_t von, size_t n, bool steigend)
{
    for (size_t i = 0; i < n; ++i) {
        const size_t schritt = steigend ? n - 1 - i : i; // the rise mirrors the fall
        const double g = 0.5 * (1 + std::cos(std::numbers::pi * double(schritt + 1) / double(n)));
        s[von + i] = std::int16_t(std::lround(s[von + i] * g));
    }
}

// One pass of a 2nd-order Butterworth high-pass (bilinear transform).
void hochpass(std::vector<double>& x, double grenze, int rate)
{
    const double w = 2 * std::numbers::pi * grenze / rate;
    const double alpha = std::sin(w) / std::numbers::sqrt2, c = std::cos(w), a0 = 1 + alpha;
    const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : x) {
        const double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = v;
        y2 = y1;
        y1 = y;
        v = y;
    }
}

} // namespace

Pcm ohneTiefen(Pcm klang)
{
    // Below the voice lies nothing a child should hear, only what a speaker
    // turns into a thump: the offset some of the voice's noises carry ("f"
    // sat 9 % of full scale above the zero line) and rumble. The filter runs
    // forwards only, so it rings after a burst, where the burst hides it,
    // never ahead of it in the silence (run forwards and backwards it put a
    // thump 15 ms ahead of every "p"). It is 3 dB down at 60 Hz and cuts
    // 15 dB at 25 Hz, but only 1.4 dB at the voice's lowest pitch (76 Hz)
    // and less above; above 1 kHz it delays by less than 0.05 ms. Run twice
    // it bent the waves of low pitches so far that an "m" still swung wide
    // in its last milliseconds, inside the fade-out.
    constexpr double Grenze = 60;
    auto& s = klang.samples;
    const size_t ende = klingtBis(s);
    std::vector<double> x(s.begin(), s.end());
    hochpass(x, Grenze, klang.rate);
    // The silence the voice pads with after it stops stays silent, so the
    // fade-out still ends where the sound stops (Ton::ausgeblendet).
    for (size_t i = 0; i < ende; ++i)
        s[i] = std::int16_t(std::lround(std::clamp(x[i], -32767.0, 32767.0)));
    return klang;
}

Pcm ausgeblendet(Pcm klang)
{
    // The voice often breaks off in the middle of a sound (the breath after
    // a "p", the "s" of "x") and pads with silence, so the fade ends where
    // the sound stops, not at the end of the file. A raised cosine over
    // 10 ms leaves a plosive's burst and most of its breath untouched.
    auto& s = klang.samples;
    const size_t ende = klingtBis(s);
    const size_t n = std::min(ende, size_t(std::max(1, klang.rate / 100)));
    blende(s, ende - n, n, false);
    return klang;
}

Pcm eingeblendet(Pcm klang)
{
    // Some sounds begin mid-sound (the voice's "r", a tap's noise): 1 ms is
    // short enough to keep a click's attack and long enough not to click.
    const size_t n = std::min(klang.samples.size(), size_t(std::max(1, klang.rate / 1000)));
    blende(klang.samples, 0, n, true);
    return klang;
}

namespace {

constexpr int Rate = 22050;
constexpr double Pi = std::numbers::pi;

// A fixed noise source, so every run gives the same samples.
class Rauschen {
public:
    double nächstes()
    {
        m_zustand = m_zustand * 1664525u + 1013904223u;
        return double(m_zustand >> 8) / double(1u << 24) * 2.0 - 1.0;
    }

private:
    quint32 m_zustand = 20240501u;
};

// Sums into a float buffer; converted to 16 bit at the end.
struct Mischer {
    std::vector<double> werte;
    explicit Mischer(double sekunden) : werte(size_t(sekunden * Rate), 0.0) {}

    // A decaying burst of noise and tone starting at `ab` seconds.
    void schlag(double ab, double dauer, double frequenz, double rauschanteil, double laut, Rauschen& r)
    {
        const size_t start = size_t(ab * Rate);
        const size_t n = size_t(dauer * Rate);
        for (size_t i = 0; i < n && start + i < werte.size(); ++i) {
            const double t = double(i) / Rate;
            const double hülle = std::exp(-5.0 * t / dauer);
            const double ton = std::sin(2 * Pi * frequenz * t);
            werte[start + i] += laut * hülle * ((1 - rauschanteil) * ton + rauschanteil * r.nächstes());
        }
    }

    Pcm pcm() const
    {
        Pcm p;
        p.rate = Rate;
        p.samples.reserve(werte.size());
        for (double w : werte)
            p.samples.push_back(std::int16_t(std::lround(std::clamp(w, -1.0, 1.0) * 32000.0)));
        return p;
    }
};

} // namespace

Pcm klick()
{
    Rauschen r;
    Mischer m(0.05);
    m.schlag(0.0, 0.03, 2200, 0.4, 0.7, r);
    return m.pcm();
}

Pcm tür()
{
    Rauschen r;
    Mischer m(0.9);
    // The creak: a slowly falling rasp, then the door falls shut.
    const size_t n = size_t(0.55 * Rate);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / Rate;
        phase += 2 * Pi * (420 - 260 * t) / Rate;
        const double rasp = std::sin(phase) > 0.6 ? 1.0 : -0.2;
        m.werte[i] += 0.25 * std::sin(Pi * t / 0.55) * (0.8 * rasp + 0.2 * r.nächstes());
    }
    m.schlag(0.58, 0.3, 70, 0.35, 0.9, r);
    return m.pcm();
}

Pcm hebel()
{
    Rauschen r;
    Mischer m(0.5);
    // A ratchet of five clicks, then the lever snaps into place.
    for (int i = 0; i < 5; ++i)
        m.schlag(0.05 * i, 0.02, 1500 + 100 * i, 0.5, 0.5, r);
    m.schlag(0.28, 0.15, 180, 0.4, 0.8, r);
    return m.pcm();
}

Pcm hebelkaputt()
{
    Rauschen r;
    Mischer m(0.6);
    // The lever jams: two clicks, a dull knock and a rattle dying away.
    m.schlag(0.0, 0.02, 1500, 0.5, 0.5, r);
    m.schlag(0.05, 0.02, 1400, 0.5, 0.5, r);
    m.schlag(0.1, 0.25, 95, 0.5, 0.9, r);
    for (int i = 0; i < 6; ++i)
        m.schlag(0.2 + 0.045 * i, 0.03, 600 - 40 * i, 0.7, 0.35 - 0.05 * i, r);
    return m.pcm();
}

Pcm auge()
{
    Mischer m(0.25);
    // A blink: a short chirp rising, then a soft tick.
    const size_t n = size_t(0.14 * Rate);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / Rate;
        phase += 2 * Pi * (900 + 5000 * t) / Rate;
        m.werte[i] += 0.4 * std::sin(Pi * t / 0.14) * std::sin(phase);
    }
    Rauschen r;
    m.schlag(0.16, 0.04, 2600, 0.3, 0.4, r);
    return m.pcm();
}

Pcm punkt()
{
    Rauschen r;
    Mischer m(0.12);
    // A lamp lights: one short bright ping.
    m.schlag(0.0, 0.1, 1760, 0.0, 0.5, r);
    return m.pcm();
}

Pcm stufe()
{
    Rauschen r;
    Mischer m(0.3);
    // The level number blinks: a rising two-note chime.
    m.schlag(0.0, 0.15, 1046.5, 0.0, 0.45, r);
    m.schlag(0.1, 0.2, 1568, 0.0, 0.45, r);
    return m.pcm();
}

} // namespace kh::daten::Ton
