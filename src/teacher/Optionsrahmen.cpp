#include "teacher/Optionsrahmen.h"

#include "frame/Bildschirmkit.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>

namespace kh {

QGroupBox* Optionsrahmen(const QString& titel, const QRect& platz, QWidget* eltern)
{
    auto* g = new QGroupBox(titel, eltern);
    g->setGeometry(platz);
    g->setFont(Schrift(QStringLiteral("Arial"), 8.25, true));
    return g;
}

QPushButton* Option(const QString& text, const QRect& platz, QGroupBox* rahmen, QButtonGroup* gruppe, int id)
{
    auto* b = new QPushButton(text, rahmen);
    b->setGeometry(platz);
    b->setCheckable(true);
    b->setFont(Schrift(QStringLiteral("Arial"), 8.25));
    // The chosen option stands out at a glance, not as a shade of grey
    // that could pass for a disabled button.
    b->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgb(232,232,232); color: black; border: 1px solid rgb(120,120,120);"
        " border-radius: 3px; }"
        "QPushButton:hover { background: rgb(245,245,245); }"
        "QPushButton:checked { background: rgb(25,70,160); color: white; border: 2px solid rgb(10,35,90); }"));
    gruppe->addButton(b, id);
    return b;
}

} // namespace kh
