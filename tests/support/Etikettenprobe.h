#pragma once
// Whether the labels of a window show their whole text: each label's text
// is drawn, in the font the label really uses, into a copy of the label
// grown away from where its text is anchored, and its ink must lie inside
// the label's contents and inside the frame the window draws for it.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

class QLabel;
class QTextEdit;
class QWidget;

namespace kh {

class Schreibpad;

// One line per label below `fenster` whose text is cut: its name or text,
// its contents and where the ink went.
QStringList AbgeschnitteneEtiketten(QWidget& fenster);
// The same for the labels given.
QStringList AbgeschnitteneEtiketten(const QList<QLabel*>& etiketten);

// One line per label below `fenster` whose text leaves the frame drawn
// around it, and per control that reaches into such a frame from outside.
// A label's frame is the even ground its centre lies on when the window is
// drawn without its labels (background picture, panels, other controls),
// if that ground is closed and small: not touching the window's edge and
// covering at most an eighth of the window. Labels on open ground have none.
QStringList EtikettenAusserRahmen(QWidget& fenster);

// One line when the text of `box`, as it stands unscrolled, puts ink
// outside what the box shows (its viewport).
QStringList AbgeschnittenerText(QTextEdit& box);

// Where a label's text puts ink, in its parent's coordinates.
QRect Etikettentinte(QLabel& l);

// One line per shown caption whose ink lies on a shown key (null keys are
// skipped); a caption that shows no ink at all counts too.
QStringList BeschriftungenAufTasten(const QList<QLabel*>& beschriftungen, const QList<QWidget*>& tasten);

// One line per shown label of `etiketten` whose ink, as the label shows it,
// lies where `feld`, drawn without these labels, is not its own ground
// (its window colour): a letter on a key, a key's frame or a picture.
QStringList TinteNebenDemGrund(QWidget& feld, const QList<QLabel*>& etiketten);

// One line per shown label of `etiketten` whose ink meets a shown cover of
// `deckel` without lying wholly under it.
QStringList EtikettenHalbZugedeckt(const QList<QLabel*>& etiketten, const QList<QWidget*>& deckel);

// One line per symbol (a patch of ink on the even ground) of `allein`, a
// picture drawn alone, that `anzeige` shows out of its proportions, as far
// as its parent shows it; one when it shows another number of symbols.
// `darunter` gives, for the symbols from left to right, a place (in the
// parent) each must stand over: their horizontal spans must hold its x.
QStringList VerzerrteSymbole(QLabel& anzeige, const QImage& allein, const QList<QPoint>& darunter = {});

// The writing pad shown (its knob pressed), after its case key when
// `großtaste`: one line per label whose text is cut, whose ink lies off the
// pad's blue, or that a cover hides only in part.
QStringList Padbefund(Schreibpad& pad, bool großtaste);

// The middle of a switch's knob: of the ink in the top row of what
// `schalter` draws (the knob rises above its bar), in its parent.
QPoint Knopfmitte(QWidget& schalter);

} // namespace kh
