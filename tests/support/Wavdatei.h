#pragma once
#include <QByteArray>
#include <cstdint>

namespace kh {

// A WAV file's bytes around raw sample data, for tests that decode sounds.
struct WavKopf {
    std::uint16_t formatTag = 1; // 1 PCM, 3 float, 7 µ-law, 0x11 IMA ADPCM
    int kanäle = 1;
    int rate = 44100;
    int bits = 16;
    int blockAlign = 0;   // 0: kanäle * bits / 8
    QByteArray fmtExtra;  // cbSize and what follows, for compressed formats
};
QByteArray wavDatei(const WavKopf& kopf, const QByteArray& daten);

// `sekunden` of one constant value as 16-bit PCM.
QByteArray wavKonstant(double sekunden, std::int16_t wert = 1000, int rate = 44100, int kanäle = 1);

} // namespace kh
