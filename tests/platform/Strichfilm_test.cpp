/*
 * Parses a small text format for stroke animations and checks what comes out: the settings and
 * points, the state at a given time and the painted picture. The tests start from one valid film
 * and change single places in it, so a refusal can be traced to that change. The same film
 * supplies the numbers for the timing and for the pixel positions.
 */
#include "platform/Strichfilm.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace kh;

namespace {

// Two strokes: 100 units down, then 50 across; 100 units a second.
const QByteArray kFilm = "KHSTRICHFILM 1\n"
                         "# a teacher's note\n"
                         "leinwand 200 150\n"
                         "stift 10\n"
                         "tempo 100\n"
                         "pause 500\n"
                         "halt 1000\n"
                         "vorlage nein\n"
                         "linien 20 120\n"
                         "strich 50,20 50,120\n"
                         "strich 50,70 100,70\n";

// Works on a copy, because replace() changes the array in place. If `alt` does not occur, the
// valid film comes back unchanged, and a case that expects a refusal then fails visibly.
QByteArray mit(const char* alt, const char* neu)
{
    return QByteArray(kFilm).replace(alt, neu);
}

} // namespace

TEST(Strichfilm, LiestUndSchreibtDasselbe)
{
    const auto f = Strichfilm::lesen(kFilm);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->leinwand, QSize(200, 150));
    EXPECT_EQ(f->stift, 10);
    EXPECT_EQ(f->tempo, 100);
    EXPECT_EQ(f->pauseMs, 500);
    EXPECT_EQ(f->haltMs, 1000);
    EXPECT_FALSE(f->vorlage);
    EXPECT_EQ(f->linien, QList<int>({20, 120}));
    ASSERT_EQ(f->striche.size(), 2u);
    EXPECT_EQ(f->striche[1], QList<QPoint>({{50, 70}, {100, 70}}));
    // What we write reads back as the same film, also with Windows line ends.
    const auto wieder = Strichfilm::lesen(f->schreiben());
    ASSERT_TRUE(wieder);
    // The written forms are compared, which covers every value that is written without listing the
    // fields again.
    EXPECT_EQ(wieder->schreiben(), f->schreiben());
    EXPECT_TRUE(Strichfilm::lesen(QByteArray(kFilm).replace("\n", "\r\n")));
    // The guide lines may be left out, unlike the tempo, whose absence is refused in the next
    // test.
    EXPECT_TRUE(Strichfilm::lesen(mit("linien 20 120\n", "")));
}

TEST(Strichfilm, FremdesUndKaputtesWirdAbgelehnt)
{
    // The film already has two strokes, so this ends two above the limit. The stroke below gets
    // one point too many, because its loop runs up to and including the maximum.
    QByteArray vieleStriche = kFilm;
    for (int i = 0; i < Strichfilm::maxStriche; ++i)
        vieleStriche += "strich 1,1\n";
    QByteArray langerStrich = "strich";
    for (int i = 0; i <= Strichfilm::maxPunkteJeStrich; ++i)
        langerStrich += " 1,1";
    // The filling sits in a comment line, which would otherwise be allowed, so only the size can
    // be the reason for the refusal.
    QByteArray zuGroß = kFilm + "#";
    zuGroß += QByteArray(Strichfilm::maxBytes, 'x');

    // Data with NUL bytes is given with its length, since QByteArray would otherwise stop at the
    // first one. "\x0b" and "10" are separate literals because the hex escape would swallow the
    // digits. The points and lines outside the canvas lie just one unit beyond it: 201 for a width
    // of 200, 151 for a height of 150.
    const std::vector<std::pair<const char*, QByteArray>> fälle = {
        {"leer", ""},
        {"Flash", QByteArray("FWS\x0a\x10\x00\x00\x00\x78\x00", 11)},
        {"Flash gepackt", QByteArray("CWS\x0a\x10\x00\x00\x00\x78\x9c", 11)},
        {"Flash LZMA", QByteArray("ZWS\x0d\x10\x00\x00\x00", 9)},
        {"andere Version", mit("KHSTRICHFILM 1", "KHSTRICHFILM 2")},
        {"Kopf nicht vorn", "\n" + kFilm},
        {"Einstellung fehlt", mit("tempo 100\n", "")},
        {"Einstellung doppelt", mit("stift 10\n", "stift 10\nstift 11\n")},
        {"unbekanntes Wort", mit("halt 1000\n", "halt 1000\nfarbe rot\n")},
        {"Einstellung nach Strich", kFilm + "pause 10\n"},
        {"kein Strich", mit("strich 50,20 50,120\nstrich 50,70 100,70\n", "")},
        {"leerer Strich", kFilm + "strich\n"},
        {"Punkt außerhalb", mit("100,70", "201,70")},
        {"Linie außerhalb", mit("linien 20 120", "linien 20 151")},
        {"negativ", mit("50,20", "-50,20")},
        {"zu viele Ziffern", mit("tempo 100", "tempo 0000100")},
        {"Tempo null", mit("tempo 100", "tempo 0")},
        {"Pause zu lang", mit("pause 500", "pause 60001")},
        {"Leinwand zu groß", mit("leinwand 200 150", "leinwand 5000 150")},
        {"drei Koordinaten", mit("50,70 ", "50,70,1 ")},
        {"Komma allein", mit("50,70 ", ", ")},
        {"vorlage vielleicht", mit("vorlage nein", "vorlage vielleicht")},
        {"Bruchzahl", mit("stift 10", "stift 1.5")},
        {"Steuerzeichen", mit("stift 10", "stift\x0b" "10")},
        {"NUL", kFilm + QByteArray(1, '\0')},
        {"Umlaut", mit("# a teacher's", "# \xc3\xa4")},
        {"zu viele Striche", vieleStriche},
        {"zu viele Punkte", kFilm + langerStrich + "\n"},
        {"zu groß", zuGroß},
    };
    for (const auto& [name, daten] : fälle)
        EXPECT_FALSE(Strichfilm::lesen(daten)) << name;
}

TEST(Strichfilm, AbgeschnitteneDateienLesenNieÜberIhrEnde)
{
    // Every prefix is either a film or refused; a cut inside the last point
    // still gives a film, with fewer points.
    int filme = 0;
    // Includes the empty prefix and the complete film, so at least the last round must give a
    // film; the count after the loop makes sure that the reader does not simply refuse everything.
    for (qsizetype n = 0; n <= kFilm.size(); ++n) {
        const QByteArray teil(kFilm.constData(), n); // a copy of exactly n bytes
        if (const auto f = Strichfilm::lesen(teil)) {
            ++filme;
            EXPECT_LE(f->striche.size(), 2u);
        }
    }
    EXPECT_GT(filme, 0);
}

TEST(Strichfilm, StandNachZeit)
{
    // Stroke 1 takes 1000 ms, the pause 500, stroke 2 500 ms, the hold 1000.
    const auto f = Strichfilm::lesen(kFilm);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->dauerMs(), 3000);
    struct Fall {
        std::int64_t ms;
        int fertig;
        double anteil;
    };
    // At 1750 ms the first stroke and the pause have used 1500, and 250 of the second stroke's 500
    // ms are over, hence one finished stroke and a share of 0.5. During the pause and the hold the
    // share is 0. From 3000 on the time wraps around: 10750 is three full rounds and again 1750.
    const Fall fälle[] = {
        {0, 0, 0.0},    {250, 0, 0.25}, {999, 0, 0.999}, {1000, 1, 0.0}, {1499, 1, 0.0},
        {1750, 1, 0.5}, {2000, 2, 0.0}, {2999, 2, 0.0},  {3000, 0, 0.0}, {3250, 0, 0.25},
        {9000 + 1750, 1, 0.5},
    };
    for (const Fall& fall : fälle) {
        const Strichfilm::Stand s = f->standBei(fall.ms);
        EXPECT_EQ(s.fertig, fall.fertig) << fall.ms;
        EXPECT_NEAR(s.anteil, fall.anteil, 1e-9) << fall.ms;
    }
}

TEST(Strichfilm, BildZurZeitSkaliertMitSeitenverhältnis)
{
    const auto f = Strichfilm::lesen(kFilm);
    ASSERT_TRUE(f);
    // Twice the canvas height in a wide area: the film is 400 x 300, centred.
    auto bild = [&](std::int64_t ms) {
        // The scale is the smaller of 600/200 and 300/150, so 2, and a margin of 100 pixels
        // remains on either side. The image starts out transparent, which lets the margins show
        // whether anything was painted there.
        QImage b(600, 300, QImage::Format_ARGB32);
        b.fill(Qt::transparent);
        QPainter p(&b);
        f->zeichnen(p, QRectF(0, 0, 600, 300), ms);
        return b;
    };
    // White paper fails on its red value and an unpainted pixel on its blue one, so only the
    // bluish stroke counts as ink.
    auto tinte = [](const QImage& b, int x, int y) { return qBlue(b.pixel(x, y)) > 100 && qRed(b.pixel(x, y)) < 80; };
    // Canvas (50,30) is at (100 + 100, 60); (50,110) at (200, 220); (90,70) at (280, 140).
    const QImage viertel = bild(250);
    EXPECT_TRUE(tinte(viertel, 200, 60));
    EXPECT_FALSE(tinte(viertel, 200, 220));
    // At 1200 ms the first stroke is complete and the pause is running, so the second stroke must
    // not show yet.
    const QImage pause = bild(1200);
    EXPECT_TRUE(tinte(pause, 200, 220));
    EXPECT_FALSE(tinte(pause, 280, 140));
    const QImage ende = bild(2500);
    EXPECT_TRUE(tinte(ende, 280, 140));
    // Outside the fitted film nothing is painted; inside is white paper.
    EXPECT_EQ(qAlpha(ende.pixel(50, 150)), 0);
    EXPECT_EQ(qAlpha(ende.pixel(550, 150)), 0);
    // This pixel is canvas (10,5), clear of both strokes and of the guide lines at 20 and 120.
    EXPECT_EQ(ende.pixel(120, 10), qRgb(255, 255, 255));
    // After the hold the film starts over from the empty page.
    EXPECT_FALSE(tinte(bild(3000), 200, 60));
}
