/*
 * Runs a pairing exercise: NeueAufgabe draws a task and fills four places, and each knob press
 * toggles one knob. The second knob down leads to paarPrüfen, which counts the attempt and either
 * turns the pair red or goes on to lösen for the spoken answer and the statistics entry.
 * m_aussehen holds each knob's look and m_gedrückt how many are down, so the two must be changed
 * together. Form_Activate must load the pad before a task is drawn, because the draw depends on
 * it.
 */
#include "letters/AnlautVgl.h"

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

AnlautVglZustand& zustand() { return Bildschirmzustand<AnlautVglZustand>(); }

void ton(const char* datei, TonModus modus) { Tonausgabe(QString::fromUtf8(datei), modus); }

// The names' labels in twips; they grow with a longer name.
constexpr int GroßBreite = 900, KleinBreite = 315;

} // namespace

AnlautVgl::AnlautVgl(QWidget* eltern) : Bildschirm(eltern)
{
    const bilder& b = bilder::instanz();
    // Form_Load
    Hintergrund(Datei(QStringLiteral("Screens\\AnlautVgl.bmp")).value_or(QString()));

    Roboter = Bildknopf(this, Platz(1785, 15, 1845, 2370), b.Roboter(0), [this] { Roboter_MouseDown(); });
    const QRect sprecher[] = {{1560, 2520, 600, 675}, {3480, 2400, 675, 810}, {6120, 2460, 690, 765},
                              {8160, 2445, 645, 735}};
    const QPoint bilder[] = {{1785, 4470}, {3780, 4530}, {5880, 4515}, {7875, 4485}};
    const QPoint knöpfe[] = {{1485, 7515}, {3525, 7500}, {5565, 7500}, {7515, 7485}};
    // Places are numbered 1 to 4 and slot 0 of the member arrays stays empty; the coordinate
    // tables here and the task's Bildlaut start at 0, hence i - 1.
    for (int i = 1; i <= 4; ++i) {
        const size_t n = size_t(i);
        imgSprecher[n] = Bildknopf(this, Platz(sprecher[i - 1]), QPixmap(), [this, i] { imgSprecher_MouseDown(i); });
        Bildauswahl[n] = Bild(this, Platz(bilder[i - 1].x(), bilder[i - 1].y(), 720, 720));
    Bildauswahl[n]->setEigeneGröße(true);
        imgKnopf[n] = Bildknopf(this, Platz(knöpfe[i - 1].x(), knöpfe[i - 1].y(), 1050, 600),
                                Knopfbilder::Knöpfe(Knopfbilder::Bereit), [this, i] { imgKnopf_MouseDown(i); });
        m_aussehen[n] = Knopfbilder::Bereit;
    }
    // 150 twips taller above and below than the names' lines, centred on
    // them: the school faces' umlaut dots and tails need the room.
    LblAnlautGroß = Lautetikett(this, Platz(7560, 615, GroßBreite, 870), 26.25, Qt::AlignCenter);
    LblAnlautKlein = Lautetikett(this, Platz(7860, 1155, KleinBreite, 870), 26.25, Qt::AlignCenter);
    // Taller than the name's line around the same centre: the school
    // faces' umlaut dots and tails need the room.
    lblKind = Lautetikett(this, Platz(9870, 195, 2010, 390), 12, Qt::AlignCenter);
    vMeter = Bild(this, Platz(10080, 585, 1635, 870), b.vMeter(0));
    imgHebel = Bild(this, Platz(9435, 3990, 1890, 2850), b.imgHebel(0));
    // This click area has no picture of its own and lies within the lever's, x 10530 to 11295
    // inside 9435 to 11325. It is created after the lever because later siblings are stacked on
    // top.
    imgNeu = Bildknopf(this, Platz(10530, 3990, 765, 765), QPixmap(), [this] { imgNeu_MouseDown(); });
    imgende = Bildknopf(this, Platz(11250, 8010, 735, 990), b.imgTür(0), [this] { imgende_MouseDown(); });
}

void AnlautVgl::Form_Activate()
{
    // Comes before NeueAufgabe, which takes the key variants and the lock from this pad.
    PadLaden(zustand().pad);
    imgende->setBild(bilder::instanz().imgTür(0));
    lblKind->setText(Kind);
    // A value other than 1 or 2 leaves the small letters shown or hidden.
    m_schreibweise = SchriftUndSchreibweiseLesen({lblKind, LblAnlautGroß, LblAnlautKlein});
    if (m_schreibweise == 1 || m_schreibweise == 2)
        LblAnlautKlein->setVisible(m_schreibweise == 1);
    imgHebel->setBild(bilder::instanz().imgHebel(0));
    Roboter->setBild(bilder::instanz().Roboter(0));
    NeueAufgabe();
}

void AnlautVgl::NeueAufgabe()
{
    AnlautVglZustand& z = zustand();
    m_aufgabe = AnlautaufgabeZiehen(z.zufall, z.pad.Tastenvarianten, PadmodellLesen(), z.pad.GiftschrankGesperrt);
    // Without a task the places stay empty and nothing but lever, door and
    // robot reacts: the child is never left waiting on a task that cannot come.
    const QCursor zeiger = m_aufgabe ? Handzeiger() : QCursor(Qt::ArrowCursor);
    for (int i = 1; i <= 4; ++i) {
        knopfZeigen(i, Knopfbilder::Bereit);
        imgKnopf[size_t(i)]->setCursor(zeiger);
        imgSprecher[size_t(i)]->setCursor(zeiger);
        QPixmap bild;
        // The partner's place shows the target's key in another variant, not the sound drawn for
        // that place. With target 2 and partner 4, place 4 gets the target's key with
        // Partnervariante, and Bildlaut[3] is not used for its picture.
        if (m_aufgabe) {
            const int taste = TasteVonLaut(m_aufgabe->Bildlaut[size_t(i - 1)]);
            const int partnertaste = TasteVonLaut(m_aufgabe->ziel());
            bild = Tastenbildladen(i == m_aufgabe->Partnerposition ? partnertaste : taste,
                                   m_aufgabe->varianteAn(i, z.pad.Tastenvarianten));
        }
        Bildauswahl[size_t(i)]->setBild(bild);
    }
    m_gelöst = false;
    m_versuche = 0;
    Versuchsanzeige(*vMeter, 0);
    m_gedrückt = 0;
    namenZeigen(m_aufgabe ? QStringLiteral("?") : QString(), QString());
}

void AnlautVgl::knopfZeigen(int index, int aussehen)
{
    m_aussehen[size_t(index)] = aussehen;
    imgKnopf[size_t(index)]->setBild(Knopfbilder::Knöpfe(aussehen));
    // repaint draws at once, whereas update would wait until control is back in the event loop.
    imgKnopf[size_t(index)]->repaint();
}

void AnlautVgl::namenZeigen(const QString& groß, const QString& klein)
{
    // Only the width of the converted rectangle matters here: it gives the label's starting width
    // in the unit the widgets use.
    WachsendZeigen(LblAnlautGroß, groß, Platz(0, 0, GroßBreite, 0).width());
    WachsendZeigen(LblAnlautKlein, klein, Platz(0, 0, KleinBreite, 0).width());
}

// Dereferences the task unchecked, so callers must have made sure that there is one.
QString AnlautVgl::partnerwort() const { return Anlautwort(Lautname(m_aufgabe->ziel()), m_aufgabe->Partnervariante); }

void AnlautVgl::imgKnopf_MouseDown(int index)
{
    if (index < 1 || index > 4 || m_gelöst || !m_aufgabe)
        return;
    if (m_gedrückt == 2) {
        // The red pair goes up again; a press on one of them does no more.
        ton("wav\\hebelkaputt.wav", TonModus::Asynchron);
        // Read before the loop resets the looks, since afterwards a red knob could not be told
        // from the others.
        const bool warRot = m_aussehen[size_t(index)] == Knopfbilder::Falsch;
        for (int i = 1; i <= 4; ++i)
            knopfZeigen(i, Knopfbilder::Bereit);
        m_gedrückt = 0;
        if (warRot)
            return;
    }
    // A knob that is down goes up again and the count falls from 1 to 0, without costing an
    // attempt. After a red pair, pressing a third knob arrives here with count 0 and leaves just
    // that knob down.
    const bool oben = m_aussehen[size_t(index)] == Knopfbilder::Bereit;
    m_gedrückt += oben ? 1 : -1;
    ton("wav\\knopf.wav", TonModus::Asynchron);
    knopfZeigen(index, oben ? Knopfbilder::Gedrückt : Knopfbilder::Bereit);
    if (m_gedrückt == 2)
        paarPrüfen();
}

void AnlautVgl::paarPrüfen()
{
    // Exactly two knobs are down here, so 2 hits mean the right pair. With target 1 and partner 3,
    // pressing 1 and 2 gives one hit and is wrong.
    int treffer = 0;
    for (int i : {m_aufgabe->Zielposition, m_aufgabe->Partnerposition})
        treffer += m_aussehen[size_t(i)] == Knopfbilder::Gedrückt;
    // Counted before the verdict, so the attempt that solves the task is included in the number
    // stored by lösen.
    VersuchZählen(*vMeter, m_versuche);
    if (treffer == 2) {
        lösen();
        return;
    }
    ton("wav\\falsch.wav", TonModus::Asynchron);
    // m_gedrückt stays at 2, which is how the next press recognises that a red pair has to go up
    // first.
    for (int i = 1; i <= 4; ++i)
        if (m_aussehen[size_t(i)] == Knopfbilder::Gedrückt)
            knopfZeigen(i, Knopfbilder::Falsch);
}

void AnlautVgl::lösen()
{
    const Anlautaufgabe& a = *m_aufgabe;
    for (int i = 1; i <= 4; ++i) {
        if (m_aussehen[size_t(i)] == Knopfbilder::Gedrückt) {
            knopfZeigen(i, Knopfbilder::Richtig);
        } else {
            Bildauswahl[size_t(i)]->setBild(QPixmap());
            // The arrow cursor also switches the speaker off: imgSprecher_MouseDown ignores a
            // place that has it.
            imgSprecher[size_t(i)]->setCursor(Qt::ArrowCursor);
        }
        imgKnopf[size_t(i)]->setCursor(Qt::ArrowCursor);
    }
    // Set before the pauses and sounds below, so a knob press handled meanwhile is ignored.
    m_gelöst = true;
    if (m_schreibweise == 1)
        LblAnlautKlein->show();
    const QString name = Lautname(a.ziel());
    // The name blinks four times. The last sound is synchronous, so it has ended before the spoken
    // answer starts.
    for (int n = 1; n <= 4; ++n) {
        namenZeigen(QString(), QString());
        Warten(0.1);
        namenZeigen(name, name.toLower());
        ton("wav\\points.wav", n < 4 ? TonModus::Asynchron : TonModus::Synchron);
        Warten(0.1);
    }
    // The parts form one spoken sentence and must follow each other, hence synchronous playing:
    // the sound, then the target's word, then the partner's.
    ton("wav\\richtig.wav", TonModus::Synchron);
    Tonausgabe(Buchstabenlaut(name, 1), TonModus::Synchron);
    ton("wav\\wie.wav", TonModus::Synchron);
    lautausgabe::AnlautVgl(zustand().pad, a.Bildlaut[size_t(a.Zielposition - 1)]);
    ton("wav\\und.wav", TonModus::Synchron);
    Tonausgabe(partnerwort(), TonModus::Synchron);
    // A statistics file that cannot be written costs the child nothing here;
    // the teacher's view shows what was stored.
    (void)Lautstatistik(Lautstatistik::Übung::Vergleichen).Eintragen(a.ziel(), m_versuche);
}

void AnlautVgl::imgSprecher_MouseDown(int index)
{
    if (index < 1 || index > 4 || !m_aufgabe || imgSprecher[size_t(index)]->cursor().shape() == Qt::ArrowCursor)
        return;
    // The partner's place needs its own branch because its Bildlaut entry does not belong to the
    // picture shown; the word must come from the target sound and the partner variant.
    SprecherSpielen(*imgSprecher[size_t(index)], [this, index] {
        if (index == m_aufgabe->Partnerposition)
            Tonausgabe(partnerwort(), TonModus::Synchron);
        else
            lautausgabe::AnlautVgl(zustand().pad, m_aufgabe->Bildlaut[size_t(index - 1)]);
    });
}

void AnlautVgl::Roboter_MouseDown()
{
    // The announcement is started in either case; the callback leaves out the spoken instruction
    // when there is no task.
    RoboterAnsage(*Roboter, m_gelöst ? 1 : 0, [this] {
        if (m_aufgabe)
            ton("wav\\anlautvgl.wav", TonModus::Asynchron);
    });
}

// The new draw is handed over as a callback. It also ends the solved state, and an unsolved task
// given up this way gets no statistics entry, as only lösen writes one.
void AnlautVgl::imgNeu_MouseDown() { HebelAnimation(*imgHebel, [this] { NeueAufgabe(); }); }

void AnlautVgl::imgende_MouseDown() { ÜbungVerlassen(*this, *imgende); }

} // namespace kh
