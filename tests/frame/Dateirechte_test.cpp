#include "frame/Kinderdateien.h"
#include "frame/Kinderkonto.h"
#include "frame/Startpruefung.h"
#include "frame/Wortlisten.h"
#include "pad/Padverwaltung.h"
#include "platform/Dateirechte.h"
#include "platform/RichTextBox.h"
#include "support/Testumgebung.h"
#include "texts/Postkasten.h"

#include <QDirIterator>
#include <QFileInfo>

#include <functional>

#include <sys/stat.h>

using namespace kh;

namespace {
constexpr QFileDevice::Permissions FürAndere = QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
}

// An account made under the program's file-creation mask: every folder and
// file in it is writable for the group sharing the data folder, and no one
// else may read, change or enter it.
TEST(Dateirechte, NeuesKontoIstFürDieGruppeBeschreibbarUndFürAndereVerschlossen)
{
    const mode_t vorher = ::umask(0);
    ::umask(vorher);
    Dateirechte::gemeinsamEinrichten();
    TestDatenordner o;
    o.schreibe(QStringLiteral("Klassen/Leer.rtf"), "{\\rtf1 }");
    ASSERT_EQ(KlasseAnlegen(QStringLiteral("1a")), Kontoergebnis::Erledigt);
    ASSERT_EQ(KontoAnlegen(QStringLiteral("1a"), QStringLiteral("Anna")), Kontoergebnis::Erledigt);
    ::umask(vorher);

    int geprüft = 0;
    QDirIterator it(o.absolut(QStringLiteral("Klassen/1a")), QDir::AllEntries | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const auto rechte = QFile::permissions(pfad);
        EXPECT_TRUE(rechte & QFile::WriteGroup) << pfad.toStdString();
        EXPECT_FALSE(rechte & FürAndere) << pfad.toStdString();
        ++geprüft;
    }
    EXPECT_GT(geprüft, 10);
}

namespace {

// What a writer leaves: a new file or folder, relative to the data folder.
struct Schreiber {
    const char* name;
    std::function<bool()> schreiben;
    QStringList hinterlässt;
};

std::vector<Schreiber> alleSchreiber(const TestDatenordner& o)
{
    const QString anna = QStringLiteral("Klassen/1a/Anna/");
    return {
        {"Klasse und Konten",
         [] {
             return KlasseAnlegen(QStringLiteral("1a")) == Kontoergebnis::Erledigt
                 && KontoAnlegen(QStringLiteral("1a"), QStringLiteral("Anna")) == Kontoergebnis::Erledigt
                 && KontoAnlegen(QStringLiteral("1a"), QStringLiteral("Zoe")) == Kontoergebnis::Erledigt;
         },
         {"Klassen/1a", "Klassen/1a/Anna", "Klassen/1a/Anna._", anna + "Anna.lg0", anna + "Text1.rtf",
          anna + "Mail0.rtf", anna + "Absender.abs"}},
        // A story saved over a file that an earlier run left private to its
        // writer: the new file is shared again.
        {"Geschichte",
         [&o, anna] {
             const QString pfad = o.absolut(anna + "Text1.rtf");
             QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner);
             RichTextBox box;
             box.setPlainText(QStringLiteral("Es war einmal"));
             return box.SaveFile(pfad) && box.SaveFile(o.absolut(anna + "Mail0.rtf"));
         },
         {anna + "Text1.rtf", anna + "Mail0.rtf"}},
        // A record file missing, written anew.
        {"Statistik",
         [&o, anna] {
             QFile::remove(o.absolut(anna + "Anna.lg4"));
             return Lautstatistik(Lautstatistik::Übung::Lernen, QStringLiteral("1a"), QStringLiteral("Anna"))
                 .Eintragen(1, 2);
         },
         {anna + "Anna.lg4"}},
        {"Brief",
         [] {
             return Postkasten::Verschicken(QStringLiteral("1a"), QStringLiteral("Zoe"), QStringLiteral("1a"),
                                            QStringLiteral("Anna"))
                        .ergebnis
                 == Postkasten::Ergebnis::Verschickt;
         },
         {"Klassen/1a/Zoe/Mail1.rtf", "Klassen/1a/Zoe/Absender.abs"}},
        {"Padlayout",
         [] {
             return AnlauttastaturErzeugen(QStringLiteral("Meins")) == Anlage::Angelegt
                 && AnlauttastaturSatzSchreiben(QStringLiteral("Meins.pad"), 1, Satzzahl::integer(2))
                 == Schreibergebnis::Geschrieben;
         },
         {"Lesefibel/Meins.pad"}},
        {"Wortlisten", [] { return WortschatzErstellen1() && WortschatzErstellen2() && AnlautwörterErstellen(); },
         {"data/wortschatz.dg1", "data/wortschatz.dg2", "data/anlautwörter.dg1"}},
        {"Schreibprobe", [&o] { return Startpruefung::QPX75Test(o.pfad()); }, {"qpx75.tst"}},
    };
}

QStringList einträge(const TestDatenordner& o)
{
    QStringList liste;
    QDirIterator it(o.pfad(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        liste << it.next();
    return liste;
}

} // namespace

// Every writer of the program, under the program's own file-creation mask,
// one that keeps everything private and one that opens everything: what it
// leaves in the data folder is readable and writable for the group and
// closed to everyone else, whether it was created, replaced or linked into
// place.
TEST(Dateirechte, JederSchreiberLässtGruppenrechteUndNichtsFürAndere)
{
    const mode_t vorher = ::umask(0);
    Dateirechte::gemeinsamEinrichten();
    const mode_t programm = ::umask(vorher);
    for (const mode_t maske : {programm, mode_t(077), mode_t(0)}) {
        SCOPED_TRACE(maske);
        TestDatenordner o;
        o.schreibe(QStringLiteral("Klassen/Leer.rtf"), "{\\rtf1 }");
        const QStringList vorlage = einträge(o);

        ::umask(maske);
        const auto schreiber = alleSchreiber(o);
        for (const Schreiber& s : schreiber)
            EXPECT_TRUE(s.schreiben()) << s.name;
        ::umask(vorher);

        for (const Schreiber& s : schreiber)
            for (const QString& r : s.hinterlässt)
                EXPECT_TRUE(QFileInfo::exists(o.absolut(r))) << s.name << ": " << r.toStdString();
        for (const QString& pfad : einträge(o)) {
            if (vorlage.contains(pfad))
                continue;
            const auto rechte = QFile::permissions(pfad);
            EXPECT_TRUE(rechte & QFile::ReadGroup) << pfad.toStdString();
            EXPECT_TRUE(rechte & QFile::WriteGroup) << pfad.toStdString();
            EXPECT_FALSE(rechte & FürAndere) << pfad.toStdString();
        }
    }
}
