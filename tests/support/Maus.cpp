/*
 * Feeds mouse events into Qt at window level, so hit testing and double-click detection run as in
 * use. The public calls all end in `senden`, which moves a shared clock on, updates the shared set
 * of held buttons and lets Qt handle the event before it returns.
 */
#include "support/Maus.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace kh::Maus {
namespace {

// Qt remembers the last press across tests: the clock only runs forward.
int uhr = 1'000'000;
Qt::MouseButtons gehalten;

void senden(QWidget* ziel, Qt::MouseButton taste, QEvent::Type art, int später)
{
    // A negative delay becomes ten double-click times, so this press cannot pair with an earlier
    // one: at 400 ms the clock jumps 4000.
    uhr += später < 0 ? 10 * Doppelklickzeit() : später;
    QWidget* fenster = ziel->window();
    // The window system reports presses only on a window it shows.
    if (!fenster->isVisible())
        fenster->show();
    const QPointF stelle = ziel->mapTo(fenster, ziel->rect().center());
    // Qt expects the buttons held after the event: a press adds its own, a release takes it out.
    gehalten.setFlag(taste, art == QEvent::MouseButtonPress);
    qt_handleMouseEvent(fenster->windowHandle(), stelle, fenster->mapToGlobal(stelle), gehalten, taste, art,
                        Qt::NoModifier, uhr);
    QCoreApplication::processEvents();
}

} // namespace

int Doppelklickzeit() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

void drücken(QWidget* ziel, Qt::MouseButton taste, int später)
{
    senden(ziel, taste, QEvent::MouseButtonPress, später);
}

void loslassen(QWidget* ziel, Qt::MouseButton taste, int später)
{
    senden(ziel, taste, QEvent::MouseButtonRelease, später);
}

void klicken(QWidget* ziel, Qt::MouseButton taste, int später)
{
    drücken(ziel, taste, später);
    loslassen(ziel, taste, 0);
}

void doppelklicken(QWidget* ziel, Qt::MouseButton taste)
{
    klicken(ziel, taste);
    klicken(ziel, taste, Doppelklickzeit() / 4);
}

} // namespace kh::Maus
