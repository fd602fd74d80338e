/*
 * Builds a letter pad on a screen, writes the pressed keys into the text box and plays their
 * sounds. A key press takes its text from the current case state, then the switch decides whether
 * it is written, sounded or both, and at the end a one-time capital falls back to lower case. The
 * hooks in `anschluss` let the screen step in at fixed points of each press. PadLaden has to run
 * before key sounds are wanted, because it fills the variants from which their folders are chosen.
 */
#include "pad/Schreibpad.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Tonausgabe.h"
#include "pad/Schreibpadbilder.h"
#include "pad/Tastenblitz.h"
#include "pad/Tasten.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"

#include <QFrame>
#include <QLabel>

namespace kh {
namespace {

constexpr double Beschriftungsgröße = 14.25;

QFrame* rahmen(QWidget* eltern, const QRect& twipsPlatz, QColor farbe)
{
    return Farbrahmen(eltern, Platz(twipsPlatz), farbe);
}

} // namespace

// The frame starts hidden, so whoever wants it seen has to show it. Without autoFillBackground a
// child widget would not paint the colour set in its palette.
QFrame* Farbrahmen(QWidget* eltern, const QRect& platz, QColor farbe)
{
    auto* f = new QFrame(eltern);
    f->setGeometry(platz);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, farbe);
    f->setPalette(p);
    f->hide();
    return f;
}

Schreibpad::Schreibpad(QWidget* fenster, QPoint padOrt, RichTextBox* rtfText) : QObject(fenster), m_rtf(rtfText),
      m_beschriftung(Tastenbeschriftung::Grundlinie::JeBeschriftung)
{
    namespace B = Schreibpadbilder;
    frmPad = rahmen(fenster, QRect(padOrt, QSize(11310, 4020)), QColor(40, 90, 200));
    // Sibling widgets stack in the order they are made: the background comes first so that the
    // keys and captions lie above it.
    Image1 = new QLabel(frmPad);
    Image1->setGeometry(Platz({0, 0, 11310, 4050}));
    Image1->setPixmap(B::Hintergrund());

    for (int i = 0; i < Schreibtastenzahl; ++i) {
        auto* t = new Bildfeld(frmPad);
        t->setGeometry(Platz(B::Tastenplatz(i)));
        connect(t, &Bildfeld::MouseDown, this, [this, i] { Taste_MouseDown(i); });
        Taste.append(t);
    }
    const QFont schrift = Schrift(QFont().family(), Beschriftungsgröße);
    for (int j = 0; j < Beschriftungszahl; ++j) {
        auto* l = new QLabel(frmPad);
        l->setGeometry(Platz(B::Beschriftungsplatz(j)));
        // A caption stands in the blue between the drawn frames of its row
        // and of the row above.
        if (!Beschriftung(j, Großstellung::Klein).isEmpty())
            m_beschriftung.hinzufügen(l, l->geometry().adjusted(0, B::Rahmenrand, 0, -B::Rahmenrand));
        l->setTextFormat(Qt::PlainText);
        // A click on a caption goes to whatever lies beneath it, so the label never swallows a key
        // press.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setFont(schrift);
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        LblBst.append(l);
    }
    PadGroß0 = new Bildfeld(frmPad);
    PadGroß0->setGeometry(Platz({8340, 3435, 2880, 450}));
    connect(PadGroß0, &Bildfeld::MouseDown, this, &Schreibpad::PadGroß_MouseDown);
    // Made after the keys, the covers lie on top of them. A click on a cover passes to its parent
    // frmPad, not to the key underneath, so a visible cover also locks the keys.
    for (const QRect& r : {QRect(75, 2205, 3705, 1095), QRect(9765, 2205, 1425, 1140)}) {
        auto* deckel = rahmen(frmPad, r, QColor(40, 90, 200));
        // The key fields are drawn with a frame around them: the covers sit
        // that much lower, so they hide the covered keys' frames whole and
        // leave the frames of the row above uncut. The captions' band over
        // the covered row starts there too, so a cover hides them whole.
        deckel->move(deckel->pos() + QPoint(0, B::Rahmenrand));
        // Locked until a layout says the rare sounds are open.
        deckel->show();
        lblGiftschrank.append(deckel);
    }

    frmPad2 = rahmen(fenster, B::Schalterfeld, QColor(250, 220, 60));
    Image2 = new QLabel(frmPad2);
    Image2->setGeometry(Platz(B::Brettplatz));
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image2->setPixmap(B::Schalterbrett());
    PadEinst0 = new Bildfeld(frmPad2);
    PadEinst0->setGeometry(Platz(B::Schalterplatz));
    connect(PadEinst0, &Bildfeld::MouseDown, this, &Schreibpad::PadEinst_MouseDown);

    // The knob belongs to the window and not to frmPad, so it stays within reach while the pad is
    // hidden.
    PadKnopf = new Bildfeld(fenster);
    PadKnopf->setGeometry(Platz({11460, 6885, 465, 885}));
    connect(PadKnopf, &Bildfeld::MouseDown, this, &Schreibpad::PadKnopf_MouseDown);

    // The captions are fitted before großZeigen, which puts them up through beschriften and
    // selects the fitted state there.
    Startstellung();
    beschriftungenEinpassen();
    großZeigen(Großstellung::Klein);
}

// Only the family changes here. Another typeface has other widths, so the captions are fitted anew
// before they are set again.
void Schreibpad::SchriftSetzen(const QString& schrift)
{
    for (QLabel* l : LblBst) {
        QFont f = l->font();
        f.setFamilies(QStringList{schrift});
        l->setFont(f);
    }
    beschriftungenEinpassen();
    beschriften();
}

void Schreibpad::beschriftungenEinpassen()
{
    // What the labels read in each case state.
    QList<QStringList> zustände;
    // The order of this list matters: beschriften passes m_groß as a number to pick one of these
    // states, so both orders have to agree.
    for (Großstellung g : {Großstellung::Klein, Großstellung::Groß, Großstellung::NurGroß}) {
        QStringList texte;
        for (int j = 0; j < Beschriftungszahl; ++j)
            if (!Beschriftung(j, g).isEmpty())
                texte << Beschriftung(j, g);
        zustände << texte;
    }
    m_beschriftung.Einpassen(Beschriftungsgröße, zustände);
}

void Schreibpad::PadLaden()
{
    // Positions count from 0 here, so keys 1 to 42 are the fields 0 to 41.
    const Giftschrank g = kh::PadLaden(m_pad, [this](int index, const QPixmap& bild) {
        if (index >= 0 && index < Tastenzahl)
            Taste[index]->setBild(bild);
    });
    GiftschrankZeigen(g, lblGiftschrank);
}

void Schreibpad::GroßEinrichten(int schreibweise)
{
    // Anything but 2 is the ordinary lower case.
    großZeigen(schreibweise == 2 ? Großstellung::NurGroß : Großstellung::Klein);
}

void Schreibpad::Startstellung()
{
    // Position 2 goes with a hidden pad, which is how Farbrahmen leaves both frames.
    m_knopf = 2;
    PadKnopf->setBild(Schreibpadbilder::Drehknopf(2));
    m_schalter = Schalter{};
    PadEinst0->setBild(Schreibpadbilder::Schalter(m_schalter.stellung));
}

// Changes of case go through here, so that the state, the picture of the case key and the captions
// stay in step. With NurGroß there is nothing to switch, and the case key disappears.
void Schreibpad::großZeigen(Großstellung g)
{
    m_groß = g;
    PadGroß0->setBild(Schreibpadbilder::Großtaste(g == Großstellung::Klein ? 1 : 2));
    PadGroß0->setVisible(g != Großstellung::NurGroß);
    beschriften();
}

void Schreibpad::beschriften()
{
    for (int j = 0; j < Beschriftungszahl; ++j)
        LblBst[j]->setText(Beschriftung(j, m_groß));
    m_beschriftung.Setzen(qsizetype(m_groß));
}

void Schreibpad::PadEinst_MouseDown()
{
    if (anschluss.vorSchalter)
        anschluss.vorSchalter();
    Tonausgabe(QStringLiteral("wav\\Pad.wav"), TonModus::Asynchron);
    m_schalter.drücken();
    PadEinst0->setBild(Schreibpadbilder::Schalter(m_schalter.stellung));
}

void Schreibpad::PadGroß_MouseDown()
{
    if (anschluss.vorGroßtaste)
        anschluss.vorGroßtaste();
    Tonausgabe(QStringLiteral("wav\\PadGroß.wav"), TonModus::Asynchron);
    // NurGroß matches neither branch and stays, so this key cannot leave that state.
    if (m_groß == Großstellung::Klein)
        großZeigen(Großstellung::Groß);
    else if (m_groß == Großstellung::Groß)
        großZeigen(Großstellung::Klein);
}

void Schreibpad::PadKnopf_MouseDown()
{
    // Unlike the other two controls, the knob sounds before its hook is called. The hook still
    // runs ahead of the turn and finds the pad as it was before the press.
    Tonausgabe(QStringLiteral("wav\\Dreh.wav"), TonModus::Asynchron);
    if (anschluss.nachKnopfton)
        anschluss.nachKnopfton();
    // From 2 the knob goes to 1 and both frames appear; from 1 it goes to 2 and they vanish.
    m_knopf = m_knopf >= 2 ? 1 : m_knopf + 1;
    PadKnopf->setBild(Schreibpadbilder::Drehknopf(m_knopf));
    frmPad->setVisible(m_knopf == 1);
    frmPad2->setVisible(m_knopf == 1);
}

void Schreibpad::TasteAufblitzen(int i)
{
    // An index outside the list gives a null pointer here, and nothing flashes.
    if (Bildfeld* t = Taste.value(i))
        kh::TasteAufblitzen(*t, m_merkbild);
}

void Schreibpad::Padausgabe(int i)
{
    if (i < 0 || i >= Tastenzahl)
        return;
    // Fields count from 0 and keys from 1, so field 0 asks for the variant of key 1. The text is
    // the one Taste_MouseDown stored last.
    Tonausgabe(Buchstabenlaut(m_tastentext, m_pad.varianteVon(i + 1)), TonModus::Synchron);
}

void Schreibpad::Taste_MouseDown(int i)
{
    if (i < 0 || i >= Schreibtastenzahl)
        return;
    if (anschluss.vorTaste)
        anschluss.vorTaste();
    TasteAufblitzen(i);
    // Kept in a member because Padausgabe reads it later in the same press.
    m_tastentext = Tastentext(i, m_groß);
    const bool kurz = istKurzvokaltaste(i);
    if (i >= Leertaste)
        Tonausgabe(QStringLiteral("wav\\Leertaste.wav"), TonModus::Asynchron);
    // Deleting starts with a selection, which setSelText below replaces. With the caret at 5 the
    // start moves to 4 and one character is selected; at 0 there is nothing to the left. The
    // right-hand key takes one character only if nothing is selected yet.
    if (i == LöschenLinks && m_rtf->SelStart() > 0) {
        const int start = m_rtf->SelStart() - 1;
        m_rtf->setSelStart(start);
        m_rtf->setSelLength(1);
    } else if (i == LöschenRechts && m_rtf->SelLength() == 0) {
        m_rtf->setSelLength(1);
    }
    // A screen that sets no darfSchreiben hook allows writing.
    if (m_schalter.schreibt() && (!anschluss.darfSchreiben || anschluss.darfSchreiben())) {
        // A short-vowel key writes just the first character of its text, while its sound is still
        // looked up by the whole text.
        m_rtf->setSelText(kurz ? m_tastentext.left(1) : m_tastentext);
        m_rtf->Refresh();
        if (anschluss.nachDemSchreiben)
            anschluss.nachDemSchreiben();
    }
    // The sound comes after the writing because Padausgabe returns only when it has ended; the
    // child sees the letter first.
    if (m_schalter.tönt())
        Padausgabe(i);
    einmalGroßZurück();
}

void Schreibpad::einmalGroßZurück()
{
    // Switch position 3 keeps the capitals on from key to key; in other positions they last for
    // one press. NurGroß is not affected.
    if (m_groß == Großstellung::Groß && m_schalter.stellung != 3)
        großZeigen(Großstellung::Klein);
}

} // namespace kh
