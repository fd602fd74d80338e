#pragma once
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace kh::rtf {

// Bounds against hostile or broken files: stories come from other children
// and other machines.
struct Grenzen {
    qint64 dateigröße = 32 * 1024 * 1024;
    int tiefe = 200;                       // nested groups
    qint64 bildbytes = 16 * 1024 * 1024;   // data of one picture
    int bildkante = 8000;                  // pixels on a side of a decoded picture
    int absätze = 100000;
    qint64 zeichen = 4 * 1024 * 1024;
};

struct Leseergebnis {
    bool ok = false;
    QString fehler; // why not, for the log of a caller; empty when ok
};

// Reads RTF as word processors write it into `ziel`, replacing its content.
// The document is built through QTextCursor; links are never followed.
// On failure `ziel` holds whatever was read up to the fault.
Leseergebnis rtfLesen(const QByteArray& rtf, QTextDocument& ziel, const Grenzen& grenzen = {});

} // namespace kh::rtf
