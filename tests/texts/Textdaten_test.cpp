/*
 * Holds the word lists against the files in the starter folder: pictures must load, recordings and
 * sounds must exist, and the writing screen's background must have its full size.
 */
#include "frame/Globals.h"
#include "frame/Wortlisten.h"
#include "support/Starterordner.h"
#include "texts/Wortbilder.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

using namespace kh;

namespace {

using Textdaten = Starterordner;

TEST_F(Textdaten, JedesWortHatBildUndAufnahme)
{
    const std::vector<Wortbild> bilder = Wortbilder();
    QSet<QString> gelistet;
    for (const Wortbild& b : bilder) {
        gelistet.insert(b.wort);
        const auto bild = Datei(WortbildDatei(b));
        // A path that cannot be resolved ends the test here, before the optional is dereferenced.
        ASSERT_TRUE(bild);
        EXPECT_FALSE(QImage(*bild).isNull()) << b.datei.toStdString();
        const auto aufnahme = Datei(Wortaufnahme(b.wort));
        ASSERT_TRUE(aufnahme);
        EXPECT_TRUE(QFile::exists(*aufnahme)) << b.wort.toStdString();
    }
    const QStringList wörter = Wortschatz(true);
    ASSERT_EQ(wörter.size(), 170);
    // Checked in one direction: the picture list may hold further words, but none of these 170 may
    // be absent from it.
    for (const QString& wort : wörter)
        EXPECT_TRUE(gelistet.contains(wort)) << wort.toStdString();
}

TEST_F(Textdaten, HintergrundUndGeräuscheDesSchreibbildschirms)
{
    // An unresolved path gives a null image, whose size of 0 by 0 fails the comparison below.
    const QImage hintergrund(Datei(QStringLiteral("Screens\\Textomat.bmp")).value_or(QString()));
    EXPECT_EQ(hintergrund.size(), QSize(800, 600));
    for (const char* ton : {"Pad", "PadGroß", "Dreh", "Leertaste", "papier", "Brille", "Knopf2", "klecks"}) {
        const auto datei = Datei(QStringLiteral("wav\\%1.wav").arg(QString::fromUtf8(ton)));
        ASSERT_TRUE(datei);
        EXPECT_TRUE(QFile::exists(*datei)) << ton;
    }
}

} // namespace
