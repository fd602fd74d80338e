#pragma once
#include "platform/Bildschirm.h"
#include "words/Aufgabentabelle.h"
#include "words/Verwandelnaufgabe.h"
#include "words/Wortmaschine.h"

#include <QPixmap>
#include <array>

class QLabel;

namespace kh {

class Bildfeld;

// Kept while the program runs: the task of the last opening, so the next
// opening never starts with the same one.
struct VerwandelnZustand {
    int VorigeAufgabe = 0;
};

// "Wörter verwandeln": the child turns a start word into a target word by
// dropping one letter from a switch into the right box of the word. A task
// solved at its first check earns a lamp; ten lamps raise the level.
class verwandeln : public Bildschirm {
public:
    explicit verwandeln(QWidget* eltern = nullptr);

    void HörenStartwort_MouseDown();
    void HörenZielwort_MouseDown();
    void Label1_MouseDown(int index);       // 1..6
    void Label2_MouseDown(int index);       // 1..4
    void LinksRechts_MouseDown(int index);  // 0 left, 1 right
    void schalter_MouseDown(int index);     // 1..4
    void Rückwärts_MouseDown();
    void kontrolle_MouseDown();
    void imgAufgabe_Click();
    void Neu_MouseDown();
    void imgende_MouseDown();

    // Puts up row `zeile` in orientation `richtung` with the target letter
    // on switch `zielschalter`, as a new task would.
    void AufgabeStellen(int zeile, int richtung, int zielschalter);

    int Stelle() const { return m_stelle; }
    bool BuchstabeGesetzt() const { return m_gesetzt; }
    int Aufgabennummer() const { return m_aufgabennummer; }
    const Verwandelnaufgabe& Aufgabe() const { return m_aufgabe; }
    QString WortLesen() const;

    std::array<Bildfeld*, 2> StartZielBild{};
    Bildfeld* HörenStartwort;
    Bildfeld* HörenZielwort;
    QWidget* Wortrahmen;
    std::array<QLabel*, 7> Label1{};   // letter boxes 1..6
    std::array<QLabel*, 5> Label2{};   // switch letters 1..4
    std::array<Bildfeld*, 5> schalter{};
    std::array<QLabel*, 14> Label3{};  // chute cells 0..13
    QLabel* Label4;                    // out-box
    std::array<Bildfeld*, 2> LinksRechts{};
    Bildfeld* Rückwärts;
    Bildfeld* kontrolle;
    Bildfeld* imgAufgabe;
    Bildfeld* imgHebel;
    Bildfeld* Neu;
    Bildfeld* Image5;                  // attempt meter
    std::array<Bildfeld*, 11> Lampe{}; // 1..10
    QLabel* lblLevel;
    QLabel* lblKind;
    Bildfeld* imgEnde;

private:
    void NeueAufgabe();
    void AnzeigeLeeren();
    void AugeBlinzeln();
    void Sprechen(const QStringList& bausteine);
    void BoxenFärben(const QColor& grund);
    void BoxSetzen(int i, const QString& text);
    void LEDAnzeige();
    void Stufenaufstieg();
    void LampeZeigen(int i, bool an);

    Aufgabentabelle m_tabelle;
    Verwandelnaufgabe m_aufgabe;
    int m_aufgabennummer = 0;
    int m_stelle = 3;
    bool m_gesetzt = false;
    int m_schalternummer = 0;
    QString m_gewählterBuchstabe;
    Wortmaschine::Bilder m_bilder;
    QPixmap m_lampeAn, m_lampeAus;
};

} // namespace kh
