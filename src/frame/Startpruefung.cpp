/*
 * Turns the stored data folder setting into a usable path, tests that folder and builds the German
 * texts for a failed test. What normalisieren returns is either empty or an absolute path ending
 * in "/", and ordnerZulässig refuses the empty one. Holding the right files and being writable are
 * separate questions: ordnerZulässig only looks, while QPX75Test really writes. No state is kept
 * between calls.
 */
#include "frame/Startpruefung.h"

#include "frame/Satzdatei.h"
#include "frame/mdlDir.h"
#include "platform/Pfad.h"

#include <QDir>
#include <QFileInfo>

namespace kh::Startpruefung {

QString normalisieren(QString gelesen)
{
    // The NUL has to go first, or the slash would be added behind it. "/srv/x" with a closing NUL
    // becomes "/srv/x/", while "srv/x" becomes the empty text.
    if (gelesen.endsWith(QChar(0)))
        gelesen.chop(1);
    if (gelesen.isEmpty() || !QDir::isAbsolutePath(gelesen))
        return {};
    if (!gelesen.endsWith(QLatin1Char('/')))
        gelesen += QLatin1Char('/');
    return gelesen;
}

QString anzeigename(const QString& gelesen)
{
    QString anzeige = normalisieren(gelesen);
    if (anzeige.isEmpty())
        anzeige = gelesen;
    // Only the raw fallback can still end in a NUL, as a normalised path ends in "/". A setting of
    // just one NUL is empty after this and is named by the backslash.
    if (anzeige.endsWith(QChar(0)))
        anzeige.chop(1);
    return anzeige.isEmpty() ? QStringLiteral("\\") : anzeige;
}

// An empty list means the folder is complete; otherwise the names come in the order of
// Prüfdateien.
QStringList fehlendeMarker(const QString& ordner)
{
    QStringList fehlend;
    for (const QString& m : Prüfdateien)
        if (!DateiVorhanden(ordner, m))
            fehlend << m;
    return fehlend;
}

bool ordnerZulässig(const QString& ordner)
{
    if (ordner.isEmpty())
        return false;
    const bool alleMarker = fehlendeMarker(ordner).isEmpty();
    return alleMarker && QFileInfo(ordner).isDir();
}

// Tries a real write instead of asking for permissions. An unresolved name, a failed open and a
// failed write all give false; once open, the file is closed before the result is returned.
bool QPX75Test(const QString& ordner)
{
    const auto pfad = Pfad::auflösen(ordner, QStringLiteral("qpx75.tst"));
    if (!pfad)
        return false;
    Satzdatei datei;
    if (!datei.Öffnen(*pfad))
        return false;
    const bool ok = datei.TextSchreiben(1, QStringLiteral("Test"));
    datei.Schließen();
    return ok;
}

QString textOrdnerAbgelehnt(const QString& anzeige)
{
    return QStringLiteral("Der eingestellte Ordner '") + anzeige
        + QStringLiteral("' ist kein zulässiger Ordner für die Datenablage.\n\n") + textZulässigerOrdner();
}

QString textZulässigerOrdner()
{
    return QStringLiteral("Für eine Datenablage kommt ausschließlich jener Ordner in Frage, den das Kladdenhafen "
                          "während der Installation standardmäßig in den dafür vorgesehenen Ordner kopiert "
                          "(unter Linux ist das '/var/lib/Kladdenhafen 2/'), oder den Sie als Anwender manuell "
                          "an einem anderen Ort (z. B. '/srv/Kladdenhafen-Daten/' oder "
                          "'/mnt/server/Kladdenhafen-Daten/') angelegt haben (z. B. durch Kopie des "
                          "standardmäßigen Ordners). In jedem Fall muss der Ordner für die Datenablage folgende "
                          "Unterordner samt aller weiteren Unterordner und Dateien besitzen: bilder, data, "
                          "Klassen, Lesefibel, Screens, swf, wav, wav2, wav3. Selbstverständlich ist dieser "
                          "Ordner mit vollen Lese- und Schreibrechten für alle Benutzer freizugeben.");
}

QString textKeinSchreibrecht(const QString& ordner)
{
    return QStringLiteral("Schreibrecht für Datenablage nicht gegeben!\n\n"
                          "Der momentan angemeldete Benutzer kann innerhalb des aktuell eingestellten "
                          "Datenablage-Ordners '")
        + ordner
        + QStringLiteral("' nicht schreiben. Entweder ist dieser Ordner schreibgeschützt, oder er ist für den "
                         "Schreibzugriff im Netzwerk nicht freigegeben, oder der momentan angemeldete Benutzer "
                         "verfügt nicht über die nötige Schreib-Berechtigung in diesem Ordner.\n\n"
                         "Das Kladdenhafen wird jetzt beendet. Sie sollten sich anschließend als Administrator "
                         "neu anmelden und danach das Kladdenhafen erneut starten, um dann die Datenablage im "
                         "Lehrkraft-Modus des Kladdenhafens neu einstellen zu können.");
}

} // namespace kh::Startpruefung
