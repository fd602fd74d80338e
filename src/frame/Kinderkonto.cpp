/*
 * Creates and deletes classes and children's accounts as folders and files below "Klassen". A
 * child's account consists of a folder and a marker file "<Kind>._" beside it, and the marker
 * decides whether the account exists. Creation therefore writes the marker last and deletion
 * removes it first, so an interrupted run leaves at worst a folder without a marker, which the
 * next creation clears away. Names are checked before any path is built from them, and the outcome
 * is returned as a Kontoergebnis.
 */
#include "frame/Kinderkonto.h"

#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Kontonamen.h"
#include "frame/Satzdatei.h"
#include "platform/Dateirechte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kh {
namespace {

// Records have no header here, so joining such blocks with + numbers them in sequence. `wert` must
// fit in 16 bits.
QByteArray zahlen(int anzahl, int wert)
{
    return Satzdatei::zahlSatz(Satzzahl::integer(static_cast<std::int16_t>(wert))).repeated(anzahl);
}

QByteArray texte(int anzahl, const QString& text) { return Satzdatei::textSatz(text).value_or(QByteArray()).repeated(anzahl); }

bool schreiben(const QString& pfad, const QByteArray& inhalt)
{
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed write
    // leaves no half-filled file at `pfad`. The rights are set before that, and the file appears
    // with them.
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        return false;
    Dateirechte::freigeben(f);
    return f.commit();
}

// Removes whatever stands at `pfad`: a folder with its content, or a file.
bool wegräumen(const QString& pfad)
{
    const QFileInfo info(pfad);
    // isDir() follows links, so without the second test a link to a folder would have its target
    // emptied; this way just the link goes.
    if (info.isDir() && !info.isSymLink())
        QDir(pfad).removeRecursively();
    else if (info.exists() || info.isSymLink())
        QFile::remove(pfad);
    // Judged by what is left, so a path that was empty from the start also succeeds. A link with a
    // missing target does not count as existing and is asked for separately.
    return !QFileInfo(pfad).exists() && !QFileInfo(pfad).isSymLink();
}

// The files of a new account in the order they are written, with their
// content at creation.
bool dateienSchreiben(const QString& ordner, const QString& kind, const QByteArray& leer)
{
    const auto lg = [&](int n, const QByteArray& inhalt) {
        return schreiben(ordner + kind + QStringLiteral(".lg") + QString::number(n), inhalt);
    };
    const auto rtf = [&](const QString& name) { return schreiben(ordner + name, leer); };

    // Records 1 to 11 are 1, so every exercise is offered, and the pad name lands in record 12,
    // where Freigaben reads it.
    if (!lg(0, zahlen(11, 1) + texte(1, QStringLiteral("'Standard.pad"))) || !lg(1, zahlen(17, 1)))
        return false;
    for (int i = 1; i <= 10; ++i)
        if (!rtf(QStringLiteral("Text%1.rtf").arg(i)))
            return false;
    // The blocks must match the record numbers in Kinderdateien.h: in ".lg2" 200 zeros put the
    // level 1 in record 201 and its points in 202; the 70 zeros are 35 means and 35 counts; ".lg7"
    // starts with 48 cards.
    return rtf(QStringLiteral("Mail0.rtf")) && schreiben(ordner + QStringLiteral("Absender.abs"), texte(11, {}))
        && lg(2, zahlen(200, 0) + zahlen(1, 1) + zahlen(1, 0)) && lg(3, zahlen(70, 0)) && lg(4, zahlen(70, 0))
        && lg(5, zahlen(1, 1) + zahlen(10, 0)) && lg(6, zahlen(70, 0)) && lg(7, zahlen(1, 48))
        && lg(8, zahlen(70, 0)) && lg(9, zahlen(5, 0));
}

// Deleting works on listed names, which need only name their own entry.
bool namenZulässig(const QString& klasse, const QString& kind)
{
    return Pfadnamensprüfung(klasse) == Namensfehler::Keiner && Pfadnamensprüfung(kind) == Namensfehler::Keiner;
}

} // namespace

Kontoergebnis KlasseAnlegen(const QString& name)
{
    if (Namensprüfung(name) != Namensfehler::Keiner)
        return Kontoergebnis::NameUnzulässig;
    // Asked first because mkpath() also succeeds for a folder that is already there.
    if (!VorhandeneKlasse(name).isEmpty())
        return Kontoergebnis::Vorhanden;
    const auto pfad = Datei(QStringLiteral("Klassen\\") + name);
    if (!pfad || !QDir().mkpath(*pfad) || !QFileInfo(*pfad).isDir())
        return Kontoergebnis::Fehlgeschlagen;
    Dateirechte::ordnerFreigeben(*pfad);
    return Kontoergebnis::Erledigt;
}

Kontoergebnis KlasseLöschen(const QString& name)
{
    if (Pfadnamensprüfung(name) != Namensfehler::Keiner)
        return Kontoergebnis::NameUnzulässig;
    if (HatKontomarken(name))
        return Kontoergebnis::HatKinder;
    const auto pfad = Datei(QStringLiteral("Klassen\\") + name);
    // A class that is already gone counts as deleted.
    if (!pfad || !QFileInfo(*pfad).isDir())
        return Kontoergebnis::Erledigt;
    QDir ordner(*pfad);
    // Markers are left alone, so a child added meanwhile keeps the class.
    for (const QString& d : ordner.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!d.endsWith(QLatin1String("._")))
            ordner.remove(d);
    // rmdir() removes just an empty folder, so a marker or a subfolder keeps the class, and the
    // result is then Fehlgeschlagen.
    QDir().rmdir(*pfad);
    return QFileInfo::exists(*pfad) ? Kontoergebnis::Fehlgeschlagen : Kontoergebnis::Erledigt;
}

Kontoergebnis KontoAnlegen(const QString& klasse, const QString& kind)
{
    // The class exists already; only the child's name is new.
    if (Pfadnamensprüfung(klasse) != Namensfehler::Keiner || Kindnamensprüfung(klasse, kind) != Namensfehler::Keiner)
        return Kontoergebnis::NameUnzulässig;
    const auto klassenordner = Datei(QStringLiteral("Klassen\\") + klasse);
    const auto marke = Datei(QStringLiteral("Klassen\\") + klasse + QLatin1Char('\\') + kind + QStringLiteral("._"));
    const auto alt = Datei(Kinderordner(klasse, kind));
    if (!klassenordner || !marke || !alt || !QFileInfo(*klassenordner).isDir())
        return Kontoergebnis::Fehlgeschlagen;
    // The marker alone means the account exists; a folder without one is treated as a leftover and
    // removed below.
    if (QFileInfo::exists(*marke))
        return Kontoergebnis::Vorhanden;
    if (!wegräumen(*alt))
        return Kontoergebnis::AltlastBleibt;

    // Read before the new folder is made, so a missing template leaves no half-built account.
    const auto vorlage = Datei(QStringLiteral("Klassen\\Leer.rtf"));
    QFile leerDatei(vorlage.value_or(QString()));
    if (!vorlage || !leerDatei.open(QIODevice::ReadOnly))
        return Kontoergebnis::Fehlgeschlagen;
    const QByteArray leer = leerDatei.readAll();

    // Resolved again: the old folder may have had another letter case.
    const QString ordner = *klassenordner + QLatin1Char('/') + kind + QLatin1Char('/');
    QFile markenDatei(*klassenordner + QLatin1Char('/') + kind + QStringLiteral("._"));
    // The order matters: mkdir() refuses an existing folder, the files follow, and the marker
    // comes last, once the account is complete. NewOnly makes the opening fail if a marker has
    // appeared meanwhile.
    const bool gut = QDir().mkdir(ordner) && dateienSchreiben(ordner, kind, leer)
        && markenDatei.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    if (gut) {
        Dateirechte::ordnerFreigeben(ordner);
        Dateirechte::freigeben(markenDatei);
        return Kontoergebnis::Erledigt;
    }
    // Only the folder needs clearing, since opening the marker is the last condition and cannot
    // have succeeded here.
    wegräumen(ordner);
    return Kontoergebnis::Fehlgeschlagen;
}

Kontoergebnis KontoLöschen(const QString& klasse, const QString& kind)
{
    if (!namenZulässig(klasse, kind))
        return Kontoergebnis::NameUnzulässig;
    const auto marke = Datei(QStringLiteral("Klassen\\") + klasse + QLatin1Char('\\') + kind + QStringLiteral("._"));
    const auto ordner = Datei(Kinderordner(klasse, kind));
    if (!marke || !ordner)
        return Kontoergebnis::NameUnzulässig;
    // If the marker cannot be removed, the child's files stay untouched and the account remains
    // whole. A missing marker is no error, so a deletion that stopped halfway can be repeated.
    if (QFileInfo::exists(*marke) && !QFile::remove(*marke))
        return Kontoergebnis::Fehlgeschlagen;
    if (QFileInfo(*ordner).isDir()) {
        QDir d(*ordner);
        // Hidden and system files must be listed too, or they would stay behind and rmdir() would
        // fail. Subfolders are not entered; one inside keeps the folder and gives Fehlgeschlagen.
        for (const QString& datei : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
            d.remove(datei);
        QDir().rmdir(*ordner);
    }
    return QFileInfo::exists(*ordner) ? Kontoergebnis::Fehlgeschlagen : Kontoergebnis::Erledigt;
}

} // namespace kh
