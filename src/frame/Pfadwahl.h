#pragma once
#include <QString>

namespace kh {

// What the data-folder dialog decides and says, apart from its window.
namespace Pfadwahl {

// The folder that the path box names: "~/" is the home folder, a relative
// path is taken from the working folder and made absolute, and a closing
// "/" is added. The empty box becomes "/" and is tested like any folder.
QString ordnerAusEingabe(const QString& eingabe);

// The stored "Datenablage" named as start-up names it: the folder as used,
// a refused text as stored, "\\" when nothing is stored.
QString gespeicherterOrdner();

inline const QString TitelDatenablage = QStringLiteral("Datenablage");
inline const QString TitelHinweis = QStringLiteral("Hinweis");
inline const QString TitelDurchsuchen = QStringLiteral("Browse for Folder");
inline const QString TextÜbernommen = QStringLiteral(
    "Der neue Ordner für die Datenablage wurde erfolgreich in das Kladdenhafen eingebunden. Das Kladdenhafen "
    "wird jetzt beendet und kann sofort wieder neu gestartet werden.");

// Before proposing or browsing: only a user who may write the settings
// file can take a folder over.
QString textAchtung();
// The settings file refused the write.
QString textHinweis();
// `ordner` lacks a marker or does not exist.
QString textAbgelehnt(const QString& ordner);

} // namespace Pfadwahl
} // namespace kh
