#pragma once
#include <QString>
#include <QVariant>

namespace kh {

// The program's two settings, "Datenablage" and "Pin", in the machine-wide
// settings store. Results are 0 for success, else an error code.
enum RegFehler : int {
    RegOk = 0,
    RegNichtGefunden = 2,  // no such value, or the store does not exist
    RegZugriffVerweigert = 5,
};

// Reads one value. On failure `wert` stays as it was.
int RegWertLesen(const QString& name, QVariant& wert);

// Writes one value: a number or a text. With `multi`, a text with line
// breaks is stored as a list and read back with CR LF between its lines.
// Without `anlegen` the store must exist already. A refused write returns
// an error code, never 0.
int RegWertSchreiben(const QString& name, const QVariant& wert, bool multi, bool anlegen);

} // namespace kh
