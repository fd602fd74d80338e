#include "frame/Globals.h"
#include "frame/Wortlisten.h"
#include "pad/Tasten.h"
#include "support/Anlauttabelle.h"
#include "support/Bildabdruck.h"
#include "support/Starterordner.h"
#include "words/Aufgabentabelle.h"

#include <QHash>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

using namespace kh;

namespace {

using Wortbilder = Starterordner;

// Every word a screen shows a picture of: the word list of "Wörter
// schreiben" and both words of every "Wörter verwandeln" task.
QStringList gezeigteWörter()
{
    QStringList wörter = Wortschatz(false);
    const Aufgabentabelle tabelle(1);
    for (int n = 1; n <= Aufgabentabelle::Zeilenzahl; ++n)
        for (int richtung : {1, 2}) {
            const QString wort = tabelle.WörterBilden(n, richtung).Startwort;
            if (!wörter.contains(wort))
                wörter << wort;
        }
    return wörter;
}

QImage bild(const QString& name)
{
    const auto pfad = Datei(name);
    return pfad ? QImage(*pfad) : QImage();
}

QImage wortbild(const QString& wort)
{
    return bild(QStringLiteral("bilder\\dg_%1.gif").arg(wort)).convertToFormat(QImage::Format_RGB32);
}

// The background, white or nearly so after the colours were reduced.
bool weiß(QRgb c) { return qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) > 235; }

// The share of the picture taken by its commonest colour other than white.
double flächeDerHauptfarbe(const QImage& bild)
{
    QHash<QRgb, int> anzahl;
    int meiste = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb c = bild.pixel(x, y);
            if (!weiß(c))
                meiste = std::max(meiste, ++anzahl[c]);
        }
    return double(meiste) / (bild.width() * bild.height());
}

} // namespace

// Each word has a picture of its own: two words never share one, so a
// child can tell them apart (a start and a target word above all).
TEST_F(Wortbilder, JedesWortHatSeinEigenesBild)
{
    QHash<QByteArray, QString> gesehen;
    for (const QString& wort : gezeigteWörter()) {
        const QImage bild = wortbild(wort);
        ASSERT_FALSE(bild.isNull()) << wort.toStdString();
        EXPECT_EQ(bild.size(), QSize(200, 140)) << wort.toStdString();
        const QByteArray pixel(reinterpret_cast<const char*>(bild.constBits()), bild.sizeInBytes());
        EXPECT_FALSE(gesehen.contains(pixel))
            << wort.toStdString() << " zeigt dasselbe Bild wie " << gesehen.value(pixel).toStdString();
        gesehen.insert(pixel, wort);
    }
}

// A picture shows the thing, not the word written on a coloured card (one
// flat colour over three quarters of it): no single colour fills two thirds
// of a picture, and a picture is more than a few strokes on white.
TEST_F(Wortbilder, KeinBildIstEineWortkarte)
{
    for (const QString& wort : gezeigteWörter()) {
        const QImage bild = wortbild(wort);
        ASSERT_FALSE(bild.isNull()) << wort.toStdString();
        EXPECT_LT(flächeDerHauptfarbe(bild), 0.65) << wort.toStdString();
        int bunt = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                bunt += !weiß(bild.pixel(x, y));
        EXPECT_GT(bunt, bild.width() * bild.height() / 20) << wort.toStdString();
    }
}

namespace {

// A picture a child sees, with the word it stands for.
struct Gesehen {
    QString wort, wo;
    Bildabdruck abdruck;
};

std::vector<Gesehen> alleBilder()
{
    std::vector<Gesehen> alle;
    for (const QString& wort : gezeigteWörter())
        alle.push_back({wort, QStringLiteral("Wortbild"), Bildabdruck(wortbild(wort))});
    for (const Anlautzeile& z : Anlauttabelle()) {
        const QImage taste = bild(Tastenbild(TasteAusZweiSchreibweisen(z.taste), z.variante));
        EXPECT_FALSE(taste.isNull()) << z.taste.toStdString() << " " << z.variante;
        alle.push_back({z.wort, QStringLiteral("Taste %1 %2").arg(z.taste).arg(z.variante), Bildabdruck(taste)});
    }
    return alle;
}

} // namespace

// No picture looks like the picture of another word: a child who knows the
// pad's watermelon says "W" at a melon drawn the same way, and the pad's
// bird painted black is still the bird, so only the outline counts, not the
// colours. Word pictures and every variant of the pad's key pictures are
// compared with each other; two pictures of one word may be alike.
TEST_F(Wortbilder, KeinBildSiehtAusWieDasEinesAnderenWortes)
{
    const std::vector<Gesehen> alle = alleBilder();
    for (size_t i = 0; i < alle.size(); ++i)
        for (size_t j = i + 1; j < alle.size(); ++j) {
            const Gesehen &a = alle[i], &b = alle[j];
            if (a.wort == b.wort)
                continue;
            EXPECT_FALSE(a.abdruck.ähnlich(b.abdruck))
                << a.wort.toStdString() << " (" << a.wo.toStdString() << ") sieht aus wie " << b.wort.toStdString()
                << " (" << b.wo.toStdString() << "): Form " << a.abdruck.formabstand(b.abdruck) << ", Linien "
                << a.abdruck.linienabstand(b.abdruck);
        }
}
