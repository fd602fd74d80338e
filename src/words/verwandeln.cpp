/*
 * Runs a word machine on which a start word is turned into a target word by exchanging one letter.
 * The levers slide the word until the wanted box lies under the chute, a switch drops one of four
 * letters into it, and the eye has the result checked. m_aufgabe keeps the task, level and points
 * and is told of the moves; the screen itself keeps m_stelle, the box under the chute, and
 * m_gesetzt, whether a letter has been dropped. While m_gesetzt is true, levers and switches are
 * locked until the undo lever or a new task releases them.
 */
#include "words/verwandeln.h"

#include "frame/Bildfeld.h"
#include "frame/Bildmaler.h"
#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "frame/Warten.h"
#include "frame/Zustand.h"
#include "words/Wortmaschinenbilder.h"

#include <QLabel>
#include <QRandomGenerator>

namespace kh {
namespace {

using Wortmaschine::Buchstabenfeld;
using Wortmaschine::färben;
using Wortmaschine::kaputt;
using Wortmaschine::zeigen;
using Wortmaschine::ziehen;

// The word frame's left edge in pixels: at rest box 3 lies under the chute,
// each lever pull moves the frame by one box.
constexpr int Ruhe = 238;
// In pixels, equal to 675 twips, about the distance from one letter box to the next within the
// frame.
constexpr int Schritt = 45;
// 238 + 90 = 328: with the frame there, box 1 lies under the chute. The opposite limit depends on
// the word's length and is worked out in LinksRechts_MouseDown.
constexpr int LinkeGrenze = Ruhe + 2 * Schritt;

const QColor Weiß(255, 255, 255), Grau(128, 128, 128), Schwarz(0, 0, 0);
const QColor Gelb(255, 255, 0), Grün(0, 255, 0), Rot(255, 0, 0);

// Returns a reference because it is used both ways: NeueAufgabe reads the last row for its draw,
// AufgabeStellen writes the new one.
int& VorigeAufgabe() { return Bildschirmzustand<VerwandelnZustand>().VorigeAufgabe; }

// Without a picture file the result is a null pixmap, and the task goes on without that picture.
QPixmap Wortbild(const QString& wort)
{
    const auto datei = Datei(QStringLiteral("bilder\\dg_%1.gif").arg(wort));
    return datei ? QPixmap(*datei) : QPixmap();
}

// An empty or blank box has no recording, so a click on it stays silent.
void Buchstabenklang(const QString& buchstabe)
{
    if (!buchstabe.trimmed().isEmpty())
        Tonausgabe(QStringLiteral("wav\\%1.wav").arg(buchstabe), TonModus::Asynchron);
}

} // namespace

// Builds the controls, then loads the tasks and the child's level, and finally sets the first task
// itself. The last part must keep its order: NeueAufgabe needs both the table and the level.
verwandeln::verwandeln(QWidget* eltern)
    : Bildschirm(eltern), m_bilder(QColor(170, 70, 210), QColor(240, 150, 40)),
      m_lampeAn(Wortmaschinenbilder::Lampe(true)), m_lampeAus(Wortmaschinenbilder::Lampe(false))
{
    // Form_Load
    Hintergrund(Datei(QStringLiteral("Screens\\verwandeln.bmp")).value_or(QString()));

    StartZielBild[0] = Bild(this, Platz(315, 930, 3000, 2100));
    StartZielBild[1] = Bild(this, Platz(6390, 945, 3000, 2100));
    // 108 x 121 pixels are the 1620 x 1815 twips of the two buttons.
    const auto lautsprecher = [] { return Bildmaler::emojiBild(QStringLiteral("🔊"), 108, 121); };
    HörenStartwort = Bildknopf(this, Platz(1770, 3210, 1620, 1815), lautsprecher, [this] { HörenStartwort_MouseDown(); });
    HörenZielwort = Bildknopf(this, Platz(8025, 3240, 1620, 1815), lautsprecher, [this] { HörenZielwort_MouseDown(); });

    // The letter boxes are children of this widget, so moving it carries the whole word along. At
    // rest box 3 starts at 238 + 100 = 338 pixels, or 5070 twips, which is also the left edge of
    // the out-box Label4.
    Wortrahmen = new QWidget(this);
    Wortrahmen->setGeometry(Platz(Ruhe * 15, 5985, 4290, 870));
    Bild(Wortrahmen, QRect(QPoint(0, 0), Wortrahmen->size()), Wortmaschinenbilder::Wortrahmen());
    const int boxLinks[] = {135, 810, 1500, 2175, 2835, 3525};
    for (int i = 1; i <= 6; ++i)
        Label1[size_t(i)] = new Buchstabenfeld(Wortrahmen, Platz(boxLinks[i - 1], 75, 600, 660),
                                               [this, i] { Label1_MouseDown(i); });

    // The switch letters on their dark-green panel.
    QWidget* tafel = new QWidget(this);
    tafel->setGeometry(Platz(4320, 1725, 720, 3015));
    QPalette grün = tafel->palette();
    grün.setColor(QPalette::Window, QColor(0, 100, 0));
    tafel->setPalette(grün);
    // Without this a plain child widget would not paint the palette's window colour, and the panel
    // would stay invisible.
    tafel->setAutoFillBackground(true);
    // Measured from the screen's top, while buchstabeOben counts from the panel's. The first
    // letter's middle lies at 1725 + 60 + 330 = 2115 twips, its switch's at about 2107.
    const int schalterOben[] = {1965, 2685, 3435, 4155};
    const int buchstabeOben[] = {60, 810, 1560, 2295};
    // Letter k and switch k belong together and share their index; index 0 is left empty in both
    // arrays.
    for (int k = 1; k <= 4; ++k) {
        Label2[size_t(k)] = new Buchstabenfeld(tafel, Platz(60, buchstabeOben[k - 1], 600, 660),
                                               [this, k] { Label2_MouseDown(k); });
        schalter[size_t(k)] = Bildknopf(this, Platz(3690, schalterOben[k - 1], 585, 285), m_bilder.schalterRuhe,
                                        [this, k] { schalter_MouseDown(k); });
    }
    // Cells and out-box a little wider about their centres than the chute:
    // a W at the letters' size is wider than it.
    for (int i = 0; i < 14; ++i) {
        // The 14 cells spread over 3345 twips, from 1830 to 5175, and overlap, being 645 high but
        // only some 257 apart. Multiplying before dividing keeps the rounding below one twip and
        // puts the last cell exactly at the end.
        QLabel* zelle = Etikett(this, Platz(5055, 1830 + i * 3345 / 13, 540, 645), QString(),
                                Schrift(QStringLiteral("Arial"), 27.75), Qt::AlignCenter);
        färben(zelle, QColor(), Schwarz, false);
        zelle->setAttribute(Qt::WA_TransparentForMouseEvents);
        Label3[size_t(i)] = zelle;
    }
    Label4 = Etikett(this, Platz(5070, 7050, 570, 645), QString(), Schrift(QStringLiteral("Arial"), 27.75),
                     Qt::AlignCenter);
    färben(Label4, Weiß, Schwarz);

    LinksRechts[0] = Bildknopf(this, Platz(2250, 7080, 570, 765), m_bilder.worthebelRuhe[0],
                               [this] { LinksRechts_MouseDown(0); });
    LinksRechts[1] = Bildknopf(this, Platz(7710, 7080, 570, 765), m_bilder.worthebelRuhe[1],
                               [this] { LinksRechts_MouseDown(1); });
    Rückwärts = Bildknopf(this, Platz(5265, 7695, 825, 570), m_bilder.rückRuhe, [this] { Rückwärts_MouseDown(); });
    kontrolle = Bildknopf(this, Platz(9675, 5310, 1260, 1860), m_bilder.augeAuf, [this] { kontrolle_MouseDown(); });
    // The handler given here does nothing; the help hangs on the Click signal below.
    imgAufgabe = Bildknopf(this, Platz(315, 3885, 1380, 1725), m_bilder.roboRot, [] {});
    connect(imgAufgabe, &Bildfeld::Click, this, [this] { imgAufgabe_Click(); });
    imgHebel = Bild(this, Platz(9615, 1440, 1890, 2850), m_bilder.neuOben);
    // A button without a picture over the upper right part of the lever; imgHebel itself only
    // shows the movement.
    Neu = Bildknopf(this, Platz(10725, 1395, 735, 690), QPixmap(), [this] { Neu_MouseDown(); });
    Image5 = Bild(this, Platz(10050, 585, 1665, 855));
    for (int i = 1; i <= 10; ++i)
        Lampe[size_t(i)] = Bild(this, Platz(5895 + 195 * (i - 1), 5475, 150, 150), m_lampeAus);
    lblLevel = Etikett(this, Platz(6660, 4710, 495, 375), QString(), Schrift(QStringLiteral("Arial"), 15.75),
                       Qt::AlignCenter);
    lblLevel->setStyleSheet(QStringLiteral("QLabel { color: rgb(0,220,0); }"));
    // Taller than the name's line around the same centre: the school
    // faces' umlaut dots and tails need the room.
    lblKind = Etikett(this, Platz(9870, 180, 2010, 390), Kind, Schrift(QStringLiteral("Arial"), 12), Qt::AlignCenter);
    imgEnde = Bildknopf(this, Platz(11235, 8010, 735, 990), m_bilder.türAuf, [this] { imgende_MouseDown(); });

    Kindeinstellungen einstellungen;
    m_tabelle.AufgabenErstellen(einstellungen.Lesen(Kindeinstellungen::Schreibweise));
    m_aufgabe.Laden();
    // Level 6 has no points to show.
    for (int i = 1; i <= 10; ++i) {
        Lampe[size_t(i)]->setVisible(m_aufgabe.Stufe() < Aufgabentabelle::HöchsteStufe);
        Lampe[size_t(i)]->setBild(i <= m_aufgabe.Stufenpunkte() ? m_lampeAn : m_lampeAus);
    }
    lblLevel->setText(QString::number(m_aufgabe.Stufe()));
    AnzeigeLeeren();
    NeueAufgabe();
}

// Puts the machine at rest. Position 3 and the frame's place Ruhe belong together: the frame
// always has to stand at Ruhe - (m_stelle - 3) * Schritt, or letters would drop into a box that is
// not under the chute.
void verwandeln::AnzeigeLeeren()
{
    m_stelle = 3;
    Wortrahmen->move(Ruhe, Wortrahmen->y());
    for (int i = 1; i <= 6; ++i) {
        QLabel* box = Label1[size_t(i)];
        box->hide();
        färben(box, Weiß, Schwarz);
        // All six boxes are emptied, hidden ones too, because WortLesen joins all six and would
        // pick up letters left from a longer word.
        box->clear();
    }
    for (int k = 1; k <= 4; ++k) {
        Label2[size_t(k)]->clear();
        // Grey writing also brings back a letter that schalter_MouseDown had hidden by writing it
        // white on white.
        färben(Label2[size_t(k)], Weiß, Grau);
    }
    for (QLabel* zelle : Label3) {
        zelle->clear();
        zelle->hide();
    }
    Label4->clear();
    m_gesetzt = false;
}

// Makes the random choices and leaves the rest to AufgabeStellen, which can so be called with
// fixed values as well.
void verwandeln::NeueAufgabe()
{
    AnzeigeLeeren();
    QRandomGenerator* zufall = QRandomGenerator::global();
    const int zeile = Aufgabentabelle::AufgabeZiehen(m_aufgabe.Stufe(), VorigeAufgabe(), *zufall);
    // The upper bound is exclusive: the direction is 1 or 2, the switch for the target letter 1 to
    // 4.
    AufgabeStellen(zeile, int(zufall->bounded(1, 3)), int(zufall->bounded(1, 5)));
}

// Expects zielschalter within 1 to 4; with another value no switch would offer the target letter.
void verwandeln::AufgabeStellen(int zeile, int richtung, int zielschalter)
{
    AnzeigeLeeren();
    m_aufgabennummer = zeile;
    VorigeAufgabe() = zeile;
    // Must come before the words are read, since m_aufgabe hands out those of the task begun here.
    m_aufgabe.Beginnen(m_tabelle.WörterBilden(zeile, richtung));
    const Aufgabenwörter& w = m_aufgabe.Wörter();

    Versuchsanzeige(*Image5, 0);
    for (int i = 1; i <= w.Wortlänge; ++i) {
        Label1[size_t(i)]->setText(w.Startwort.mid(i - 1, 1));
        Label1[size_t(i)]->show();
    }
    m_stelle = 3;
    // Counts the distractors on its own, because the target's switch is left out. With the target
    // on switch 2, switches 1, 3 and 4 get distractors 0, 1 and 2.
    int ablenker = 0;
    for (int k = 1; k <= 4; ++k)
        Label2[size_t(k)]->setText(k == zielschalter ? w.Zielbuchstabe : w.Ablenker[size_t(ablenker++)]);
    StartZielBild[0]->setBild(Wortbild(w.Startwort));
    StartZielBild[1]->setBild(Wortbild(w.Zielwort));
}

// Reads the word as it now stands in the boxes, a dropped letter included; empty boxes add
// nothing. Checking and help both work from this.
QString verwandeln::WortLesen() const
{
    QString wort;
    for (int i = 1; i <= 6; ++i)
        wort += Label1[size_t(i)]->text();
    return wort;
}

// Plays the recordings synchronously, so that they follow each other in the order of the list.
void verwandeln::Sprechen(const QStringList& bausteine)
{
    for (const QString& b : bausteine)
        Tonausgabe(QStringLiteral("wav2\\%1.wav").arg(b), TonModus::Synchron);
}

// Colours only the boxes the word uses and paints them at once, as speech or waiting usually
// follows.
void verwandeln::BoxenFärben(const QColor& grund)
{
    for (int i = 1; i <= m_aufgabe.Wörter().Wortlänge; ++i) {
        färben(Label1[size_t(i)], grund, Schwarz);
        Label1[size_t(i)]->repaint();
    }
}

void verwandeln::BoxSetzen(int i, const QString& text)
{
    Label1[size_t(i)]->setText(text);
    Label1[size_t(i)]->repaint();
}

void verwandeln::AugeBlinzeln() { Wortmaschine::blinzeln(kontrolle, m_bilder.augeZu, m_bilder.augeAuf); }

// Index 1 moves the frame one step to the left and so brings the next box under the chute; index 0
// does the reverse. A dropped letter locks both, since the undo lever relies on m_stelle still
// naming the box that was changed.
void verwandeln::LinksRechts_MouseDown(int index)
{
    if (m_gesetzt) {
        kaputt();
        m_aufgabe.Gesperrt();
        return;
    }
    m_aufgabe.Verschoben();
    const int links = Wortrahmen->x();
    const bool rechts = index == 1;
    // The frame may go left until the last letter is under the chute: for five letters 238 - 2 *
    // 45 = 148, reached at m_stelle 5. With three letters the limit is the rest position itself.
    const int rechteGrenze = Ruhe - (m_aufgabe.Wörter().Wortlänge - 3) * Schritt;
    if (rechts ? links <= rechteGrenze : links >= LinkeGrenze) {
        kaputt();
        return;
    }
    ziehen(LinksRechts[size_t(index)], m_bilder.worthebelAktiv[size_t(index)], m_bilder.worthebelRuhe[size_t(index)]);
    // Frame and m_stelle change together and only after the limit check, which keeps m_stelle
    // within 1 and the word's length.
    Wortrahmen->move(links + (rechts ? -Schritt : Schritt), Wortrahmen->y());
    m_stelle += rechts ? 1 : -1;
}

// Exchanges the letter under the chute for that of switch k. The old letter goes to Label4, from
// where Rückwärts_MouseDown fetches it back, so only one exchange can be open at a time.
void verwandeln::schalter_MouseDown(int k)
{
    if (m_gesetzt) {
        kaputt();
        m_aufgabe.Gesperrt();
        return;
    }
    m_aufgabe.Gefallen();
    ziehen(schalter[size_t(k)], m_bilder.schalterAktiv, m_bilder.schalterRuhe);
    // Set before the slide and the waits, so that a press handled in the meantime already finds
    // the machine locked.
    m_gesetzt = true;
    m_schalternummer = k;
    m_gewählterBuchstabe = Label2[size_t(k)]->text();
    // White on white hides the letter without deleting its text; undoing then only has to restore
    // the colour.
    färben(Label2[size_t(k)], Weiß, Weiß);
    Label2[size_t(k)]->repaint();
    // A switch's letter enters the chute three cells below that of the switch above: switch 1 at
    // cell 0, switch 2 at cell 3, switch 4 at cell 9.
    Wortmaschine::rutschen(Label3, 3 * k - 3, m_gewählterBuchstabe, false);
    // The old letter has to be saved before the box is emptied below, as Label4 is its only copy.
    Label4->setText(Label1[size_t(m_stelle)]->text());
    Label4->repaint();
    BoxSetzen(m_stelle, QString());
    Warten(0.05);
    BoxSetzen(m_stelle, m_gewählterBuchstabe);
    Warten(0.1);
    AugeBlinzeln();
    AugeBlinzeln();
}

// Runs the exchange backwards and needs a dropped letter for it. m_stelle and m_schalternummer
// still hold the values of the drop, because levers and switches were locked since.
void verwandeln::Rückwärts_MouseDown()
{
    if (!m_gesetzt) {
        kaputt();
        return;
    }
    m_aufgabe.Zurückgenommen();
    ziehen(Rückwärts, m_bilder.rückAktiv, m_bilder.rückRuhe);
    // Takes away the red or green left by a check, which no longer fits the changed word.
    BoxenFärben(Weiß);
    // Copied first, since the next line empties the label.
    const QString alt = Label4->text();
    Label4->clear();
    Label4->repaint();
    Warten(0.05);
    BoxSetzen(m_stelle, alt);
    // The same starting cell as in the drop, with the last argument reversed for the way back up.
    Wortmaschine::rutschen(Label3, 3 * m_schalternummer - 3, m_gewählterBuchstabe, true);
    färben(Label2[size_t(m_schalternummer)], Weiß, Grau);
    m_gesetzt = false;
}

// Leaves the verdict to m_aufgabe and only shows it. After a wrong answer the letter stays in
// place and the boxes stay red; the child has to undo it or take a new task.
void verwandeln::kontrolle_MouseDown()
{
    Tonausgabe(QStringLiteral("wav\\auge.wav"), TonModus::Asynchron);
    AugeBlinzeln();
    const Pruefung p = m_aufgabe.Prüfen(m_gesetzt, m_stelle, WortLesen());
    switch (p.Urteil) {
    case Pruefurteil::NichtsGesetzt:
        Wortmaschine::roboterAn(imgAufgabe, m_bilder);
        Sprechen(p.Bausteine);
        Wortmaschine::roboterAus(imgAufgabe, m_bilder);
        return;
    case Pruefurteil::FalscheStelle:
    case Pruefurteil::FalscherBuchstabe:
        BoxenFärben(Rot);
        Versuchsanzeige(*Image5, m_aufgabe.Fehlprüfungen());
        Sprechen(p.Bausteine);
        return;
    case Pruefurteil::Richtig:
        break;
    }
    // Only the right answer gets here, as the other cases return from the switch.
    BoxenFärben(Grün);
    Tonausgabe(QStringLiteral("wav\\richtig.wav"), TonModus::Synchron);
    Sprechen(p.Bausteine);
    // A right answer does not have to bring a point; without one, lamps and level stay untouched.
    if (!p.Punkt)
        return;
    // The point is entered before anything is shown, so Stufenaufstieg and LEDAnzeige already read
    // the new level and points.
    if (m_aufgabe.PunktEintragen())
        Stufenaufstieg();
    if (m_aufgabe.Stufe() < Aufgabentabelle::HöchsteStufe)
        LEDAnzeige();
}

void verwandeln::imgAufgabe_Click()
{
    Wortmaschine::roboterAn(imgAufgabe, m_bilder);
    const Roboterhinweis h = m_aufgabe.Hinweis(m_gesetzt, m_stelle, WortLesen());
    // These pieces are spoken while the box with the letter to be exchanged is lit yellow. It goes
    // back to white before the remaining pieces follow.
    if (!h.Gelb.isEmpty()) {
        QLabel* lücke = Label1[size_t(m_aufgabe.Wörter().Lücke)];
        färben(lücke, Gelb, Schwarz);
        lücke->repaint();
        Sprechen(h.Gelb);
        färben(lücke, Weiß, Schwarz);
        lücke->repaint();
    }
    Sprechen(h.Bausteine);
    Wortmaschine::roboterAus(imgAufgabe, m_bilder);
}

void verwandeln::LampeZeigen(int i, bool an)
{
    Lampe[size_t(i)]->setBild(an ? m_lampeAn : m_lampeAus);
    Lampe[size_t(i)]->repaint();
}

// Matches the lamps to the points and lets the newest blink three times, ending lit. The points
// serve as an index here, so they must not exceed 10; with 0 there is no lamp to blink and
// Lampe[0] is null.
void verwandeln::LEDAnzeige()
{
    const int punkte = m_aufgabe.Stufenpunkte();
    lblLevel->setText(QString::number(m_aufgabe.Stufe()));
    for (int i = 1; i <= 10; ++i)
        LampeZeigen(i, i <= punkte);
    if (punkte <= 0)
        return;
    // The newest lamp blinks.
    for (int i = 0; i < 3; ++i) {
        LampeZeigen(punkte, false);
        Tonausgabe(QStringLiteral("wav\\Points.wav"), TonModus::Asynchron);
        Warten(0.1);
        LampeZeigen(punkte, true);
        Tonausgabe(QStringLiteral("wav\\Points.wav"), TonModus::Asynchron);
        Warten(0.1);
    }
}

// Plays after the level has been raised. Lamp 10 is lit first, because the tenth point was booked
// without being shown; then the row goes out and the new level blinks five times.
void verwandeln::Stufenaufstieg()
{
    LampeZeigen(10, true);
    for (int i = 1; i <= 10; ++i) {
        LampeZeigen(i, false);
        Tonausgabe(QStringLiteral("wav\\Points.wav"), TonModus::Synchron);
        Warten(0.1);
    }
    for (int i = 0; i < 5; ++i) {
        lblLevel->clear();
        lblLevel->repaint();
        Warten(0.1);
        lblLevel->setText(QString::number(m_aufgabe.Stufe()));
        lblLevel->repaint();
        Tonausgabe(QStringLiteral("wav\\points2.wav"), TonModus::Synchron);
        Warten(0.1);
    }
}

void verwandeln::Neu_MouseDown()
{
    ziehen(imgHebel, m_bilder.neuGezogen, m_bilder.neuOben);
    // Has to come before NeueAufgabe, which replaces the task this call refers to.
    m_aufgabe.Überspringen();
    NeueAufgabe();
}

void verwandeln::imgende_MouseDown()
{
    // Told first, while the task is still the current one, before the door animation begins.
    m_aufgabe.Verlassen();
    Tonausgabe(QStringLiteral("wav\\Tür.wav"), TonModus::Asynchron);
    zeigen(imgEnde, m_bilder.türZu);
    Warten(0.3);
    zeigen(imgEnde, m_bilder.türAuf);
    // Comes last, after the door has opened again; no member is used once the main screen has been
    // called.
    ZurückZumHauptbildschirm(*this);
}

void verwandeln::HörenStartwort_MouseDown() { Sprechen({m_aufgabe.Wörter().Startwort}); }

void verwandeln::HörenZielwort_MouseDown() { Sprechen({m_aufgabe.Wörter().Zielwort}); }

void verwandeln::Label1_MouseDown(int index) { Buchstabenklang(Label1[size_t(index)]->text()); }

void verwandeln::Label2_MouseDown(int index)
{
    // A dropped letter's switch shows nothing to hear.
    if (m_gesetzt && index == m_schalternummer)
        return;
    Buchstabenklang(Label2[size_t(index)]->text());
}

} // namespace kh
