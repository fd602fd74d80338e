#pragma once
#include "frame/Satzdatei.h"

#include <QString>

namespace kh {

// The plain rules of "Wörter schreiben": levels, word choice and the check
// of one pressed key against the word being written. No window needed.
namespace Durchgliederung {

inline constexpr int Wortzahl = 170;
inline constexpr int Stufenzahl = 18; // 17 levels of ten words, then all at random
inline constexpr int MaxBuchstaben = 10;

// "dg2" (capitals list) for letter case 2, "dg1" otherwise.
QString Listenendung(int schreibweise);

// The child's level and points as the screen and the teacher window use
// them. A missing file or a level outside 1..18 counts as level 1, points
// outside 0..9 as 0; reading never creates or changes a file.
struct Lernstand {
    int Stufe = 1;
    int Stufenpunkte = 0;
    Satzzahl::Typ Stufentyp = Satzzahl::Typ::Integer; // the type the level is kept in
};
Lernstand LernstandLesen();

// The record of the word to write: below level 18 the next word of the
// level, at 18 `zufall` (1..170).
int Wortnummer(const Lernstand& stand, int zufall);

// Record `nummer` of "data\wortschatz.<endung>"; empty when it cannot be
// read or is no word the screen can show (1..10 letters, each with a case
// partner).
QString WortLesen(int nummer, const QString& endung);

// Letters with a case partner: A-Z, Ä, Ö, Ü and their small forms.
bool HatPartner(QChar c);
// The same letter in either case.
bool GleicherBuchstabe(QChar a, QChar b);

// The text of key `tastenNr` as the check takes it: capitalised at the
// first letter or with the capitals list ("Ek", "A"), as named otherwise
// ("ek", "a").
QString Tastentext(int tastenNr, int stelle, const QString& endung);

// What a pressed key does at `stelle` (1-based) of `wort`.
enum class Befund {
    Keiner,  // the key's letter has no case partner: nothing happens
    Richtig, // the next letter: shown black in its box
    Spaeter, // comes later: shown grey for a moment in box `Position`
    SchonDa, // came already: shown red at the top left
    Fehlt,   // not in the word: shown red at the top left
};
struct Pruefung {
    Befund befund = Befund::Keiner;
    int Position = 0;  // the box the letter shows in (Richtig, Spaeter)
    QString Buchstabe; // the letter shown, in the case it is shown in
};
Pruefung BuchstabePruefen(const QString& wort, int stelle, const QString& tastentext);

// A finished word: its count goes up; below level 18 a point, and the tenth
// raises the level (in the type it was stored in) with the points back to 0.
struct Abschluss {
    bool gespeichert = false;
    bool Aufgestiegen = false;
    Lernstand neu;
};
Abschluss WortAbschliessen(int wortnummer, const Lernstand& stand);

} // namespace Durchgliederung
} // namespace kh
