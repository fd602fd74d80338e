#pragma once
#include "frame/Einstellungsseite.h"
#include "frame/Satzdatei.h"

#include <QColor>
#include <QString>
#include <array>

class QLabel;
class QPushButton;
class QSlider;

namespace kh {

// One value of the word-changing statistics as the window shows it.
struct Verwandelnwert {
    QString text;
    QColor grund; // grey; the averages green below 2, dark red from 2 up
};

// The eleven values of records 1..11 (at 0..10), five of them turned into
// averages where their divisor is above 0: record 4 per 3, 8 per 7, and 5,
// 6 and 10 per 9. Averages show two decimals; 0 stays on grey.
std::array<Verwandelnwert, 11> VerwandelnWerte(const std::array<Satzzahl, 11>& satz);

// The caption of a level 1..6; empty for any other.
QString Stufentext(int stufe);

// "Wörter verwandeln 1": the child's figures of "Wörter verwandeln" and
// the level the machine works at, which the teacher can set anew.
class einstVerwandeln1 : public Einstellungsseite {
public:
    explicit einstVerwandeln1(QWidget* eltern = nullptr);

    void EinstellungenLaden();
    void SliderVerwandeln1_Scroll();
    void cmdVerwandeln2_Click();

    std::array<QLabel*, 12> Wert{};   // value labels of records 1..11
    std::array<QLabel*, 12> Frage{};  // their questions
    QSlider* SliderVerwandeln1;
    QLabel* lblVerwandelnLabel7;      // the level number
    QLabel* lblVerwandeln8;           // the level's caption
    QPushButton* cmdVerwandeln2;      // "Stufe zuweisen"
};

} // namespace kh
