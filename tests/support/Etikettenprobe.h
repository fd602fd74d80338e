#pragma once
// Whether the labels of a window show their whole text: each label's text
// is drawn, in the font the label really uses, into a copy of the label
// grown away from where its text is anchored, and its ink must lie inside
// the label's contents.
#include <QStringList>

class QWidget;

namespace kh {

// One line per label below `fenster` whose text is cut: its name or text,
// its contents and where the ink went.
QStringList AbgeschnitteneEtiketten(QWidget& fenster);

} // namespace kh
