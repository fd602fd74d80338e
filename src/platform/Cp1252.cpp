/*
 * Converts between Windows-1252 bytes and UTF-16 text. One table covers 0x80..0x9F for both
 * directions, by index when decoding and by search when encoding; its entries are distinct, so a
 * decoded byte encodes back to itself.
 */
#include "platform/Cp1252.h"

#include <array>

namespace kh {
namespace {

// Code points of the bytes 0x80..0x9F.
constexpr std::array<char16_t, 32> kOberhalb80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> byteFuer(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The position gives the byte: 0x20AC is entry 0 and yields 0x80, 0x0178 is entry 31 and
    // yields 0x9F.
    for (size_t i = 0; i < kOberhalb80.size(); ++i)
        if (kOberhalb80[i] == c)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

} // namespace

QString ausCp1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes) {
        // Where char is signed, bytes from 0x80 up are negative and would miss the table range.
        const auto u = static_cast<unsigned char>(b);
        text.append(QChar(u >= 0x80 && u < 0xA0 ? kOberhalb80[u - 0x80] : char16_t(u)));
    }
    return text;
}

// One unmappable character discards the whole result. A character beyond 0xFFFF arrives as two
// surrogates, and neither has a byte.
std::optional<QByteArray> nachCp1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const auto b = byteFuer(c.unicode());
        if (!b)
            return std::nullopt;
        bytes.append(*b);
    }
    return bytes;
}

bool inCp1252Darstellbar(const QString& text)
{
    for (QChar c : text)
        if (!byteFuer(c.unicode()))
            return false;
    return true;
}

} // namespace kh
