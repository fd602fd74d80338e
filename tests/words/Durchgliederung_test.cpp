/*
 * Checks the rules behind writing a word letter by letter: key texts, letter comparison, the
 * child's level and points, word lookup and the bookkeeping for a finished word. LernstandLesen
 * turns the stored numbers into a usable state, Wortnummer derives the next word from it, and
 * WortAbschliessen stores the result and hands back the new state for the next word. The fixture
 * writes records with a chosen number type and reads them back from the file, so the tests see the
 * type as well as the value.
 */
#include "words/Durchgliederung.h"

#include "frame/Kinderdateien.h"
#include "frame/Wortlisten.h"
#include "support/Bildschirmtest.h"

#include <QDir>
#include <QFile>

using namespace kh;
using namespace kh::Durchgliederung;

namespace {

class DurchgliederungTest : public Bildschirmtest {
protected:
    void SetUp() override
    {
        Bildschirmtest::SetUp();
        // A fatal failure in SetUp keeps gtest from running the test body, so no test starts
        // without its word lists.
        ASSERT_TRUE(WortschatzErstellen1());
        ASSERT_TRUE(WortschatzErstellen2());
    }
    // Takes typed numbers because the tests also check whether Integer, Long or Single survives.
    // ASSERT_TRUE leaves only this helper, not the calling test.
    static void speichern(const Satzzahl& stufe, const Satzzahl& punkte)
    {
        LernstandWörterSchreiben l;
        ASSERT_TRUE(l.ZahlSchreiben(LernstandWörterSchreiben::Stufe, stufe));
        ASSERT_TRUE(l.ZahlSchreiben(LernstandWörterSchreiben::Stufenpunkte, punkte));
    }
    // Opens the record anew on each call, so it shows what was stored and not a state held in
    // memory. Numbers such as 39 are the counts of words, 201 is the level and 202 the points.
    static Satzzahl satz(int n) { return LernstandWörterSchreiben().Zahl(n); }
    QString lg2() const { return daten.absolut(QStringLiteral("Klassen/1a/Anna/Anna.lg2")); }
};

} // namespace

TEST(Durchgliederung, TastentextUndBuchstaben)
{
    // At the first letter and with the capitals list the key's capital form.
    EXPECT_EQ(Tastentext(3, 1, QStringLiteral("dg1")), QStringLiteral("Ek"));
    EXPECT_EQ(Tastentext(3, 2, QStringLiteral("dg1")), QStringLiteral("ek"));
    EXPECT_EQ(Tastentext(26, 4, QStringLiteral("dg2")), QStringLiteral("Ö"));
    EXPECT_EQ(Tastentext(36, 2, QStringLiteral("dg1")), QStringLiteral("m"));
    EXPECT_EQ(Listenendung(2), QStringLiteral("dg2"));
    EXPECT_EQ(Listenendung(1), QStringLiteral("dg1"));
    EXPECT_EQ(Listenendung(7), QStringLiteral("dg1"));

    EXPECT_TRUE(GleicherBuchstabe(u'ö', u'Ö'));
    // An umlaut is a letter of its own, not a variant of its base vowel.
    EXPECT_FALSE(GleicherBuchstabe(u'o', u'ö'));
    EXPECT_FALSE(GleicherBuchstabe(u'ß', u'ß')); // no case partner, no key

    // A key text without a partner does nothing.
    EXPECT_EQ(BuchstabePruefen(QStringLiteral("Oma"), 1, QStringLiteral("ß")).befund, Befund::Keiner);
    EXPECT_EQ(BuchstabePruefen(QStringLiteral("Oma"), 1, QString()).befund, Befund::Keiner);
}

TEST_F(DurchgliederungTest, StufeAusserhalbGiltAlsEinsOhneZuSchreiben)
{
    // No file: level 1, and reading leaves it missing.
    ASSERT_TRUE(QFile::remove(lg2()));
    Lernstand s = LernstandLesen();
    EXPECT_EQ(s.Stufe, 1);
    EXPECT_EQ(s.Stufenpunkte, 0);
    EXPECT_FALSE(QFile::exists(lg2()));

    // Level and points are judged separately: level 0 with 4 points reads as level 1 with 4, but
    // -2 with 12 points as level 1 with 0. A fraction such as 3.5 is not rounded.
    const struct {
        Satzzahl stufe, punkte;
        int erwartetStufe, erwartetPunkte;
    } fälle[] = {
        {Satzzahl::integer(5), Satzzahl::integer(3), 5, 3},
        {Satzzahl::long_(18), Satzzahl::integer(0), 18, 0},
        {Satzzahl::integer(0), Satzzahl::integer(4), 1, 4},
        {Satzzahl::long_(19), Satzzahl::integer(2), 1, 2},
        {Satzzahl::single(3.5f), Satzzahl::integer(2), 1, 2},
        {Satzzahl::integer(-2), Satzzahl::integer(12), 1, 0},
    };
    for (const auto& f : fälle) {
        speichern(f.stufe, f.punkte);
        // The lambda closes the file again before LernstandLesen runs. Equal bytes afterwards show
        // that an invalid value is only read as 1, not corrected in the file.
        const QByteArray vorher = [&] {
            QFile d(lg2());
            return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
        }();
        s = LernstandLesen();
        EXPECT_EQ(s.Stufe, f.erwartetStufe) << f.stufe.wert();
        EXPECT_EQ(s.Stufenpunkte, f.erwartetPunkte) << f.punkte.wert();
        QFile d(lg2());
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        EXPECT_EQ(d.readAll(), vorher);
    }
    // Ten words per level: level 5 with 3 points gives 4 * 10 + 3 + 1 = 44, level 17 with 9 points
    // gives 170. Level 18 has no fixed order and takes the number passed in.
    EXPECT_EQ(Wortnummer({5, 3}, 99), 44);
    EXPECT_EQ(Wortnummer({17, 9}, 99), 170);
    EXPECT_EQ(Wortnummer({18, 0}, 99), 99);
}

TEST_F(DurchgliederungTest, WortlisteInBeidenSchreibweisen)
{
    EXPECT_EQ(WortLesen(1, QStringLiteral("dg1")), QStringLiteral("Oma"));
    EXPECT_EQ(WortLesen(3, QStringLiteral("dg2")), QStringLiteral("ÖL"));
    EXPECT_EQ(WortLesen(170, QStringLiteral("dg1")), QStringLiteral("Trampolin"));
    // The fillers, numbers outside the list and a missing list give no word.
    EXPECT_EQ(WortLesen(171, QStringLiteral("dg1")), QString());
    EXPECT_EQ(WortLesen(0, QStringLiteral("dg1")), QString());
    ASSERT_TRUE(QFile::remove(daten.absolut(QStringLiteral("data/wortschatz.dg2"))));
    EXPECT_EQ(WortLesen(1, QStringLiteral("dg2")), QString());
    EXPECT_FALSE(QFile::exists(daten.absolut(QStringLiteral("data/wortschatz.dg2"))));
}

TEST_F(DurchgliederungTest, WortAbschliessenZaehltPunkteUndStufen)
{
    // A point, the count of the word; a level stored as Long stays Long.
    speichern(Satzzahl::long_(4), Satzzahl::integer(8));
    Lernstand s = LernstandLesen();
    // With 8 points this makes 9, one short of the next level.
    Abschluss a = WortAbschliessen(39, s);
    EXPECT_TRUE(a.gespeichert);
    EXPECT_FALSE(a.Aufgestiegen);
    EXPECT_EQ(satz(202), Satzzahl::integer(9));
    EXPECT_EQ(satz(39), Satzzahl::integer(1));
    // Continues from the returned state: the tenth point raises level 4 to 5 and sets the points
    // back to 0.
    a = WortAbschliessen(40, a.neu);
    EXPECT_TRUE(a.Aufgestiegen);
    EXPECT_EQ(a.neu.Stufe, 5);
    EXPECT_EQ(satz(201).typ(), Satzzahl::Typ::Long);
    EXPECT_EQ(satz(201).ganz(), 5);
    EXPECT_EQ(satz(202).typ(), Satzzahl::Typ::Integer);
    EXPECT_EQ(satz(202).ganz(), 0);

    // At level 18 only the word's count.
    speichern(Satzzahl::integer(18), Satzzahl::integer(0));
    // The count goes to 2 because word 39 was already finished once above.
    a = WortAbschliessen(39, LernstandLesen());
    EXPECT_EQ(satz(39), Satzzahl::integer(2));
    EXPECT_EQ(satz(201), Satzzahl::integer(18));
    EXPECT_EQ(satz(202), Satzzahl::integer(0));

    // A stored level outside 1..18 counts as 1: its tenth word raises it to 2.
    speichern(Satzzahl::integer(0), Satzzahl::integer(9));
    a = WortAbschliessen(10, LernstandLesen());
    EXPECT_TRUE(a.Aufgestiegen);
    EXPECT_EQ(satz(201), Satzzahl::integer(2));

    // Without the child's folder nothing can be stored, and it says so.
    ASSERT_TRUE(QDir(daten.absolut(QStringLiteral("Klassen/1a/Anna"))).removeRecursively());
    EXPECT_FALSE(WortAbschliessen(1, Lernstand{}).gespeichert);
}
