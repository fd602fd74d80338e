#include "frame/Kinderkonto.h"
#include "frame/Kinderdateien.h"
#include "platform/Dateirechte.h"
#include "support/Testumgebung.h"

#include <QDirIterator>
#include <QFileInfo>

#include <sys/stat.h>

using namespace kh;

// An account made under the program's file-creation mask: every folder and
// file in it is writable for the group sharing the data folder and for no
// one else.
TEST(Dateirechte, NeuesKontoIstFürDieGruppeBeschreibbarAberNichtFürAlle)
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
        EXPECT_FALSE(rechte & QFile::WriteOther) << pfad.toStdString();
        ++geprüft;
    }
    EXPECT_GT(geprüft, 10);
}
