/*
 * Sends, fetches and deletes letters through Postkasten in a temporary data folder and checks what
 * is left in the recipient's folder. A letter starts as the sender's draft Mail0.rtf and arrives
 * in a slot file such as Mail1.rtf, with a sender line and a new-mail mark in the recipient's
 * records. Slot file, sender line and reported slot have to agree. Refused sendings are checked by
 * comparing the folder before and after.
 */
#include "texts/Postkasten.h"

#include "frame/Kinderdateien.h"
#include "frame/Kinderkonto.h"
#include "texts/Postfach.h"
#include "support/Testumgebung.h"

#include <QFile>

using namespace kh;
using Postkasten::Ergebnis;

namespace {

class PostkastenTest : public testing::Test {
protected:
    void SetUp() override
    {
        Postfach::KlassenUndKinder(daten, {{"1a", "Anna"}, {"1a", "Zoe"}, {"2b", "Ben"}});
        Postfach::Entwurf(daten, "1a", "Anna", "Brief von Anna");
    }

    // Fills slots of Zoe with bytes that name the slot, such as "alt 3", so an overwritten letter
    // shows up. No sender line is written: the file alone makes a slot taken.
    void belegen(std::initializer_list<int> nummern)
    {
        for (int s : nummern)
            daten.schreibe(Postfach::Datei("1a", "Zoe", Postkasten::Slotdatei(s)), "alt " + QByteArray::number(s));
    }

    TestDatenordner daten;
};

TEST_F(PostkastenTest, NimmtDenNiedrigstenFreienSlot)
{
    const struct {
        std::initializer_list<int> belegt;
        int erwartet;
    } fälle[] = {
        {{}, 1}, {{1, 2, 4}, 3}, {{2, 3}, 1}, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 10}, {{1, 3, 5, 7, 9}, 2},
    };
    for (const auto& f : fälle) {
        // The cases share one folder and each leaves the letter it sent, so the slots are emptied
        // first. Counting starts at 1 because Mail0.rtf is the child's draft, not a slot.
        for (int s = 1; s <= Postkasten::Slots; ++s)
            QFile::remove(daten.absolut(Postfach::Datei("1a", "Zoe", Postkasten::Slotdatei(s))));
        belegen(f.belegt);
        // With 1, 2 and 4 taken the letter goes to 3, the first gap, not to 5 behind the last
        // letter.
        const auto sendung = Postkasten::Verschicken("1a", "Zoe", "1a", "Anna");
        EXPECT_EQ(sendung.ergebnis, Ergebnis::Verschickt);
        EXPECT_EQ(sendung.slot, f.erwartet);
        // A taken slot keeps its letter.
        for (int s : f.belegt)
            EXPECT_EQ(Postfach::Lesen(daten, "1a", "Zoe", Postkasten::Slotdatei(s)), "alt " + QByteArray::number(s));
    }
}

TEST_F(PostkastenTest, BriefSenderzeileUndMarkeKommenAn)
{
    const auto sendung = Postkasten::Verschicken("1a", "Zoe", "1a", "Anna");
    ASSERT_EQ(sendung.ergebnis, Ergebnis::Verschickt);
    EXPECT_EQ(Postfach::Lesen(daten, "1a", "Zoe", "Mail1.rtf"), Postfach::Rtf("Brief von Anna"));
    EXPECT_EQ(Postkasten::Absenderzeile(1, "1a", "Zoe"), "Diese Mail ist von: Anna / Klasse: 1a");
    // Record 11 is the new-mail mark; records 1 to 10 belong to the slots.
    EXPECT_EQ(Absenderliste("1a", "Zoe").Text(11), "ja");
    // The sender's own letter stays; the same letter again takes a second slot.
    EXPECT_EQ(Postfach::Lesen(daten, "1a", "Anna", "Mail0.rtf"), Postfach::Rtf("Brief von Anna"));
    EXPECT_EQ(Postkasten::Verschicken("1a", "Zoe", "1a", "Anna").slot, 2);
    EXPECT_EQ(Postfach::Lesen(daten, "1a", "Zoe", "Mail2.rtf"), Postfach::Rtf("Brief von Anna"));
    EXPECT_EQ(Postkasten::Absenderzeile(2, "1a", "Zoe"), Postkasten::Absenderzeile(1, "1a", "Zoe"));
    // A letter from another class names that class.
    Postfach::Entwurf(daten, "2b", "Ben", "Hallo");
    EXPECT_EQ(Postkasten::Verschicken("1a", "Zoe", "2b", "Ben").slot, 3);
    EXPECT_EQ(Postkasten::Absenderzeile(3, "1a", "Zoe"), "Diese Mail ist von: Ben / Klasse: 2b");
}

TEST_F(PostkastenTest, AnSichSelbstSchicken)
{
    ASSERT_EQ(Postkasten::Verschicken("1a", "Anna", "1a", "Anna").slot, 1);
    EXPECT_EQ(Postkasten::BelegteSlots("1a", "Anna")[1], true);
    EXPECT_EQ(Postfach::Lesen(daten, "1a", "Anna", "Mail1.rtf"), Postfach::Rtf("Brief von Anna"));
    EXPECT_TRUE(Postkasten::NeueMailAbholen("1a", "Anna"));
    // The first call takes the mark away, so only one of the two reports new mail.
    EXPECT_FALSE(Postkasten::NeueMailAbholen("1a", "Anna"));
    EXPECT_EQ(Absenderliste("1a", "Anna").Text(11), "");
}

TEST_F(PostkastenTest, VollerPostkastenÄndertNichts)
{
    belegen({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Taken after the slots are filled: a full box must keep its letters and also gain no mark.
    const auto vorher = Postfach::Ordnerinhalt(daten, "1a", "Zoe");
    EXPECT_EQ(Postkasten::Verschicken("1a", "Zoe", "1a", "Anna").ergebnis, Ergebnis::Voll);
    EXPECT_EQ(Postfach::Ordnerinhalt(daten, "1a", "Zoe"), vorher);
}

// Every refusal leaves the recipient's folder byte for byte as it was.
TEST_F(PostkastenTest, FehlschlägeLassenDenEmpfängerUnverändert)
{
    belegen({1, 3});
    // 95 characters of names fill the sender line's record; one more does not.
    const QString lang(95 - 2, QLatin1Char('x'));
    // The limit counts name and class together: 93 letters and the two of "1a" make 95, and the
    // added y makes 96.
    daten.schreibe(Postfach::Datei("1a", lang + "y", "Mail0.rtf"), Postfach::Rtf("zu lang"));
    daten.schreibe(Postfach::Datei("1a", lang, "Mail0.rtf"), Postfach::Rtf("passt"));
    daten.schreibe(Postfach::Datei("1a", QString::fromUtf8("Łukasz"), "Mail0.rtf"), Postfach::Rtf("Ł"));
    // A file without a folder of the same name: sending must refuse and not create the folder,
    // which is checked after the loop.
    daten.schreibe("Klassen\\1a\\Ohneordner._");
    Postfach::KlassenUndKinder(daten, {{"1a", "Ohnebrief"}});
    QFile::remove(daten.absolut(Postfach::Datei("1a", "Ohnebrief", "Mail0.rtf")));

    const struct {
        QString kind, empfänger;
        Ergebnis ergebnis;
    } fälle[] = {
        {lang + "y", "Zoe", Ergebnis::AbsenderZuLang},
        {QString::fromUtf8("Łukasz"), "Zoe", Ergebnis::AbsenderZuLang},
        {"Ohnebrief", "Zoe", Ergebnis::EntwurfFehlt},
        {"Anna", "Ohneordner", Ergebnis::EmpfängerFehlt},
        {"Anna", "Niemand", Ergebnis::EmpfängerFehlt},
    };
    const auto vorher = Postfach::Ordnerinhalt(daten, "1a", "Zoe");
    for (const auto& f : fälle) {
        EXPECT_EQ(Postkasten::Verschicken("1a", f.empfänger, "1a", f.kind).ergebnis, f.ergebnis)
            << f.kind.toStdString() << " -> " << f.empfänger.toStdString();
        EXPECT_EQ(Postfach::Ordnerinhalt(daten, "1a", "Zoe"), vorher);
    }
    EXPECT_FALSE(QFile::exists(daten.absolut("Klassen\\1a\\Ohneordner")));

    const auto passt = Postkasten::Verschicken("1a", "Zoe", "1a", lang);
    EXPECT_EQ(passt.slot, 2);
    // The fixed words take 31 characters, 20 before the name and 11 between name and class, so 31
    // + 93 + 2 = 126 shows that nothing was cut off.
    EXPECT_EQ(Postkasten::Absenderzeile(2, "1a", "Zoe").size(), 126);
}

// Records that cannot be written (a full disk) take the slot back.
TEST_F(PostkastenTest, UnschreibbareSenderzeileGibtDenSlotFrei)
{
    belegen({1});
    const QString abs = daten.absolut(Postfach::Datei("1a", "Zoe", "Absender.abs"));
    QFile::remove(abs);
    // On Linux /dev/full can be opened but fails on writing with "no space left", so the error
    // comes only when the records are written.
    ASSERT_TRUE(QFile::link("/dev/full", abs));
    EXPECT_EQ(Postkasten::Verschicken("1a", "Zoe", "1a", "Anna").ergebnis, Ergebnis::Schreibfehler);
    // Index 0 stays false although Mail0.rtf exists, so index and slot number agree; entries left
    // out of the list are false.
    EXPECT_EQ(Postkasten::BelegteSlots("1a", "Zoe"), (std::array<bool, 11>{false, true}));
    const QDir ordner(daten.absolut("Klassen\\1a\\Zoe"));
    // Hidden files are listed too, so a half-made letter under a temporary name would be found.
    EXPECT_EQ(ordner.entryList(QDir::Files | QDir::Hidden | QDir::System).filter("Mail"), (QStringList{"Mail0.rtf", "Mail1.rtf"}));
    // Nor is a letter deleted whose line cannot be emptied.
    EXPECT_FALSE(Postkasten::Löschen(1, "1a", "Zoe"));
    EXPECT_EQ(Postkasten::BelegteSlots("1a", "Zoe"), (std::array<bool, 11>{false, true}));
}

TEST_F(PostkastenTest, LöschenLeertZeileUndGibtSlotFrei)
{
    ASSERT_EQ(Postkasten::Verschicken("1a", "Zoe", "1a", "Anna").slot, 1);
    Postfach::Entwurf(daten, "2b", "Ben", "Brief von Ben");
    ASSERT_EQ(Postkasten::Verschicken("1a", "Zoe", "2b", "Ben").slot, 2);

    EXPECT_TRUE(Postkasten::Löschen(1, "1a", "Zoe"));
    // Deleting does not move letters up: Ben's stays in slot 2 with its own line.
    EXPECT_EQ(Postkasten::BelegteSlots("1a", "Zoe"), (std::array<bool, 11>{false, false, true}));
    EXPECT_EQ(Postkasten::Absenderzeile(1, "1a", "Zoe"), "");
    EXPECT_EQ(Postkasten::Absenderzeile(2, "1a", "Zoe"), "Diese Mail ist von: Ben / Klasse: 2b");

    // The freed slot is the lowest free one and gets its own line.
    ASSERT_EQ(Postkasten::Verschicken("1a", "Zoe", "2b", "Ben").slot, 1);
    EXPECT_EQ(Postkasten::Absenderzeile(1, "1a", "Zoe"), "Diese Mail ist von: Ben / Klasse: 2b");

    // A letter that vanished meanwhile counts as deleted.
    QFile::remove(daten.absolut(Postfach::Datei("1a", "Zoe", "Mail2.rtf")));
    EXPECT_TRUE(Postkasten::Löschen(2, "1a", "Zoe"));
    // The line has to go even without a file, or it would name a sender for an empty slot.
    EXPECT_EQ(Postkasten::Absenderzeile(2, "1a", "Zoe"), "");
}

} // namespace
