#include "frame/Bildmaler.h"
#include "frame/HauptBilder.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

using namespace kh;

// A binary of its own: the first screen's pictures are drawn ahead once.
// Drawn in worker threads they must be the very pictures drawn on the spot.
TEST(HauptBilder, VorgezeichnetGleichAufDerStelleGezeichnet)
{
    HauptBilder::vorzeichnen();
    const QImage hintergrund = HauptBilder::Hintergrund().toImage();
    const QImage schule = HauptBilder::Image5(0).toImage();

    EXPECT_FALSE(hintergrund.hasAlphaChannel()); // copied, not blended, onto the screen
    EXPECT_EQ(hintergrund, Bildmaler::svg(QStringLiteral(":/bilder/haupt.svg"), 800, 600).toImage().convertToFormat(hintergrund.format()));
    EXPECT_EQ(schule, Bildmaler::svg(QStringLiteral(":/bilder/schule.svg"), 110, 110).toImage());
    EXPECT_NE(schule, Bildmaler::leer(110, 110).toImage());
}

// The workers must never need the font database: the start-up window waits
// on it. So the program's SVGs carry their lettering as outlines.
TEST(HauptBilder, SvgsOhneSchrift)
{
    int gelesen = 0;
    for (QDirIterator it(QStringLiteral(":/bilder"), {QStringLiteral("*.svg")}, QDir::Files); it.hasNext();) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("<text")) << f.fileName().toStdString();
        ++gelesen;
    }
    EXPECT_GT(gelesen, 1);
}
