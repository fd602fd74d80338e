#pragma once
#include <QString>
#include <array>

class QRandomGenerator;

namespace kh {

// One task of "Wörter verwandeln": a word with one gap "&" and five letters.
// Letters 1 and 2 fill the gap to make the two words, 3 to 5 are the
// distractors the switches offer beside the right letter.
struct Aufgabenzeile {
    QString Wortmuster;
    QString Buchstabensatz;
};

// The rows a level draws its tasks from.
struct Stufenbereich {
    int erste;
    int letzte;
};

// The words of one task.
struct Aufgabenwörter {
    int Lücke = 0; // 1-based place of the gap
    QString Startbuchstabe, Zielbuchstabe;
    QString Startwort, Zielwort;
    std::array<QString, 3> Ablenker;
    int Wortlänge = 0; // 3..6
};

// The 38 tasks in mixed case or in capitals, easiest first.
class Aufgabentabelle {
public:
    static constexpr int Zeilenzahl = 38;
    static constexpr int HöchsteStufe = 6;

    // `schreibweise` 2: capitals; any other value: mixed case.
    explicit Aufgabentabelle(int schreibweise = 1) { AufgabenErstellen(schreibweise); }
    void AufgabenErstellen(int schreibweise);

    // Row 1..38.
    const Aufgabenzeile& Zeile(int n) const { return m_zeilen[size_t(n - 1)]; }

    // The level's rows; a level outside 1..6 (a damaged file) is held to it.
    static Stufenbereich StufeEinstellen(int stufe);

    // Orientation 1 turns the word of letter 1 into that of letter 2, 2 the
    // other way round.
    Aufgabenwörter WörterBilden(int zeile, int richtung) const;

    // A row of the level, never `vorige` again; levels 1 to 5 draw from
    // their eight rows, level 6 from all.
    static int AufgabeZiehen(int stufe, int vorige, QRandomGenerator& zufall);

private:
    std::array<Aufgabenzeile, Zeilenzahl> m_zeilen;
};

} // namespace kh
