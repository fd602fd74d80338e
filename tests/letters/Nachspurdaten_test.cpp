#include "frame/Globals.h"
#include "support/Starterordner.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace kh;

namespace {

using Nachspurdaten = Starterordner;

// Every background and sound the three tracing screens ask for is in the
// starter folder (names as the screens spell them, found case-blind).
TEST_F(Nachspurdaten, HintergründeUndKlängeDerDreiBildschirme)
{
    for (const char* bild : {"Nachspuren0", "nachspuren1", "Nachspuren2"}) {
        const QImage hintergrund(Datei(QStringLiteral("Screens\\%1.bmp").arg(QString::fromUtf8(bild))).value_or(QString()));
        EXPECT_EQ(hintergrund.size(), QSize(800, 600)) << bild;
    }
    for (const char* ton : {"nachspuren01", "nachspuren02", "nachspuren1", "nachspuren2", "knopf1", "roboter", "Tür",
                            "hebel", "PadGroß", "wie", "richtig", "falsch", "points", "Hebelhinweis"}) {
        const auto datei = Datei(QStringLiteral("wav\\%1.wav").arg(QString::fromUtf8(ton)));
        ASSERT_TRUE(datei);
        EXPECT_TRUE(QFile::exists(*datei)) << ton;
    }
}

} // namespace
