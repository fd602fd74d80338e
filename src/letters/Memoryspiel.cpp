/*
 * Keeps the state of a memory game and applies its rules, without timing or display. NeuerStart
 * deals the values into m_wert, Aufdecken judges each click against them, and ZugBeenden closes
 * the move after the second card. A value of 0 marks an empty slot, both before dealing and after
 * a pair is found.
 */
#include "letters/Memoryspiel.h"

#include "frame/bilder.h"

#include <QRandomGenerator>
#include <vector>

namespace kh {

QPoint Memorybrett::Stelle(int slot)
{
    constexpr int Mitte = 24; // place 25 of 49, row by row
    // Slots before the centre map to slot - 1, later ones move on by one: slot 24 gives place 23
    // (column 2, row 3), slot 25 gives place 25 (column 4, row 3).
    const int platz = slot - 1 < Mitte ? slot - 1 : slot;
    return QPoint(platz % 7, platz / 7);
}

QChar Kartenbuchstabe(int wert) { return bilder::Kartenbuchstaben[(wert - 1) % Memorybrett::Buchstaben]; }

QString Kartenklang(int wert)
{
    const QString buchstabe = Kartenbuchstabe(wert);
    if (wert <= Memorybrett::Buchstaben)
        return QStringLiteral("wav\\%1.wav").arg(buchstabe);
    const QString wort = buchstabe == QLatin1String("Q") ? QStringLiteral("Qu") : buchstabe;
    return QStringLiteral("Lesefibel\\1\\Anlaut_%1.wav").arg(wort);
}

// Values 3 and 27 match, 3 and 3 do not. Both must be real cards: the 0 of an empty slot would
// match 24.
bool Paar(int wert1, int wert2)
{
    return wert1 + Memorybrett::Buchstaben == wert2 || wert1 - Memorybrett::Buchstaben == wert2;
}

void Memoryspiel::NeuerStart(int kartenzahl, QRandomGenerator& zufall)
{
    m_kartenzahl = kartenzahl;
    m_punkte = {};
    m_spieler = Vogel;
    m_aufgedeckt = 0;
    m_erste = 0;
    m_wert = {};
    // Drawing among the free slots only: the same spread as drawing any
    // slot until a free one turns up, but bounded.
    std::vector<int> frei;
    for (int slot = 1; slot <= std::min(kartenzahl, Memorybrett::Slots); ++slot)
        frei.push_back(slot);
    const auto ziehen = [&frei, &zufall] {
        const auto i = frei.begin() + zufall.bounded(int(frei.size()));
        const int slot = *i;
        frei.erase(i);
        return slot;
    };
    // Each round deals one letter card and its picture card. A letter may be drawn for several
    // pairs, yet both kinds stay equal in number, so the board can still be cleared. The upper
    // bound of bounded is exclusive, giving 1 to 24.
    for (int paar = 0; paar < kartenzahl / 2 && frei.size() >= 2; ++paar) {
        const int p1 = ziehen();
        const int p2 = ziehen();
        const int v = zufall.bounded(1, Memorybrett::Buchstaben + 1);
        m_wert[size_t(p1)] = v;
        m_wert[size_t(p2)] = v + Memorybrett::Buchstaben;
    }
}

Zug Memoryspiel::Aufdecken(int slot)
{
    ++m_aufgedeckt;
    if (m_aufgedeckt == 1) {
        m_erste = slot;
        return m_letzterZug = Zug::Erste;
    }
    if (slot == m_erste) {
        // Takes the repeated click back, so the next different card still counts as the second.
        m_aufgedeckt = 1;
        return m_letzterZug = Zug::Nochmal;
    }
    if (!Paar(m_wert[size_t(m_erste)], m_wert[size_t(slot)]))
        return m_letzterZug = Zug::Fehlgriff;
    ++m_punkte[size_t(m_spieler)];
    m_wert[size_t(m_erste)] = 0;
    m_wert[size_t(slot)] = 0;
    return m_letzterZug = Zug::Treffer;
}

void Memoryspiel::ZugBeenden()
{
    // Only a miss passes the turn; after a pair the same player goes on.
    if (m_letzterZug == Zug::Fehlgriff)
        m_spieler = m_spieler == Vogel ? Frosch : Vogel;
    m_aufgedeckt = 0;
}

QString Memoryspiel::Siegertext() const
{
    return m_punkte[Vogel] > m_punkte[Frosch] ? QStringLiteral("Der Vogel hat gewonnen.")
                                              : QStringLiteral("Der Frosch hat gewonnen.");
}

} // namespace kh
