#include "frame/Globals.h"
#include "letters/Lautgruppen.h"
#include "pad/Anlauttastatur.h"
#include "pad/Tasten.h"
#include "support/Starterordner.h"

#include <QFileInfo>
#include <QImage>

using namespace kh;

class Lautmaschinendaten : public Starterordner {};

// Every file "Buchstaben lernen" and "Anlaute vergleichen" ask for is in the
// starter folder: screens, sounds, and for each sound of the groups its
// letter sound, and picture and word in every variant the model counts.
TEST_F(Lautmaschinendaten, AllesDaWasDieMaschinenZeigenUndAbspielen)
{
    QStringList dateien;
    for (const char* d : {"wav\\knopf.wav", "wav\\falsch.wav", "wav\\richtig.wav", "wav\\wie.wav", "wav\\und.wav",
                          "wav\\points.wav", "wav\\hebelkaputt.wav", "wav\\roboter.wav", "wav\\hebel.wav",
                          "wav\\Tür.wav", "wav\\Hebelhinweis.wav", "wav\\Welchen Laut hörst du bei dem Wort.wav",
                          "wav\\Am Anfang.wav", "wav\\bibu.wav", "wav\\anlautvgl.wav"})
        dateien << QString::fromUtf8(d);
    const Tastenwerte zahlen = PadmodellLesen();
    int zielTasten = 0;
    for (int laut = 1; laut <= Lautzahl; ++laut) {
        if (GruppeVonLaut(laut) == 0)
            continue;
        const int k = TasteVonLaut(laut);
        ASSERT_GE(zahlen[size_t(k)], 1) << Lautname(laut).toStdString();
        zielTasten += zahlen[size_t(k)] >= 2;
        dateien << Buchstabenlaut(Lautname(laut), 1);
        for (int v = 1; v <= zahlen[size_t(k)]; ++v)
            dateien << Tastenbild(k, v) << Anlautwort(Lautname(laut), v);
    }
    EXPECT_GT(zielTasten, 20);
    for (const QString& d : dateien) {
        const auto voll = Datei(d);
        EXPECT_TRUE(voll && QFileInfo(*voll).isFile()) << d.toStdString();
    }
    for (const char* d : {"Screens\\bibu.bmp", "Screens\\AnlautVgl.bmp"}) {
        const auto voll = Datei(QString::fromUtf8(d));
        ASSERT_TRUE(voll) << d;
        EXPECT_EQ(QImage(*voll).size(), QSize(800, 600)) << d;
    }
}
