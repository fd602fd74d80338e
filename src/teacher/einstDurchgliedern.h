#pragma once
#include "frame/Einstellungsseite.h"

#include <QRect>
#include <QStringList>
#include <array>

class QFont;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

namespace kh {

// Where the first `wort` falls in `text` wrapped into `breite` pixels in
// `schrift`, as a label lays it out.
QRect Wortstelle(const QString& text, const QString& wort, const QFont& schrift, int breite);

// "Wörter schreiben": the current child's level in the word-writing machine,
// the words of a level with how often the child wrote each, the total, and
// the teacher's assignment of another level.
class einstDurchgliedern : public Einstellungsseite {
public:
    explicit einstDurchgliedern(QWidget* eltern = nullptr);

    void EinstellungenLaden();
    void StelleAnzeigen();
    void Slider1_Scroll();
    void lblKriterien_MouseDown();
    void cmdKriterienOk_Click();
    void CMDdgstufezuweisen_Click();

    int GezeigteStufe() const { return m_stufe; }

    std::array<QLabel*, 11> lblStelle{};    // 1..10
    std::array<QLabel*, 11> lblwortliste{}; // 1..10
    std::array<QLabel*, 11> lbldg2{};       // 1..10
    QLabel* lblGesamt;
    QWidget* frm18;
    QLabel* lblKriterien;
    QSlider* Slider1;
    QLabel* lblStufe;
    QPushButton* CMDdgstufezuweisen;
    QWidget* frmKriterien;
    QPushButton* cmdKriterienOk;

private:
    bool EinstellungenSpeichern();

    int m_stufe = 1;
    QStringList m_wörter;              // records 1..200 at 0..199
    std::array<long long, 201> m_zahl{}; // element n = count of word n
};

} // namespace kh
