/*
 * Gives a screen its fixed size and paints it either as a plain widget or, once a background was
 * asked for, as grey with the picture stretched over the whole area.
 */
#include "platform/Bildschirm.h"

#include "platform/Twips.h"

#include <QPainter>

namespace kh {

Bildschirm::Bildschirm(QWidget* eltern) : QWidget(eltern)
{
    setFixedSize(twips(12000), twips(9000));
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Bildschirm::Hintergrund(const QString& datei)
{
    m_mitHintergrund = true;
    // An empty name still turns the grey on and keeps a picture loaded earlier.
    if (!datei.isEmpty())
        m_hintergrund.load(datei);
    update();
}

void Bildschirm::paintEvent(QPaintEvent* e)
{
    if (!m_mitHintergrund) {
        QWidget::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    if (!m_hintergrund.isNull())
        p.drawPixmap(rect(), m_hintergrund);
}

} // namespace kh
