#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "letters/Fontsbrett.h"
#include "support/Starterordner.h"

#include <QFile>
#include <QImage>

using namespace kh;

namespace {
using Fontsdaten = Starterordner;
} // namespace

// Every background and sound "Buchstaben unterscheiden" asks for is in the
// starter folder (names as the screen spells them, found case-blind); the
// pad's letter sounds, words and pictures are checked with the pad.
TEST_F(Fontsdaten, HintergrundUndAlleAnsagen)
{
    const QImage hintergrund(Datei(QStringLiteral("Screens\\fonts.bmp")).value_or(QString()));
    EXPECT_EQ(hintergrund.size(), QSize(800, 600));
    QStringList töne{"wav\\Knopf2.wav", "wav\\auge.wav", "wav\\richtig.wav", "wav\\wie.wav", "wav\\roboter.wav",
                     "wav\\Klicke jedes.wav", "wav\\an.wav", "wav\\fontsAuge.wav", "wav\\Hebelhinweis.wav",
                     "wav\\padgroß.wav", "wav\\hebel.wav", "wav\\Tür.wav"};
    for (int m = 1; m <= 20; ++m)
        töne << Fehlansage({25 - m, false});
    töne << Fehlansage({20, true});
    for (const QString& ton : töne) {
        const auto datei = Datei(ton);
        ASSERT_TRUE(datei) << ton.toStdString();
        EXPECT_TRUE(QFile::exists(*datei)) << ton.toStdString();
    }
}

// With capitals only the case key is hidden; the background leaves nothing
// at its place that looks like an empty slot: around and under the key the
// wall runs on as it does beside it.
TEST_F(Fontsdaten, KeinLeererPlatzDerGroßtaste)
{
    const QImage bild = QImage(*Datei(QStringLiteral("Screens\\fonts.bmp"))).convertToFormat(QImage::Format_RGB32);
    const QRect taste = Platz(7845, 8250, 2880, 450).adjusted(-8, -8, 8, 8);
    int fremd = 0;
    for (int y = taste.top(); y <= taste.bottom(); ++y) {
        const QColor wand(bild.pixel(taste.left() - 4, y));
        for (int x = taste.left(); x <= taste.right(); ++x) {
            const QColor c(bild.pixel(x, y));
            fremd += std::abs(c.red() - wand.red()) + std::abs(c.green() - wand.green()) +
                         std::abs(c.blue() - wand.blue()) > 24;
        }
    }
    EXPECT_EQ(fremd, 0);
}
