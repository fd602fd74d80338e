#pragma once
#include "frame/Satzdatei.h"

#include <QString>

namespace kh {

// What the layout editor does to layout files. Every write goes to an
// existing file only, so a layout another machine deleted meanwhile is
// never re-created by a click.

// A typed name for a new layout (without ".pad"): not empty, no separator or
// other character a file name cannot hold, not "." or "..", no control
// character, Windows-1252 only, at most 122 characters so that the file name
// fits Padname.
bool NeuerPadnameZulässig(const QString& name);

// A layout whose name begins with an apostrophe ships with the data folder.
bool istVordefiniert(const QString& dateiname);

// An existing layout of that file name, compared without regard to case.
bool AnlauttastaturVorhanden(const QString& dateiname);

enum class Anlage { Angelegt, Unzulässig, Vorhanden, Fehler };
// Creates Lesefibel\<name>.pad with records 1 to 45 holding the Integer 1.
// The file appears whole or not at all, and never replaces a file.
Anlage AnlauttastaturErzeugen(const QString& name);

enum class Schreibergebnis { Geschrieben, Verschwunden, Fehler };
// Writes one number record of an existing layout file.
Schreibergebnis AnlauttastaturSatzSchreiben(const QString& dateiname, int satz, const Satzzahl& wert);

// One number record of an existing layout file; empty when it is gone.
Satzzahl AnlauttastaturSatzLesen(const QString& dateiname, int satz);

// Deletes an existing layout file.
bool AnlauttastaturLöschen(const QString& dateiname);

} // namespace kh
