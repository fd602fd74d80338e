/*
 * Checks how a child's records of one sound exercise become texts and colours, first in a
 * Lautstatistikbild and then in the three windows that show it. The fixture sets a class, a child
 * and the German locale; `schreibe` fills that child's file, and `B::lesen` or a newly built
 * window reads it back, so the records must be written first. `B::berechnen` takes the same 70
 * values without a file. For sound n, record n holds the mean and record n + 35 the solved count.
 */
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Satzdatei.h"
#include "support/Testumgebung.h"
#include "teacher/Lautstatistikfenster.h"

#include <QFile>
#include <QLocale>

using namespace kh;

namespace {

using B = Lautstatistikbild;

class LautstatistikTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The expected texts carry a decimal comma ("1,3"), which comes from the default locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Klasse = QStringLiteral("2b");
        Kind = QStringLiteral("Mia");
        d.schreibe(Kinddatei(QStringLiteral("Mia.lg1")), {}); // the child's folder
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Writes records of the child's file of `übung`, each with its own type.
    void schreibe(Lautstatistik::Übung übung, const std::vector<std::pair<int, Satzzahl>>& sätze)
    {
        Satzdatei datei;
        ASSERT_TRUE(datei.ÖffnenDaten(Kindsatzdatei(static_cast<int>(übung))));
        for (const auto& [n, z] : sätze)
            ASSERT_TRUE(datei.ZahlSchreiben(n, z));
    }

    TestDatenordner d;
};

} // namespace

TEST_F(LautstatistikTest, GemischteSätzeFarbenMittelUndSummen)
{
    // a: Double 1.3 solved twice; ä: Double 2.4; au: Double 2.5; b: Integer 2;
    // d: mean still Integer 0 but a solved count (an edited or half-written file);
    // z: a Single 2.6. Counts as Integer, one as Double.
    schreibe(Lautstatistik::Übung::Lernen,
             {{1, Satzzahl::double_(1.3)}, {2, Satzzahl::double_(2.4)}, {3, Satzzahl::double_(2.5)},
              {4, Satzzahl::integer(2)}, {7, Satzzahl::integer(0)}, {35, Satzzahl::single(2.6f)},
              {36, Satzzahl::integer(2)}, {37, Satzzahl::integer(1)}, {38, Satzzahl::double_(4)},
              {39, Satzzahl::integer(3)}, {42, Satzzahl::integer(5)}, {70, Satzzahl::integer(1)}});
    const B b = B::lesen(Lautstatistik::Übung::Lernen);

    struct Fall {
        int laut;
        const char* versuche;
        QColor farbe;
        const char* gelöst;
        QColor gelöstFarbe;
    };
    // The border lies between 2.4 (green) and 2.5 (red). Sound 7 has a mean of 0, so its text
    // stays blank and even its count of 5 is light grey. The Single 2.6 of sound 35 is about
    // 2.5999999 as a double and must still read "2,6". Sound 20 was not written but lies inside
    // the file: such a gap counts as 0.
    for (const Fall& f : {Fall{1, "1,3", B::Grün, "2", B::Grau}, Fall{2, "2,4", B::Grün, "1", B::Grau},
                          Fall{3, "2,5", B::Rot, "4", B::Grau}, Fall{4, "2", B::Grün, "3", B::Grau},
                          Fall{7, "", B::Hellgrau, "5", B::Hellgrau}, Fall{35, "2,6", B::Rot, "1", B::Grau},
                          Fall{20, "", B::Hellgrau, "", B::Hellgrau}}) {
        SCOPED_TRACE(f.laut);
        const size_t i = size_t(f.laut - 1);
        EXPECT_EQ(b.versuche[i].text, QString::fromUtf8(f.versuche));
        EXPECT_EQ(b.versuche[i].farbe, f.farbe);
        EXPECT_EQ(b.gelöst[i].text, QString::fromUtf8(f.gelöst));
        EXPECT_EQ(b.gelöst[i].farbe, f.gelöstFarbe);
    }
    // (1.3 + 2.4 + 2.5 + 2 + 2.6) / 5 = 2.16 -> 2.1; the 5 solved without a mean count too.
    EXPECT_EQ(b.mittel.text, "2,1");
    EXPECT_EQ(b.mittel.farbe, B::Grün);
    // 2 + 1 + 4 + 3 + 5 + 1 = 16.
    EXPECT_EQ(b.gesamtGelöst.text, "16");
    EXPECT_EQ(b.gesamtGelöst.farbe, B::Grau);
}

TEST(Lautstatistikbild, MittelDerMittelAbgeschnittenUndSeineFarbe)
{
    struct Fall {
        std::vector<double> mittel;
        const char* text;
        QColor farbe;
    };
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The average is cut after one decimal, not rounded: (1.3 + 2) / 2 = 1.65 gives "1,6". The
    // averages below 1 are grey, and without a single mean the text is "0".
    for (const Fall& f : {Fall{{1.3, 2}, "1,6", B::Grün}, Fall{{2.5, 2.6}, "2,5", B::Rot},
                          Fall{{1}, "1", B::Grün}, Fall{{2.4, 2.5}, "2,4", B::Grün},
                          Fall{{0.5}, "0,5", B::Grau}, Fall{{}, "0", B::Grau}, Fall{{0.1, 0.2}, "0,1", B::Grau}}) {
        std::array<double, 70> sätze{};
        // Two means land on sounds 1 and 4 with blanks between, so the sum must be divided by the
        // number of means, not by the sounds passed.
        for (size_t i = 0; i < f.mittel.size(); ++i)
            sätze[i * 3] = f.mittel[i];
        const B b = B::berechnen(sätze);
        SCOPED_TRACE(f.text);
        EXPECT_EQ(b.mittel.text, QString::fromUtf8(f.text));
        EXPECT_EQ(b.mittel.farbe, f.farbe);
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(LautstatistikTest, FehlendeDateiIstGanzGrauUndWirdNichtAngelegt)
{
    const B b = B::lesen(Lautstatistik::Übung::Vergleichen);
    for (size_t i = 0; i < 35; ++i) {
        EXPECT_EQ(b.versuche[i].farbe, B::Hellgrau);
        EXPECT_EQ(b.gelöst[i].farbe, B::Hellgrau);
        EXPECT_TRUE(b.versuche[i].text.isEmpty() && b.gelöst[i].text.isEmpty());
    }
    EXPECT_EQ(b.gesamtGelöst.text, "0");
    EXPECT_EQ(b.mittel.text, "0");
    EXPECT_EQ(b.mittel.farbe, B::Grau);
    // Looking at the statistics must not leave a file behind for an exercise the child has not
    // done.
    EXPECT_FALSE(QFile::exists(d.absolut(Kindsatzdatei(8))));
}

TEST_F(LautstatistikTest, FensterZeigenIhreEigeneDatei)
{
    // The three files use the same records with different values, so a window reading another
    // exercise's file is found out. Record 62 is 27 + 35, the solved count of sound 27.
    schreibe(Lautstatistik::Übung::Lernen, {{27, Satzzahl::double_(1)}, {62, Satzzahl::integer(1)}});
    schreibe(Lautstatistik::Übung::Unterscheiden, {{27, Satzzahl::double_(3)}, {62, Satzzahl::integer(7)}});
    schreibe(Lautstatistik::Übung::Vergleichen, {{27, Satzzahl::double_(1.5)}, {62, Satzzahl::integer(2)}});
    struct Fall {
        std::unique_ptr<Lautstatistikfenster> fenster;
        const char* titel;
        const char* versuche;
        QColor farbe;
        const char* gelöst;
    };
    Fall fälle[] = {{std::make_unique<einstBibumat>(), "Buchstaben lernen", "1", B::Grün, "1"},
                    {std::make_unique<einstUnterscheiden>(), "Buchstaben unterscheiden", "3", B::Rot, "7"},
                    {std::make_unique<einstAnlautVgl>(), "Anlaute vergleichen", "1,5", B::Grün, "2"}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.titel);
        const Lautstatistikraster& r = *f.fenster->Raster;
        EXPECT_EQ(f.fenster->windowTitle(), QString::fromUtf8(f.titel));
        // Sound 27 is "sch", the third row of the third group.
        EXPECT_EQ(r.Name[26]->text(), "sch");
        EXPECT_EQ(r.Name[26]->geometry(), QRect(318, 70, 49, 17));
        EXPECT_EQ(r.Versuche[26]->text(), QString::fromUtf8(f.versuche));
        EXPECT_EQ(r.Versuche[26]->farbe(), f.farbe);
        EXPECT_EQ(r.Gelöst[26]->text(), QString::fromUtf8(f.gelöst));
        // With a single sound filled, the total and the average equal that sound's own cells.
        EXPECT_EQ(r.GesamtGelöst->text(), QString::fromUtf8(f.gelöst));
        EXPECT_EQ(r.GesamtMittel->text(), QString::fromUtf8(f.versuche));
        EXPECT_EQ(r.Versuche[0]->farbe(), B::Hellgrau);
        EXPECT_EQ(r.Name[0]->text(), "a");
    }
}
