/*
 * Gathers the names of the sounds and pictures that both versions of the task table call for, adds
 * a fixed set of screen and noise files, and looks each one up in the starter folder. The
 * fixture's Datei turns a name into a full path or yields nothing. The checks are EXPECTs, so one
 * run reports each missing file by name.
 */
#include "frame/Globals.h"
#include "support/Starterordner.h"
#include "words/Aufgabentabelle.h"

#include <QFileInfo>
#include <QPixmap>

using namespace kh;

class Verwandelndaten : public Starterordner {};

// Every file "Wörter verwandeln" plays or shows is in the starter folder,
// in both cases: its screen and noises, the sentence parts, the picture and
// word of every task, each word a distractor makes and each letter sound.
TEST_F(Verwandelndaten, AllesDaWasDieMaschineZeigtUndSagt)
{
    QStringList dateien{"Screens\\verwandeln.bmp", "wav\\hebel.wav", "wav\\hebelkaputt.wav", "wav\\auge.wav",
                        "wav\\roboter.wav", "wav\\richtig.wav", "wav\\Points.wav", "wav\\points2.wav",
                        "wav\\Tür.wav"};
    for (const char* b : {"verwandle", "in", "kenneichnicht", "welchestelleindemwort", "andersklingtalsin",
                          "duhastdaswort", "nichtin", "verwandeltsondernin", "stelleschongefunden", "hastdu",
                          "verwandelt", "auge", "lilahebel", "wortzurückin", "welcherbuchstabe", "heißt",
                          "sucherichtigenbuchstaben", "verschiebedaswort", "dannsucherichtigenbuchstaben"})
        dateien << QStringLiteral("wav2\\%1.wav").arg(QString::fromUtf8(b));
    QStringList bilder;
    for (int schreibweise : {1, 2}) {
        const Aufgabentabelle t(schreibweise);
        for (int n = 1; n <= Aufgabentabelle::Zeilenzahl; ++n) {
            const Aufgabenzeile& z = t.Zeile(n);
            // The & marks the open place in the pattern and has no sound, so it is taken out
            // before the letters are collected.
            for (const QChar c : z.Buchstabensatz + QString(z.Wortmuster).remove(QLatin1Char('&')))
                dateien << QStringLiteral("wav\\%1.wav").arg(c);
            // Puts each letter of the set where the & stands: a pattern "&aus" with the letter H
            // asks for wav2\Haus.wav.
            for (const QChar c : z.Buchstabensatz)
                dateien << QStringLiteral("wav2\\%1.wav").arg(QString(z.Wortmuster).replace(QLatin1Char('&'), c));
            for (int richtung : {1, 2})
                bilder << QStringLiteral("bilder\\dg_%1.gif").arg(t.WörterBilden(n, richtung).Startwort);
        }
    }
    for (const QString& d : dateien + bilder) {
        const auto voll = Datei(d);
        EXPECT_TRUE(voll && QFileInfo(*voll).isFile()) << d.toStdString();
    }
    // A damaged picture still counts as a file, so it is loaded as well. A name without a path
    // passes here, because the loop above has already reported it.
    for (const QString& d : bilder) {
        const auto voll = Datei(d);
        EXPECT_FALSE(voll && QPixmap(*voll).isNull()) << d.toStdString();
    }
}
