#pragma once
#include "letters/Anlautaufgabe.h"
#include "pad/PadLaden.h"
#include "platform/Bildschirm.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <array>
#include <optional>

class QLabel;

namespace kh {

class Bildfeld;

// Kept while the program runs: the child's pad as last read (the lock stays
// as it was when a layout neither locks nor allows) and the random sequence,
// seeded once from the clock and continued by every draw.
struct AnlautVglZustand {
    Padstand pad;
    QRandomGenerator zufall{quint32(QDateTime::currentMSecsSinceEpoch())};
};

// "Anlaute vergleichen": four pictures, two of whose words begin with the
// same sound; the child presses the two knobs under them.
class AnlautVgl : public Bildschirm {
public:
    explicit AnlautVgl(QWidget* eltern = nullptr);

    void Form_Activate() override;
    void NeueAufgabe();
    void imgKnopf_MouseDown(int index);    // 1..4
    void imgSprecher_MouseDown(int index); // 1..4
    void Roboter_MouseDown();
    void imgNeu_MouseDown();
    void imgende_MouseDown();
    // Shows a sound's two names on the labels that grow with them.
    void namenZeigen(const QString& groß, const QString& klein);

    // No task when none could be drawn (a variant model without a key of
    // two pictures): the screen then shows empty places.
    const std::optional<Anlautaufgabe>& Aufgabe() const { return m_aufgabe; }
    int Versuche() const { return m_versuche; }
    bool Gelöst() const { return m_gelöst; }
    int Gedrückt() const { return m_gedrückt; }
    int Aussehen(int index) const { return m_aussehen[size_t(index)]; }

    Bildfeld* Roboter;
    std::array<Bildfeld*, 5> imgSprecher{}; // 1..4
    std::array<Bildfeld*, 5> Bildauswahl{}; // 1..4
    std::array<Bildfeld*, 5> imgKnopf{};    // 1..4
    QLabel* LblAnlautGroß;
    QLabel* LblAnlautKlein;
    QLabel* lblKind;
    Bildfeld* vMeter;
    Bildfeld* imgHebel;
    Bildfeld* imgNeu;
    Bildfeld* imgende;

private:
    void knopfZeigen(int index, int aussehen);
    void paarPrüfen();
    void lösen();
    QString partnerwort() const;

    std::optional<Anlautaufgabe> m_aufgabe;
    std::array<int, 5> m_aussehen{};
    int m_schreibweise = 1;
    qint16 m_versuche = 0;
    bool m_gelöst = false;
    int m_gedrückt = 0;
};

} // namespace kh
