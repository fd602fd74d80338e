#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace kh {

// Names under the data folder are written Windows-style ("Klassen\Leer.rtf")
// and looked up without regard to letter case, one component at a time.
namespace Pfad {

// A component may not be empty, "." or "..", nor hold "/" or "\".
bool komponenteZulässig(const QString& komponente);

// Splits a relative name at "\" and "/". nullopt when a component is refused.
std::optional<QStringList> zerlegen(const QString& relativ);

// Resolves `relativ` under `basis` (a folder ending in "/"). Existing entries
// are matched case-blind (Unicode case folding, NFC; an exact match wins);
// components that do not exist keep the spelling given. nullopt when a
// component is refused, so no name can leave the base folder.
std::optional<QString> auflösen(const QString& basis, const QString& relativ);

// True when the two names are the same under case folding and NFC.
bool gleichOhneFall(const QString& a, const QString& b);

} // namespace Pfad
} // namespace kh
