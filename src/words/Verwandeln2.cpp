/*
 * Runs a screen on which a chain of words grows by one changed letter at a time. WortLaden fills
 * the cells from row m_zeile and WortAnzeigen shows them; the levers choose the place, a switch
 * drops its letter there and sets m_gesetzt. From then on the move is either taken back with
 * Rückwärts_MouseDown or judged with kontrolle_MouseDown, which makes a found word the new current
 * row. The length of List1 is the chain's length, so a chain has to be closed in m_besuch before
 * the list is cleared.
 */
#include "words/Verwandeln2.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Sprachausgabe.h"
#include "frame/Tonausgabe.h"
#include "frame/Warten.h"
#include "frame/Zustand.h"
#include "platform/Twips.h"
#include "words/Wortkettenzug.h"
#include "words/Wortmaschinenbilder.h"

#include <QLabel>
#include <QListWidget>
#include <QRandomGenerator>

namespace kh {
namespace {

using Wortmaschine::Buchstabenfeld;
using Wortmaschine::färben;
using Wortmaschine::kaputt;
using Wortmaschine::ziehen;
using Wortmaschine::zeigen;

// The word frame's left edge in pixels: home puts cell 3 under the chute,
// one lever pull moves it by one cell.
constexpr int Heimat = 163;
constexpr int Zellbreite = 45;
// The limits follow from home, which stands for place 3: 163 - 3 * 45 = 28 is place 6, and 163 + 2
// * 45 = 253 is place 1.
constexpr int GanzLinks = 28;
constexpr int GanzRechts = 253;

const QColor Weiß(255, 255, 255), Grau(128, 128, 128), Schwarz(0, 0, 0);
const QColor Gelb(255, 255, 0), Grün(0, 255, 0), Rot(255, 0, 0);
const QString Leer = QStringLiteral(" ");

// Returns a reference, so the handlers assign the next hint straight into the kept state.
int& Hinweisstand() { return Bildschirmzustand<Verwandeln2Zustand>().Hinweisstand; }

} // namespace

Verwandeln2::Verwandeln2(QWidget* eltern)
    : Bildschirm(eltern), m_bilder(QColor(230, 40, 40), QColor(200, 120, 230))
{
    m_infobotAuf = Wortmaschinenbilder::Infobot(true);
    m_infobotZu = Wortmaschinenbilder::Infobot(false);

    // Form_Load
    Hintergrund(Datei(QStringLiteral("Screens\\verwandeln2.bmp")).value_or(QString()));

    // The cells are children of this frame, so a single move() shifts the whole word under the
    // fixed chute.
    Wortrahmen = new QWidget(this);
    Wortrahmen->setGeometry(Heimat, twips(5940), twips(4290), twips(870));
    Bild(Wortrahmen, QRect(QPoint(0, 0), Wortrahmen->size()), Wortmaschinenbilder::Wortrahmen());
    const int zellLinks[] = {135, 810, 1500, 2175, 2835, 3525};
    // The arrays for cells and switches count from 1; their element 0 stays null and must not be
    // used.
    for (int i = 1; i <= 6; ++i)
        Label1[size_t(i)] = new Buchstabenfeld(Wortrahmen, Platz(zellLinks[i - 1], 75, 600, 660),
                                               [this, i] { Label1_MouseDown(i); });

    Frame1 = new QWidget(this);
    Frame1->setGeometry(Platz(3195, 1035, 645, 4395));
    QPalette grün = Frame1->palette();
    grün.setColor(QPalette::Window, QColor(0, 128, 0));
    Frame1->setPalette(grün);
    Frame1->setAutoFillBackground(true);
    const int schalterOben[] = {1260, 1995, 2730, 3450, 4185, 4920};
    for (int k = 1; k <= 6; ++k) {
        Label2[size_t(k)] = new Buchstabenfeld(Frame1, Platz(15, 15 + 738 * (k - 1), 600, 660),
                                               [this, k] { Label2_MouseDown(k); });
        schalter[size_t(k)] = Bildknopf(this, Platz(2505, schalterOben[k - 1], 585, 285), m_bilder.schalterRuhe,
                                        [this, k] { schalter_MouseDown(k); });
    }
    const int rutscheOben[] = {1140, 1395, 1650, 1905, 2175, 2430, 2685, 2940,
                               3195, 3450, 3705, 3960, 4230, 4485, 4740, 4995};
    // Cells and out-box a little wider about their centres than the chute:
    // a W at the letters' size is wider than it.
    for (int i = 0; i < 16; ++i) {
        Label3[size_t(i)] = Etikett(this, Platz(3960, rutscheOben[i], 540, 645), QString(),
                                    Schrift(QStringLiteral("Arial"), 27.75), Qt::AlignCenter);
        färben(Label3[size_t(i)], QColor(), Grau, false);
        Label3[size_t(i)]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Label4 = Etikett(this, Platz(3960, 7005, 570, 645), QString(), Schrift(QStringLiteral("Arial"), 27.75),
                     Qt::AlignCenter);
    färben(Label4, Weiß, Grau);

    LinksRechts[0] = Bildknopf(this, Platz(1170, 7035, 570, 765), m_bilder.worthebelRuhe[0], [this] { LinksRechts_MouseDown(0); });
    LinksRechts[1] = Bildknopf(this, Platz(6630, 7035, 570, 765), m_bilder.worthebelRuhe[1], [this] { LinksRechts_MouseDown(1); });
    Rückwärts = Bildknopf(this, Platz(4155, 7650, 825, 570), m_bilder.rückRuhe, [this] { Rückwärts_MouseDown(); });
    kontrolle = Bildknopf(this, Platz(9870, 2940, 1260, 1860), m_bilder.augeAuf, [this] { kontrolle_MouseDown(); });
    imgHebel = Bild(this, Platz(10065, 5010, 1890, 2850), m_bilder.neuOben);
    Neu = Bildknopf(this, Platz(11160, 5025, 735, 690), QPixmap(), [this] { Neu_MouseDown(); });
    // Pressing does nothing by itself: the robot answers to the Click signal connected below, and
    // so does the Infobot.
    imgAufgabe = Bildknopf(this, Platz(360, 2805, 1380, 1725), m_bilder.roboRot, [] {});
    connect(imgAufgabe, &Bildfeld::Click, this, [this] { imgAufgabe_Click(); });
    Infobot = Bildknopf(this, Platz(5115, 4020, 1200, 1575), m_infobotAuf, [] {});
    connect(Infobot, &Bildfeld::Click, this, [this] { Infobot_Click(); });
    Infobot->hide();

    List1 = new QListWidget(this);
    List1->setGeometry(Platz(8115, 375, 1665, 7020));
    List1->setFont(Schrift(QStringLiteral("MS Sans Serif"), 18));
    const QFont zahl = Schrift(QStringLiteral("MS Sans Serif"), 24, true);
    Label5 = Etikett(this, Platz(6225, 1260, 885, 585), QStringLiteral("0"), zahl, Qt::AlignCenter);
    Label7 = Etikett(this, Platz(6225, 2730, 870, 600), QStringLiteral("0"), zahl, Qt::AlignCenter);
    Label8 = Etikett(this, Platz(10335, 1635, 1125, 600), QString(), zahl, Qt::AlignCenter);
    // Taller than the name's line around the same centre: the school
    // faces' umlaut dots and tails need the room.
    lblKind = Etikett(this, Platz(9885, 210, 2010, 390), Kind, Schrift(QStringLiteral("Arial"), 12), Qt::AlignCenter);
    imgEnde = Bildknopf(this, Platz(11265, 8010, 735, 990), m_bilder.türAuf, [this] { imgende_MouseDown(); });

    Kindeinstellungen einstellungen;
    m_schreibweise = einstellungen.Lesen(Kindeinstellungen::Schreibweise);
    if (m_schreibweise != 2)
        m_schreibweise = 1; // a value the teacher window never writes: as written
    m_besuch.Laden();
}

// The word list has to be built first, as StartwortWählen draws from it. WortLaden and
// WortAnzeigen come last because AnzeigeLeeren, which also runs inside StartwortWählen, empties
// the cells.
void Verwandeln2::Form_Activate()
{
    // The cells and letters always show in Arial, whatever the school font.
    m_wortschatz.WortlisteErstellen(m_schreibweise);
    // Activated again without being opened again: the open chain ends here,
    // counted once, and the visit goes on with a new one.
    if (m_aktiviert)
        KetteSchließen();
    m_aktiviert = true;
    AnzeigeLeeren();
    LängsteKetteZeigen();
    StartwortWählen();
    m_besuch.KetteBeginnen();
    // Cleared only after KetteSchließen has taken the chain's length from it. WortAnzeigen then
    // sets both counters to 0.
    List1->clear();
    m_kettenzeilen.clear();
    WortLaden();
    WortAnzeigen();
}

// Resets the word and the machine but leaves m_zeile, List1 and m_kettenzeilen alone, so it can
// also run in the middle of a chain when a word was found.
void Verwandeln2::AnzeigeLeeren()
{
    // Place and frame position must be reset together: LinksRechts_MouseDown checks both and
    // changes them in step.
    m_stelle = 3;
    Wortrahmen->move(Heimat, Wortrahmen->y());
    m_zellen.clear();
    m_schalterbuchstaben.clear();
    for (int i = 1; i <= 6; ++i) {
        QLabel* zelle = Label1[size_t(i)];
        zelle->hide();
        färben(zelle, Weiß, Schwarz);
        zelle->clear();
        Label2[size_t(i)]->clear();
        färben(Label2[size_t(i)], Weiß, Grau);
    }
    for (QLabel* l : Label3) {
        l->clear();
        l->hide();
    }
    Label4->clear();
    // Releases the levers and switches, which refuse to work while a letter is set.
    m_gesetzt = false;
    Infobot->hide();
    ZählerZeigen();
}

// Draws the row only. The caller has to run WortLaden and WortAnzeigen before the new word can be
// seen.
void Verwandeln2::StartwortWählen()
{
    AnzeigeLeeren();
    // bounded() excludes its upper limit, so n runs from 0 to Startwortzahl - 1 and fits the
    // 0-based list.
    const int n = int(QRandomGenerator::global()->bounded(Wortkettenwortschatz::Startwortzahl));
    m_zeile = m_wortschatz.ZeileVon(m_wortschatz.Startwörter().at(n));
}

void Verwandeln2::WortZeigen(const QString& wort)
{
    const int zeile = m_wortschatz.ZeileVon(wort);
    // Row 0 means the word is not in the vocabulary; the current word then stays up untouched.
    if (zeile == 0)
        return;
    AnzeigeLeeren();
    m_zeile = zeile;
    WortLaden();
    WortAnzeigen();
}

void Verwandeln2::WortLaden()
{
    const Wortkettenzeile& z = m_wortschatz.Zeile(m_zeile);
    m_zellen = Wortkettenzellen(z.Wort);
    m_schalterbuchstaben = z.Schalterbuchstaben;
    // The blank equals Leer, by which schalter_MouseDown recognises the switch that deletes a
    // letter.
    m_schalterbuchstaben.replace(QLatin1Char('*'), QLatin1Char(' '));
}

void Verwandeln2::WortAnzeigen()
{
    // Works from what WortLaden stored. A word of four cells hides cells 5 and 6, and a switch
    // without a letter disappears together with its label.
    for (int i = 1; i <= 6; ++i) {
        const bool da = i <= m_zellen.size();
        Label1[size_t(i)]->setText(da ? m_zellen[i - 1] : QString());
        Label1[size_t(i)]->setVisible(da);
        const bool schalterDa = i <= m_schalterbuchstaben.size();
        Label2[size_t(i)]->setText(schalterDa ? QString(m_schalterbuchstaben[i - 1]) : QString());
        Label2[size_t(i)]->setVisible(schalterDa);
        schalter[size_t(i)]->setVisible(schalterDa);
    }
    ZählerZeigen();
    Infobot->setVisible(!AktuelleZeile().Erklärung.isEmpty());
}

// Not a plain read: cells with empty text are removed from m_zellen for good. A cell holding the
// blank of the deleting switch is not empty and stays.
QString Verwandeln2::WortLesen()
{
    QStringList gezeigt;
    for (const QString& z : m_zellen)
        if (!z.isEmpty())
            gezeigt << z;
    m_zellen = gezeigt;
    return Wortkettentext(m_zellen);
}

void Verwandeln2::ZählerZeigen()
{
    // Label5 counts different rows, Label7 every entry: a chain of three finds that returns once
    // to an earlier word shows 2 and 3.
    Label5->setText(QString::number(m_kettenzeilen.size()));
    Label7->setText(QString::number(List1->count()));
}

void Verwandeln2::LängsteKetteZeigen()
{
    Label8->setText(m_besuch.MaxKettenlängeText());
}

// `i` is 1-based and must lie within m_zellen. The list and the label change together, and
// repaint() draws at once, so the emptied cell is seen before the next letter lands in it.
void Verwandeln2::ZelleSetzen(int i, const QString& text)
{
    m_zellen[i - 1] = text;
    Label1[size_t(i)]->setText(text);
    Label1[size_t(i)]->repaint();
}

// The colour stays as the eye's verdict until the lever back turns the cells white or
// AnzeigeLeeren resets them.
void Verwandeln2::ZellenZeigen(const QColor& grund)
{
    for (int i = 1; i <= m_zellen.size(); ++i) {
        färben(Label1[size_t(i)], grund, Schwarz);
        Label1[size_t(i)]->repaint();
    }
}

void Verwandeln2::LinksRechts_MouseDown(int index)
{
    // The word may not move while a letter is set, because Rückwärts_MouseDown puts the old letter
    // back at m_stelle.
    if (m_gesetzt) {
        kaputt();
        Hinweisstand() = 1;
        return;
    }
    const int links = Wortrahmen->x();
    const bool rechts = index == 1;
    // To reach a later letter the frame moves left: from home, index 1 takes it from 163 to 118
    // and m_stelle from 3 to 4. In a word of four cells the next pull is refused, so the chute
    // does not pass the last cell.
    const bool erlaubt = rechts ? links > GanzLinks && m_stelle < m_zellen.size() : links < GanzRechts && m_stelle > 0;
    if (!erlaubt) {
        kaputt();
        return;
    }
    ziehen(LinksRechts[size_t(index)], m_bilder.worthebelAktiv[size_t(index)], m_bilder.worthebelRuhe[size_t(index)]);
    Wortrahmen->move(links + (rechts ? -Zellbreite : Zellbreite), Wortrahmen->y());
    m_stelle += rechts ? 1 : -1;
}

void Verwandeln2::schalter_MouseDown(int k)
{
    if (m_gesetzt) {
        kaputt();
        Hinweisstand() = 3;
        return;
    }
    const QString buchstabe = Label2[size_t(k)]->text();
    // The blank switch deletes the last letter only.
    if (buchstabe == Leer && m_stelle < m_zellen.size()) {
        kaputt();
        return;
    }
    ziehen(schalter[size_t(k)], m_bilder.schalterAktiv, m_bilder.schalterRuhe);
    Infobot->hide();
    m_gesetzt = true;
    Hinweisstand() = 0;
    m_benutzterSchalter = k;
    // Worked out before any cell changes, since the move is calculated from the old word. Its row
    // number waits in m_fundnummer until the eye is pressed; the old first cell and the old letter
    // are kept too.
    const Wortkettenzug zug = WortkettenzugRechnen(m_wortschatz, m_schreibweise, m_zellen, m_stelle, buchstabe);
    m_fundnummer = zug.Fundnummer;
    m_alterAnfang = m_zellen.first();
    m_alterBuchstabe = zug.AlterBuchstabe;

    // White on white makes the letter look fallen while the label keeps its text, so the lever
    // back needs only to restore the colour.
    färben(Label2[size_t(k)], Weiß, Weiß);
    // Each switch enters the chute three labels further down: switch 1 at label 0, switch 6 at 15,
    // the last one.
    Wortmaschine::rutschen(Label3, 3 * k - 3, buchstabe, false);
    Label4->setText(m_alterBuchstabe);
    ZelleSetzen(m_stelle, QString());
    Label4->repaint();
    Warten(0.05);
    ZelleSetzen(m_stelle, buchstabe);
    // Comes after the dropped letter on purpose: at place 1 both write the same cell, and the
    // first cell of the calculated move has to win.
    if (m_schreibweise == 1)
        ZelleSetzen(1, zug.Zellen.first());
    Warten(0.1);
    AugeBlinzeln();
    AugeBlinzeln();
}

void Verwandeln2::Rückwärts_MouseDown()
{
    if (!m_gesetzt) {
        kaputt();
        return;
    }
    ziehen(Rückwärts, m_bilder.rückAktiv, m_bilder.rückRuhe);
    // Wipes off a yellow or red verdict before the letter is taken back.
    ZellenZeigen(Weiß);
    const QString alt = Label4->text();
    Label4->clear();
    Label4->repaint();
    Warten(0.05);
    // Read before the old letter overwrites it, because the slide back up the chute still needs
    // it.
    const QString gesetzt = m_zellen[m_stelle - 1];
    ZelleSetzen(m_stelle, alt);
    // Written last for the same reason as in schalter_MouseDown: at place 1 the saved first cell
    // replaces the text from the out-box.
    if (m_schreibweise == 1)
        ZelleSetzen(1, m_alterAnfang);
    Wortmaschine::rutschen(Label3, 3 * m_benutzterSchalter - 3, gesetzt, true);
    färben(Label2[size_t(m_benutzterSchalter)], Weiß, Grau);
    m_gesetzt = false;
    Hinweisstand() = 5;
    Infobot->setVisible(!AktuelleZeile().Erklärung.isEmpty());
}

void Verwandeln2::kontrolle_MouseDown()
{
    Tonausgabe(QStringLiteral("wav\\auge.wav"), TonModus::Asynchron);
    AugeBlinzeln();
    // Has to run before the check, which works on the m_zellen cleaned up here.
    const QString text = WortLesen();
    // Without a set letter there is nothing to judge: the word is read out and no failed try is
    // counted.
    if (!m_gesetzt) {
        Sprachausgabe(Sprechform(text));
        Warten(1);
        Wortmaschine::roboterAn(imgAufgabe, m_bilder);
        Tonausgabe(QStringLiteral("wav2\\unverändert.wav"), TonModus::Synchron);
        Wortmaschine::roboterAus(imgAufgabe, m_bilder);
        return;
    }
    // m_zeile still names the word before the move, so the check can compare old and new.
    const Augenbefund befund = WortkettePrüfen(m_zellen, AktuelleZeile().Wort, m_fundnummer, m_schreibweise);
    switch (befund.Urteil) {
    // This verdict and the next leave m_gesetzt true, so the letter has to be taken back before
    // another move. Only the unknown word counts as a failed try.
    case Augenurteil::Unveraendert:
        ZellenZeigen(Gelb);
        Sprachausgabe(befund.Gesprochen);
        Hinweisstand() = 5;
        return;
    case Augenurteil::Unbekannt:
        ZellenZeigen(Rot);
        Sprachausgabe(befund.Gesprochen);
        Hinweisstand() = 5;
        m_besuch.Fehlversuch();
        return;
    case Augenurteil::Gefunden:
        break;
    }
    ZellenZeigen(Grün);
    Tonausgabe(QStringLiteral("wav\\richtig.wav"), TonModus::Synchron);
    Sprachausgabe(befund.Gesprochen);
    // "rund" and "rund " are the same word of the list: counted once.
    if (!m_kettenzeilen.contains(m_fundnummer))
        m_kettenzeilen << m_fundnummer;
    List1->addItem(befund.Text);
    List1->setCurrentRow(List1->count() - 1);
    ZählerZeigen();
    Label7->repaint();
    Label5->repaint();
    // The found row must become current before WortLaden runs, or the old word would come up
    // again. AnzeigeLeeren also frees the machine and brings the frame home.
    m_zeile = m_fundnummer;
    Hinweisstand() = 4;
    AnzeigeLeeren();
    WortLaden();
    WortAnzeigen();
}

void Verwandeln2::KetteSchließen()
{
    m_besuch.KetteSchließen(List1->count());
}

void Verwandeln2::Neu_MouseDown()
{
    ziehen(imgHebel, m_bilder.neuGezogen, m_bilder.neuOben);
    // Closing comes first because it counts List1, which is cleared below; the longest chain is
    // read afterwards so that this one is taken into account.
    KetteSchließen();
    LängsteKetteZeigen();
    List1->clear();
    m_kettenzeilen.clear();
    AnzeigeLeeren();
    StartwortWählen();
    WortLaden();
    WortAnzeigen();
    m_besuch.KetteBeginnen();
}

void Verwandeln2::imgende_MouseDown()
{
    // Hands over the last chain before the list is emptied and the visit is saved.
    KetteSchließen();
    List1->clear();
    (void)m_besuch.Speichern();
    Tonausgabe(QStringLiteral("wav\\Tür.wav"), TonModus::Asynchron);
    zeigen(imgEnde, m_bilder.türZu);
    Warten(0.3);
    zeigen(imgEnde, m_bilder.türAuf);
    ZurückZumHauptbildschirm(*this);
}

void Verwandeln2::imgAufgabe_Click()
{
    Wortmaschine::roboterAn(imgAufgabe, m_bilder);
    // The answer brings both the sound to play and the next hint state, which is stored below, so
    // a second click can give a different hint. An empty file name plays nothing.
    const Roboterhinweis hinweis = WortketteHinweis(m_gesetzt, Hinweisstand());
    if (!hinweis.Datei.isEmpty())
        Tonausgabe(hinweis.Datei, TonModus::Asynchron);
    Hinweisstand() = hinweis.Hinweisstand;
    Wortmaschine::roboterAus(imgAufgabe, m_bilder);
}

// The Infobot is shown only for a row with an explanation, so there is text to speak when it is
// clicked.
void Verwandeln2::Infobot_Click()
{
    InfobotBlinzeln();
    Sprachausgabe(AktuelleZeile().Erklärung);
}

void Verwandeln2::Label1_MouseDown(int index)
{
    // The caption itself is the file name: a cell showing "a" plays wav\a.wav.
    Tonausgabe(QStringLiteral("wav\\%1.wav").arg(Label1[size_t(index)]->text()), TonModus::Asynchron);
}

void Verwandeln2::Label2_MouseDown(int index)
{
    if (index == m_benutzterSchalter && m_gesetzt)
        return; // its letter has fallen and no longer shows
    Tonausgabe(QStringLiteral("wav\\%1.wav").arg(Label2[size_t(index)]->text()), TonModus::Asynchron);
}

void Verwandeln2::AugeBlinzeln() { Wortmaschine::blinzeln(kontrolle, m_bilder.augeZu, m_bilder.augeAuf); }

void Verwandeln2::InfobotBlinzeln()
{
    zeigen(Infobot, m_infobotZu);
    Warten(0.1);
    zeigen(Infobot, m_infobotAuf);
}


} // namespace kh
