#include "frame/Globals.h"
#include "letters/Memoryspiel.h"
#include "support/Starterordner.h"

#include <QFileInfo>
#include <QImage>

using namespace kh;

class Memorydaten : public Starterordner {};

// Every file the memory game and its setting ask for is in the starter
// folder: the screen, the noises and every card's sound.
TEST_F(Memorydaten, AllesDaWasDasSpielAbspielt)
{
    QStringList dateien{"wav\\knopf1.wav", "wav\\richtig.wav", "wav\\hebel.wav", "wav\\Tür.wav", "wav\\falsch.wav"};
    for (int wert = 1; wert <= 2 * Memorybrett::Buchstaben; ++wert)
        dateien << Kartenklang(wert);
    for (const QString& d : dateien) {
        const auto voll = Datei(d);
        EXPECT_TRUE(voll && QFileInfo(*voll).isFile()) << d.toStdString();
    }
    const auto hintergrund = Datei(QStringLiteral("Screens\\Memory.bmp"));
    ASSERT_TRUE(hintergrund);
    EXPECT_EQ(QImage(*hintergrund).size(), QSize(800, 600));
}
