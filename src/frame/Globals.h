#pragma once
#include <QString>
#include <optional>

namespace kh {

// The only state the windows share; everything else goes through files.
extern QString Datenpfad;     // the data folder, always ending in "/"
extern QString Klasse;        // current class
extern QString Kind;          // current child
extern QString LehrkraftCode; // teacher-mode access code in force
extern int Hauptmodus;        // main screen: 0 class choice, 1 exercise choice

// Full path of a Windows-style relative name under `Datenpfad`, looked up
// case-blind. nullopt when a component is empty, "." or ".." or holds a
// separator: no name can leave the data folder.
std::optional<QString> Datei(const QString& relativ);

// The child's folder as relative name: "Klassen\<Klasse>\<Kind>\".
QString Kinderordner(const QString& klasse = Klasse, const QString& kind = Kind);

} // namespace kh
