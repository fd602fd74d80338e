#pragma once
#include "pad/PadLaden.h"
#include "pad/Schreibpadtexte.h"
#include "pad/Tastenbeschriftung.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <functional>

class QLabel;
class QFrame;

namespace kh {

class Bildfeld;
class RichTextBox;

// A borderless panel of one colour at `platz` (pixels), hidden at first.
QFrame* Farbrahmen(QWidget* eltern, const QRect& platz, QColor farbe);

// The writing pad of the two text screens: 42 picture keys and seven
// writing keys with their letter labels, the case key, the three-position
// switch and the knob that shows and hides it. It types into the screen's
// rich text box. The states are held as values; each control's picture
// follows its state.
class Schreibpad : public QObject {
public:
    // Places the pad's controls on `fenster`: the pad panel at `padOrt`
    // (twips), the switch panel and the knob at their fixed places.
    Schreibpad(QWidget* fenster, QPoint padOrt, RichTextBox* rtfText);

    // What a screen adds to the shared handlers.
    struct Anschluss {
        std::function<bool()> darfSchreiben;       // default: always
        std::function<void()> nachDemSchreiben;    // after text went into the box
        std::function<void()> vorTaste;            // before a key's flash
        std::function<void()> vorSchalter;         // before the switch's sound
        std::function<void()> nachKnopfton;        // right after the knob's sound started
        std::function<void()> vorGroßtaste;        // before the case key's sound
    };
    Anschluss anschluss;

    // Set-up on every activation.
    void SchriftSetzen(const QString& schrift); // the labels' school font
    void PadLaden();                             // the child's key pictures and covers
    void GroßEinrichten(int schreibweise);      // 1 lower case, 2 capitals only
    void Startstellung();                        // knob: pad hidden; switch: write and sound

    // Handlers.
    void Taste_MouseDown(int i);
    void PadEinst_MouseDown();
    void PadGroß_MouseDown();
    void PadKnopf_MouseDown();

    // Flashes one key for 0.1 s.
    void TasteAufblitzen(int i);
    // The sound of key i with the current key text, to its end.
    void Padausgabe(int i);

    int Schalterstellung() const { return m_schalter.stellung; }
    Großstellung großstellung() const { return m_groß; }
    int PadKnopfStellung() const { return m_knopf; }
    const QString& tastentext() const { return m_tastentext; }
    const Padstand& padstand() const { return m_pad; }

    // Controls, named as the screens know them.
    QFrame* frmPad;
    QLabel* Image1;
    QList<Bildfeld*> Taste;   // 0..48
    QList<QLabel*> LblBst;    // 0..40
    Bildfeld* PadGroß0;
    QList<QWidget*> lblGiftschrank;
    QFrame* frmPad2;
    QLabel* Image2;
    Bildfeld* PadEinst0;
    Bildfeld* PadKnopf;

private:
    void beschriftungenEinpassen();
    void beschriften();
    void großZeigen(Großstellung g);
    void einmalGroßZurück();

    RichTextBox* m_rtf;
    Tastenbeschriftung m_beschriftung;
    Padstand m_pad;
    Schalter m_schalter;
    Großstellung m_groß = Großstellung::Klein;
    int m_knopf = 2;
    QString m_tastentext;
    QPixmap m_merkbild;
};

} // namespace kh
