#include "frame/Bildfeld.h"

#include "frame/Zeiger.h"

#include <QMouseEvent>
#include <QPainter>

namespace kh {

Bildfeld::Bildfeld(QWidget* eltern, bool klickbar) : QWidget(eltern), m_klickbar(klickbar)
{
    if (klickbar)
        setCursor(Handzeiger());
    else
        setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bildfeld::setBild(const QPixmap& bild)
{
    // Store pictures are shared: only the reference is swapped.
    m_bild = bild;
    update();
}

void Bildfeld::paintEvent(QPaintEvent*)
{
    if (m_bild.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_bild);
}

void Bildfeld::mousePressEvent(QMouseEvent* e)
{
    if (m_klickbar && e->button() == Qt::LeftButton)
        emit MouseDown();
    e->accept();
}

void Bildfeld::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_klickbar && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
    e->accept();
}

} // namespace kh
