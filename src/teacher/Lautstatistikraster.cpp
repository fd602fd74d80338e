/*
 * Draws the sound statistics as a grid of coloured labels. The constructor lays out all cells
 * once, in twips; showing a statistic afterwards only changes texts and colours. The cells are
 * children of the grid, so Qt deletes them with it.
 */
#include "teacher/Lautstatistikraster.h"

#include "frame/Bildschirmkit.h"
#include "pad/Tasten.h"
#include "platform/Twips.h"

#include <QPainter>

namespace kh {
namespace {

constexpr int Zeilen = 12;                // sounds per column group
// Cells are 15 twips larger than their spacing of 720 by 240, one pixel at 96 dpi, so neighbours
// share a border line instead of showing a double one.
constexpr int Breite = 735, Höhe = 255;   // one cell
constexpr int Oben = 570, Abstand = 240;  // first row, row distance
// Left edges of the three column groups. Twelve sounds fit in each of the first two, and the last
// takes the remaining eleven.
constexpr int GruppenLinks[3] = {210, 2490, 4770};
constexpr int Spalte = 720;               // name, solved, attempts side by side

const QString Arial = QStringLiteral("Arial");

} // namespace

Lautzelle::Lautzelle(QWidget* eltern, const QRect& platz, const QColor& farbe, const QColor& schrift, bool fett)
    : QLabel(eltern), m_farbe(farbe)
{
    setGeometry(platz);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setFont(Schrift(Arial, 8.25, fett));
    Färben(this, schrift);
}

// Needs update(), because the colour is a plain member that Qt does not watch.
void Lautzelle::setFarbe(const QColor& farbe)
{
    m_farbe = farbe;
    update();
}

// Paints background and frame first, then lets QLabel draw the text over them. The inner block
// ends the painter before QLabel opens its own, since a widget takes only one active painter at a
// time.
void Lautzelle::paintEvent(QPaintEvent* e)
{
    {
        QPainter p(this);
        p.fillRect(rect(), m_farbe);
        p.setPen(Qt::black);
        // An outline of one pixel reaches one pixel beyond the given width and height, so the
        // rectangle is made smaller to keep the right and bottom lines inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    QLabel::paintEvent(e);
}

Lautstatistikraster::Lautstatistikraster(QWidget* eltern) : QWidget(eltern)
{
    setFixedSize(twips(7110), höhe());
    const QColor weiß = Qt::white;
    const QColor schwarz = Qt::black;
    for (int g = 0; g < 3; ++g) {
        const int links = GruppenLinks[g];
        for (const auto& [text, versatz] : {std::pair{QStringLiteral("richtig gelöst"), Spalte},
                                            std::pair{QStringLiteral("Lösungs- versuche"), 2 * Spalte}}) {
            auto* kopf = new QLabel(text, this);
            kopf->setGeometry(Platz(links + versatz, 210, Breite, 375));
            kopf->setFont(Schrift(Arial, 6.75, false));
            kopf->setAlignment(Qt::AlignCenter);
            kopf->setWordWrap(true);
        }
    }
    for (int s = 1; s <= Lautstatistik::Lautzahl; ++s) {
        // Sound 14 has 13 sounds before it: 13 / 12 picks the second group at 2490, and the
        // remainder 1 puts it in the second row at 570 + 240 = 810.
        const int links = GruppenLinks[(s - 1) / Zeilen];
        const int oben = Oben + ((s - 1) % Zeilen) * Abstand;
        const size_t i = size_t(s - 1);
        Name[i] = new Lautzelle(this, Platz(links, oben, Breite, Höhe), weiß, schwarz, false);
        Name[i]->setText(Tastenname(TasteVonLaut(s)));
        Gelöst[i] = new Lautzelle(this, Platz(links + Spalte, oben, Breite, Höhe), Lautstatistikbild::Grau, weiß, true);
        Versuche[i] =
            new Lautzelle(this, Platz(links + 2 * Spalte, oben, Breite, Höhe), Lautstatistikbild::Grau, weiß, true);
    }
    const std::pair<const char*, int> summen[] = {{"richtig gelöst insgesamt", 3690},
                                                  {"Durchschnittl. Anz. der Lösungsversuche", 3930}};
    // The two total rows are 240 apart like the sounds, and their value cells start 15 twips
    // before the caption ends, again to share the border.
    for (const auto& [text, oben] : summen) {
        auto* l = new Lautzelle(this, Platz(210, oben, 5295, Höhe), weiß, schwarz, false);
        l->setText(QString::fromUtf8(text));
    }
    GesamtGelöst = new Lautzelle(this, Platz(5490, 3690, 1455, Höhe), Lautstatistikbild::Grau, weiß, true);
    GesamtMittel = new Lautzelle(this, Platz(5490, 3930, 1455, Höhe), Lautstatistikbild::Grau, weiß, true);
}

// The top of the last total row plus one cell and a margin of 210: 4395 twips.
int Lautstatistikraster::höhe() { return twips(3930 + Höhe + 210); }

void Lautstatistikraster::LautstatistikAnzeigen(Lautstatistik::Übung übung)
{
    anzeigen(Lautstatistikbild::lesen(übung));
}

// Sets text and colour of every value cell, empty ones included, so nothing remains from a
// statistic shown earlier.
void Lautstatistikraster::anzeigen(const Lautstatistikbild& bild)
{
    for (size_t i = 0; i < size_t(Lautstatistik::Lautzahl); ++i) {
        Versuche[i]->setText(bild.versuche[i].text);
        Versuche[i]->setFarbe(bild.versuche[i].farbe);
        Gelöst[i]->setText(bild.gelöst[i].text);
        Gelöst[i]->setFarbe(bild.gelöst[i].farbe);
    }
    GesamtGelöst->setText(bild.gesamtGelöst.text);
    GesamtGelöst->setFarbe(bild.gesamtGelöst.farbe);
    GesamtMittel->setText(bild.mittel.text);
    GesamtMittel->setFarbe(bild.mittel.farbe);
}

} // namespace kh
