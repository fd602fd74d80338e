/*
 * Checks the helpers for screens: the picture store, the pause, the lever, the robot's
 * announcement and the attempt meter. Sounds are read back from Tonaufnahme, a list that outlives
 * a single call, so the tests that compare sounds empty it first. Pictures are compared by cache
 * key where the question is which stored picture shows, and by pixels where their content matters.
 */
#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Warten.h"
#include "frame/bilder.h"
#include "platform/Twips.h"
#include "platform/Uhr.h"
#include "support/Testumgebung.h"

using namespace kh;

namespace {

// True when the field shows that very stored picture: copies of a QPixmap keep its cache key,
// while a picture drawn anew gets another one even if its pixels are equal.
bool zeigt(const Bildfeld& feld, const QPixmap& bild) { return feld.bild().cacheKey() == bild.cacheKey(); }

std::vector<Tonaufnahme::Eintrag> töne() { return Tonaufnahme::liste(); }

} // namespace

TEST(bilder, JedesBildInSeinerGröße)
{
    struct Gruppe {
        const char* name;
        int von, bis, b, h; // sizes in twips
    };
    // Both ends of a range count. Image2 has two rows because pictures 1 to 24 measure 510 twips a
    // side and 25 to 48 measure 750.
    const Gruppe gruppen[] = {
        {"imgTür", 0, 1, 735, 990},   {"imgHebel", 0, 1, 1920, 2880}, {"Roboter", 0, 1, 1860, 2340},
        {"vMeter", 0, 4, 1650, 870},  {"Blitz", 0, 0, 720, 720},      {"farbe", 1, 6, 405, 330},
        {"farbegew", 1, 6, 450, 360}, {"txt1", 1, 10, 615, 720},      {"txt2", 1, 10, 615, 720},
        {"Image2", 1, 24, 510, 510},  {"Image2", 25, 48, 750, 750},
    };
    const bilder& store = bilder::instanz();
    for (const Gruppe& g : gruppen)
        for (int i = g.von; i <= g.bis; ++i) {
            SCOPED_TRACE(std::string(g.name) + " " + std::to_string(i));
            const QPixmap& b = store.bild(QString::fromUtf8(g.name), i);
            ASSERT_FALSE(b.isNull());
            EXPECT_EQ(b.size(), QSize(twips(g.b), twips(g.h)));
        }
    EXPECT_FALSE(store.Image2(49).isNull());
    // An unknown name or an index outside the range gives a null picture instead of an error.
    EXPECT_TRUE(store.bild(QStringLiteral("gibtsnicht")).isNull());
    EXPECT_TRUE(store.imgTür(2).isNull());
    // Loaded once: the same picture every time, so screens share it.
    EXPECT_EQ(store.imgTür(0).cacheKey(), bilder::instanz().imgTür(0).cacheKey());
    // The pictures differ where their role does.
    EXPECT_NE(store.Roboter(0).toImage(), store.Roboter(1).toImage());
    EXPECT_NE(store.vMeter(0).toImage(), store.vMeter(4).toImage());
    EXPECT_NE(store.Image2(1).toImage(), store.Image2(2).toImage());
    EXPECT_NE(store.Image2(25).toImage(), store.Image2(26).toImage());
}

TEST(Warten, WartetAufDerUhrUndMehrAlsVerlangt)
{
    for (double s : {0.05, 0.3, 1.5}) {
        const auto vorher = Uhr::jetztMs();
        Warten(s);
        // Strictly more than asked: for 0.05 s the limit is 50 ms, so the clock must have moved by
        // at least 51.
        EXPECT_GT(Uhr::jetztMs() - vorher, static_cast<std::int64_t>(s * 1000)) << s;
    }
}

TEST(Bildschirmkit, HebelZweimalGibtZweiAnimationenUndZweiAufgaben)
{
    Tonaufnahme::leeren();
    Bildfeld hebel(nullptr);
    hebel.setBild(bilder::instanz().imgHebel(0));
    int neu = 0;
    // Notes at each restart whether the lever still shows picture 1. Both entries must be false:
    // the pulled lever is gone before the new task is set up.
    std::vector<bool> gezogenBeimNeustart;
    const auto vorher = Uhr::jetztMs();
    for (int i = 0; i < 2; ++i)
        HebelAnimation(hebel, [&] {
            ++neu;
            gezogenBeimNeustart.push_back(zeigt(hebel, bilder::instanz().imgHebel(1)));
        });
    EXPECT_EQ(neu, 2);
    EXPECT_EQ(gezogenBeimNeustart, std::vector<bool>({false, false}));
    EXPECT_TRUE(zeigt(hebel, bilder::instanz().imgHebel(0)));
    EXPECT_GE(Uhr::jetztMs() - vorher, 600);
    const std::vector<Tonaufnahme::Eintrag> erwartet = {{"wav\\hebel.wav", TonModus::Asynchron},
                                                       {"wav\\hebel.wav", TonModus::Asynchron}};
    EXPECT_EQ(töne(), erwartet);
}

TEST(Bildschirmkit, RoboterSprichtAnweisungOderHebelhinweis)
{
    struct Fall {
        int gelöst;
        TonModus hinweis;
        bool anweisung;
        std::vector<Tonaufnahme::Eintrag> töne;
    };
    // With 0 solved, the robot calls the instruction function, which plays its own sound; with 1
    // it plays the lever hint instead, in the mode passed as the last argument. The second and
    // third case differ in that mode alone.
    const Fall fälle[] = {
        {0, TonModus::Asynchron, true, {{"wav\\roboter.wav", TonModus::Synchron}, {"wav\\anlautvgl.wav", TonModus::Asynchron}}},
        {1, TonModus::Asynchron, false, {{"wav\\roboter.wav", TonModus::Synchron}, {"wav\\Hebelhinweis.wav", TonModus::Asynchron}}},
        {1, TonModus::Synchron, false, {{"wav\\roboter.wav", TonModus::Synchron}, {"wav\\Hebelhinweis.wav", TonModus::Synchron}}},
    };
    for (const Fall& f : fälle) {
        Tonaufnahme::leeren();
        Bildfeld roboter(nullptr);
        bool angewiesen = false;
        bool sprichtBeimTon = false;
        RoboterAnsage(
            roboter, f.gelöst,
            [&] {
                angewiesen = true;
                // Looked at inside the callback, because the check after the call sees only the
                // final picture and could not tell which came first.
                sprichtBeimTon = zeigt(roboter, bilder::instanz().Roboter(1));
                Tonausgabe(QStringLiteral("wav\\anlautvgl.wav"));
            },
            f.hinweis);
        EXPECT_EQ(angewiesen, f.anweisung);
        EXPECT_FALSE(sprichtBeimTon); // the idle face is back before the instruction
        EXPECT_TRUE(zeigt(roboter, bilder::instanz().Roboter(0)));
        EXPECT_EQ(töne(), f.töne);
    }
}

TEST(Bildschirmkit, MeterBleibtBeiVier)
{
    Bildfeld meter(nullptr, false);
    // The count belongs to the caller; VersuchZählen changes it in place and updates the meter
    // with it.
    qint16 versuche = 0;
    Versuchsanzeige(meter, versuche);
    EXPECT_TRUE(zeigt(meter, bilder::instanz().vMeter(0)));
    // The fifth call is the edge case: min(5, 4) = 4, so count and picture stay where the fourth
    // left them.
    for (int i = 1; i <= 5; ++i) {
        VersuchZählen(meter, versuche);
        EXPECT_EQ(versuche, std::min(i, 4));
        EXPECT_TRUE(zeigt(meter, bilder::instanz().vMeter(std::min(i, 4))));
    }
}

TEST(bilder, TürIstRingsumGerahmt)
{
    // The door stands flush in the window's bottom-right corner: an opening
    // that ran to the picture's edge would look cut off by the window.
    for (int i = 0; i < 2; ++i) {
        const QImage b = bilder::instanz().imgTür(i).toImage();
        const auto rahmen = [&](int x, int y) {
            const QRgb p = b.pixel(x, y);
            // A frame pixel is either more than half transparent or dark, with a grey value below
            // 100. One light, opaque pixel on the edge is enough to fail.
            return qAlpha(p) < 128 || qGray(p) < 100;
        };
        for (int x = 0; x < b.width(); ++x) {
            EXPECT_TRUE(rahmen(x, 0)) << i << " oben " << x;
            EXPECT_TRUE(rahmen(x, b.height() - 1)) << i << " unten " << x;
        }
        for (int y = 0; y < b.height(); ++y) {
            EXPECT_TRUE(rahmen(0, y)) << i << " links " << y;
            EXPECT_TRUE(rahmen(b.width() - 1, y)) << i << " rechts " << y;
        }
    }
}

TEST(bilder, EselkarteZeigtGrauenEsel)
{
    // The E card is the program's own standing grey donkey; a resource that
    // failed to load would leave only the bare card.
    const QImage karte = bilder::instanz().Image2(29).toImage();
    int fell = 0;
    for (int y = 0; y < karte.height(); ++y)
        for (int x = 0; x < karte.width(); ++x) {
            const QColor c = karte.pixelColor(x, y);
            // The sum is compared before it is added, so each pixel adds 0 or 1. The target is
            // (154, 148, 143); a pixel of (160, 150, 150) is off by 6 + 2 + 7 = 15 and counts as
            // fur.
            fell += std::abs(c.red() - 0x9a) + std::abs(c.green() - 0x94) + std::abs(c.blue() - 0x8f) < 30;
        }
    EXPECT_GT(fell, karte.width() * karte.height() / 8);
}
