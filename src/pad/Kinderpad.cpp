#include "pad/Kinderpad.h"

#include "frame/Globals.h"
#include "frame/Satzdatei.h"

#include <QDir>
#include <QFileInfo>

namespace kh {

namespace {
constexpr int PadnameSatz = 12;

QString freigaben(const QString& klasse, const QString& kind)
{
    return Kinderordner(klasse, kind) + kind + QStringLiteral(".lg0");
}
} // namespace

QString PadnameLesen(const QString& klasse, const QString& kind)
{
    // Reading a missing file of an existing account creates it empty, as any
    // reader of the account's files does; a missing folder creates nothing.
    if (!KinderordnerVorhanden(klasse, kind))
        return {};
    Satzdatei d;
    if (!d.ÖffnenDaten(freigaben(klasse, kind)))
        return {};
    return d.TextLesen(PadnameSatz);
}

bool PadnameSchreiben(const QString& klasse, const QString& kind, const QString& padname)
{
    if (!KinderordnerVorhanden(klasse, kind))
        return false;
    Satzdatei d;
    return d.ÖffnenDaten(freigaben(klasse, kind)) && d.TextSchreiben(PadnameSatz, padname);
}

QStringList KinderDerKlasse(const QString& klasse)
{
    const auto ordner = Datei(QStringLiteral("Klassen\\") + klasse);
    if (!ordner)
        return {};
    QStringList kinder;
    for (const QString& n : QDir(*ordner).entryList({QStringLiteral("*._")}, QDir::Files, QDir::Name))
        kinder << n.chopped(2);
    return kinder;
}

bool KinderordnerVorhanden(const QString& klasse, const QString& kind)
{
    const auto pfad = Datei(Kinderordner(klasse, kind));
    return pfad && QFileInfo(*pfad).isDir();
}

} // namespace kh
