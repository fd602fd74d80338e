#pragma once
#include "frame/Einstellungsseite.h"
#include <QWidget>
#include <array>

class QLabel;

namespace kh {

class Bildfeld;
class RichTextBox;

// A settings window of a text machine: one switch that offers or withholds
// the read-aloud button of that machine for the current child, shown over the
// button's picture, with a hint.
class Vorlesefenster : public Einstellungsseite {
public:
    // The switch's face: (1) tick, on; (0) cross, off.
    bool an() const;
    void EinstellungenLaden();
    void Höhrrohr_Click();

    Bildfeld* Höhrrohr;
    Bildfeld* cmdGliedern;
    QLabel* Label1;
    Bildfeld* Image1 = nullptr;

protected:
    struct Aufbau {
        int satz;          // the record of Kindeinstellungen
        QString titel;
        QString hinweis;
        QSize größe;       // the window, twips
        QPoint schalter;   // left, top of the switch, twips
        QRect hinweisPlatz;
        int maschine;      // exercise whose machine is shown, 0 for none
    };
    explicit Vorlesefenster(const Aufbau& aufbau);

private:
    int m_satz;
};

// "E-Mails": the mail machine's read-aloud switch.
class einstMail : public Vorlesefenster {
public:
    einstMail();
};

// "Geschichten lesen": the story gallery's read-aloud switch.
class einstLesen : public Vorlesefenster {
public:
    einstLesen();
};

// "Geschichten schreiben": the story machine's read-aloud switch, and the
// child's ten stories to read. Nothing is ever written to a story here.
class einstTexte : public Vorlesefenster {
public:
    static constexpr int Geschichtenzahl = 10;

    einstTexte();
    void GeschichtenLaden();
    void imgText_Click(int k);
    // The slot whose story the box shows; 0 when the child has none.
    int gewählt() const { return m_gewählt; }

    RichTextBox* rtfText;
    std::array<Bildfeld*, Geschichtenzahl + 1> imgText{}; // 1..10
    Bildfeld* imgTextAuswahl;

    static const QString TextKeineTexte;  // after the child's name
    static const QString TextUnlesbar;

private:
    int m_gewählt = 0;
};

} // namespace kh
