/*
 * Shows one picture in a widget, handed over ready-made or as a function that makes it on first
 * need. Painting and outside callers get it through the same getter.
 */
#include "frame/Bildfeld.h"

#include "frame/Mausfolge.h"
#include "frame/Zeiger.h"

#include <QPainter>
#include <utility>

namespace kh {

Bildfeld::Bildfeld(QWidget* eltern, bool klickbar) : QWidget(eltern)
{
    if (!klickbar) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        return;
    }
    setCursor(Handzeiger());
    auto* maus = new Mausfolge(this);
    connect(maus, &Mausfolge::MouseDown, this, &Bildfeld::MouseDown);
    connect(maus, &Mausfolge::MouseUp, this, &Bildfeld::MouseUp);
    connect(maus, &Mausfolge::Click, this, &Bildfeld::Click);
}

void Bildfeld::setBild(const QPixmap& bild)
{
    // Store pictures are shared: only the reference is swapped.
    m_bild = bild;
    // Otherwise the next bild() would run the old function and overwrite the new picture.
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
    // The function is taken out before it is called, so it runs once even if it returns a null
    // picture.
    if (m_maler)
        m_bild = std::exchange(m_maler, nullptr)();
    return m_bild;
}

void Bildfeld::setEigeneGröße(bool eigene)
{
    m_eigeneGröße = eigene;
    update();
}

void Bildfeld::paintEvent(QPaintEvent*)
{
    if (bild().isNull())
        return;
    QPainter p(this);
    if (m_eigeneGröße) {
        // In logical pixels: 200 pixels at ratio 2 count as 100 and start at x = 100 in a field
        // 300 wide.
        const QSize größe = m_bild.deviceIndependentSize().toSize();
        p.drawPixmap(QRect(QPoint((width() - größe.width()) / 2, (height() - größe.height()) / 2), größe), m_bild);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_bild);
}

} // namespace kh
