#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace kh {

// One word of the chain: "*" at the end of the word marks an empty last
// cell, in the switch letters the switch that deletes the last letter.
struct Wortkettenzeile {
    QString Wort;
    QString Schalterbuchstaben;
    QString Erklärung;
};

// The word chain's built-in vocabulary in one of its two versions:
// Schreibweise 1 as written, 2 all in capitals.
class Wortkettenwortschatz {
public:
    static constexpr int Zeilenzahl = 247;
    static constexpr int Startwortzahl = 156;

    // Builds the version for `schreibweise` (1 or 2), replacing the one
    // built before; any other value keeps what is there.
    void WortlisteErstellen(int schreibweise);

    int Zeilen() const { return int(m_zeilen.size()); }
    // Row 1..Zeilen().
    const Wortkettenzeile& Zeile(int wortnummer) const { return m_zeilen.at(std::size_t(wortnummer - 1)); }
    const QStringList& Startwörter() const { return m_startwörter; }
    // The first row whose word is exactly `wort`, 0 when none.
    int ZeileVon(const QString& wort) const;

    struct Fund {
        int Wortnummer = 0; // 0: no word of the list
        QChar Anfang;       // the found row's first character
    };
    // Looks up a changed word: the cells' letters without the blank ones,
    // possibly ending in a blank where the last letter was deleted. As
    // written, the first letter is tried in both cases; a trailing blank
    // (or none) also matches a row with an empty last cell.
    Fund WortSuchen(const QString& kandidat, int schreibweise) const;

    // Capitals as the machine shows them; "ß" stays "ß".
    static QString Großschreibung(const QString& text);

private:
    std::vector<Wortkettenzeile> m_zeilen;
    QStringList m_startwörter;
};

} // namespace kh
