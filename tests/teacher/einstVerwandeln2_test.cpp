/*
 * Checks the statistics page for word chains, first the function that turns five records into
 * texts, then the window itself. The first three values are shown as stored; the fourth and fifth
 * are divided by the second and shown as averages. The window tests read the file of the child in
 * Kind and make sure that opening the page creates none.
 */
#include "teacher/einstVerwandeln2.h"

#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "support/Bildschirmtest.h"
#include "support/DeutscheZahlen.h"
#include "teacher/Einstellungstabelle.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>

using namespace kh;

namespace {

std::array<Satzzahl, 5> sätze(std::array<int, 5> werte, bool leer = false)
{
    // Default-constructed entries are empty records, which is not the same as records holding 0.
    std::array<Satzzahl, 5> s;
    if (!leer)
        for (size_t i = 0; i < 5; ++i)
            s[i] = Satzzahl::integer(std::int16_t(werte[i]));
    return s;
}

} // namespace

TEST(einstVerwandeln2, Zahlen)
{
    // The expected texts have a decimal comma, so the German number format must be in force first.
    DeutscheZahlen deutsch;
    using T = std::array<QString, 5>;
    EXPECT_EQ(WortkettenstatistikTexte(sätze({0, 0, 0, 0, 0})), (T{"0", "0", "0", "0", "0"}));
    // With a divisor of 0 nothing is divided: the stored 5 appears as a plain "0" without
    // decimals.
    EXPECT_EQ(WortkettenstatistikTexte(sätze({7, 0, 0, 0, 5})), (T{"7", "0", "0", "0", "0"}));
    EXPECT_EQ(WortkettenstatistikTexte(sätze({9, 4, 4, 10, 3})), (T{"9", "4", "4", "2,50", "0,75"}));
    // The second and third records differ here to show which one divides: 10 / 3 = 3,33, while 10
    // / 5 would give 2,00.
    EXPECT_EQ(WortkettenstatistikTexte(sätze({1500, 3, 5, 10, 0})), (T{"1500", "3", "5", "3,33", "0,00"}));
    EXPECT_EQ(WortkettenstatistikTexte(sätze({}, true)), (T{"", "", "", "0", "0"}));
    std::array<Satzzahl, 5> gemischt = sätze({2, 0, 0, 5, 1});
    // A Single as divisor among Integers must work just the same: 5 / 2 = 2,50.
    gemischt[1] = Satzzahl::single(2);
    EXPECT_EQ(WortkettenstatistikTexte(gemischt)[3], QStringLiteral("2,50"));
}

class einstVerwandeln2Fenster : public Bildschirmtest {};

TEST_F(einstVerwandeln2Fenster, ZeigtDieDateiDesKindesUndSchreibtNichts)
{
    {
        Wortkettenstatistik w;
        ASSERT_TRUE(w.BesuchEintragen(6, 2, 4, 7, 3));
    }
    std::unique_ptr<Einstellungsseite> seite(Einstellungsfenster::laden(Einstellung::Verwandeln2));
    auto* fenster = dynamic_cast<einstVerwandeln2*>(seite.get());
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Wörter verwandeln 2"));
    EXPECT_EQ(fenster->LblVerwandeln[13]->text(), QStringLiteral("Wie oft hat das Kind eine Wortkette begonnen?"));
    QStringList werte;
    for (int n = 1; n <= 5; ++n)
        werte << fenster->LblVerwandeln[size_t(n)]->text();
    // The averages are 7 / 2 = 3.5 and 3 / 2 = 1.5. They are formatted with the current locale
    // because this test sets no German one.
    EXPECT_EQ(werte, (QStringList{"6", "2", "4", QLocale().toString(3.5, 'f', 2), QLocale().toString(1.5, 'f', 2)}));

    // A child whose file is gone: rows 1 to 3 empty, and no file made.
    const QString datei = daten.absolut(QStringLiteral("Klassen/1a/Ben/Ben.lg9"));
    ASSERT_TRUE(QFile::remove(datei));
    Kind = Kind2;
    einstVerwandeln2 leer;
    EXPECT_EQ(leer.LblVerwandeln[1]->text(), QString());
    EXPECT_EQ(leer.LblVerwandeln[4]->text(), QStringLiteral("0"));
    EXPECT_FALSE(QFile::exists(datei));
}

// Each question stands on white in a black frame, its value on grey, as
// the window draws them.
TEST_F(einstVerwandeln2Fenster, FragenAufWeißWerteAufGrau)
{
    einstVerwandeln2 fenster;
    // grab() draws the widget into a picture without it having to be on screen.
    const QImage bild = fenster.grab().toImage();
    for (int frage : {13, 14, 21, 0, 15}) {
        const QRect r = fenster.LblVerwandeln[size_t(frage)]->geometry();
        SCOPED_TRACE(fenster.LblVerwandeln[size_t(frage)]->text().toStdString());
        // Three pixels in lies past the frame on the background; the left edge itself is the
        // frame.
        EXPECT_EQ(QColor(bild.pixel(r.left() + 3, r.center().y())), QColor(Qt::white));
        EXPECT_EQ(QColor(bild.pixel(r.left(), r.center().y())), QColor(Qt::black));
    }
    const QRect wert = fenster.LblVerwandeln[1]->geometry();
    EXPECT_EQ(QColor(bild.pixel(wert.left() + 3, wert.center().y())), QColor(128, 128, 128));
}
