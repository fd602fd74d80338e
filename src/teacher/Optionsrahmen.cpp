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
    gruppe->addButton(b, id);
    return b;
}

} // namespace kh
