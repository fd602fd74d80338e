#include "frame/Mausfolge.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <utility>

namespace kh {

Mausfolge::Mausfolge(QWidget* feld) : QObject(feld) { feld->installEventFilter(this); }

bool Mausfolge::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::MouseButtonPress && art != QEvent::MouseButtonDblClick && art != QEvent::MouseButtonRelease)
        return QObject::eventFilter(objekt, ereignis);
    const auto* e = static_cast<QMouseEvent*>(ereignis);
    const Qt::MouseButton taste = e->button();
    // Taken here, so the screen beneath gets none of it.
    ereignis->accept();

    if (art == QEvent::MouseButtonRelease) {
        // A release without a press here (the press opened a dialog that
        // took the mouse meanwhile) is no click.
        const bool klick = std::exchange(m_gedrückt, Qt::NoButton) == taste && !m_zweiteHälfte;
        m_zweiteHälfte = false;
        m_geklickt = klick ? taste : Qt::NoButton;
        // The state is settled before the handlers run: they may hide the
        // control or open a dialog.
        const bool innen = static_cast<QWidget*>(objekt)->rect().contains(e->position().toPoint());
        emit MouseUp(taste);
        if (klick && taste == Qt::LeftButton && innen)
            emit Click();
        return true;
    }

    // Qt also reports a double-click whose first press went to another
    // control (one the first press hid, say): here that is a press of its own.
    const bool zweiteHälfte = art == QEvent::MouseButtonDblClick && taste == m_geklickt
        && e->timestamp() - m_druckzeit < quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    m_geklickt = Qt::NoButton;
    m_gedrückt = taste;
    m_zweiteHälfte = zweiteHälfte;
    if (!zweiteHälfte) {
        m_druckzeit = e->timestamp();
        emit MouseDown(taste);
    }
    return true;
}

} // namespace kh
