#include "letters/Fontsbrett.h"

#include <QRandomGenerator>
#include <QSet>
#include <gtest/gtest.h>

using namespace kh;

namespace {

QString ziele(bool giftschrankZu)
{
    QString r;
    for (int s : Fontsbrett::Zielnummern(giftschrankZu))
        r += Fontsbrett::Zielform(s, false);
    return r;
}

// A board of target "a" (sound 1) from its 25 letters, with the places
// in `markiert` (1..25) marked.
Fontsbrett brett(const QString& buchstaben, const QList<int>& markiert)
{
    Fontsbrett b;
    b.Setzen(1, false, buchstaben);
    for (int i : markiert)
        b.Markieren(i);
    return b;
}

} // namespace

// The target is one of the single letters, never f; locked rare letters
// take c, v, x and y out.
TEST(Fontsbrett, ZieleSindEinzelbuchstabenOhneF)
{
    EXPECT_EQ(ziele(false), QStringLiteral("abcdeghijklmnoprstuvwxyz"));
    EXPECT_EQ(ziele(true), QStringLiteral("abdeghijklmnoprstuwz"));
}

// Over many seeded draws: the target fills 5 to 25 places, the other
// letters are a..y without q (C, V, X, Y among them while the target is
// locked), every face 1..11 is used, and the case follows the switch.
TEST(Fontsbrett, GezogeneAufgabenBleibenImRahmen)
{
    for (const bool groß : {false, true}) {
        QSet<QString> andere;
        QSet<int> schriften, ziele;
        int wenigste = 25;
        for (quint32 saat = 1; saat <= 400; ++saat) {
            QRandomGenerator zufall(saat);
            Fontsbrett b;
            b.Ziehen(zufall, groß, true);
            ziele << b.Zielnummer();
            EXPECT_EQ(b.Zielbuchstabe(), Fontsbrett::Zielform(b.Zielnummer(), groß));
            int treffer = 0;
            for (int i = 1; i <= Fontsbrett::Buchstabenzahl; ++i) {
                const Fontsbuchstabe& l = b.Buchstabe(i);
                EXPECT_EQ(l.farbe, Fontsfarbe::Schwarz);
                schriften << l.schrift;
                if (l.text == b.Zielbuchstabe())
                    ++treffer;
                else
                    andere << l.text;
            }
            EXPECT_GE(treffer, 5);
            wenigste = std::min(wenigste, treffer);
        }
        EXPECT_LT(wenigste, 15);
        const QString erlaubt = groß ? QStringLiteral("ABCDEFGHIJKLMNOPRSTUVWXY") : QStringLiteral("abcdefghijklmnoprstuvwxy");
        for (const QString& a : andere)
            EXPECT_TRUE(erlaubt.contains(a)) << a.toStdString();
        for (const char* selten : {"c", "v", "x", "y"})
            EXPECT_TRUE(andere.contains(groß ? QString::fromLatin1(selten).toUpper() : QString::fromLatin1(selten)));
        for (const int s : {5, 31, 33, 34})
            EXPECT_FALSE(ziele.contains(s));
        EXPECT_EQ(ziele.size(), 20);
        EXPECT_EQ(schriften.size(), Fontszahl);
    }
}

// What a check finds, and what the eye then says before the letter sound.
TEST(Fontsbrett, PrüfenUndFehlansage)
{
    const QString sechsA = QStringLiteral("aaaaaabbbbbbbbbbbbbbbbbbb"); // a at 1..6
    struct Fall {
        const char* was;
        QString buchstaben;
        QList<int> markiert;
        int richtige;
        QStringList ansage;
    };
    const QList<Fall> fälle = {
        {"nothing marked", sechsA, {}, 19, {"wav\\Es fehlen noch.wav", "wav\\dik_sechs.wav"}},
        {"one left", sechsA, {1, 2, 3, 4, 5}, 24, {"wav\\Es fehlt noch.wav", "wav\\dik_ein.wav"}},
        {"a wrong mark outweighs the missing", sechsA, {7}, 18, {"wav\\Keiner der roten Buchstaben ist ein.wav"}},
        {"more than twenty missing", QString(25, QLatin1Char('a')), {}, 0, {"wav\\Es fehlen noch.wav"}},
        {"marked twice is unmarked", sechsA, {1, 2, 3, 4, 5, 6, 6}, 24, {"wav\\Es fehlt noch.wav", "wav\\dik_ein.wav"}},
        {"all found", sechsA, {1, 2, 3, 4, 5, 6}, 25, {}},
    };
    for (const Fall& f : fälle) {
        Fontsbrett b = brett(f.buchstaben, f.markiert);
        const Fontsbefund befund = b.Prüfen();
        EXPECT_EQ(befund.Richtige, f.richtige) << f.was;
        if (befund.gelöst())
            EXPECT_TRUE(f.ansage.isEmpty()) << f.was;
        else
            EXPECT_EQ(Fehlansage(befund), f.ansage) << f.was;
    }
}

// A wrong mark shows red only while the check speaks; it stays marked.
// Solving turns the marked letters green, and the case switch keeps all
// colours.
TEST(Fontsbrett, FarbenÜberPrüfenLösenUndSchreibweise)
{
    Fontsbrett b = brett(QStringLiteral("aaaaaabbbbbbbbbbbbbbbbbbb"), {1, 7});
    b.Prüfen();
    EXPECT_EQ(b.Buchstabe(7).farbe, Fontsfarbe::Rot);
    EXPECT_EQ(b.Buchstabe(1).farbe, Fontsfarbe::Blau);
    b.RoteZurücksetzen();
    EXPECT_EQ(b.Buchstabe(7).farbe, Fontsfarbe::Blau);
    b.Markieren(7);
    for (int i = 2; i <= 6; ++i)
        b.Markieren(i);
    ASSERT_TRUE(b.Prüfen().gelöst());
    b.Lösen();
    b.Schreibweise(true);
    EXPECT_EQ(b.Zielbuchstabe(), QStringLiteral("A"));
    EXPECT_EQ(b.Buchstabe(1).text, QStringLiteral("A"));
    EXPECT_EQ(b.Buchstabe(1).farbe, Fontsfarbe::Gruen);
    EXPECT_EQ(b.Buchstabe(7).text, QStringLiteral("B"));
    EXPECT_EQ(b.Buchstabe(7).farbe, Fontsfarbe::Schwarz);
}

TEST(Fontsbrett, ZahlwörterEinsBisZwanzig)
{
    EXPECT_EQ(Zahlwort(1), QStringLiteral("wav\\dik_ein.wav"));
    EXPECT_EQ(Zahlwort(12), QStringLiteral("wav\\dik_zwölf.wav"));
    EXPECT_EQ(Zahlwort(20), QStringLiteral("wav\\dik_zwanzig.wav"));
    EXPECT_TRUE(Zahlwort(0).isEmpty());
    EXPECT_TRUE(Zahlwort(21).isEmpty());
}
