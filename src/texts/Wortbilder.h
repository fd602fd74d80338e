#pragma once
#include <QString>
#include <vector>

namespace kh {

// A word picture of "bilder\": the list word and its file.
struct Wortbild {
    QString wort;  // in capitals: "AMERIKA"
    QString datei; // the file name as it stands in the folder
};

// The word of a picture file "dg_<wort>.gif": the name without "dg_" and
// ".gif", with a..z and ä, ö, ü as capitals and every other character kept.
QString WortAusBilddatei(const QString& dateiname);

// The pictures "dg_*.gif" of the data folder's "bilder\" (names compared
// without regard to case), in file-name order. Other files, and names
// that could not stand in a file name under the data folder, are left out.
std::vector<Wortbild> Wortbilder();

// Relative names of a word's picture and recording.
QString WortbildDatei(const Wortbild& b);   // bilder\<datei>
QString Wortaufnahme(const QString& wort); // wav3\<Wort>\dg_<Wort>0.wav

} // namespace kh
