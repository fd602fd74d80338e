/*
 * Checks which sound a file name leads to and how playing it behaves in time. TonLaden() is tested
 * without playing, with welcher() turning its result into a short name; Tonausgabe() then runs on
 * the real mixer, where the clock shows whether a call waited and the remaining play time shows
 * what is sounding. Both fixtures use the same three files, and the second one turns recording off
 * for its cases and on again afterwards.
 */
#include "frame/Globals.h"
#include "frame/Tonausgabe.h"
#include "platform/Mischpult.h"
#include "platform/Uhr.h"
#include "support/Testumgebung.h"
#include "support/Wavdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace kh {
namespace {

const QString Standard = QStringLiteral("Standard");
const QString Stille = QStringLiteral("Stille");

// Tells the sounds apart by their length.
QString welcher(const std::optional<Klang>& k)
{
    if (!k)
        return Stille;
    // Compared by samples before the length is used, because the standard sound would otherwise
    // come out as a number too.
    if (k->daten == standardklang().daten)
        return Standard;
    // Rounded to tenths, so a length of 0.3 s becomes 3 / 10.0 and reads "0.3".
    return QString::number(qRound(k->dauer() * 10) / 10.0);
}

class Tonausgabe_ : public testing::Test {
protected:
    void SetUp() override
    {
        daten.schreibe(QStringLiteral("wav\\Tür.wav"), wavKonstant(0.3));
        daten.schreibe(QStringLiteral("wav\\lang.wav"), wavKonstant(3.0, 1000, 8000));
        // Starts like a WAV file but breaks off inside its format chunk, so it is found and still
        // cannot be played.
        daten.schreibe(QStringLiteral("wav\\kaputt.wav"), "RIFF....WAVEfmt kaputt");
    }
    TestDatenordner daten;
};

TEST_F(Tonausgabe_, WhichSoundEachCallPlays)
{
    const struct {
        const char* datei;
        const char* asynchron;
        const char* ohneStandard;
    } fälle[] = {
        {"wav\\Tür.wav", "0.3", "0.3"},
        {"WAV\\tür.WAV", "0.3", "0.3"}, // case-blind like the data folder
        {"wav\\fehlt.wav", "Standard", "Stille"},
        {"wav\\kaputt.wav", "Standard", "Stille"},
        {"", "Standard", "Stille"},
        {"..\\wav\\Tür.wav", "Standard", "Stille"},
        {"wav\\..\\wav\\Tür.wav", "Standard", "Stille"},
        {"/etc/passwd", "Standard", "Stille"},
    };
    // Both modes with a standard sound must choose alike, so they share a column. Names that are
    // absolute or contain ".." count like missing files, even where the path would lead back to a
    // real sound.
    for (const auto& f : fälle) {
        const QString datei = QString::fromUtf8(f.datei);
        EXPECT_EQ(welcher(TonLaden(datei, TonModus::Asynchron)), QString::fromUtf8(f.asynchron)) << f.datei;
        EXPECT_EQ(welcher(TonLaden(datei, TonModus::Synchron)), QString::fromUtf8(f.asynchron)) << f.datei;
        EXPECT_EQ(welcher(TonLaden(datei, TonModus::SynchronOhneStandard)), QString::fromUtf8(f.ohneStandard))
            << f.datei;
    }
}

TEST_F(Tonausgabe_, ARefusedNameNeverReachesOutsideTheDataFolder)
{
    // A real sound right beside the data folder.
    QDir ordner(daten.pfad());
    ordner.cdUp();
    QTemporaryFile draußen(ordner.filePath(QStringLiteral("draussen_XXXXXX.wav")));
    ASSERT_TRUE(draußen.open());
    // A playable sound of 2 s: had the name been followed, the result would read "2" and not
    // "Standard".
    draußen.write(wavKonstant(2.0));
    draußen.close();
    const QString name = QStringLiteral("..\\") + QFileInfo(draußen.fileName()).fileName();
    EXPECT_EQ(welcher(TonLaden(name, TonModus::Synchron)), Standard);
    EXPECT_EQ(welcher(TonLaden(name, TonModus::SynchronOhneStandard)), Stille);
}

// The real mixer (SDL's dummy driver under ctest, or none at all).
class TonausgabeEcht : public Tonausgabe_ {
protected:
    void SetUp() override
    {
        Tonausgabe_::SetUp();
        Tonaufnahme::an(false);
        TonBeenden();
    }
    void TearDown() override
    {
        // Stops what a case left playing while the real mixer is still in use.
        TonBeenden();
        Tonaufnahme::an(true);
    }
    static double rest() { return Mischpult::instanz().restdauer(Mischpult::Stimme::Ton); }
};

TEST_F(TonausgabeEcht, TheModesAndANewSoundEndingTheOld)
{
    auto t = Uhr::jetztMs();
    Tonausgabe(QStringLiteral("wav\\lang.wav"));
    // Compared without a tolerance, unlike the waiting calls below: the clock must not have moved.
    EXPECT_EQ(Uhr::jetztMs(), t); // asynchronous: back at once
    EXPECT_GT(rest(), 2.5);
    Tonausgabe(QStringLiteral("wav\\Tür.wav"));
    // The new sound lasts 0.3 s. A larger rest would mean that the 3 s sound before it went on or
    // that the new one was queued behind it.
    EXPECT_LT(rest(), 0.35);

    t = Uhr::jetztMs();
    Tonausgabe(QStringLiteral("wav\\lang.wav"), TonModus::Synchron);
    EXPECT_NEAR(Uhr::jetztMs() - t, 3000, 150); // waited as long as it plays

    t = Uhr::jetztMs();
    Tonausgabe(QStringLiteral("wav\\fehlt.wav"), TonModus::Synchron);
    // A missing file waits too, for as long as the standard sound takes.
    EXPECT_NEAR(Uhr::jetztMs() - t, standardklang().dauer() * 1000, 150);

    // Silences the mixer first, so a rest of zero below shows that the call itself started
    // nothing.
    TonBeenden();
    t = Uhr::jetztMs();
    Tonausgabe(QStringLiteral("wav\\fehlt.wav"), TonModus::SynchronOhneStandard);
    EXPECT_EQ(Uhr::jetztMs(), t);
    EXPECT_EQ(rest(), 0.0);
}

TEST_F(TonausgabeEcht, RecordingPlaysNothing)
{
    Tonaufnahme::an(true);
    Tonaufnahme::leeren();
    Tonausgabe(QStringLiteral("wav\\lang.wav"), TonModus::Asynchron);
    EXPECT_EQ(rest(), 0.0);
    // Asserted, because the next line reads the first entry.
    ASSERT_EQ(Tonaufnahme::liste().size(), 1u);
    EXPECT_EQ(Tonaufnahme::liste()[0], (Tonaufnahme::Eintrag{QStringLiteral("wav\\lang.wav"), TonModus::Asynchron}));
}

} // namespace
} // namespace kh
