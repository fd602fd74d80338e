/*
 * Holds what a sound machine's screen needs for its labels, the child's font settings and its
 * speakers. The labels start in a fixed face, which SchriftUndSchreibweiseLesen replaces when a
 * school face is found.
 */
#include "letters/Lautmaschine.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Kinderdateien.h"
#include "frame/Warten.h"
#include "letters/Knopfbilder.h"
#include "texts/Schulschrift.h"

#include <QLabel>
#include <algorithm>

namespace kh {

QLabel* Lautetikett(QWidget* eltern, const QRect& platz, double punkt, Qt::Alignment lage)
{
    QLabel* l = Etikett(eltern, platz, QString(), Schrift(QStringLiteral("KorvoN"), punkt), lage);
    Färben(l, QColor(64, 64, 64));
    return l;
}

void WachsendZeigen(QLabel* etikett, const QString& text, int mindestbreite)
{
    etikett->setText(text);
    // Measured in the label's current face, so the face must be set first. The left edge stays
    // where it is.
    const int breite = std::max(mindestbreite, etikett->fontMetrics().horizontalAdvance(text) + 4);
    etikett->resize(breite, etikett->height());
}

int SchriftUndSchreibweiseLesen(std::initializer_list<QLabel*> etiketten)
{
    Kindeinstellungen einstellungen;
    const QString schrift = Schulschrift(einstellungen.Lesen(Kindeinstellungen::Schriftart));
    if (!schrift.isEmpty())
        for (QLabel* l : etiketten)
            SchriftSetzen(l, schrift);
    // Handed on unchecked; the caller decides which values it accepts.
    return einstellungen.Lesen(Kindeinstellungen::Schreibweise);
}

void SprecherSpielen(Bildfeld& sprecher, const std::function<void()>& spielen)
{
    sprecher.setBild(Knopfbilder::Schallwellen());
    // Shows the waves before spielen runs, which may hold up the event loop.
    sprecher.repaint();
    spielen();
    Warten(0.2);
    sprecher.setBild(QPixmap());
    sprecher.repaint();
}

} // namespace kh
