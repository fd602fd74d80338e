/*
 * Lists the content tables held as Qt resources under :/inhalt by name prefix and reads one into
 * rows of fields, decoded as UTF-8.
 */
#include "Datenbau.h"

#include "platform/Tabellenzeilen.h"

#include <QDir>
#include <QFile>

namespace kh::daten::Inhalt {

// The prefix is case-sensitive; an empty one keeps every table, sorted by name.
QStringList tabellen(const QString& anfang)
{
    QStringList namen = QDir(QStringLiteral(":/inhalt")).entryList(QDir::Files, QDir::Name);
    namen.removeIf([&anfang](const QString& n) { return !n.startsWith(anfang); });
    return namen;
}

std::vector<QStringList> tabelle(const QString& name)
{
    QFile f(QStringLiteral(":/inhalt/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw Baufehler(QStringLiteral("Die Inhaltstabelle '%1' fehlt.").arg(name));
    return Tabellenzeilen(QString::fromUtf8(f.readAll()));
}

} // namespace kh::daten::Inhalt
