#include "frame/Haupt.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace kh {

Haupt::Haupt(QWidget* eltern) : Bildschirm(eltern) {}

void Haupt::Form_Activate() {}

void Haupt::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x2a, 0x5d, 0x8f));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("KorvoN"));
    f.setPixelSize(48);
    p.setFont(f);
    p.drawText(rect().adjusted(0, 0, 0, -200), Qt::AlignCenter, QStringLiteral("Kladdenhafen"));
    p.fillRect(QRect(700, 480, 70, 100), QColor(0x7a, 0x4a, 0x22));
}

void Haupt::mousePressEvent(QMouseEvent* e)
{
    if (QRect(700, 480, 70, 100).contains(e->position().toPoint()))
        QApplication::quit();
}

} // namespace kh
