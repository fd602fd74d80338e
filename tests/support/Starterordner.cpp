#include "support/Starterordner.h"

#include "frame/Globals.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace kh {
namespace {

struct Bau {
    QTemporaryDir ordner;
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
    if (b.gebaut || !b.fehler.isEmpty())
        return;
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kladdenhafen-daten"), {b.ordner.path()});
    b.gebaut = p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!b.gebaut)
        b.fehler = QStringLiteral("kladdenhafen-daten failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
}

QString Starterordner::pfad() { return bau().ordner.path() + QLatin1Char('/'); }

void Starterordner::SetUp()
{
    ASSERT_TRUE(bau().gebaut) << bau().fehler.toStdString();
    m_alterPfad = Datenpfad;
    Datenpfad = pfad();
}

void Starterordner::TearDown() { Datenpfad = m_alterPfad; }

} // namespace kh
