#include "frame/Bildfeld.h"

#include "frame/Zeiger.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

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
    m_maler = nullptr;
    update();
}

void Bildfeld::setBild(std::function<QPixmap()> maler)
{
    m_bild = QPixmap();
    m_maler = std::move(maler);
    update();
}

const QPixmap& Bildfeld::bild() const
{
    if (m_maler)
        m_bild = std::exchange(m_maler, nullptr)();
    return m_bild;
}

void Bildfeld::paintEvent(QPaintEvent*)
{
    if (bild().isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_bild);
}

void Bildfeld::mousePressEvent(QMouseEvent* e)
{
    // Any button: a child presses whatever button it finds.
    if (m_klickbar)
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
