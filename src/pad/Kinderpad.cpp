#include "pad/Kinderpad.h"

#include "frame/Globals.h"
#include "frame/Kinderdateien.h"

#include <QFileInfo>

namespace kh {

// A missing folder is checked first: the record file is never opened (and
// so never created) outside an account.

QString PadnameLesen(const QString& klasse, const QString& kind)
{
    if (!KinderordnerVorhanden(klasse, kind))
        return {};
    return Freigaben(klasse, kind).PadnameLesen();
}

bool PadnameSchreiben(const QString& klasse, const QString& kind, const QString& padname)
{
    return KinderordnerVorhanden(klasse, kind) && Freigaben(klasse, kind).PadnameSchreiben(padname);
}

bool KinderordnerVorhanden(const QString& klasse, const QString& kind)
{
    const auto pfad = Datei(Kinderordner(klasse, kind));
    return pfad && QFileInfo(*pfad).isDir();
}

} // namespace kh
