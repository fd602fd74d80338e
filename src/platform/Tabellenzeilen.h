#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace kh {

// The rows of a content table ("field ; field ; ..."), each field trimmed;
// empty lines and lines starting with "#" are skipped.
std::vector<QStringList> Tabellenzeilen(const QString& text);

} // namespace kh
