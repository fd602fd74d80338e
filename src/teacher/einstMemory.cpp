/*
 * Lets the teacher change how many memory cards a child gets and shows the number along with a
 * board of question marks. m_kartenzahl is the one state: a press on plus or minus tests the
 * limit, plays a sound, moves the count by two and calls Anzeige, which redraws and stores at
 * once. The constructor must create the labels before its first call of Zeigen, which touches each
 * of them.
 */
#include "teacher/einstMemory.h"

#include "frame/Bildschirmkit.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "platform/Meldung.h"
#include "teacher/einstAllgemein.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace kh {
namespace {

QPushButton* knopf(QWidget* eltern, const QString& text, int links)
{
    auto* k = new QPushButton(text, eltern);
    k->setGeometry(Platz(links, 3675, 540, 540));
    k->setFont(Schrift(QStringLiteral("Arial"), 15.75, true));
    k->setCursor(Qt::PointingHandCursor);
    return k;
}

} // namespace

einstMemory::einstMemory(QWidget* eltern) : Einstellungsseite(eltern)
{
    setWindowTitle(QStringLiteral("Anlaut-Memory"));
    setFixedSize(Platz(0, 0, 7110, 4425).size());

    auto* rahmen = new QFrame(this);
    rahmen->setFrameShape(QFrame::Box);
    rahmen->setGeometry(Platz(1470, 105, 3900, 3375));
    Frame1 = rahmen;
    const QFont klein = Schrift(QStringLiteral("Arial"), 9.75, true);
    // Places count from 1, so lbl[0] stays null. Labels of 330 on a grid of 420 leave gaps of 90:
    // a place with x = 2 starts at 525 + 840 = 1365.
    for (int platz = 1; platz <= Memorybrett::Slots; ++platz) {
        const QPoint stelle = Memorybrett::Stelle(platz);
        QLabel* l = Etikett(Frame1, Platz(525 + 420 * stelle.x(), 315 + 420 * stelle.y(), 330, 330),
                            QStringLiteral("?"), klein, Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("QLabel { background: white; color: black; border: 1px solid black; }"));
        lbl[size_t(platz)] = l;
    }

    cmdMinus = knopf(this, QStringLiteral("-"), 1470);
    cmdPlus = knopf(this, QStringLiteral("+"), 4830);
    // The buttons count on the press, not on the release.
    connect(cmdMinus, &QPushButton::pressed, this, [this] { cmdMinus_MouseDown(); });
    connect(cmdPlus, &QPushButton::pressed, this, [this] { cmdPlus_MouseDown(); });
    // The text given here is only a placeholder; Zeigen replaces it before the constructor ends.
    lblZahl = Etikett(this, Platz(1995, 3780, 2850, 435), QStringLiteral("48 Elemente"),
                      Schrift(QStringLiteral("Arial"), 15.75, true), Qt::AlignCenter);

    // Load: the count as the game takes it. Stored back only where the
    // record holds something else (nothing, an odd count, one out of range),
    // so opening the window never changes a valid setting.
    const Satzzahl gespeichert = MemoryGröße().Gespeichert();
    m_kartenzahl = MemoryGröße::Kartenzahl(gespeichert);
    Zeigen();
    if (gespeichert.istLeer() || gespeichert.wert() != m_kartenzahl)
        Speichern();
}

// Places fill in order of their number: a count of 14 shows places 1 to 14 and hides 15 to 48.
void einstMemory::Zeigen()
{
    lblZahl->setText(QStringLiteral("%1 Elemente").arg(m_kartenzahl));
    for (int platz = 1; platz <= Memorybrett::Slots; ++platz)
        lbl[size_t(platz)]->setVisible(platz <= m_kartenzahl);
}

void einstMemory::Speichern()
{
    if (!MemoryGröße().KartenzahlSchreiben(m_kartenzahl))
        Meldung::zeigen(this, einstAllgemein::TextNichtGespeichert, Meldung::Programmtitel, Meldung::Symbol::Kritisch);
}

void einstMemory::Anzeige()
{
    Zeigen();
    Speichern();
}

// The limit is tested before the step, so 46 becomes 48, and a further press only plays the other
// sound, with nothing redrawn or stored.
void einstMemory::cmdPlus_MouseDown()
{
    if (m_kartenzahl >= MemoryGröße::Größte) {
        Tonausgabe(QStringLiteral("wav\\falsch.wav"), TonModus::Asynchron);
        return;
    }
    Tonausgabe(QStringLiteral("wav\\Knopf1.wav"), TonModus::Asynchron);
    m_kartenzahl += 2;
    Anzeige();
}

// Mirror of the plus button: 16 becomes 14, and there it stops. Steps of two keep an even count
// even, so the cards still come out in pairs.
void einstMemory::cmdMinus_MouseDown()
{
    if (m_kartenzahl <= MemoryGröße::Kleinste) {
        Tonausgabe(QStringLiteral("wav\\falsch.wav"), TonModus::Asynchron);
        return;
    }
    Tonausgabe(QStringLiteral("wav\\Knopf1.wav"), TonModus::Asynchron);
    m_kartenzahl -= 2;
    Anzeige();
}

} // namespace kh
