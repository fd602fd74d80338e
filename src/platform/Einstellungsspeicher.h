#pragma once
#include <QString>
#include <QVariant>
#include <optional>

namespace kh {

// The machine-wide settings file in place of the registry key
// "Software\Kladdenhafen 2": /etc/xdg/Kladdenhafen 2/Kladdenhafen.conf
// (the folder follows the first entry of XDG_CONFIG_DIRS).
namespace Einstellungsspeicher {

std::optional<QVariant> lesen(const QString& name);

// False when the file could not be written (no permission, disk full); the
// stored value then stays as it was.
[[nodiscard]] bool schreiben(const QString& name, const QVariant& wert);

// False when this login may not write the file (or make it and its folder).
bool beschreibbar();

QString dateipfad();

} // namespace Einstellungsspeicher
} // namespace kh
