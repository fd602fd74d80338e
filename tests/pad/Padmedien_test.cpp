#include "frame/Globals.h"
#include "pad/Anlauttastatur.h"
#include "pad/PadLaden.h"
#include "pad/Tasten.h"
#include "platform/Klang.h"
#include "support/Klanganalyse.h"
#include "support/Starterordner.h"

#include <QFileInfo>
#include <QImageReader>

#include <gtest/gtest.h>

namespace kh {
namespace {

class Padmedien : public Starterordner {};

TEST_F(Padmedien, JedeTasteHatInJederVarianteBildLautUndWort)
{
    const Tastenwerte zahlen = PadmodellLesen();
    EXPECT_EQ(zahlen, StandardVariantenzahlen);
    int bilder = 0;
    for (int k = 1; k <= Tastenzahl; ++k)
        for (int v = 1; v <= zahlen[size_t(k)]; ++v) {
            const auto bild = Datei(Tastenbild(k, v));
            ASSERT_TRUE(bild);
            QImageReader leser(*bild);
            EXPECT_EQ(leser.format(), QByteArray("gif")) << bild->toStdString();
            const QImage img = leser.read();
            EXPECT_EQ(img.size(), QSize(48, 48)) << bild->toStdString();
            bilder += !img.isNull();
            // No ground of its own: the boards and the key faces show through.
            const bool eckeDurchsichtig = img.hasAlphaChannel() &&
                                          (qAlpha(img.pixel(0, 0)) == 0 || qAlpha(img.pixel(47, 0)) == 0 ||
                                           qAlpha(img.pixel(0, 47)) == 0 || qAlpha(img.pixel(47, 47)) == 0);
            EXPECT_TRUE(eckeDurchsichtig) << bild->toStdString();
            // The sounds under the key name and under the capitalised spelling.
            for (const QString& name : {Tastenname(k), TastennameGroß(k)})
                for (const QString& ton : {Buchstabenlaut(name, v), Anlautwort(name, v)}) {
                    const auto pfad = Datei(ton);
                    ASSERT_TRUE(pfad);
                    const auto klang = wavLaden(*pfad);
                    ASSERT_TRUE(klang) << ton.toStdString();
                    EXPECT_GT(klang->dauer(), 0.05) << ton.toStdString();
                }
        }
    EXPECT_EQ(bilder, 254);
    // Nothing beyond the counts: the variant folders stop at 14.
    EXPECT_FALSE(QFileInfo::exists(*Datei(QStringLiteral("Lesefibel\\15"))));
    EXPECT_FALSE(QFileInfo::exists(*Datei(Tastenbild(3, 2))));
}

// The pad's b, d and g are voiced, not its p, t and k again.
TEST_F(Padmedien, BDGKlingenStimmhaft)
{
    const std::pair<const char*, const char*> paare[] = {{"b", "p"}, {"d", "t"}, {"g", "k"}};
    for (const auto& [stimmhaft, stimmlos] : paare) {
        SCOPED_TRACE(stimmhaft);
        const auto weich = pcmLaden(Datei(Buchstabenlaut(QString::fromLatin1(stimmhaft), 1)).value_or(QString()));
        const auto hart = pcmLaden(Datei(Buchstabenlaut(QString::fromLatin1(stimmlos), 1)).value_or(QString()));
        ASSERT_TRUE(weich && hart);
        EXPECT_GE(stimmhafteZeit(*weich), 0.1);
        EXPECT_LE(stimmhafteZeit(*hart), 0.03);
        EXPECT_NE(ohneStilleAmEnde(*weich), ohneStilleAmEnde(*hart));
    }
}

TEST_F(Padmedien, StandardpadPasstZumLaden)
{
    Padinhalt pad = AnlauttastaturLesen(Standardpad, PadmodellLesen());
    for (int k = 1; k <= Tastenzahl; ++k)
        EXPECT_EQ(pad.Tastenvarianten[size_t(k)], 1);
    EXPECT_EQ(pad.giftschrank, Giftschrank::Gesperrt);
    // A child without a layout name gets it, with every key's picture.
    Klasse = QStringLiteral("1a");
    Kind = QStringLiteral("Niemand");
    Padstand stand;
    int gezeigt = 0;
    EXPECT_EQ(PadLaden(stand,
                       [&gezeigt](int, const QPixmap& b) {
                           // A pad key lays its picture on a white face.
                           const QImage taste = b.toImage();
                           gezeigt += taste.pixel(0, 0) == qRgb(255, 255, 255) &&
                                      taste.pixel(taste.width() - 1, taste.height() - 1) == qRgb(255, 255, 255);
                       }),
              Giftschrank::Gesperrt);
    EXPECT_EQ(gezeigt, Tastenzahl);
    Klasse.clear();
    Kind.clear();
}

} // namespace
} // namespace kh
