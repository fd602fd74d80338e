#pragma once
#include "platform/Bildschirm.h"
#include "words/Wortkettenbesuch.h"
#include "words/Wortmaschine.h"
#include "words/Wortkettenwortschatz.h"

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <array>

class QLabel;
class QListWidget;

namespace kh {

class Bildfeld;

// Kept while the program runs, for every child: which hint the help robot
// gives next.
struct Verwandeln2Zustand {
    int Hinweisstand = 0;
};

// "Wörterkette": the child changes, adds or deletes one letter of a word at
// a time, each new word of the vocabulary lengthening the chain. The chain's
// figures are added to the child's statistics at the door.
class Verwandeln2 : public Bildschirm {
public:
    explicit Verwandeln2(QWidget* eltern = nullptr);

    void Form_Activate() override;
    void LinksRechts_MouseDown(int index); // 0 left, 1 right
    void schalter_MouseDown(int index);    // 1..6
    void Rückwärts_MouseDown();
    void kontrolle_MouseDown();
    void Neu_MouseDown();
    void imgende_MouseDown();
    void imgAufgabe_Click();
    void Infobot_Click();
    void Label1_MouseDown(int index);      // 1..6
    void Label2_MouseDown(int index);      // 1..6

    // Puts `wort` up as the current word, as if it had been drawn.
    void WortZeigen(const QString& wort);

    int Stelle() const { return m_stelle; }
    bool BuchstabeGesetzt() const { return m_gesetzt; }
    const Wortkettenzeile& AktuelleZeile() const { return m_wortschatz.Zeile(m_zeile); }
    const Wortkettenbesuch& Besuch() const { return m_besuch; }

    QWidget* Wortrahmen;
    std::array<QLabel*, 7> Label1{};  // the letter cells 1..6
    QWidget* Frame1;
    std::array<QLabel*, 7> Label2{};  // the switch letters 1..6
    std::array<Bildfeld*, 7> schalter{};
    std::array<QLabel*, 16> Label3{}; // the chute 0..15
    QLabel* Label4;                   // the out-box
    std::array<Bildfeld*, 2> LinksRechts{};
    Bildfeld* Rückwärts;
    Bildfeld* kontrolle;
    Bildfeld* imgHebel;
    Bildfeld* Neu;
    Bildfeld* imgAufgabe;
    Bildfeld* Infobot;
    QListWidget* List1;
    QLabel* Label5; // different words
    QLabel* Label7; // words in the chain
    QLabel* Label8; // longest chain
    QLabel* lblKind;
    Bildfeld* imgEnde;

private:
    void AnzeigeLeeren();
    void StartwortWählen();
    void WortLaden();
    void WortAnzeigen();
    QString WortLesen();
    void KetteSchließen();
    void AugeBlinzeln();
    void InfobotBlinzeln();
    void ZellenZeigen(const QColor& grund);
    void ZelleSetzen(int i, const QString& text);
    void ZählerZeigen();
    void LängsteKetteZeigen();

    int m_schreibweise = 1;
    Wortkettenwortschatz m_wortschatz;
    int m_zeile = 0;
    QStringList m_zellen;          // the captions the cells show
    QString m_schalterbuchstaben;  // as shown, "*" a blank
    int m_stelle = 3;
    bool m_gesetzt = false;
    int m_benutzterSchalter = 0;
    QString m_alterBuchstabe;
    QString m_alterAnfang;
    int m_fundnummer = 0;
    QList<int> m_kettenzeilen;     // the rows found in this chain
    Wortkettenbesuch m_besuch;
    bool m_aktiviert = false;

    Wortmaschine::Bilder m_bilder;
    QPixmap m_infobotAuf, m_infobotZu;
};

} // namespace kh
