#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Wortlisten.h"
#include "support/Klanganalyse.h"
#include "support/Starterordner.h"
#include "words/Durchgliederung.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <map>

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

// Relative luminance as the contrast of text against its ground is measured.
static double leuchtdichte(QRgb p)
{
    const auto kanal = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(p)) + 0.7152 * kanal(qGreen(p)) + 0.0722 * kanal(qBlue(p));
}

// The caption "Stufe" left of the level number stands out from the ground
// it is printed on: its strongest ink has at least the contrast of
// readable text.
TEST_F(Durchgliederungsdaten, StufeIstLesbar)
{
    const QImage bild = QImage(*Datei(QStringLiteral("Screens\\durchgliedern.bmp"))).convertToFormat(QImage::Format_RGB32);
    const QRect zahl = Platz(7620, 4590, 495, 375);
    const QRect beschriftung(zahl.left() - 120, zahl.top(), 110, zahl.height());
    std::map<QRgb, int> häufigkeit;
    for (int y = beschriftung.top(); y <= beschriftung.bottom(); ++y)
        for (int x = beschriftung.left(); x <= beschriftung.right(); ++x)
            ++häufigkeit[bild.pixel(x, y)];
    const QRgb grund = std::max_element(häufigkeit.begin(), häufigkeit.end(), [](auto& a, auto& b) {
                           return a.second < b.second;
                       })->first;
    double kontrast = 1;
    for (const auto& [farbe, n] : häufigkeit) {
        const double a = leuchtdichte(farbe) + 0.05, b = leuchtdichte(grund) + 0.05;
        kontrast = std::max(kontrast, std::max(a, b) / std::min(a, b));
    }
    EXPECT_GE(kontrast, 4.5) << "ground " << QColor(grund).name().toStdString();
}

namespace {
QString aufnahme(const QString& wort, int n)
{
    return Datei(QStringLiteral("wav3\\%1\\dg_%1%2.wav").arg(wort).arg(n)).value_or(QString());
}
} // namespace

// Every word has its recordings 0 to length - 1, each a real sound that is
// more than the one before it: without its trailing silence it differs.
TEST_F(Durchgliederungsdaten, JedesWortMitSeinenAnfängen)
{
    int aufnahmen = 0;
    for (const QString& wort : Wortschatz(false)) {
        std::vector<std::int16_t> vorher;
        for (int n = 0; n < wort.size(); ++n) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(wort).arg(n).toStdString());
            const auto klang = pcmLaden(aufnahme(wort, n));
            ASSERT_TRUE(klang);
            EXPECT_GT(double(klang->samples.size()) / klang->rate, 0.05);
            const auto klingend = ohneStilleAmEnde(*klang);
            if (n >= 2) {
                EXPECT_NE(klingend, vorher);
            }
            vorher = klingend;
            ++aufnahmen;
        }
    }
    EXPECT_EQ(aufnahmen, 888);
}

// A child who wrote B, D or G hears a voiced sound, never the first sound of
// a P, T or K word.
TEST_F(Durchgliederungsdaten, BDGKlingenStimmhaft)
{
    std::vector<std::vector<std::int16_t>> stimmlos;
    for (const QString& wort : Wortschatz(false))
        if (QStringLiteral("PTK").contains(wort[0])) {
            const auto klang = pcmLaden(aufnahme(wort, 1));
            ASSERT_TRUE(klang) << wort.toStdString();
            EXPECT_LE(stimmhafteZeit(*klang), 0.03) << wort.toStdString();
            stimmlos.push_back(ohneStilleAmEnde(*klang));
        }
    int geprüft = 0;
    for (const QString& wort : Wortschatz(false))
        if (QStringLiteral("BDG").contains(wort[0])) {
            const auto klang = pcmLaden(aufnahme(wort, 1));
            ASSERT_TRUE(klang) << wort.toStdString();
            EXPECT_GE(stimmhafteZeit(*klang), 0.1) << wort.toStdString();
            EXPECT_EQ(std::count(stimmlos.begin(), stimmlos.end(), ohneStilleAmEnde(*klang)), 0)
                << wort.toStdString();
            ++geprüft;
        }
    EXPECT_EQ(geprüft, 25);
}

// A beginning says only what the child has written: one that ends in a
// consonant such as b, d, g, s or w ends without a vowel after it, so "Has"
// is not heard as "Hase". Its last 60 ms carry no voiced sound.
TEST_F(Durchgliederungsdaten, AnfängeEndenOhneUngeschriebenenVokal)
{
    int geprüft = 0;
    for (const QString& wort : Wortschatz(false))
        for (int n = 2; n < wort.size(); ++n) {
            if (!QStringLiteral("bdgptkszfvwxc").contains(wort[n - 1].toLower()))
                continue;
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(wort).arg(n).toStdString());
            const auto klang = pcmLaden(aufnahme(wort, n));
            ASSERT_TRUE(klang);
            const std::vector<std::int16_t> klingend = ohneStilleAmEnde(*klang);
            const size_t ende = std::min(klingend.size(), size_t(klang->rate * 6 / 100));
            const Pcm schluss{{klingend.end() - std::ptrdiff_t(ende), klingend.end()}, klang->rate};
            EXPECT_EQ(stimmhafteZeit(schluss), 0.0);
            ++geprüft;
        }
    EXPECT_GT(geprüft, 150);
}

// A first sound that can be held (m, n, l, f, s, w, h, r, j) is held long
// enough to be heard as a sound, as the pad's letter sounds are.
TEST_F(Durchgliederungsdaten, GehalteneAnlauteKlingenLange)
{
    int geprüft = 0;
    for (const QString& wort : Wortschatz(false)) {
        if (!QStringLiteral("mnlfswhrj").contains(wort[0].toLower()))
            continue;
        const auto klang = pcmLaden(aufnahme(wort, 1));
        ASSERT_TRUE(klang) << wort.toStdString();
        EXPECT_GE(klingendeZeit(*klang), 0.2) << wort.toStdString();
        ++geprüft;
    }
    EXPECT_GT(geprüft, 40);
}
