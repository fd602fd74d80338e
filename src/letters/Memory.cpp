/*
 * Puts the memory game on the screen: the window holds pictures, labels and waiting times, while
 * m_spiel holds the cards, the scores and the turn. Form_Activate and the lever first deal a game
 * in m_spiel and then call NeuerStart, which shows what was dealt. A click goes through img_Click
 * to m_spiel.Aufdecken, whose answer decides what is shown; after the second card ZugBeenden must
 * run before the display is refreshed. Timer1 runs beside this and blinks the marker of the player
 * to move.
 */
#include "letters/Memory.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "frame/Warten.h"
#include "frame/bilder.h"
#include "letters/Memorybilder.h"
#include "texts/Schulschrift.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QTimer>

namespace kh {
namespace {

QPixmap Spielerbild(int spieler, bool hell)
{
    return spieler == Memoryspiel::Vogel ? Memorybilder::Vogel(hell) : Memorybilder::Frosch(hell);
}

} // namespace

Memory::Memory(QWidget* eltern) : Bildschirm(eltern)
{
    // Form_Load
    Hintergrund(Datei(QStringLiteral("Screens\\Memory.bmp")).value_or(QString()));

    for (int slot = 1; slot <= Memorybrett::Slots; ++slot) {
        // The places are 1050 twips apart and Stelle skips the centre: slot 25 is column 4, row 3,
        // so its left edge is 1680 + 4 * 1050 = 5880 and its top 525 + 3 * 1050 = 3675.
        const QPoint stelle = Memorybrett::Stelle(slot);
        auto* karte = new Bildfeld(this);
        karte->setGeometry(Platz(1680 + 1050 * stelle.x(), 525 + 1050 * stelle.y(), 720, 720));
        // The pointer over the board is the window's: the player to move.
        karte->unsetCursor();
        karte->hide();
        connect(karte, &Bildfeld::Click, this, [this, slot] { img_Click(slot); });
        img[size_t(slot)] = karte;
    }

    // Indexed by player number 1 and 2, so entry 0 is a filler. The light picture gets the same
    // rectangle as the normal one and the index s + 2, which Timer1_Timer relies on.
    const int oben[3] = {0, 1170, 2925};
    for (int s : {Memoryspiel::Vogel, Memoryspiel::Frosch}) {
        imgAnzeige[size_t(s)] = Bild(this, Platz(9810, oben[s], 480, 480), Spielerbild(s, false));
        imgCursor[size_t(s + 2)] = Bild(this, Platz(9810, oben[s], 480, 480), Spielerbild(s, true));
        imgCursor[size_t(s + 2)]->hide();
    }
    const QFont zahl = Schrift(QStringLiteral("Norddruck"), 48, true);
    LblAnzeige[1] = Etikett(this, Platz(9765, 1440, 2040, 1095), QStringLiteral("0"), zahl, Qt::AlignCenter);
    LblAnzeige[2] = Etikett(this, Platz(9720, 3195, 2040, 1095), QStringLiteral("0"), zahl, Qt::AlignCenter);

    // Created after the cards, so it lies above them, and large enough to cover the whole board. A
    // plain child widget needs autoFillBackground to paint its own background.
    Frame1 = new QWidget(this);
    Frame1->setGeometry(Platz(1680, 420, 7080, 7170));
    QPalette grün = Frame1->palette();
    grün.setColor(QPalette::Window, QColor(192, 255, 192));
    Frame1->setPalette(grün);
    Frame1->setAutoFillBackground(true);
    Frame1->hide();
    // Taller than the designed 3690 twips around the same centre: the print
    // faces standing in for the school fonts set wider lines, and the
    // three lines of the winner text must show whole.
    Label1 = Etikett(Frame1, Platz(1155, 1260, 4950, 4950), QString(), Schrift(QStringLiteral("KorvoN"), 48),
                     Qt::AlignCenter);
    Label1->setWordWrap(true);

    // Taller than the name's line around the same centre: the school
    // faces' umlaut dots and tails need the room.
    lblKind = Etikett(this, Platz(9870, 180, 1995, 390), Kind, Schrift(QStringLiteral("KorvoN"), 12), Qt::AlignCenter);
    imgHebel = Bild(this, Platz(9555, 4935, 1890, 2850), bilder::instanz().imgHebel(0));
    imgNeu = Bildknopf(this, Platz(10605, 4935, 900, 825), QPixmap(), [this] { imgNeu_MouseDown(); });
    imgEnde = Bildknopf(this, Platz(11250, 8010, 735, 990), bilder::instanz().imgTür(0),
                        [this] { imgende_MouseDown(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
}

void Memory::Form_Activate()
{
    // Read anew at each activation, so a changed setting takes effect here; the lever deals again
    // with the number of the running game.
    const int kartenzahl = MemoryGröße().Kartenzahl();
    const QString schrift = Schulschrift(Kindeinstellungen().Zahl(Kindeinstellungen::Schriftart).wert());
    if (!schrift.isEmpty()) {
        SchriftSetzen(lblKind, schrift);
        SchriftSetzen(Label1, schrift);
    }
    imgEnde->setBild(bilder::instanz().imgTür(0));
    imgHebel->setBild(bilder::instanz().imgHebel(0));
    lblKind->setText(Kind);
    m_spiel.NeuerStart(kartenzahl, *QRandomGenerator::global());
    NeuerStart();
}

// Shows the game just dealt: every card face down, scores 0, the bird to move.
void Memory::NeuerStart()
{
    Frame1->hide();
    SpielerAnzeige();
    for (int slot = 1; slot <= Memorybrett::Slots; ++slot) {
        // With 14 cards only slots 1 to 14 hold a value; the others lose their picture and are
        // hidden.
        const bool karte = m_spiel.Kartenwert(slot) != 0;
        img[size_t(slot)]->setBild(karte ? Memorybilder::Kartenrücken() : QPixmap());
        img[size_t(slot)]->setVisible(karte);
    }
}

void Memory::SpielerAnzeige()
{
    setCursor(QCursor(Spielerbild(m_spiel.Spieler(), true)));
    for (int s : {Memoryspiel::Vogel, Memoryspiel::Frosch})
        LblAnzeige[size_t(s)]->setText(QString::number(m_spiel.Punkte(s)));
}

void Memory::Kartenbild(int slot, const QPixmap& bild)
{
    // Paints at once instead of leaving it to the event loop, because img_Click goes on to wait
    // within the same call.
    img[size_t(slot)]->setBild(bild);
    img[size_t(slot)]->repaint();
}

void Memory::img_Click(int index)
{
    // Must be read before Aufdecken, which sets both values of a pair to 0 while the card's
    // picture is still needed below.
    const int wert = m_spiel.Kartenwert(index);
    if (wert == 0)
        return; // a card that has left the board
    Tonausgabe(QStringLiteral("wav\\knopf1.wav"), TonModus::Asynchron);
    // The card's own sound cuts the click short.
    Tonausgabe(Kartenklang(wert), TonModus::Asynchron);
    const int erste = m_spiel.ErsteKarte();
    const Zug zug = m_spiel.Aufdecken(index);
    if (zug == Zug::Nochmal)
        return;
    Kartenbild(index, bilder::instanz().Image2(wert));
    if (zug == Zug::Erste)
        return;
    // A pair stays up for 1 s before the score rises and the cards go, and 1.5 s follow; a miss
    // shows both cards for the 1.5 s alone.
    if (zug == Zug::Treffer) {
        Warten(1);
        Tonausgabe(QStringLiteral("wav\\richtig.wav"), TonModus::Asynchron);
        const int spieler = m_spiel.Spieler();
        LblAnzeige[size_t(spieler)]->setText(QString::number(m_spiel.Punkte(spieler)));
        img[size_t(erste)]->hide();
        img[size_t(index)]->hide();
    }
    Warten(1.5);
    // Ends the move first, so that SpielerAnzeige already sets the next player's pointer; after a
    // pair that is the same player.
    m_spiel.ZugBeenden();
    SpielerAnzeige();
    for (int slot = 1; slot <= Memorybrett::Slots; ++slot)
        if (m_spiel.Kartenwert(slot) != 0)
            img[size_t(slot)]->setBild(Memorybilder::Kartenrücken());
    if (m_spiel.Geschafft()) {
        setCursor(Qt::ArrowCursor);
        Geschafft();
    }
}

void Memory::Geschafft()
{
    Label1->setText(m_spiel.Siegertext());
    Frame1->show();
}

void Memory::Timer1_Timer()
{
    // Player 1 or 2 has marker 3 or 4. Each tick flips that marker, and the other is hidden every
    // time because it may have been left showing when the turn changed.
    const int amZug = m_spiel.Spieler() + 2;
    const int anderer = amZug == 3 ? 4 : 3;
    imgCursor[size_t(amZug)]->setVisible(imgCursor[size_t(amZug)]->isHidden());
    imgCursor[size_t(anderer)]->hide();
}

void Memory::imgNeu_MouseDown()
{
    HebelAnimation(*imgHebel, [this] {
        m_spiel.NeuerStart(m_spiel.Kartenzahl(), *QRandomGenerator::global());
        NeuerStart();
    });
}

void Memory::imgende_MouseDown() { ÜbungVerlassen(*this, *imgEnde); }

} // namespace kh
