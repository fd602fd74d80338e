#pragma once
#include "letters/Bibuaufgabe.h"
#include "pad/PadLaden.h"
#include "platform/Bildschirm.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <array>

class QLabel;

namespace kh {

class Bildfeld;

// Kept while the program runs: the child's pad as last read, the target of
// the last task (the next one never repeats it, also after leaving and
// opening the machine again) and the random sequence, seeded once from the
// clock and continued by every draw.
struct BibuZustand {
    Padstand pad;
    int vorigesZiel = 0;
    QRandomGenerator zufall{quint32(QDateTime::currentMSecsSinceEpoch())};
};

// "Buchstaben lernen": a letter with the key picture of its sound; four
// speakers play four letter sounds, and the child presses the knob under
// the one that belongs to the letter.
class Bibu : public Bildschirm {
public:
    explicit Bibu(QWidget* eltern = nullptr);

    void Form_Activate() override;
    void NeueAufgabe();
    void imgKnopf_MouseDown(int index);   // 1..4
    void imgSprecher_MouseDown(int index); // 1..4
    void speaker_MouseDown();
    void Roboter_MouseDown();
    void imgNeu_MouseDown();
    void imgende_MouseDown();
    // Shows the letter forms of `laut` in the child's letter case.
    void FormenZeigen(int laut);

    const Bibuaufgabe& Aufgabe() const { return m_aufgabe; }
    int Versuche() const { return m_versuche; }
    bool Gelöst() const { return m_gelöst; }

    Bildfeld* Roboter;
    Bildfeld* vMeter;
    QLabel* lblKind;
    Bildfeld* Speaker;
    Bildfeld* Image1;
    QLabel* LblAnlautGroß;
    QLabel* LblAnlautKlein;
    std::array<Bildfeld*, 5> imgSprecher{}; // 1..4
    std::array<Bildfeld*, 5> imgKnopf{};    // 1..4
    Bildfeld* imgHebel;
    Bildfeld* imgNeu;
    Bildfeld* imgende;

private:
    bool verbraucht(int index) const;
    void knopfZeigen(int index, int aussehen);
    QString anlautwort() const;

    Bibuaufgabe m_aufgabe;
    int m_schreibweise = 1;
    QString m_großform;
    int m_tastenNr = 0;
    qint16 m_versuche = 0;
    bool m_gelöst = false;
};

} // namespace kh
