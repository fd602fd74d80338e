/*
 * Delivers letters into the slot files of a child's folder and keeps the sender records in step
 * with them. Verschicken first runs the checks that leave the recipient untouched, then writes a
 * full copy into the recipient's folder, and exklusivAnlegen turns that copy into a slot. Sender
 * line and new-mail mark follow in this order, so the mark is set only when letter and line are in
 * place. The remaining functions read or clear the same slot files and records.
 */
#include "texts/Postkasten.h"

#include "frame/Kinderdateien.h"
#include "frame/Kontonamen.h"
#include "frame/Satzdatei.h"
#include "frame/mdlDir.h"
#include "platform/Dateirechte.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <unistd.h>

namespace kh::Postkasten {
namespace {

// Belegt sends the caller on to the next slot, while Fehler ends the sending.
enum class Anlage { Angelegt, Belegt, Fehler };

// The order matters: flush hands Qt's buffer to the system, and only then can fsync bring those
// bytes to the disk.
bool aufPlatte(QFileDevice& f) { return f.flush() && ::fsync(f.handle()) == 0; }

// Puts the letter, written whole in `vorlage` beside the slot, at `ziel`
// unless something stands there already: the hard link appears complete or
// not at all and never replaces a file. Where the file system has no hard
// links, the slot file is created exclusively and then filled.
Anlage exklusivAnlegen(const QTemporaryFile& vorlage, const QString& ziel, const QByteArray& brief)
{
    if (::link(QFile::encodeName(vorlage.fileName()).constData(), QFile::encodeName(ziel).constData()) == 0)
        return Anlage::Angelegt;
    if (errno == EEXIST)
        return Anlage::Belegt;
    // These three codes are taken to mean that hard links are not available here, and only they
    // lead to the second way. Any other error, such as a full disk, ends the attempt.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return Anlage::Fehler;
    QFile f(ziel);
    // NewOnly makes the opening fail when the file exists. The check afterwards tells a slot that
    // someone else has just taken from a real failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFileInfo::exists(ziel) ? Anlage::Belegt : Anlage::Fehler;
    Dateirechte::freigeben(f);
    if (f.write(brief) == brief.size() && aufPlatte(f))
        return Anlage::Angelegt;
    // This call created the file itself, so no other letter is lost. Left behind, a half-written
    // file would count as a taken slot.
    f.close();
    QFile::remove(ziel);
    return Anlage::Fehler;
}

std::optional<QByteArray> entwurfLesen(const QString& klasse, const QString& kind)
{
    const auto pfad = Datei(Kinddatei(Entwurf, klasse, kind));
    if (!pfad)
        return std::nullopt;
    QFile f(*pfad);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray brief = f.readAll();
    // readAll reports no failure of its own and returns what it got so far, so without this check
    // a cut-off letter could be sent. An empty draft is a valid result; only nullopt means
    // failure.
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return brief;
}

// The recipient's folder, when the account exists.
std::optional<QString> empfängerordner(const QString& klasse, const QString& kind)
{
    // An account needs both its file and its folder: for class "3a" and child "Anna" these are
    // "Klassen\3a\Anna._" and "Klassen\3a\Anna".
    const QString klassenordner = QStringLiteral("Klassen\\") + klasse + QLatin1Char('\\');
    if (!DateiVorhanden(klassenordner + kind + QStringLiteral("._")))
        return std::nullopt;
    const auto ordner = Datei(klassenordner + kind);
    if (!ordner || !QFileInfo(*ordner).isDir())
        return std::nullopt;
    return *ordner;
}

} // namespace

QString Slotdatei(int slot) { return QStringLiteral("Mail%1.rtf").arg(slot); }

Sendung Verschicken(const QString& empfängerKlasse, const QString& empfänger, const QString& klasse,
                    const QString& kind)
{
    const QString zeile = Absendertext(kind, klasse);
    if (!Satzdatei::textSatz(zeile))
        return {Ergebnis::AbsenderZuLang};
    const auto brief = entwurfLesen(klasse, kind);
    if (!brief)
        return {Ergebnis::EntwurfFehlt};
    const auto ordner = empfängerordner(empfängerKlasse, empfänger);
    if (!ordner)
        return {Ergebnis::EmpfängerFehlt};

    Absenderliste absender(empfängerKlasse, empfänger);
    // Lies in the recipient's own folder because a hard link cannot cross file systems.
    // QTemporaryFile removes this name when the function ends; a slot linked to it keeps the
    // content.
    QTemporaryFile vorlage(*ordner + QStringLiteral("/.Mail-XXXXXX"));
    if (!absender.offen() || !vorlage.open() || vorlage.write(*brief) != brief->size() || !aufPlatte(vorlage))
        return {Ergebnis::Schreibfehler};
    // The slot is linked to this file: it must be the recipient's to read.
    Dateirechte::freigeben(vorlage);

    // The existence test merely skips slots known to be taken; exklusivAnlegen decides. If slots 1
    // and 2 are full and another machine takes 3 in between, the letter goes to 4.
    for (int slot = 1; slot <= Slots; ++slot) {
        const QString relativ = Kinddatei(Slotdatei(slot), empfängerKlasse, empfänger);
        if (DateiVorhanden(relativ))
            continue;
        const auto ziel = Datei(relativ);
        const Anlage anlage = ziel ? exklusivAnlegen(vorlage, *ziel, *brief) : Anlage::Fehler;
        if (anlage == Anlage::Belegt)
            continue;
        if (anlage == Anlage::Fehler)
            return {Ergebnis::Schreibfehler};

        // Read before it is overwritten, so that a failure further on can put it back.
        const QString alteZeile = absender.Text(slot);
        if (absender.TextSchreiben(slot, zeile) && absender.TextSchreiben(NeueMailMarke, QStringLiteral("ja")))
            return {Ergebnis::Verschickt, slot};
        // Taken back whole: the line as it was, the slot free again.
        (void)absender.TextSchreiben(slot, alteZeile);
        QFile::remove(*ziel);
        return {Ergebnis::Schreibfehler};
    }
    return {Ergebnis::Voll};
}

std::array<bool, Slots + 1> BelegteSlots(const QString& klasse, const QString& kind)
{
    std::array<bool, Slots + 1> belegt{};
    for (int slot = 1; slot <= Slots; ++slot)
        belegt[size_t(slot)] = DateiVorhanden(Kinddatei(Slotdatei(slot), klasse, kind));
    return belegt;
}

bool NeueMailAbholen(const QString& klasse, const QString& kind)
{
    Absenderliste absender(klasse, kind);
    // Any text in the mark is cleared, but only "ja" is reported as new mail.
    const QString marke = absender.Text(NeueMailMarke);
    if (!marke.isEmpty())
        (void)absender.TextSchreiben(NeueMailMarke, QString());
    return marke == QStringLiteral("ja");
}

QString Absenderzeile(int slot, const QString& klasse, const QString& kind)
{
    return Absenderliste(klasse, kind).Text(slot);
}

bool Löschen(int slot, const QString& klasse, const QString& kind)
{
    Absenderliste absender(klasse, kind);
    // Remembered so the line can be restored if the file cannot be removed.
    const QString zeile = absender.Text(slot);
    const auto pfad = Datei(Kinddatei(Slotdatei(slot), klasse, kind));
    if (!pfad || !absender.TextSchreiben(slot, QString()))
        return false;
    if (!QFileInfo::exists(*pfad) || QFile::remove(*pfad))
        return true;
    (void)absender.TextSchreiben(slot, zeile);
    return false;
}

} // namespace kh::Postkasten
