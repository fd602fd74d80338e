#pragma once
#include "frame/Einstellungsseite.h"
#include "teacher/Allgemeineinstellungen.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace kh {

class Bildfeld;

// "Allgemeine Einstellungen": the eleven exercise switches over the machine
// pictures, letter case and school font of the current child. Every change
// writes all of them at once.
class einstAllgemein : public Einstellungsseite {
public:
    explicit einstAllgemein(QWidget* eltern = nullptr);

    void EinstellungenLaden();
    // False, with the teacher told, when a record could not be written.
    bool EinstellungenSpeichern();
    void chkÜbung_Click(int k);
    void optGroß_Click(int i);
    void optSchriftart_Click(int i);

    QGroupBox* Frame1;
    std::array<Bildfeld*, 12> imgÜbung{}; // 1..11
    std::array<Bildfeld*, 12> chkÜbung{}; // 1..11
    QGroupBox* Frame5;
    std::array<QPushButton*, 3> optGroß{};       // 1..2
    QGroupBox* Frame4;
    std::array<QPushButton*, 4> optSchriftart{}; // 1..3

    // Tooltip of exercise k's picture and switch.
    static QString Übungsname(int k);
    static const QString TextNichtGespeichert;

private:
    void zeigen();
    Allgemeineinstellungen m_werte;
    QButtonGroup* m_groß;
    QButtonGroup* m_schrift;
};

} // namespace kh
