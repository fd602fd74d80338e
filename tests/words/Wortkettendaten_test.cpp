#include "frame/Globals.h"
#include "support/Starterordner.h"
#include "words/Wortkettenwortschatz.h"

#include <QFileInfo>
#include <QSet>

using namespace kh;

class Wortkettendaten : public Starterordner {};

// Every file the word chain asks for is in the starter folder: its screen,
// its sounds and the sound of every letter a cell or a switch can show.
TEST_F(Wortkettendaten, AllesDaWasDieMaschineAbspielt)
{
    QStringList dateien{"Screens\\verwandeln2.bmp", "wav\\hebel.wav", "wav\\hebelkaputt.wav", "wav\\auge.wav",
                        "wav\\richtig.wav", "wav\\roboter.wav", "wav\\Tür.wav", "wav2\\unverändert.wav"};
    for (const char* h : {"0", "1", "2", "3-1", "3-2", "4", "5", "6"})
        dateien << QStringLiteral("wav\\verwandeln2_%1.wav").arg(QLatin1String(h));
    QSet<QChar> zeichen;
    for (int schreibweise : {1, 2}) {
        Wortkettenwortschatz w;
        w.WortlisteErstellen(schreibweise);
        for (int n = 1; n <= w.Zeilen(); ++n)
            for (const QString& teil : {w.Zeile(n).Wort, w.Zeile(n).Schalterbuchstaben})
                for (const QChar c : teil)
                    if (c != QLatin1Char('*'))
                        zeichen << c;
    }
    for (const QChar c : zeichen)
        dateien << QStringLiteral("wav\\%1.wav").arg(c);
    for (const QString& d : dateien) {
        const auto voll = Datei(d);
        EXPECT_TRUE(voll && QFileInfo(*voll).isFile()) << d.toStdString();
    }
}
