#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace kh {

// The nine files whose presence makes a folder the data folder.
inline const std::array<QString, 9> Prüfdateien = {
    QStringLiteral("bilder\\dg_amerika.gif"),
    QStringLiteral("data\\Musterklasse\\Musterkind._"),
    QStringLiteral("Klassen\\Leer.rtf"),
    QStringLiteral("Screens\\Start.bmp"),
    QStringLiteral("swf\\ae-gr-1.swf"),
    QStringLiteral("wav\\A.wav"),
    QStringLiteral("wav2\\auge.wav"),
    QStringLiteral("wav3\\Amerika\\dg_amerika0.wav"),
    QStringLiteral("Lesefibel\\'Standard.pad"),
};

inline const QString Standardordner = QStringLiteral("/var/lib/Kladdenhafen 2/");

namespace Startpruefung {

// The stored "Datenablage" as `Datenpfad`: a closing NUL removed, a closing
// "/" added. Empty or relative text gives the empty text (refused below),
// never the root folder.
QString normalisieren(QString gelesen);

// How a stored "Datenablage" is named to the user: the folder as used, or
// the text as stored when it is refused; a missing one is named "\\".
QString anzeigename(const QString& gelesen);

// The markers that are missing in `ordner` (all nine are tested).
QStringList fehlendeMarker(const QString& ordner);

// The folder exists and holds all nine markers.
bool ordnerZulässig(const QString& ordner);

// Writes the text record "Test" into record 1 of "qpx75.tst".
bool QPX75Test(const QString& ordner);

// The message texts; `anzeige` is the folder as the message names it.
QString textOrdnerAbgelehnt(const QString& anzeige);
// The paragraph of that message that says what a data folder must hold.
QString textZulässigerOrdner();
QString textKeinSchreibrecht(const QString& ordner);
inline const QString TitelOrdnerAbgelehnt = QStringLiteral("Kein zulässiger Ordner für die Datenablage");
inline const QString TitelKeinSchreibrecht = QStringLiteral("Hinweis zur Datenablage");
inline const QString TextZweiteInstanz = QStringLiteral(
    "Das Kladdenhafen kann nur einmal gestartet werden. Da diese Anwendung bereits die zweite ist, "
    "wird diese jetzt automatisch beendet.");

} // namespace Startpruefung
} // namespace kh
