#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace kh {

// Windows-1252 both ways; Qt 6 has no codec for it. The five bytes the code
// page leaves undefined map to the C1 control of the same value, as Windows does.
QString ausCp1252(const QByteArray& bytes);

// nullopt when a character has no Windows-1252 byte.
std::optional<QByteArray> nachCp1252(const QString& text);

bool inCp1252Darstellbar(const QString& text);

} // namespace kh
