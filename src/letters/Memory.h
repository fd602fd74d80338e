#pragma once
#include "letters/Memoryspiel.h"
#include "platform/Bildschirm.h"

#include <array>

class QLabel;
class QTimer;

namespace kh {

class Bildfeld;

// "Anlaut-Memory": the bird and the frog take turns at turning up two cards;
// a letter card and the picture card of that letter make a pair, which the
// player keeps, moving again. The number of cards is the teacher's
// setting for the child. Nothing is stored.
class Memory : public Bildschirm {
public:
    explicit Memory(QWidget* eltern = nullptr);

    void Form_Activate() override;
    void img_Click(int index); // slot 1..48
    void imgende_MouseDown();
    void imgNeu_MouseDown();
    void Timer1_Timer();

    const Memoryspiel& Spiel() const { return m_spiel; }

    std::array<Bildfeld*, Memorybrett::Slots + 1> img{}; // 1..48
    std::array<Bildfeld*, 3> imgAnzeige{};               // 1 bird, 2 frog
    std::array<Bildfeld*, 5> imgCursor{};                // 3 bird, 4 frog
    std::array<QLabel*, 3> LblAnzeige{};                 // 1 bird, 2 frog
    QWidget* Frame1;
    QLabel* Label1;
    QLabel* lblKind;
    Bildfeld* imgHebel;
    Bildfeld* imgNeu;
    Bildfeld* imgEnde;
    QTimer* Timer1;

private:
    void NeuerStart();
    void SpielerAnzeige();
    void Geschafft();
    void Kartenbild(int slot, const QPixmap& bild);

    Memoryspiel m_spiel;
};

} // namespace kh
