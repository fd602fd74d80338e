#pragma once
#include <QString>
#include <QStringList>

namespace kh {

// The child's layout name, record 12 of its Freigaben file (<Kind>.lg0).
QString PadnameLesen(const QString& klasse, const QString& kind);
// False when the child's folder is missing or the record could not be written.
[[nodiscard]] bool PadnameSchreiben(const QString& klasse, const QString& kind, const QString& padname);

// The children of a class: the account markers "*._" of its folder, each
// name without its last two characters, in file-name order.
QStringList KinderDerKlasse(const QString& klasse);

// The child's folder exists.
bool KinderordnerVorhanden(const QString& klasse, const QString& kind);

} // namespace kh
