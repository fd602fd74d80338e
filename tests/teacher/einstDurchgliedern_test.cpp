/*
 * Checks the settings page for the word-writing exercise against a child's progress file: records
 * are stored first, then the page is built, and its labels and the file are compared. In that file
 * a word's number is its record number, 201 holds the level and 202 the points. A level stands for
 * ten words, so the slider changes the rows on show, while the assign button stores the level. The
 * page follows the global Kind, which has to be set before the page is built.
 */
#include "teacher/einstDurchgliedern.h"

#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Wortlisten.h"
#include "platform/Meldung.h"
#include "support/Bildschirmtest.h"
#include "teacher/Einstellungstabelle.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

using namespace kh;

namespace {

class einstDurchgliedernTest : public Bildschirmtest {
protected:
    void SetUp() override
    {
        Bildschirmtest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its word list.
        ASSERT_TRUE(WortschatzErstellen1());
    }
    static void schreibe(int satz, const Satzzahl& z, const QString& kind = Kind1)
    {
        LernstandWörterSchreiben l(Klasse1, kind);
        // ASSERT_TRUE needs a void function and leaves only this helper; the calling test goes on
        // with the failure recorded.
        ASSERT_TRUE(l.ZahlSchreiben(satz, z));
    }
    static Satzzahl satz(int n, const QString& kind = Kind1) { return LernstandWörterSchreiben(Klasse1, kind).Zahl(n); }
    static QStringList spalte(const std::array<QLabel*, 11>& labels)
    {
        QStringList l;
        // Element 0 of the label arrays is left out, so row 5 is at index 4 of the returned list.
        for (int r = 1; r <= 10; ++r)
            l << labels[size_t(r)]->text();
        return l;
    }
};

} // namespace

TEST_F(einstDurchgliedernTest, ZeigtStufeWörterZahlenUndSumme)
{
    // Level 3 starts at word (3 - 1) * 10 + 1 = 21. Records 21 and 23 fall into the rows on show,
    // 5 and 170 do not.
    schreibe(201, Satzzahl::integer(3));
    schreibe(21, Satzzahl::integer(2));
    schreibe(23, Satzzahl::integer(1));
    schreibe(5, Satzzahl::integer(4));
    schreibe(170, Satzzahl::long_(7));
    std::unique_ptr<Einstellungsseite> seite(Einstellungsfenster::laden(Einstellung::Durchgliedern));
    auto* f = dynamic_cast<einstDurchgliedern*>(seite.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Wörter schreiben"));
    EXPECT_EQ(f->lblStufe->text(), QStringLiteral("3"));
    EXPECT_EQ(f->Slider1->value(), 3);
    EXPECT_TRUE(f->frm18->isHidden());
    EXPECT_EQ(spalte(f->lblStelle), (QStringList{"21.", "22.", "23.", "24.", "25.", "26.", "27.", "28.", "29.", "30."}));
    EXPECT_EQ(spalte(f->lblwortliste), Wortschatz(false).mid(20, 10));
    EXPECT_EQ(spalte(f->lbldg2), (QStringList{"2", "", "1", "", "", "", "", "", "", ""}));
    // The sum also takes in words outside the rows on show: 2 + 1 + 4 + 7 = 14. The level in
    // record 201 stays out, or it would be 17.
    EXPECT_EQ(f->lblGesamt->text(), QStringLiteral("14"));
    EXPECT_TRUE(f->frmKriterien->isHidden());
    f->lblKriterien_MouseDown();
    EXPECT_FALSE(f->frmKriterien->isHidden());
    f->cmdKriterienOk->click();
    EXPECT_TRUE(f->frmKriterien->isHidden());

    // The slider shows another level and stores nothing.
    f->Slider1->setValue(18);
    EXPECT_EQ(f->lblStufe->text(), QStringLiteral("18"));
    EXPECT_FALSE(f->frm18->isHidden());
    f->Slider1->setValue(1);
    EXPECT_TRUE(f->frm18->isHidden());
    EXPECT_EQ(spalte(f->lbldg2)[4], QStringLiteral("4"));
    EXPECT_EQ(satz(201), Satzzahl::integer(3));
}

// The link "hier" lies on its word of the explanation and leaves the space
// before it and the comma after it in sight.
TEST_F(einstDurchgliedernTest, VerweisDecktWederLeerzeichenDavorNochKomma)
{
    einstDurchgliedern f;
    QLabel* erklärung = nullptr;
    for (QLabel* l : f.findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("In dem Modul")))
            erklärung = l;
    ASSERT_NE(erklärung, nullptr);
    const QString text = erklärung->text();
    // The positions below are measured in this wording; if the text changes, they no longer say
    // anything about the link.
    ASSERT_TRUE(text.contains(QStringLiteral("bitte hier , nach")));
    const QRect wort = Wortstelle(text, QStringLiteral("hier"), erklärung->font(), erklärung->width());
    const QRect bisKomma = Wortstelle(text, QStringLiteral("hier "), erklärung->font(), erklärung->width());
    const int wortAnfang = erklärung->x() + wort.x();
    // This is the first pixel after "hier ", where the comma begins. QRect::right() is the last
    // pixel inside, so a link ending directly before the comma still passes.
    const int komma = erklärung->x() + bisKomma.x() + bisKomma.width();

    const QRect verweis = f.lblKriterien->geometry();
    EXPECT_EQ(f.lblKriterien->text(), QStringLiteral("hier"));
    EXPECT_GE(verweis.left(), wortAnfang) << "covers the space before the link";
    EXPECT_LT(verweis.right(), komma) << "covers the comma";
    EXPECT_EQ(verweis.top(), erklärung->y() + wort.y());
}

TEST_F(einstDurchgliedernTest, ZuweisenSchreibtPunkteNullUndStufeAlsLong)
{
    // Stored as Integer, so that the Long found after the click shows the record was written anew.
    schreibe(201, Satzzahl::integer(18));
    schreibe(202, Satzzahl::integer(6));
    auto f = std::make_unique<einstDurchgliedern>();
    EXPECT_EQ(f->Slider1->value(), 18);
    EXPECT_FALSE(f->frm18->isHidden());
    f->Slider1->setValue(1);
    f->CMDdgstufezuweisen->click();
    EXPECT_EQ(satz(202), Satzzahl::integer(0));
    EXPECT_EQ(satz(202).typ(), Satzzahl::Typ::Integer);
    EXPECT_EQ(satz(201).typ(), Satzzahl::Typ::Long);
    EXPECT_EQ(satz(201).ganz(), 1);

    // Assigned again without moving: the same level, the points cleared again.
    schreibe(202, Satzzahl::integer(5));
    f->CMDdgstufezuweisen_Click();
    EXPECT_EQ(satz(202), Satzzahl::integer(0));
    EXPECT_EQ(satz(201).ganz(), 1);
    EXPECT_TRUE(Meldung::gezeigt().empty());

    // The child's folder gone: the teacher is told, nothing is claimed stored.
    ASSERT_TRUE(QDir(daten.absolut(QStringLiteral("Klassen/1a/Anna"))).removeRecursively());
    f->CMDdgstufezuweisen_Click();
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].symbol, Meldung::Symbol::Kritisch);
}

TEST_F(einstDurchgliedernTest, AndereKindUndFehlendeDateiSpeichernNichts)
{
    // Moved but not assigned, then another child: the first keeps its level.
    schreibe(201, Satzzahl::integer(4));
    {
        // The page is destroyed before the record is read, so a write on closing would be noticed
        // too.
        einstDurchgliedern f;
        f.Slider1->setValue(9);
    }
    EXPECT_EQ(satz(201), Satzzahl::integer(4));

    // A child without its file, or with a level no one writes, is shown at level 1.
    const QString datei = daten.absolut(QStringLiteral("Klassen/1a/Ben/Ben.lg2"));
    ASSERT_TRUE(QFile::remove(datei));
    Kind = Kind2;
    einstDurchgliedern leer;
    EXPECT_EQ(leer.lblStufe->text(), QStringLiteral("1"));
    EXPECT_EQ(leer.lblGesamt->text(), QStringLiteral("0"));
    EXPECT_EQ(spalte(leer.lblwortliste).first(), QStringLiteral("Oma"));
    EXPECT_FALSE(QFile::exists(datei));
    // schreibe() defaults to Kind1 but the page reads the child in Kind, so both must name the
    // same child again.
    Kind = Kind1;
    // Level 25 would start at word 241, beyond record 201, where the level itself is kept.
    schreibe(201, Satzzahl::integer(25));
    einstDurchgliedern falsch;
    EXPECT_EQ(falsch.lblStufe->text(), QStringLiteral("1"));
    EXPECT_EQ(falsch.Slider1->value(), 1);
}
