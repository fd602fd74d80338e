#include "platform/FilmSpieler.h"
#include "platform/Uhr.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kh;

namespace {

// One stroke down the middle, 1000 ms, then held for 1000 ms.
const QByteArray kFilm = "KHSTRICHFILM 1\nleinwand 100 100\nstift 10\ntempo 100\npause 0\nhalt 1000\n"
                         "vorlage nein\nstrich 50,0 50,100\n";

class FilmSpielerTest : public testing::Test {
protected:
    QString datei(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = m_dir.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
    // Ink at the film's height `y` (0..100) in a 100 x 100 area.
    static bool tinte(FilmSpieler& s, int y)
    {
        const QImage b = s.grab().toImage();
        const QRgb p = b.pixel(50, y);
        return qBlue(p) > 100 && qRed(p) < 80;
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(FilmSpielerTest, StartetBeimLadenUndFolgtDerUhr)
{
    FilmSpieler s;
    s.resize(100, 100);
    EXPECT_FALSE(s.Playing());
    const QString pfad = datei("a-kl-1.swf", kFilm);
    s.setMovie(pfad);
    EXPECT_EQ(s.Movie(), pfad);
    ASSERT_TRUE(s.film());
    EXPECT_TRUE(s.Playing());
    EXPECT_EQ(s.filmzeitMs(), 0);
    Uhr::schlafen(0.5);
    EXPECT_EQ(s.filmzeitMs(), 500);
    EXPECT_TRUE(tinte(s, 30));
    EXPECT_FALSE(tinte(s, 80));

    // Stopped, the frame stays; started again, it goes on from there.
    s.setPlaying(false);
    Uhr::schlafen(5);
    EXPECT_EQ(s.filmzeitMs(), 500);
    EXPECT_FALSE(tinte(s, 80));
    s.setPlaying(true);
    s.setPlaying(true); // right after Movie, as the screens do: no restart
    Uhr::schlafen(0.4);
    EXPECT_EQ(s.filmzeitMs(), 900);
    EXPECT_TRUE(tinte(s, 80));

    // The same film set again starts over.
    s.setMovie(pfad);
    EXPECT_EQ(s.filmzeitMs(), 0);
    EXPECT_FALSE(tinte(s, 30));
}

TEST_F(FilmSpielerTest, FehlendesOderFremdesLässtDieFlächeLeer)
{
    const std::vector<std::pair<const char*, QString>> fälle = {
        {"fehlt", m_dir.filePath("fehlt.swf")},
        {"leer", ""},
        {"Flash", datei("flash.swf", QByteArray("FWS\x0a\x10\x00\x00\x00\x78\x00", 11))},
        {"kaputt", datei("kaputt.swf", QByteArray(kFilm).replace("tempo 100", "tempo -1"))},
        {"Ordner", m_dir.path()},
    };
    for (const auto& [name, pfad] : fälle) {
        FilmSpieler s;
        s.resize(100, 100);
        s.setMovie(datei("gut.swf", kFilm));
        s.setMovie(pfad);
        EXPECT_EQ(s.Movie(), pfad) << name;
        EXPECT_FALSE(s.film()) << name;
        Uhr::schlafen(1.5);
        const QImage b = s.grab().toImage();
        EXPECT_FALSE(tinte(s, 50)) << name;
        EXPECT_NE(b.pixel(10, 10), qRgb(255, 255, 255)) << name; // no paper either
    }
}
