#include "support/Klanganalyse.h"

#include "platform/Klang.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>

namespace kh {

std::optional<Pcm> pcmLaden(const QString& pfad)
{
    const auto klang = wavLaden(pfad);
    if (!klang || klang->format.format != AUDIO_S16LSB || klang->format.kanäle != 1)
        return std::nullopt;
    Pcm p;
    p.rate = klang->format.rate;
    p.samples.resize(klang->daten.size() / 2);
    std::memcpy(p.samples.data(), klang->daten.data(), p.samples.size() * 2);
    return p;
}

namespace {
// The mean power of each whole 10 ms frame.
std::vector<double> rahmenleistungen(const Pcm& klang)
{
    const size_t rahmen = size_t(klang.rate / 100);
    std::vector<double> leistungen;
    for (size_t i = 0; rahmen > 0 && i + rahmen <= klang.samples.size(); i += rahmen) {
        double l = 0;
        for (size_t j = i; j < i + rahmen; ++j)
            l += double(klang.samples[j]) * klang.samples[j];
        leistungen.push_back(l / double(rahmen));
    }
    return leistungen;
}

double schwelle(double dbfs) { return std::pow(32768 * std::pow(10.0, dbfs / 20), 2); }
} // namespace

double lautheit(const Pcm& klang)
{
    double summe = 0;
    int klingend = 0;
    for (double l : rahmenleistungen(klang))
        if (l > schwelle(-55)) {
            summe += l;
            ++klingend;
        }
    return klingend ? 10 * std::log10(summe / klingend / (32768.0 * 32768.0)) : -200;
}

double anteilUnter(const Pcm& klang, double hertz)
{
    // The discrete Fourier transform's bins below `hertz` by Parseval: the
    // whole energy is the sum over all bins.
    const auto& x = klang.samples;
    const size_t n = x.size();
    double gesamt = 0;
    for (std::int16_t s : x)
        gesamt += double(s) * s;
    if (gesamt <= 0)
        return 0;
    std::vector<std::complex<double>> drehung(n);
    for (size_t j = 0; j < n; ++j)
        drehung[j] = std::polar(1.0, -2 * std::numbers::pi * double(j) / double(n));
    double unten = 0;
    for (size_t k = 0; double(k) * klang.rate < hertz * double(n) && k <= n / 2; ++k) {
        std::complex<double> bin;
        for (size_t j = 0, w = 0; j < n; ++j) {
            bin += double(x[j]) * drehung[w];
            w = w + k < n ? w + k : w + k - n;
        }
        // Every bin but the offset and half the rate has its mirror.
        unten += std::norm(bin) * (k == 0 || 2 * k == n ? 1 : 2);
    }
    return unten / (double(n) * gesamt);
}

namespace {
// The discrete Fourier transform of a[0, n), n a power of two, in place:
// butterflies from the whole down to pairs, depth first so the parts soon
// fit in the cache; the result comes out in bit-reversed order.
// `drehung[h + k]` is e^(±iπk/h) for every half size h.
void fourier(std::complex<double>* a, size_t n, const std::vector<std::complex<double>>& drehung)
{
    if (n < 2)
        return;
    const size_t h = n / 2;
    for (size_t k = 0; k < h; ++k) {
        const auto u = a[k], v = a[k + h];
        a[k] = u + v;
        a[k + h] = (u - v) * drehung[h + k];
    }
    fourier(a, h, drehung);
    fourier(a + h, h, drehung);
}

// The factors `fourier` takes up to size n; `richtung` -1 forwards, +1
// backwards (without the 1/n).
std::vector<std::complex<double>> drehungen(size_t n, int richtung)
{
    std::vector<std::complex<double>> d(n);
    for (size_t k = 0; k < n / 2; ++k)
        d[n / 2 + k] = std::polar(1.0, richtung * 2 * std::numbers::pi * double(k) / double(n));
    for (size_t h = n / 4; h >= 1; h /= 2)
        for (size_t k = 0; k < h; ++k)
            d[h + k] = d[2 * (h + k)];
    return d;
}
} // namespace

double echteSpitze(const Pcm& klang)
{
    // The wave between the samples as a band-limited resampler rebuilds it:
    // the spectrum of the sound with at least 0.1 s of silence after it,
    // widened eight times with zeros, turned back. A short filter four
    // times oversampled missed up to 0.7 dB near the top of the band.
    constexpr size_t Faktor = 8;
    const auto& x = klang.samples;
    size_t n = 2, stellen = 1;
    for (; n < x.size() + size_t(klang.rate / 10); n *= 2)
        ++stellen;
    std::vector<std::complex<double>> spektrum(n);
    std::copy(x.begin(), x.end(), spektrum.begin());
    fourier(spektrum.data(), n, drehungen(n, -1));
    const auto bin = [&](size_t k) {
        size_t umgekehrt = 0;
        for (size_t b = 0; b < stellen; ++b, k /= 2)
            umgekehrt = 2 * umgekehrt + k % 2;
        return spektrum[umgekehrt];
    };
    std::vector<std::complex<double>> breit(Faktor * n);
    breit[0] = bin(0);
    for (size_t k = 1; k < n / 2; ++k) {
        breit[k] = bin(k);
        breit[breit.size() - k] = bin(n - k);
    }
    // Half the old rate: its bin shared by both sides keeps the wave real.
    breit[n / 2] = breit[breit.size() - n / 2] = bin(n / 2) * 0.5;
    // The wave in bit-reversed order: only its highest value counts.
    fourier(breit.data(), breit.size(), drehungen(breit.size(), 1));
    double höchste = 0;
    for (const auto& w : breit)
        höchste = std::max(höchste, std::abs(w.real()) / double(n));
    return 20 * std::log10(höchste / 32768 + 1e-12);
}

size_t einsatz(const Pcm& klang)
{
    const double a = 1 / (1 + 2 * std::numbers::pi * 300 / klang.rate);
    std::array<double, 4> vorher{}, aus{};
    for (size_t i = 0; i < klang.samples.size(); ++i) {
        double x = klang.samples[i];
        for (size_t stufe = 0; stufe < aus.size(); ++stufe) {
            aus[stufe] = a * (aus[stufe] + x - vorher[stufe]);
            vorher[stufe] = x;
            x = aus[stufe];
        }
        if (std::abs(x) >= 32.8) // -60 dBFS
            return i;
    }
    return klang.samples.size();
}

double klingendeZeit(const Pcm& klang)
{
    const auto leistungen = rahmenleistungen(klang);
    return 0.01 * double(std::count_if(leistungen.begin(), leistungen.end(), [](double l) { return l > schwelle(-50); }));
}

std::vector<std::int16_t> ohneStilleAmEnde(const Pcm& klang)
{
    auto ende = klang.samples.end();
    while (ende != klang.samples.begin() && std::abs(int(*(ende - 1))) <= 64)
        --ende;
    return {klang.samples.begin(), ende};
}

double stimmhafteZeit(const Pcm& klang)
{
    const int fenster = klang.rate / 50, schritt = klang.rate / 100;
    const int kürzeste = klang.rate / 400, längste = klang.rate / 70;
    int stimmhaft = 0;
    std::vector<double> x(size_t(fenster + längste));
    for (size_t a = 0; a + x.size() <= klang.samples.size(); a += size_t(schritt)) {
        // Without its mean: a burst's offset is no pitch.
        double mittel = 0;
        for (size_t i = 0; i < x.size(); ++i)
            mittel += klang.samples[a + i];
        mittel /= double(x.size());
        for (size_t i = 0; i < x.size(); ++i)
            x[i] = klang.samples[a + i] - mittel;
        double energie = 0;
        for (int i = 0; i < fenster; ++i)
            energie += x[size_t(i)] * x[size_t(i)];
        if (energie / fenster < 300.0 * 300.0)
            continue;
        double beste = 0;
        for (int lag = kürzeste; lag <= längste; ++lag) {
            double kreuz = 0, später = 0;
            for (int i = 0; i < fenster; ++i) {
                kreuz += x[size_t(i)] * x[size_t(i + lag)];
                später += x[size_t(i + lag)] * x[size_t(i + lag)];
            }
            beste = std::max(beste, kreuz / std::sqrt(energie * später + 1));
        }
        stimmhaft += beste > 0.7;
    }
    return double(stimmhaft) * schritt / klang.rate;
}

} // namespace kh
