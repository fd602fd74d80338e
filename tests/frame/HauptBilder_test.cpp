#include "frame/Bildmaler.h"
#include "frame/HauptBilder.h"

#include <gtest/gtest.h>

using namespace kh;

// A binary of its own: the first screen's pictures are drawn ahead once.
// Drawn in worker threads they must be the very pictures drawn on the spot,
// text and colour emoji included.
TEST(HauptBilder, VorgezeichnetGleichAufDerStelleGezeichnet)
{
    HauptBilder::vorzeichnen();
    const QImage hintergrund = HauptBilder::Hintergrund().toImage();
    const QImage schule = HauptBilder::Image5(0).toImage();

    EXPECT_EQ(hintergrund, Bildmaler::svg(QStringLiteral(":/bilder/haupt.svg"), 800, 600).toImage());
    EXPECT_EQ(schule, Bildmaler::emojiBild(QString::fromUtf8("🏫"), 110, 110).toImage());
    EXPECT_NE(schule, Bildmaler::emojiBild(QString(), 110, 110).toImage());
}
