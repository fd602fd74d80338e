#pragma once
#include "frame/Tonausgabe.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace kh {

class Bildfeld;
class Bildschirm;

// Every screen is laid out in twips (15 to a pixel) and sized in points at
// 96 dpi, so the 800 x 600 screens look the same whatever the display. No
// screen sets a point size of its own.

// A rectangle given in twips, in pixels.
QRect Platz(int links, int oben, int breite, int höhe);
QRect Platz(const QRect& twipsRechteck);

// A font of `punkt` points as a pixel size at 96 dpi.
QFont Schrift(const QString& name, double punkt, bool fett = false, bool kursiv = false);

// Puts font `name` on a control, keeping its style; `punkt` > 0 also sets
// its size.
void SchriftSetzen(QWidget* w, const QString& name, double punkt = 0);

// A picture control that reacts on the mouse button going down, with the
// program's pointer. The picture is given, or drawn by `maler` when it is
// first shown (a screen need not draw what it keeps hidden).
Bildfeld* Bildknopf(QWidget* eltern, const QRect& platz, const QPixmap& bild, std::function<void()> beimDrücken);
Bildfeld* Bildknopf(QWidget* eltern, const QRect& platz, std::function<QPixmap()> maler,
                    std::function<void()> beimDrücken);
// A picture that cannot be clicked.
Bildfeld* Bild(QWidget* eltern, const QRect& platz, const QPixmap& bild = QPixmap());
Bildfeld* Bild(QWidget* eltern, const QRect& platz, std::function<QPixmap()> maler);

// Colours a control through its palette: its text, and its ground when
// given. (A style sheet for a plain colour would start the style-sheet
// engine for every control under it.)
void Färben(QWidget* w, const QColor& text, const QColor& grund = QColor());

// A label that shows its text as plain text (names come from files).
QLabel* Etikett(QWidget* eltern, const QRect& platz, const QString& text, const QFont& schrift,
                Qt::Alignment lage = Qt::AlignLeft | Qt::AlignVCenter);

// Where a label puts the ink of `text` in `schrift`, aligned `lage` in a
// field of `größe` pixels, in the field's coordinates: also the ink beyond
// the field, which the label would cut off.
QRect Textinte(const QFont& schrift, QSize größe, Qt::Alignment lage, const QString& text);

// A list that reports the row picked, by mouse or keys. A row is picked
// when it is selected: focus alone makes a row current without selecting
// it, and picks nothing.
QListWidget* Auswahlliste(QWidget* eltern, const QRect& platz, const QFont& schrift,
                          std::function<void(int zeile)> gewählt);
// The row picked in such a list, or null: a row that is only current is none.
QListWidgetItem* GewählteZeile(const QListWidget& liste);

// The moving parts every exercise screen is built from. Each swaps store
// pictures in the screen's own picture control and repaints it at once, so
// the swap shows although the thread then waits.

// The exit door: "Tür.wav", closed door for 0.3 s, open door again.
void TürAnimation(Bildfeld& tür);

// Unloads the exercise screen and shows the main screen again, which then
// offers the same child its machines. For screens whose closing work must
// run between the door and leaving.
void ZurückZumHauptbildschirm(Bildschirm& fenster);

// The door of an exercise screen: TürAnimation, unload, show the main screen.
void ÜbungVerlassen(Bildschirm& fenster, Bildfeld& tür);

// The lever: "hebel.wav", pulled lever for 0.3 s, lever up, then the
// screen's new task (run whether or not the task is solved).
void HebelAnimation(Bildfeld& hebel, const std::function<void()>& neustart);

// The robot: speaking face while "roboter.wav" plays to its end, idle face,
// then the screen's instruction while the task is open, or the lever hint
// "Hebelhinweis.wav" in `hinweisModus` once it is solved.
void RoboterAnsage(Bildfeld& roboter, int aufgabeGelöst, const std::function<void()>& anweisung,
                   TonModus hinweisModus = TonModus::Asynchron);

// Shows the dial of `versuche` (held to 0..4) on the screen's meter.
void Versuchsanzeige(Bildfeld& vMeter, int versuche);

// One more attempt: raises `versuche` unless it is 4 already and shows it.
void VersuchZählen(Bildfeld& vMeter, qint16& versuche);

} // namespace kh
