#pragma once
#include <QRect>
#include <QString>
#include <functional>
#include <initializer_list>

class QLabel;
class QWidget;

namespace kh {

class Bildfeld;

// What the two sound machines ("Buchstaben lernen", "Anlaute vergleichen")
// share beyond the screen kit.

// A letter or name label: transparent, dark grey, in the school font the
// screen starts with.
QLabel* Lautetikett(QWidget* eltern, const QRect& platz, double punkt, Qt::Alignment lage);

// Shows `text` on a label that grows with it from its left edge, never
// narrower than `mindestbreite` pixels.
void WachsendZeigen(QLabel* etikett, const QString& text, int mindestbreite = 0);

// Reads the child's school font and puts it on the labels (a value the
// teacher window never writes leaves them); returns the child's
// Schreibweise as stored.
int SchriftUndSchreibweiseLesen(std::initializer_list<QLabel*> etiketten);

// A speaker plays: it shows sound waves while `spielen` plays to its end,
// then, 0.2 s later, nothing again.
void SprecherSpielen(Bildfeld& sprecher, const std::function<void()>& spielen);

} // namespace kh
