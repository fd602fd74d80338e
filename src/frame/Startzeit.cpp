/*
 * Measures start-up with an event filter on the whole application that waits for the first paint
 * event of a Haupt and then quits.
 */
#include "frame/Startzeit.h"

#include "frame/Haupt.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

namespace kh {
namespace {

class Erstbild : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && qobject_cast<Haupt*>(o)) {
            // Removed at the first hit, so a later paint cannot print the line again.
            qApp->removeEventFilter(this);
            // Queued, so it runs once this paint has been done.
            QTimer::singleShot(0, qApp, [] {
                std::printf("KH_STARTZEIT Haupt gezeichnet\n");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        // The event is passed on, so the paint itself still takes place.
        return false;
    }
};

} // namespace

void StartzeitMessen()
{
    if (qEnvironmentVariableIsSet("KH_STARTZEIT"))
        qApp->installEventFilter(new Erstbild(qApp));
}

} // namespace kh
