/*
 * Builds a fixed-size grey window with one centred label, whose text is also the window title; all
 * of it happens in the constructor, and the window owns the label.
 */
#include "teacher/einstWarten.h"

#include "platform/Twips.h"

#include <QLabel>

namespace kh {

einstWarten::einstWarten(QWidget* eltern) : QWidget(eltern)
{
    const QString text = QStringLiteral("Bitte warten...");
    setWindowTitle(text);
    setFixedSize(twips(7110), twips(4425 - 390));
    setAutoFillBackground(true);
    QPalette p = palette();
    // Shows only because autoFillBackground is switched on above.
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    auto* label = new QLabel(text, this);
    label->setGeometry(twips(105), twips(1785), twips(6945), twips(750));
    label->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(punktInPixel(27.75));
    label->setFont(f);
}

} // namespace kh
