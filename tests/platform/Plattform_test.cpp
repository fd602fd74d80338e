/*
 * Tests the platform helpers: Windows-1252 conversion, lookup of backslash paths on a
 * case-sensitive file system, the settings store and the single-instance lock. The settings tests
 * that need their own folder redirect XDG_CONFIG_DIRS and put it back before checking results. The
 * lock test forks, because a refusal has to be seen from a second process.
 */
#include "platform/Cp1252.h"
#include "platform/EinzelInstanz.h"
#include "platform/Einstellungsspeicher.h"
#include "platform/Pfad.h"
#include "support/Testumgebung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kh;

TEST(Cp1252, BeideRichtungen)
{
    // Every byte decodes to one character and encodes back to itself.
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle.append(char(b));
    // Windows-1252 leaves a few bytes such as 0x81 unassigned. They must still survive both
    // directions, or old data would change when it is read and written back.
    const QString text = ausCp1252(alle);
    ASSERT_EQ(text.size(), 256);
    // 0x80 and 0x9F lie in the range where Windows-1252 differs from Latin-1, while 0xDF is the
    // same in both.
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
    EXPECT_EQ(text.at(0xDF), QChar(0x00DF));
    EXPECT_EQ(nachCp1252(text), alle);
    EXPECT_EQ(nachCp1252(QStringLiteral("Öl, Fuß, 5 €")), QByteArray("\xd6l, Fu\xdf, 5 \x80"));
    // A character with no place in the code page makes the conversion fail as a whole instead of
    // being replaced by a question mark. The emoji also covers a surrogate pair.
    EXPECT_FALSE(nachCp1252(QStringLiteral("Ωmega")));
    EXPECT_FALSE(nachCp1252(QStringLiteral("😀")));
}

TEST(Pfad, KomponentenWerdenGeprüft)
{
    // Both separators are accepted, and so is one at the end. Refused are dot components, empty
    // components, an empty name, a leading separator and an embedded NUL, at which system calls
    // would cut the name short.
    const std::vector<std::pair<QString, bool>> fälle = {
        {"Klassen\\1a\\Anna\\Anna.lg0", true}, {"Klassen\\", true}, {"Klassen/1a", true},
        {"..\\etc", false}, {"Klassen\\..\\..", false}, {"Klassen\\.\\x", false},
        {"Klassen\\\\x", false}, {"", false}, {"\\etc", false}, {QStringLiteral("a") + QChar(0) + "b", false},
    };
    for (const auto& [name, zulässig] : fälle)
        EXPECT_EQ(Pfad::auflösen("/tmp/basis/", name).has_value(), zulässig) << name.toStdString();
}

TEST(Pfad, OhneRücksichtAufGroßUndKleinschreibung)
{
    QTemporaryDir dir;
    const QString basis = dir.path() + "/";
    QDir(basis).mkpath("Klassen/1a");
    QFile(basis + "Klassen/1a/Tür.wav").open(QIODevice::WriteOnly);
    QFile(basis + "Lesefibel").open(QIODevice::WriteOnly);
    EXPECT_EQ(Pfad::auflösen(basis, "klassen\\1A\\TÜR.WAV"), basis + "Klassen/1a/Tür.wav");
    // Decomposed umlaut (NFD) finds the composed name.
    EXPECT_EQ(Pfad::auflösen(basis, QStringLiteral("KLASSEN\\1a\\Tu\u0308r.wav")), basis + "Klassen/1a/Tür.wav");
    // Missing components keep the spelling given, below the resolved part.
    EXPECT_EQ(Pfad::auflösen(basis, "KLASSEN\\2b\\Neu"), basis + "Klassen/2b/Neu");
    // An exact match wins over a case-blind one.
    QFile(basis + "Klassen/1a/tür.wav").open(QIODevice::WriteOnly);
    // Tür.wav and tür.wav now lie side by side, so a purely case-blind search would have two
    // candidates. This needs a case-sensitive file system under the temporary folder.
    EXPECT_EQ(Pfad::auflösen(basis, "Klassen\\1a\\tür.wav"), basis + "Klassen/1a/tür.wav");
}

TEST(Einstellungsspeicher, SchreibenUndLesen)
{
    EXPECT_TRUE(Einstellungsspeicher::schreiben("Datenablage", "/srv/daten/"));
    EXPECT_EQ(Einstellungsspeicher::lesen("Datenablage"), QVariant("/srv/daten/"));
    EXPECT_FALSE(Einstellungsspeicher::lesen("GibtEsNicht"));
}

TEST(Einstellungsspeicher, VerweigertesSchreibenIstKeinErfolg)
{
    // Root ignores permissions: make the folder impossible by putting a file
    // where the settings folder's parent should be.
    QTemporaryDir dir;
    // A regular file cannot have children, so no settings folder can be created below it, whatever
    // rights the test runs with.
    QFile(dir.path() + "/datei").open(QIODevice::WriteOnly);
    const QByteArray alt = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_DIRS", (dir.path() + "/datei/xdg").toLocal8Bit());
    const bool ok = Einstellungsspeicher::schreiben("Datenablage", "/srv/daten/");
    const auto gelesen = Einstellungsspeicher::lesen("Datenablage");
    // Results were stored first so that the variable can be restored before they are checked.
    // Later tests depend on the old value.
    qputenv("XDG_CONFIG_DIRS", alt);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(gelesen);
}

TEST(EinzelInstanz, ZweiteInstanzWirdAbgewiesenAbgestürzteNicht)
{
    QTemporaryDir dir;
    const QString sperre = dir.path() + "/lock";
    {
        // The inner scope destroys this object before the crash case below, which needs the lock
        // to be free.
        EinzelInstanz erste(sperre);
        ASSERT_TRUE(erste.sperren());
        // A second process is refused while the first holds the lock.
        const pid_t kind = fork();
        if (kind == 0) {
            EinzelInstanz zweite(sperre);
            // _exit ends the child without running destructors. A normal return would let the
            // child's copy of the QTemporaryDir delete the folder the parent is still using. Code
            // 1 means the lock was refused.
            _exit(zweite.sperren() ? 0 : 1);
        }
        int status = 0;
        waitpid(kind, &status, 0);
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_TRUE(erste.sperren());
    }
    // A process that died holding the lock leaves a file but no lock.
    const pid_t abgestürzt = fork();
    if (abgestürzt == 0) {
        EinzelInstanz e(sperre);
        // Here the skipped destructor is the point: the child takes the lock and dies without
        // releasing it, as in a crash.
        _exit(e.sperren() ? 0 : 1);
    }
    // The child has to be gone before the lock is tried again, otherwise the parent could be
    // refused by a process that is still alive.
    waitpid(abgestürzt, nullptr, 0);
    EXPECT_TRUE(QFile::exists(sperre));
    EinzelInstanz neu(sperre);
    EXPECT_TRUE(neu.sperren());
}

TEST(Einstellungsspeicher, DateiBleibtFürAndereUnbeschreibbar)
{
    QTemporaryDir dir;
    const QByteArray alt = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_DIRS", dir.path().toLocal8Bit());
    // With a mask of 0 the process removes no permission bits from new files, so the store itself
    // must keep group and others from writing.
    const mode_t maske = ::umask(0);
    const bool ok = Einstellungsspeicher::schreiben("Pin", "x");
    ::umask(maske);
    // The path is asked for while XDG_CONFIG_DIRS still points at the temporary folder. After the
    // restore it could name a different file.
    const QFileDevice::Permissions rechte = QFile::permissions(Einstellungsspeicher::dateipfad());
    qputenv("XDG_CONFIG_DIRS", alt);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(rechte & (QFileDevice::WriteOther | QFileDevice::WriteGroup));
}
