/*
 * Shows and changes the current child's general settings: eleven exercise switches, letter case
 * and school font. m_werte holds the working copy, and the controls are redrawn from it by
 * zeigen(). Each click handler changes m_werte, redraws and then saves, so the display follows the
 * values and not the other way round. The constructor builds all controls before it loads, because
 * zeigen() touches each of them.
 */
#include "teacher/einstAllgemein.h"

#include "frame/Bildschirmkit.h"
#include "frame/Bildfeld.h"
#include "platform/Meldung.h"
#include "teacher/Lehrkraftbilder.h"
#include "teacher/Optionsrahmen.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>

namespace kh {
namespace {

// Name and top left corner of an exercise picture, in twips inside Frame1.
struct Übungsplatz {
    const char* name;
    int links, oben;
};

// The index is the exercise number and entry 0 is a filler. Columns lie 945 twips apart from 210
// and rows 840 apart from 315, so exercise 10 at (3045, 1155) is in the fourth column of the
// second row. The exercise numbers do not follow the order on screen.
const Übungsplatz Plätze[12] = {
    {"", 0, 0},
    {"Geschichten schreiben", 2100, 1995},
    {"Buchstaben unterscheiden", 3045, 315},
    {"Buchstaben nachspuren", 2100, 315},
    {"Wörter schreiben", 1155, 1155},
    {"Anlaut-Memory", 210, 315},
    {"Buchstaben lernen", 1155, 315},
    {"Wörter verwandeln 1", 2100, 1155},
    {"Geschichten lesen", 3045, 1995},
    {"Anlaute vergleichen", 3990, 315},
    {"Wörter verwandeln 2", 3045, 1155},
    {"E-Mail", 1155, 1995},
};

} // namespace

const QString einstAllgemein::TextNichtGespeichert =
    QStringLiteral("Die Einstellungen konnten nicht gespeichert werden. Prüfen Sie, ob der Ordner des Kindes in der "
                   "Datenablage vorhanden ist und beschrieben werden darf.");

// k must lie between 0 and 11, as the table is read without a check; 0 gives an empty name.
QString einstAllgemein::Übungsname(int k) { return QString::fromUtf8(Plätze[k].name); }

einstAllgemein::einstAllgemein(QWidget* eltern) : Einstellungsseite(eltern)
{
    setWindowTitle(QStringLiteral("Allgemeine Einstellungen"));
    setFixedSize(Platz(0, 0, 5460, 5265).size());
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);

    Frame1 = Optionsrahmen(QStringLiteral("Aktivierungen und Deaktivierungen der Übungen"),
                           Platz(210, 210, 5055, 2955), this);
    for (int k = 1; k <= 11; ++k) {
        const Übungsplatz& pl = Plätze[k];
        auto* bild = new Bildfeld(Frame1, false);
        bild->setGeometry(Platz(pl.links, pl.oben, 780, 780));
        // Takes the side length from the widget, so setGeometry has to come first.
        bild->setBild(Lehrkraftbilder::Übungsbild(k, bild->width()));
        bild->setToolTip(Übungsname(k));
        imgÜbung[size_t(k)] = bild;
        auto* schalter = new Bildfeld(Frame1);
        // An inset of 30 twips on each side centres the 720 switch on the 780 picture. Created
        // after the picture in the same frame, the switch lies above it and receives the clicks.
        schalter->setGeometry(Platz(pl.links + 30, pl.oben + 30, 720, 720));
        schalter->setToolTip(Übungsname(k));
        connect(schalter, &Bildfeld::Click, this, [this, k] { chkÜbung_Click(k); });
        chkÜbung[size_t(k)] = schalter;
    }

    Frame5 = Optionsrahmen(QStringLiteral("Buchstaben"), Platz(210, 3360, 2430, 1800), this);
    m_groß = new QButtonGroup(this);
    optGroß[1] = Option(QStringLiteral("Groß- und Kleinbuchstaben"), Platz(120, 300, 2190, 615), Frame5, m_groß, 1);
    optGroß[2] = Option(QStringLiteral("NUR GROßBUCHSTABEN"), Platz(120, 1020, 2190, 615), Frame5, m_groß, 2);
    // idClicked is sent for the user's clicks, not for setChecked(). That lets zeigen() set the
    // buttons without starting another save.
    connect(m_groß, &QButtonGroup::idClicked, this, [this](int i) { optGroß_Click(i); });

    Frame4 = Optionsrahmen(QStringLiteral("Schriftart"), Platz(2730, 3360, 2535, 1800), this);
    m_schrift = new QButtonGroup(this);
    const char* schriften[] = {"Druckschrift Nord", "Druckschrift Süd", "Druckschrift Bayern"};
    // The button's id equals its array index and the value stored. The third one starts at 270 + 2
    // * 495 = 1260 twips and ends at 1710, inside the frame's 1800.
    for (int i = 1; i <= 3; ++i)
        optSchriftart[size_t(i)] = Option(QString::fromUtf8(schriften[i - 1]),
                                          Platz(120, 270 + (i - 1) * 495, 2295, 450), Frame4, m_schrift, i);
    connect(m_schrift, &QButtonGroup::idClicked, this, [this](int i) { optSchriftart_Click(i); });

    EinstellungenLaden();
}

void einstAllgemein::zeigen()
{
    // The switches count from 1 but frei counts from 0: exercise 8 reads frei[7].
    for (int k = 1; k <= 11; ++k)
        chkÜbung[size_t(k)]->setBild(Lehrkraftbilder::Kreuz(m_werte.frei[size_t(k - 1)] ? 1 : 0));
    // The value must be 1 or 2, and the font below 1 to 3, because entry 0 of both arrays is null.
    // Checking one button releases the others of its exclusive group.
    optGroß[size_t(m_werte.schreibweise)]->setChecked(true);
    optSchriftart[size_t(m_werte.schriftart)]->setChecked(true);
}

void einstAllgemein::EinstellungenLaden()
{
    m_werte = Allgemeineinstellungen::laden();
    zeigen();
}

bool einstAllgemein::EinstellungenSpeichern()
{
    if (m_werte.speichern())
        return true;
    Meldung::zeigen(this, TextNichtGespeichert, Meldung::Programmtitel, Meldung::Symbol::Kritisch);
    return false;
}

void einstAllgemein::chkÜbung_Click(int k)
{
    // Changes the working copy first, since the redraw and the save both read from it. The two
    // option handlers below keep the same order.
    m_werte.freiUmschalten(k);
    zeigen();
    EinstellungenSpeichern();
}

void einstAllgemein::optGroß_Click(int i)
{
    m_werte.schreibweiseWählen(i);
    zeigen();
    EinstellungenSpeichern();
}

void einstAllgemein::optSchriftart_Click(int i)
{
    m_werte.schriftartWählen(i);
    zeigen();
    EinstellungenSpeichern();
}

} // namespace kh
