#include "frame/Globals.h"
#include "frame/Haupt.h"
#include "frame/Sprachausgabe.h"
#include "platform/Temp.h"
#include "support/Testumgebung.h"

#include <QCoreApplication>

using namespace kh;

// A binary of its own: the greeting is once per run of the program.
TEST(Haupt, BegruessungEinmalProLauf)
{
    TestDatenordner d;
    Sprachaufnahme::leeren();
    Haupt::zeigen();
    EXPECT_EQ(Sprachaufnahme::liste(), QStringList({"Kladdenhafen"}));

    // Activated again (back from an exercise), then unloaded and loaded
    // afresh (back from the teacher mode): no second greeting.
    Hauptmodus = 1;
    Haupt::zeigen();
    delete Haupt::geladen();
    Haupt::zeigen();
    EXPECT_EQ(Sprachaufnahme::liste(), QStringList({"Kladdenhafen"}));
    delete Haupt::geladen();
}
