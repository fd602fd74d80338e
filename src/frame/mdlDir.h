#pragma once
#include <QString>

namespace kh {

// True when the file exists: a normal file (not a folder, not hidden), the
// relative name looked up case-blind under `basis`. A name with wildcards,
// one ending in a separator, or one that cannot be examined gives false.
bool DateiVorhanden(const QString& basis, const QString& relativ);

// The same under the data folder `Datenpfad`.
bool DateiVorhanden(const QString& relativ);

// The part of `pfad` after its last separator ("\" or "/").
QString DateinameAusPfad(const QString& pfad);

} // namespace kh
