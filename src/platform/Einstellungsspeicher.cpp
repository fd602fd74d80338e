#include "platform/Einstellungsspeicher.h"

#include <QFileInfo>
#include <QSettings>

#include <sys/stat.h>

namespace kh::Einstellungsspeicher {
namespace {

QSettings speicher()
{
    return QSettings(QSettings::NativeFormat, QSettings::SystemScope,
                     QStringLiteral("Kladdenhafen 2"), QStringLiteral("Kladdenhafen"));
}

} // namespace

std::optional<QVariant> lesen(const QString& name)
{
    QSettings s = speicher();
    if (!s.contains(name))
        return std::nullopt;
    return s.value(name);
}

bool beschreibbar()
{
    return speicher().isWritable();
}

bool schreiben(const QString& name, const QVariant& wert)
{
    QSettings s = speicher();
    if (!s.isWritable())
        return false;
    s.setValue(name, wert);
    // Only the administrator may change the data folder or the access code,
    // whatever mask the program runs with.
    const mode_t maske = ::umask(022);
    s.sync();
    ::umask(maske);
    if (s.status() != QSettings::NoError)
        return false;
    // QSettings can report success for a file it never managed to write, and
    // the system scope also reads the later XDG folders: read back the one
    // file that was written.
    QSettings datei(s.fileName(), QSettings::IniFormat);
    return datei.value(name) == wert;
}

QString dateipfad()
{
    return speicher().fileName();
}

} // namespace kh::Einstellungsspeicher
