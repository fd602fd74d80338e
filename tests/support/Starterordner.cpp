/*
 * Gets one starter folder ready per process and lends it to the tests. The suite set-up takes the
 * folder the environment names or runs the data builder, and keeps the outcome in a shared record;
 * each test checks that record before it switches the global data path.
 */
#include "support/Starterordner.h"

#include "frame/Globals.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace kh {
namespace {

struct Bau {
    QTemporaryDir ordner;
    QString vorgebaut; // written by the test run's fixture
    bool gebaut = false;
    QString fehler;
};

Bau& bau()
{
    static Bau b;
    return b;
}

} // namespace

void Starterordner::SetUpTestSuite()
{
    Bau& b = bau();
    // Runs for each suite built on this class; the first outcome stands, so a failed build is not
    // tried again for the next suite.
    if (b.gebaut || !b.fehler.isEmpty())
        return;
    // Under ctest a fixture has written the folder once for the whole run.
    b.vorgebaut = qEnvironmentVariable("KH_STARTERORDNER");
    if (!b.vorgebaut.isEmpty()) {
        b.gebaut = QFileInfo(b.vorgebaut).isDir();
        if (!b.gebaut)
            b.fehler = QStringLiteral("no starter folder at ") + b.vorgebaut;
        return;
    }
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kladdenhafen-daten"), {b.ordner.path()});
    // A timeout after five minutes, a crash and a non-zero exit code all count as failure.
    b.gebaut = p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!b.gebaut)
        b.fehler = QStringLiteral("kladdenhafen-daten failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
}

QString Starterordner::pfad()
{
    const Bau& b = bau();
    return (b.vorgebaut.isEmpty() ? b.ordner.path() : b.vorgebaut) + QLatin1Char('/');
}

void Starterordner::SetUp()
{
    ASSERT_TRUE(bau().gebaut) << bau().fehler.toStdString();
    m_alterPfad = Datenpfad;
    Datenpfad = pfad();
}

void Starterordner::TearDown() { Datenpfad = m_alterPfad; }

} // namespace kh
