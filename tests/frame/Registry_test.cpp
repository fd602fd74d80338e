/*
 * Checks that settings come back as written, and that paths in backslash notation are taken apart
 * and looked up by fixed rules, whatever the host's file system does.
 */
#include "frame/Globals.h"
#include "frame/mdlDir.h"
#include "frame/mdlRegistry.h"
#include "support/Testumgebung.h"

using namespace kh;

TEST(mdlRegistry, WerteSchreibenUndLesen)
{
    // A failed read must leave the caller's variable alone, so a default set beforehand survives.
    QVariant wert = "unverändert";
    EXPECT_NE(RegWertLesen("Fehlt", wert), RegOk);
    EXPECT_EQ(wert, QVariant("unverändert"));

    ASSERT_EQ(RegWertSchreiben("Datenablage", "/srv/Daten/", false, true), RegOk);
    ASSERT_EQ(RegWertLesen("Datenablage", wert), RegOk);
    EXPECT_EQ(wert.toString(), "/srv/Daten/");

    ASSERT_EQ(RegWertSchreiben("Zahl", 5, false, true), RegOk);
    ASSERT_EQ(RegWertLesen("Zahl", wert), RegOk);
    EXPECT_EQ(wert.toInt(), 5);

    ASSERT_EQ(RegWertSchreiben("Mehrzeilig", "eins\r\nzwei", true, true), RegOk);
    ASSERT_EQ(RegWertLesen("Mehrzeilig", wert), RegOk);
    EXPECT_EQ(wert.toString(), "eins\r\nzwei");
}

TEST(mdlDir, DateinameAusPfad)
{
    // Both separators count, and a path ending in one has an empty file name.
    const std::vector<std::pair<QString, QString>> fälle = {
        {"C:\\a\\b.txt", "b.txt"}, {"b.txt", "b.txt"}, {"C:\\a\\", ""}, {"", ""}, {"/var/lib/x.pad", "x.pad"},
    };
    for (const auto& [pfad, name] : fälle)
        EXPECT_EQ(DateinameAusPfad(pfad), name) << pfad.toStdString();
}

TEST(mdlDir, DateiVorhanden)
{
    TestDatenordner d;
    d.schreibe("Lesefibel\\'Standard.pad", "x");
    d.schreibe("Lesefibel\\.versteckt", "x");
    // Case is ignored in folder and file names alike. Folders, wildcards and dot files answer
    // false even where something is there, and a path through ".." is refused although it leads
    // back to an existing file.
    const std::vector<std::pair<QString, bool>> fälle = {
        {"Lesefibel\\'standard.PAD", true}, {"LESEFIBEL\\'Standard.pad", true},
        {"Lesefibel\\", false}, {"Lesefibel", false}, {"Lesefibel\\*.pad", false},
        {"Lesefibel\\.versteckt", false}, {"Lesefibel\\..\\Lesefibel\\'Standard.pad", false},
        {"Lesefibel\\fehlt.pad", false},
    };
    for (const auto& [name, vorhanden] : fälle)
        EXPECT_EQ(DateiVorhanden(name), vorhanden) << name.toStdString();
}
