/*
 * Checks the fixed tables and lookups that link key numbers, letter numbers, spellings and media
 * paths. Keys run from 1 to 42 in keyboard order and letters from 1 to 35 in alphabetical order,
 * with 0 or an empty string as the answer for no match. Most checks are pure calls compared with
 * lists written out here. The last test writes one sound file to see that a built path leads to
 * it.
 */
#include "frame/Globals.h"
#include "pad/Tasten.h"
#include "support/Testumgebung.h"

#include <QFileInfo>
#include <set>

namespace kh {
namespace {

TEST(Tasten, NamenInTastenfolge)
{
    const QStringList namen = QStringLiteral(
        "qu w ek e r t z uk u ik i ok o p ü ak a s d f g h j k l ö ä sp st y x c v b n m pf au ei eu ch sch")
                                  .split(u' ');
    ASSERT_EQ(namen.size(), Tastenzahl);
    for (int k = 1; k <= Tastenzahl; ++k) {
        EXPECT_EQ(Tastenname(k), namen[k - 1]) << k;
        // Keys 28 and 29 are capitalised throughout, giving SP and ST. The others change their
        // first letter, as in Sch or Ek.
        const QString groß = (k == 28 || k == 29) ? namen[k - 1].toUpper()
                                                  : namen[k - 1].left(1).toUpper() + namen[k - 1].mid(1);
        EXPECT_EQ(TastennameGroß(k), groß) << k;
    }
    EXPECT_EQ(Tastenname(0), QString());
    EXPECT_EQ(Tastenname(43), QString());
}

// Goes from letter to key and back, so a wrong entry in either direction shows up. The set then
// proves that no two letters share a key.
TEST(Tasten, LautZuTasteEineindeutig)
{
    const QStringList laute = QStringLiteral(
        "A Ä Au B C Ch D E Ei Eu F G H I J K L M N O Ö P Pf Qu R S Sch T U Ü V W X Y Z")
                                  .split(u' ');
    std::set<int> tasten;
    for (int s = 1; s <= Lautzahl; ++s) {
        EXPECT_EQ(Lautname(s), laute[s - 1]) << s;
        const int k = TasteVonLaut(s);
        EXPECT_EQ(TastennameGroß(k), laute[s - 1]) << s;
        EXPECT_EQ(LautVonTaste(k), s);
        tasten.insert(k);
    }
    EXPECT_EQ(tasten.size(), size_t(Lautzahl));
    // These are ek, uk, ik, ok, ak, sp and st. They have no letter number, which is why 42 keys
    // face 42 - 7 = 35 letters.
    for (int k : {3, 8, 10, 12, 16, 28, 29})
        EXPECT_EQ(LautVonTaste(k), 0) << k;
    EXPECT_EQ(TasteVonLaut(24), 1);
    EXPECT_EQ(TasteVonLaut(27), 42);
    EXPECT_EQ(TasteVonLaut(1), 17);
    EXPECT_EQ(TasteVonLaut(0), 0);
    EXPECT_EQ(TasteVonLaut(36), 0);
    EXPECT_EQ(Lautname(0), QString());
}

// A match needs the exact spelling of the whole text. "Sp" finds nothing because that key is
// written sp or SP, and "Qugr" does not match on its first two letters.
TEST(Tasten, SchreibweisenTreffenGenau)
{
    struct Fall {
        const char16_t* text;
        int beide;  // both spellings
        int groß;   // capitalised only
    };
    const Fall fälle[] = {
        {u"qu", 1, 0},   {u"Qu", 1, 1},   {u"QU", 0, 0},   {u"Q", 0, 0},    {u"q", 0, 0},
        {u"sch", 42, 0}, {u"Sch", 42, 42}, {u"SCH", 0, 0}, {u"sp", 28, 0},  {u"SP", 28, 28},
        {u"Sp", 0, 0},   {u"st", 29, 0},  {u"ST", 29, 29}, {u"St", 0, 0},   {u"ek", 3, 0},
        {u"Ek", 3, 3},   {u"a", 17, 0},   {u"A", 17, 17},  {u"Ä", 27, 27},  {u"ü", 15, 0},
        {u"B", 34, 34},  {u"b", 34, 0},   {u"Qugr", 0, 0}, {u"", 0, 0},     {u" a", 0, 0},
        {u"AU", 0, 0},   {u"Au", 38, 38},
    };
    for (const Fall& f : fälle) {
        const QString t = QString::fromUtf16(f.text);
        EXPECT_EQ(TasteAusZweiSchreibweisen(t), f.beide) << t.toStdString();
        EXPECT_EQ(TasteAusGroßschreibung(t), f.groß) << t.toStdString();
    }
}

TEST(Tasten, Medienpfade)
{
    EXPECT_EQ(Tastenbild(15, 2), QStringLiteral("Lesefibel\\2\\ü.gif"));
    EXPECT_EQ(Tastenbild(42, 3), QStringLiteral("Lesefibel\\3\\sch.gif"));
    EXPECT_EQ(Tastenbild(1, 11), QStringLiteral("Lesefibel\\11\\qu.gif"));
    EXPECT_EQ(Anlautwort(Tastenname(27), 1), QStringLiteral("Lesefibel\\1\\Anlaut_ä.wav"));
    EXPECT_EQ(Anlautwort(QStringLiteral("Qu"), 1), QStringLiteral("Lesefibel\\1\\Anlaut_Qu.wav"));
    EXPECT_EQ(Buchstabenlaut(QStringLiteral("Sch"), 4), QStringLiteral("Lesefibel\\4\\Sch.wav"));
    // Variant 0 leaves the folder part empty, so two backslashes follow each other in the path.
    EXPECT_EQ(Buchstabenlaut(QStringLiteral("a"), 0), QStringLiteral("Lesefibel\\\\a.wav"));
    for (int k : Giftschranktasten)
        EXPECT_TRUE(istGiftschranktaste(k));
    EXPECT_EQ(QStringList({Tastenname(30), Tastenname(31), Tastenname(32), Tastenname(33), Tastenname(41)}),
              QStringList({"y", "x", "c", "v", "ch"}));
    // Key 42 follows the ch key at 41 directly, which makes it a good check that the group ends
    // there.
    EXPECT_FALSE(istGiftschranktaste(42));
}

// The file exists in small letters alone. Datei has to find it for the other spellings too, since
// capitalised texts are put into paths as they stand.
TEST(Tasten, MedienOhneFallGefunden)
{
    TestDatenordner ordner;
    ordner.schreibe(QStringLiteral("Lesefibel\\4\\sch.wav"), "x");
    for (const QString& name : {QStringLiteral("Sch"), QStringLiteral("SCH"), QStringLiteral("sch")}) {
        const auto pfad = Datei(Buchstabenlaut(name, 4));
        ASSERT_TRUE(pfad);
        EXPECT_TRUE(QFileInfo(*pfad).isFile()) << name.toStdString();
    }
}

} // namespace
} // namespace kh
