/*
 * Runs the screen on which the child matches a letter with one of four played sounds. The
 * constructor places the controls and ties their clicks to the handlers; Form_Activate reads the
 * pad and the child's settings and then calls NeueAufgabe, which draws a task and resets knobs,
 * picture and attempts. The handlers judge and play from m_aufgabe, m_großform and m_tastenNr, so
 * they need a drawn task. Pad, previous target and random sequence sit in BibuZustand, outside the
 * screen object.
 */
#include "letters/Bibu.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "frame/Warten.h"
#include "frame/Zeiger.h"
#include "frame/Zustand.h"
#include "frame/bilder.h"
#include "letters/Knopfbilder.h"
#include "letters/Lautmaschine.h"
#include "pad/Lautausgabe.h"
#include "pad/Tastenbelegung.h"

#include <QLabel>

namespace kh {
namespace {

BibuZustand& zustand() { return Bildschirmzustand<BibuZustand>(); }

void ton(const char* datei, TonModus modus) { Tonausgabe(QString::fromUtf8(datei), modus); }

} // namespace

Bibu::Bibu(QWidget* eltern) : Bildschirm(eltern)
{
    const bilder& b = bilder::instanz();
    // Form_Load
    Hintergrund(Datei(QStringLiteral("Screens\\bibu.bmp")).value_or(QString()));

    Roboter = Bildknopf(this, Platz(1830, 15, 1860, 2340), b.Roboter(0), [this] { Roboter_MouseDown(); });
    vMeter = Bild(this, Platz(10080, 570, 1635, 870), b.vMeter(0));
    // Taller than the name's line around the same centre: the school
    // faces' umlaut dots and tails need the room.
    lblKind = Lautetikett(this, Platz(9870, 180, 2010, 390), 12, Qt::AlignCenter);
    Speaker = Bildknopf(this, Platz(8160, 1200, 1125, 810), QPixmap(), [this] { speaker_MouseDown(); });
    Image1 = Bild(this, Platz(5640, 1005, 960, 960));
    Image1->setEigeneGröße(true);
    // 150 twips taller above and below than the letters' row, centred on
    // it: the school faces' umlaut dots and tails need the room.
    LblAnlautGroß = Lautetikett(this, Platz(4905, 1995, 2340, 915), 27.75, Qt::AlignLeft | Qt::AlignVCenter);
    // Starts with width 0, because WachsendZeigen fits the width to the small form of each task.
    LblAnlautKlein = Lautetikett(this, Platz(6795, 1980, 0, 915), 27.75, Qt::AlignRight | Qt::AlignVCenter);

    const QRect sprecher[] = {{1275, 3630, 705, 765}, {2745, 3630, 660, 780}, {5565, 3600, 675, 810},
                              {7095, 3585, 705, 825}};
    const QPoint knöpfe[] = {{1680, 7560}, {3195, 7545}, {4770, 7560}, {6315, 7545}};
    for (int i = 1; i <= 4; ++i) {
        // i is captured by value: the handler runs long after the loop variable is gone. The
        // controls count from 1, the position arrays from 0.
        imgSprecher[size_t(i)] = Bildknopf(this, Platz(sprecher[i - 1]), QPixmap(), [this, i] { imgSprecher_MouseDown(i); });
        imgKnopf[size_t(i)] = Bildknopf(this, Platz(knöpfe[i - 1].x(), knöpfe[i - 1].y(), 1050, 600),
                                        Knopfbilder::Knöpfe(Knopfbilder::Bereit), [this, i] { imgKnopf_MouseDown(i); });
    }
    imgHebel = Bild(this, Platz(8130, 4170, 1890, 2850), b.imgHebel(0));
    imgNeu = Bildknopf(this, Platz(9240, 4125, 765, 765), QPixmap(), [this] { imgNeu_MouseDown(); });
    imgende = Bildknopf(this, Platz(11250, 8010, 735, 990), b.imgTür(0), [this] { imgende_MouseDown(); });
}

// Pad and letter case have to be read before NeueAufgabe at the end: the draw needs the pad's
// lock, FormenZeigen the letter case, and the small label's width is measured in the face set
// here.
void Bibu::Form_Activate()
{
    PadLaden(zustand().pad);
    imgende->setBild(bilder::instanz().imgTür(0));
    lblKind->setText(Kind);
    // Any other value than 1 or 2 leaves the labels and the forms as they were.
    const int schreibweise = SchriftUndSchreibweiseLesen({lblKind, LblAnlautGroß, LblAnlautKlein});
    if (schreibweise == 1 || schreibweise == 2) {
        m_schreibweise = schreibweise;
        // With Schreibweise 2 the capital form stands alone and is centred; with 1 it keeps to the
        // left and the small form is shown as well.
        LblAnlautGroß->setAlignment((schreibweise == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        LblAnlautKlein->setVisible(schreibweise == 1);
    }
    imgHebel->setBild(bilder::instanz().imgHebel(0));
    Roboter->setBild(bilder::instanz().Roboter(0));
    NeueAufgabe();
}

void Bibu::NeueAufgabe()
{
    for (int i = 1; i <= 4; ++i) {
        knopfZeigen(i, Knopfbilder::Bereit);
        // The hand makes the knob playable again, since verbraucht reads the cursor shape.
        imgKnopf[size_t(i)]->setCursor(Handzeiger());
    }
    BibuZustand& z = zustand();
    m_aufgabe = BibuaufgabeZiehen(z.zufall, z.vorigesZiel, z.pad.GiftschrankGesperrt);
    FormenZeigen(m_aufgabe.ziel());
    // From here on the key number, not the sound number, selects the pad variant, both for the
    // picture and for the word in anlautwort.
    m_tastenNr = TasteVonLaut(m_aufgabe.ziel());
    Image1->setBild(Tastenbildladen(m_tastenNr, z.pad.varianteVon(m_tastenNr)));
    m_gelöst = false;
    m_versuche = 0;
    Versuchsanzeige(*vMeter, 0);
}

void Bibu::FormenZeigen(int laut)
{
    // Kept as a member because anlautwort builds the spoken word from it; a call with another
    // sound therefore changes that word too.
    m_großform = Großform(laut, m_schreibweise);
    LblAnlautGroß->setText(m_großform);
    WachsendZeigen(LblAnlautKlein, Kleinform(laut));
}

bool Bibu::verbraucht(int index) const
{
    // The arrow cursor is the only record that a knob is used up. Setting a knob's cursor anywhere
    // else changes whether it still answers.
    return imgKnopf[size_t(index)]->cursor().shape() == Qt::ArrowCursor;
}

void Bibu::knopfZeigen(int index, int aussehen)
{
    imgKnopf[size_t(index)]->setBild(Knopfbilder::Knöpfe(aussehen));
    // Painted at once, because a wait or a synchronous sound may follow before the event loop
    // would get round to it.
    imgKnopf[size_t(index)]->repaint();
}

QString Bibu::anlautwort() const { return Anlautwort(m_großform, zustand().pad.varianteVon(m_tastenNr)); }

// A press shows the knob down, uses it up and counts as an attempt before it is judged, so the
// right press is counted too. A wrong press spends only its own knob and leaves the others open.
void Bibu::imgKnopf_MouseDown(int index)
{
    if (index < 1 || index > 4 || verbraucht(index))
        return;
    ton("wav\\knopf.wav", TonModus::Asynchron);
    knopfZeigen(index, Knopfbilder::Gedrückt);
    Warten(0.2);
    imgKnopf[size_t(index)]->setCursor(Qt::ArrowCursor);
    VersuchZählen(*vMeter, m_versuche);
    if (index != m_aufgabe.zielposition) {
        ton("wav\\falsch.wav", TonModus::Synchron);
        knopfZeigen(index, Knopfbilder::Falsch);
        return;
    }
    m_gelöst = true;
    imgKnopf[size_t(index)]->setBild(Knopfbilder::Knöpfe(Knopfbilder::Richtig));
    // All four knobs are spent once the target is found, so no later press can count or be stored
    // a second time until NeueAufgabe.
    for (int i = 1; i <= 4; ++i)
        imgKnopf[size_t(i)]->setCursor(Qt::ArrowCursor);
    imgKnopf[size_t(index)]->repaint();
    ton("wav\\richtig.wav", TonModus::Synchron);
    lautausgabe::Bibu(zustand().pad, m_aufgabe.ziel());
    ton("wav\\wie.wav", TonModus::Synchron);
    Tonausgabe(anlautwort(), TonModus::Asynchron);
    // A statistics file that cannot be written costs the child nothing here;
    // the teacher's view shows what was stored.
    (void)Lautstatistik(Lautstatistik::Übung::Lernen).Eintragen(m_aufgabe.ziel(), m_versuche);
}

void Bibu::imgSprecher_MouseDown(int index)
{
    if (index < 1 || index > 4)
        return;
    // Position 1..4 maps to kandidaten 0..3. Listening changes neither the attempts nor the knobs
    // and also works after solving.
    const int laut = m_aufgabe.kandidaten[size_t(index - 1)].laut;
    SprecherSpielen(*imgSprecher[size_t(index)], [laut] { lautausgabe::Bibu(zustand().pad, laut); });
}

void Bibu::speaker_MouseDown() { Tonausgabe(anlautwort(), TonModus::Asynchron); }

void Bibu::Roboter_MouseDown()
{
    // The first three parts play synchronously so that they follow one another; the last is
    // asynchronous, as nothing has to wait for it.
    RoboterAnsage(*Roboter, m_gelöst ? 1 : 0, [this] {
        ton("wav\\Welchen Laut hörst du bei dem Wort.wav", TonModus::Synchron);
        Tonausgabe(anlautwort(), TonModus::Synchron);
        ton("wav\\Am Anfang.wav", TonModus::Synchron);
        ton("wav\\bibu.wav", TonModus::Asynchron);
    });
}

// The task may be changed before it is solved; nothing is then stored for it, as only the right
// press writes statistics.
void Bibu::imgNeu_MouseDown() { HebelAnimation(*imgHebel, [this] { NeueAufgabe(); }); }

void Bibu::imgende_MouseDown() { ÜbungVerlassen(*this, *imgende); }

} // namespace kh
