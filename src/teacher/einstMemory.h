#pragma once
#include "frame/Einstellungsseite.h"
#include "letters/Memoryspiel.h"

#include <array>

class QLabel;
class QPushButton;

namespace kh {

// "Anlaut-Memory": how many cards the memory game deals the current child,
// in steps of two from 14 to 48, shown as a count and as the board with
// the places in use.
class einstMemory : public Einstellungsseite {
public:
    explicit einstMemory(QWidget* eltern = nullptr);

    // Shows the count and stores it.
    void Anzeige();
    void cmdPlus_MouseDown();
    void cmdMinus_MouseDown();

    int Kartenzahl() const { return m_kartenzahl; }

    QWidget* Frame1;
    std::array<QLabel*, Memorybrett::Slots + 1> lbl{}; // 1..48
    QPushButton* cmdMinus;
    QPushButton* cmdPlus;
    QLabel* lblZahl;

private:
    void Zeigen();
    void Speichern();

    int m_kartenzahl = 0;
};

} // namespace kh
