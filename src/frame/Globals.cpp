/*
 * Defines the state the windows share and builds file names from it; lookups give nothing until
 * the data folder is set.
 */
#include "frame/Globals.h"

#include "platform/Pfad.h"

namespace kh {

QString Datenpfad;
QString Klasse;
QString Kind;
QString LehrkraftCode;
int Hauptmodus = 0;

std::optional<QString> Datei(const QString& relativ)
{
    if (Datenpfad.isEmpty())
        return std::nullopt;
    return Pfad::auflösen(Datenpfad, relativ);
}

// Class 1a and child Kind1 give Klassen\1a\Kind1\.
QString Kinderordner(const QString& klasse, const QString& kind)
{
    return QStringLiteral("Klassen\\") + klasse + QLatin1Char('\\') + kind + QLatin1Char('\\');
}

} // namespace kh
