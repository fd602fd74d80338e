#pragma once
#include <QPoint>
#include <QString>
#include <array>

class QRandomGenerator;

namespace kh {

// The memory game without its window: the board, the cards dealt on it and
// the rules of a move, so that a game can be played and checked in a test.
//
// The board has 7 x 7 places; the centre stays empty and the other 48 are
// the slots 1..48, row by row from the top left. A card value n = 1..24 is
// the letter card of letter n, n + 24 the picture card of the same letter.
namespace Memorybrett {
constexpr int Slots = 48;
constexpr int Buchstaben = 24;
// Column and row (0..6) of slot 1..48.
QPoint Stelle(int slot);
} // namespace Memorybrett

// The letter of card value 1..48.
QChar Kartenbuchstabe(int wert);
// What a card says when turned: the letter's sound for a letter card, the
// initial-sound word of picture-variant folder 1 for a picture card.
QString Kartenklang(int wert);
// A letter card and the picture card of the same letter, in either order.
bool Paar(int wert1, int wert2);

enum class Zug {
    Erste,     // first card of the move turned up
    Nochmal,   // the card already up was clicked again: only its sound
    Treffer,   // a pair: scored for the player to move, the cards leave
    Fehlgriff, // no pair: both go face down, the other player moves
};

class Memoryspiel {
public:
    static constexpr int Vogel = 1;
    static constexpr int Frosch = 2;

    // A new game of `kartenzahl` cards (even, 14..48, as MemoryGröße gives
    // it): both scores 0, the bird to move, every pair's letter drawn anew,
    // its two cards on two free slots among 1..kartenzahl.
    void NeuerStart(int kartenzahl, QRandomGenerator& zufall);

    // A click on the card in `slot`. After a Treffer or Fehlgriff the
    // window shows both cards, waits, then calls ZugBeenden.
    Zug Aufdecken(int slot);
    void ZugBeenden();

    bool Geschafft() const { return m_punkte[1] + m_punkte[2] == m_kartenzahl / 2; }
    // Equal scores go to the frog.
    QString Siegertext() const;

    int Kartenzahl() const { return m_kartenzahl; }
    // 0 where no card lies (never dealt, or already paired).
    int Kartenwert(int slot) const { return m_wert[size_t(slot)]; }
    int AufgedeckteKarten() const { return m_aufgedeckt; }
    int ErsteKarte() const { return m_erste; }
    int Spieler() const { return m_spieler; }
    int Punkte(int spieler) const { return m_punkte[size_t(spieler)]; }

private:
    int m_kartenzahl = 0;
    std::array<int, Memorybrett::Slots + 1> m_wert{};
    int m_aufgedeckt = 0;
    int m_erste = 0;
    int m_spieler = Vogel;
    std::array<int, 3> m_punkte{};
    Zug m_letzterZug = Zug::Erste;
};

} // namespace kh
