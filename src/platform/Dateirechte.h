#pragma once
#include <QString>

class QFileDevice;

namespace kh {

// The data folder is shared through a group of the program's users
// ("kladdenhafen"): the folder is group-writable with the set-group-id bit,
// so what one member creates there stays writable for the others, while
// users outside the group have no access: the children's stories and
// letters are theirs and their teachers' alone.
namespace Dateirechte {

// The process's file-creation mask for that form: group-writable, nothing
// for others. Called once at start-up, before any file is created.
void gemeinsamEinrichten();

// Every file the program writes into the data folder gets this mode, also
// one written through a temporary file (created private to its owner) or
// one replacing a file of another mode: rw-rw----.
inline constexpr unsigned Dateimodus = 0660;

// Gives the open file the shared mode before it is committed or linked into
// place. A file of another owner is left as its owner made it, and so is a
// file on a share that keeps no modes (its mount decides them): neither
// stops a write.
void freigeben(const QFileDevice& datei);

// The same for a folder the program made: rwxrwx---, keeping the
// set-group-id bit it inherited.
void ordnerFreigeben(const QString& pfad);

} // namespace Dateirechte
} // namespace kh
