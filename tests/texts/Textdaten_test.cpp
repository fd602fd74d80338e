#include "frame/Globals.h"
#include "frame/Wortlisten.h"
#include "texts/Wortbilder.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kh;

namespace {

// The starter data folder, built once for this file's tests.
class Textdaten : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ordner = new QTemporaryDir;
        QProcess p;
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kladdenhafen-daten"), {ordner->path()});
        gebaut = p.waitForFinished(180000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    static void TearDownTestSuite() { delete ordner; }
    void SetUp() override
    {
        ASSERT_TRUE(gebaut);
        alterPfad = Datenpfad;
        Datenpfad = ordner->path() + QLatin1Char('/');
    }
    void TearDown() override { Datenpfad = alterPfad; }

    static inline QTemporaryDir* ordner = nullptr;
    static inline bool gebaut = false;
    QString alterPfad;
};

TEST_F(Textdaten, JedesWortHatBildUndAufnahme)
{
    const std::vector<Wortbild> bilder = Wortbilder();
    QSet<QString> gelistet;
    for (const Wortbild& b : bilder) {
        gelistet.insert(b.wort);
        const auto bild = Datei(WortbildDatei(b));
        ASSERT_TRUE(bild);
        EXPECT_FALSE(QImage(*bild).isNull()) << b.datei.toStdString();
        const auto aufnahme = Datei(Wortaufnahme(b.wort));
        ASSERT_TRUE(aufnahme);
        EXPECT_TRUE(QFile::exists(*aufnahme)) << b.wort.toStdString();
    }
    const QStringList wörter = Wortschatz(true);
    ASSERT_EQ(wörter.size(), 170);
    for (const QString& wort : wörter)
        EXPECT_TRUE(gelistet.contains(wort)) << wort.toStdString();
}

TEST_F(Textdaten, HintergrundUndGeräuscheDesSchreibbildschirms)
{
    const QImage hintergrund(Datei(QStringLiteral("Screens\\Textomat.bmp")).value_or(QString()));
    EXPECT_EQ(hintergrund.size(), QSize(800, 600));
    for (const char* ton : {"Pad", "PadGroß", "Dreh", "Leertaste", "papier", "Brille", "Knopf2", "klecks"}) {
        const auto datei = Datei(QStringLiteral("wav\\%1.wav").arg(QString::fromUtf8(ton)));
        ASSERT_TRUE(datei);
        EXPECT_TRUE(QFile::exists(*datei)) << ton;
    }
}

} // namespace
