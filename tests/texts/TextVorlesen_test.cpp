/*
 * Checks the reading aloud of a marked passage, first the splitting into words alone, then whole
 * runs on a real text box. The runs compare the utterances kept by Sprachaufnahme with the
 * selection TextVorlesen leaves behind. In the last test the callback answers true throughout, and
 * the reading still has to finish.
 */
#include "frame/Bildfeld.h"
#include "frame/Sprachausgabe.h"
#include "platform/RichTextBox.h"
#include "platform/Uhr.h"
#include "texts/TextVorlesen.h"

#include <QImage>
#include <gtest/gtest.h>

// GoogleTest finds this by argument-dependent lookup, so it stands in the global namespace beside
// QString; failed comparisons then show the text in quotes.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace kh;

namespace {

constexpr QChar Bild(0xFFFC);

TEST(TextVorlesen, WörterEinerMarkierung)
{
    struct Fall {
        QString markiert;
        int start;
        std::vector<Vorlesewort> wörter;
    };
    // Positions count from the offset passed in, and lengths leave out the separator. In
    // "Hund\rweg " at 2, Hund fills 2 to 5 and \r is 6, so weg starts at 7; the trailing blank
    // leaves an empty word at 11. A picture counts in the length but is not spoken.
    const Fall fälle[] = {
        // A word written as a noun keeps its capital; capitals only, a
        // letter alone and other mixtures are spoken small.
        {"Der Weg", 0, {{0, 3, "Der "}, {4, 3, "Weg "}}},
        {"OMA ruft.", 10, {{10, 3, "oma "}, {14, 5, "ruft. "}}},
        {"ICH GEHE WEG.", 0, {{0, 3, "ich "}, {4, 4, "gehe "}, {9, 4, "weg. "}}},
        {"A B", 0, {{0, 1, "a "}, {2, 1, "b "}}},
        {"U-Boot, HaLLo \"Weg\"", 0, {{0, 7, "u-Boot, "}, {8, 5, "hallo "}, {14, 5, "\"Weg\" "}}},
        {QStringLiteral("Äpfel  a"), 0, {{0, 5, QStringLiteral("Äpfel ")}, {6, 0, " "}, {7, 1, "a "}}},
        {"Hund\rweg ", 2, {{2, 4, "Hund\r"}, {7, 3, "weg "}, {11, 0, " "}}},
        {"Zeile\nzwei", 0, {{0, 5, "Zeile "}, {6, 4, "zwei "}}},
        {QStringLiteral("Da") + Bild + "s " + Bild, 0, {{0, 4, "Das "}, {5, 1, " "}}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.markiert.toStdString());
        const auto wörter = Vorlesewörter(f.markiert, f.start);
        ASSERT_EQ(wörter.size(), f.wörter.size());
        for (size_t i = 0; i < wörter.size(); ++i) {
            EXPECT_EQ(wörter[i].start, f.wörter[i].start) << i;
            EXPECT_EQ(wörter[i].länge, f.wörter[i].länge) << i;
            EXPECT_EQ(wörter[i].sprechtext, f.wörter[i].sprechtext) << i;
        }
    }
}

class VorlesenTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The record is shared by the tests, so earlier utterances would spoil the list
        // comparisons.
        Sprachaufnahme::leeren();
        auf = QPixmap(4, 4);
        auf.fill(Qt::yellow);
        zu = QPixmap(4, 4);
        zu.fill(Qt::black);
        robot.setBild(auf);
    }
    RichTextBox box;
    Bildfeld robot{nullptr};
    QPixmap auf, zu;
};

TEST_F(VorlesenTest, MarkierungÜberZeilenumbruchUndBild)
{
    box.setText(QStringLiteral("Am Meer\rein "));
    QImage bild(6, 6, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    box.BildEinfügen(bild);
    box.setSelText(QStringLiteral(" Boot."));
    ASSERT_EQ(box.Text(), QStringLiteral("Am Meer\rein ") + Bild + " Boot.");
    // From the M of Meer to the end: the text has 8 + 4 + 1 + 6 = 19 characters, and 3 + 16 = 19.
    box.setSelStart(3);
    box.setSelLength(16);

    std::vector<std::pair<int, QString>> markiert;
    // No list size equals -1, so the first call records the marking; later calls record again only
    // when the number of utterances has changed.
    int gesprochen = -1;
    TextVorlesen(box, robot, auf, zu, NachDemVorlesen::LetztesWortMarkiert, [&] {
        if (gesprochen != int(Sprachaufnahme::liste().size()))
            markiert.emplace_back(box.SelStart(), box.SelText());
        gesprochen = int(Sprachaufnahme::liste().size());
        return false;
    });
    const std::vector<std::pair<int, QString>> erwartet = {
        {3, "Meer"}, {8, "ein"}, {12, QString(Bild)}, {14, "Boot."}};
    EXPECT_EQ(markiert, erwartet);
    EXPECT_EQ(Sprachaufnahme::liste(), (QStringList{"Meer\r", "ein ", " ", "Boot. "}));
    EXPECT_EQ(box.SelText(), "Boot.");
    EXPECT_TRUE(robot.bild().toImage() == auf.toImage());
}

TEST_F(VorlesenTest, NichtsMarkiert)
{
    box.setText(QStringLiteral("Hallo"));
    box.setSelStart(2);
    TextVorlesen(box, robot, auf, zu, NachDemVorlesen::LetztesWortMarkiert);
    EXPECT_EQ(Sprachaufnahme::liste(), QStringList{"Du hast keinen Text markiert."});
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 0);
}

TEST_F(VorlesenTest, EinstummerSprecherHältNichtAuf)
{
    box.setText(QStringLiteral("Ein Hund bellt laut"));
    box.setSelStart(4);
    box.setSelLength(10);
    const auto vorher = Uhr::jetztMs();
    TextVorlesen(box, robot, auf, zu, NachDemVorlesen::HinterDieMarkierung, [] { return true; });
    const double gewartet = double(Uhr::jetztMs() - vorher) / 1000.0;
    // In seconds, like the measured time. The 0.1 centres the window: the reading lasts at least
    // both word waits together and at most 0.2 seconds longer.
    const double schranke = 0.1 + Wortwartezeit("Hund ") + Wortwartezeit("bellt ");
    EXPECT_EQ(Sprachaufnahme::liste(), (QStringList{"Hund ", "bellt "}));
    EXPECT_GE(gewartet, schranke - 0.1);
    EXPECT_LE(gewartet, schranke + 0.1);
    // Behind the marking, nothing selected.
    EXPECT_EQ(box.SelStart(), 14);
    EXPECT_EQ(box.SelLength(), 0);
}

} // namespace
