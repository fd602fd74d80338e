#pragma once
#include <QString>

namespace kh {

// What became of creating or deleting a class or an account.
enum class Kontoergebnis {
    Erledigt,
    Vorhanden,        // an account or class of that name exists already
    NameUnzulässig,
    HatKinder,        // a class with an account marker is never deleted
    AltlastBleibt,    // an old folder of that name could not be cleared
    Fehlgeschlagen,   // a file or folder could not be written or removed
};

// Creates the class folder "Klassen\<name>\".
Kontoergebnis KlasseAnlegen(const QString& name);

// Deletes the files of the class folder and the folder, unless it holds an
// account marker at this moment (another machine may have added one).
Kontoergebnis KlasseLöschen(const QString& name);

// Creates a whole account: the child's folder with every file first, the
// marker last. A leftover folder of that name without marker is cleared
// first, so a new child never inherits old mail. On any failure the folder
// is removed again and no marker is written.
Kontoergebnis KontoAnlegen(const QString& klasse, const QString& kind);

// Deletes the marker, then every file of the child's folder, then the folder.
Kontoergebnis KontoLöschen(const QString& klasse, const QString& kind);

} // namespace kh
