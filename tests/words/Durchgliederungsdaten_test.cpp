#include "frame/Globals.h"
#include "frame/Wortlisten.h"
#include "platform/Klang.h"
#include "support/Starterordner.h"
#include "words/Durchgliederung.h"

#include <QFileInfo>
#include <QImageReader>

using namespace kh;

class Durchgliederungsdaten : public Starterordner {};

// Everything the word-writing machine plays or shows is in the starter
// folder, for both letter cases.
TEST_F(Durchgliederungsdaten, AllesDaWasDieMaschineBraucht)
{
    QStringList dateien{"Screens\\durchgliedern.bmp", "wav\\Tür.wav", "wav\\hebel.wav", "wav\\roboter.wav",
                        "wav\\Hebelhinweis.wav", "wav\\richtig.wav", "wav\\points.wav", "wav\\Points.wav",
                        "wav\\points2.wav", "wav\\kommt erst später in dem Wort vor.wav",
                        "wav\\kam schon in dem Wort vor.wav", "wav\\kommt nicht in dem Wort vor.wav",
                        "wav\\Du sollst das Wort.wav", "wav\\schreiben.wav",
                        "wav\\Welchen Laut hörst du am Anfang.wav", "wav\\Bis jetzt hast du geschrieben.wav",
                        "wav\\Was hörst du danach.wav"};
    for (const QString& d : dateien) {
        const auto voll = Datei(d);
        EXPECT_TRUE(voll && QFileInfo(*voll).isFile()) << d.toStdString();
    }
    QImageReader hintergrund(*Datei(QStringLiteral("Screens\\durchgliedern.bmp")));
    EXPECT_EQ(hintergrund.size(), QSize(800, 600));

    for (const QString& endung : {QStringLiteral("dg1"), QStringLiteral("dg2")})
        for (int n = 1; n <= Durchgliederung::Wortzahl; ++n)
            EXPECT_FALSE(Durchgliederung::WortLesen(n, endung).isEmpty()) << n;
    for (const QString& wort : Wortschatz(true)) {
        const auto bild = Datei(QStringLiteral("bilder\\dg_%1.gif").arg(wort));
        EXPECT_TRUE(bild && !QImageReader(*bild).read().isNull()) << wort.toStdString();
    }
}

// Every word has its recordings 0 to length - 1, real sounds that grow
// longer with each letter.
TEST_F(Durchgliederungsdaten, JedesWortMitSeinenAnfängen)
{
    int aufnahmen = 0;
    for (const QString& wort : Wortschatz(false)) {
        double vorher = 0;
        for (int n = 0; n < wort.size(); ++n) {
            const auto pfad = Datei(QStringLiteral("wav3\\%1\\dg_%1%2.wav").arg(wort).arg(n));
            ASSERT_TRUE(pfad && QFileInfo(*pfad).isFile()) << wort.toStdString() << n;
            const auto klang = wavLaden(*pfad);
            ASSERT_TRUE(klang) << wort.toStdString() << n;
            EXPECT_GT(klang->dauer(), 0.05) << wort.toStdString() << n;
            if (n >= 2) {
                EXPECT_GT(klang->dauer(), vorher) << wort.toStdString() << n;
            }
            vorher = klang->dauer();
            ++aufnahmen;
        }
    }
    EXPECT_EQ(aufnahmen, 888);
}
