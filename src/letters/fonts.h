#pragma once
#include "letters/Fontsbrett.h"
#include "pad/PadLaden.h"
#include "platform/Bildschirm.h"

#include <QPixmap>
#include <QRandomGenerator>
#include <array>

class QLabel;

namespace kh {

class Bildfeld;

// Kept while the program runs: the child's pad as last read, whose lock
// stays when a layout names neither lock nor allow.
struct fontsZustand {
    Padstand pad;
};

// "Buchstaben unterscheiden": 25 letters in eleven typefaces; the child
// marks every form of the target letter and checks with the eye. A solved
// task goes into the child's sound statistics.
class fonts : public Bildschirm {
public:
    explicit fonts(QWidget* eltern = nullptr);

    void Form_Activate() override;
    void NeueAufgabe();
    void lbl_MouseDown(int i); // 1..25
    void kontrolle_MouseDown();
    void lautsprecher_MouseDown();
    void speaker_MouseDown();
    void PadGroß_MouseDown();
    void imgNeu_Click();
    void imgende_MouseDown();

    // Puts up a given board in place of a drawn one (tests, screenshots).
    void AufgabeZeigen(int zielnummer, const QString& buchstaben25);

    const Fontsbrett& Brett() const { return m_brett; }
    int Richtige() const { return m_richtige; }
    bool Gelöst() const { return m_gelöst; }
    int Versuche() const { return m_versuche; }
    bool Groß() const { return m_groß; }

    std::array<QLabel*, 26> lbl{};       // the letters 1..25
    std::array<Bildfeld*, 26> lblFeld{}; // where each letter takes the mouse
    Bildfeld* kontrolle;
    Bildfeld* lautsprecher;
    Bildfeld* speaker;
    Bildfeld* imgBild;
    Bildfeld* imgHebel;
    Bildfeld* imgNeu;
    Bildfeld* vMeter;
    QLabel* lblKind;
    Bildfeld* imgende;
    Bildfeld* PadGroß0;

private:
    void BuchstabeZeigen(int i);
    void BrettZeigen();
    void Zeiger(bool hand);
    void Buchstabenlaut();
    void Anlautwort();
    void Erfolg();

    Padstand& Pad();
    Fontsbrett m_brett;
    QRandomGenerator m_zufall;
    int m_richtige = 0;
    bool m_gelöst = false;
    qint16 m_versuche = 0;
    bool m_groß = false;
    int m_schreibweise = 1;
    QPixmap m_augeAuf, m_augeZu;
};

} // namespace kh
