#pragma once
#include <QRect>
#include <QString>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QWidget;

namespace kh {

// A titled frame of a settings window, its title in bold.
QGroupBox* Optionsrahmen(const QString& titel, const QRect& platz, QWidget* eltern);

// An option drawn as a push button: pressed in while selected. `id` is its
// number in `gruppe`, which keeps one of them selected.
QPushButton* Option(const QString& text, const QRect& platz, QGroupBox* rahmen, QButtonGroup* gruppe, int id);

} // namespace kh
