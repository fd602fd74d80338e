/*
 * Turns the settings store's outcomes into numeric codes and converts between a stored list of
 * lines and one text.
 */
#include "frame/mdlRegistry.h"

#include "platform/Einstellungsspeicher.h"

#include <QFileInfo>

namespace kh {

int RegWertLesen(const QString& name, QVariant& wert)
{
    const auto gelesen = Einstellungsspeicher::lesen(name);
    if (!gelesen)
        return RegNichtGefunden;
    // The lines "a" and "b" come back as one text with CR LF between them, so callers never
    // receive a list.
    if (gelesen->typeId() == QMetaType::QStringList)
        wert = gelesen->toStringList().join(QStringLiteral("\r\n"));
    else
        wert = *gelesen;
    return RegOk;
}

int RegWertSchreiben(const QString& name, const QVariant& wert, bool multi, bool anlegen)
{
    if (!anlegen && !QFileInfo::exists(Einstellungsspeicher::dateipfad()))
        return RegNichtGefunden;
    QVariant gespeichert = wert;
    // A single line stays a plain string even with `multi`.
    if (multi && wert.typeId() == QMetaType::QString && wert.toString().contains(QStringLiteral("\r\n")))
        gespeichert = wert.toString().split(QStringLiteral("\r\n"));
    return Einstellungsspeicher::schreiben(name, gespeichert) ? RegOk : RegZugriffVerweigert;
}

} // namespace kh
