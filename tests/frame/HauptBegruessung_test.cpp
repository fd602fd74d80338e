#include "frame/Globals.h"
#include "frame/Haupt.h"
#include "frame/Sprachausgabe.h"
#include "platform/Temp.h"
#include "support/Testumgebung.h"

#include <QCoreApplication>
#include <QThread>

using namespace kh;

namespace {
// Lets the loaded main screen be painted and runs what its painting queued.
void zeichnen()
{
    Haupt::geladen()->update();
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}
} // namespace

// A binary of its own: the greeting is once per run of the program.
TEST(Haupt, BegruessungEinmalProLaufSobaldDasBildDaIst)
{
    TestDatenordner d;
    Sprachaufnahme::leeren();
    Temp::instanz().show();
    Haupt::zeigen();
    // Not before the first picture: opening the sound would hold it back.
    EXPECT_TRUE(Sprachaufnahme::liste().isEmpty());
    zeichnen();
    EXPECT_EQ(Sprachaufnahme::liste(), QStringList({"Kladdenhafen"}));

    // Activated again (back from an exercise), then unloaded and loaded
    // afresh (back from the teacher mode): no second greeting.
    Hauptmodus = 1;
    Haupt::zeigen();
    zeichnen();
    delete Haupt::geladen();
    Haupt::zeigen();
    zeichnen();
    EXPECT_EQ(Sprachaufnahme::liste(), QStringList({"Kladdenhafen"}));
    delete Haupt::geladen();
    Temp::instanz().hide();
}
