#include <QApplication>
#include <gtest/gtest.h>

#include "support/Testumgebung.h"

// Every test runs inside one QApplication, headless, on the instant clock.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new kh::Testumgebung);
    return RUN_ALL_TESTS();
}
