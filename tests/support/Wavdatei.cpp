/*
 * Builds WAV files in memory: the format block is put together first because the sizes in the
 * header depend on its length, then header, format and samples are joined. The constant sound is
 * made the same way from repeated 16-bit values.
 */
#include "support/Wavdatei.h"

#include <QtEndian>

namespace kh {
namespace {

// Callers name T outright, as it fixes the field's width in the file.
template <typename T> void le(QByteArray& b, T wert)
{
    const T x = qToLittleEndian(wert);
    b.append(reinterpret_cast<const char*>(&x), sizeof x);
}

} // namespace

QByteArray wavDatei(const WavKopf& k, const QByteArray& daten)
{
    QByteArray fmt;
    const int block = k.blockAlign ? k.blockAlign : k.kanäle * k.bits / 8;
    le<std::uint16_t>(fmt, k.formatTag);
    le<std::uint16_t>(fmt, static_cast<std::uint16_t>(k.kanäle));
    le<std::uint32_t>(fmt, static_cast<std::uint32_t>(k.rate));
    le<std::uint32_t>(fmt, static_cast<std::uint32_t>(k.rate * block));
    le<std::uint16_t>(fmt, static_cast<std::uint16_t>(block));
    le<std::uint16_t>(fmt, static_cast<std::uint16_t>(k.bits));
    fmt += k.fmtExtra;

    QByteArray b("RIFF");
    // Counts what follows this field: with 16 format bytes and 100 of data, 4 + 8 + 16 + 8 + 100 =
    // 136.
    le<std::uint32_t>(b, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + daten.size()));
    b += "WAVEfmt ";
    le<std::uint32_t>(b, static_cast<std::uint32_t>(fmt.size()));
    b += fmt;
    b += "data";
    le<std::uint32_t>(b, static_cast<std::uint32_t>(daten.size()));
    b += daten;
    return b;
}

QByteArray wavKonstant(double sekunden, std::int16_t wert, int rate, int kanäle)
{
    QByteArray daten;
    // Cut to whole frames before the channels are multiplied in: 0.5 s at 11025 Hz in stereo gives
    // 5512 frames, 11024 values.
    const int werte = static_cast<int>(sekunden * rate) * kanäle;
    for (int i = 0; i < werte; ++i)
        le<std::int16_t>(daten, wert);
    return wavDatei({1, kanäle, rate, 16}, daten);
}

} // namespace kh
