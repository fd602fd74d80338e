#pragma once
#include <QString>

namespace kh {

// The child's layout name, record 12 of its Freigaben file (<Kind>.lg0).
// Empty when the child's folder is missing.
QString PadnameLesen(const QString& klasse, const QString& kind);
// False when the child's folder is missing or the record could not be written.
[[nodiscard]] bool PadnameSchreiben(const QString& klasse, const QString& kind, const QString& padname);

// The child's folder exists.
bool KinderordnerVorhanden(const QString& klasse, const QString& kind);

} // namespace kh
