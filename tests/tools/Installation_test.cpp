#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The install that puts the program into every login's menu, done into a
// folder of its own as a packager would: the program on the PATH, a
// desktop entry the desktops accept, and its icon where the theme looks.
class Installation : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ziel = new QTemporaryDir;
        QProcess cmake;
        cmake.start(QStringLiteral(KH_CMAKE), {QStringLiteral("--install"), QStringLiteral(KH_BUILD),
                                               QStringLiteral("--prefix"), ziel->path()});
        installiert = cmake.waitForFinished(120000) && cmake.exitStatus() == QProcess::NormalExit
                      && cmake.exitCode() == 0;
    }
    static void TearDownTestSuite() { delete ziel; }

    static QString pfad(const QString& relativ) { return ziel->path() + u'/' + relativ; }

    // A key of the desktop entry's main group.
    static QString eintrag(const QString& schlüssel)
    {
        QFile f(pfad(QStringLiteral("share/applications/kladdenhafen.desktop")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        for (const QString& zeile : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (zeile.startsWith(schlüssel + u'='))
                return zeile.mid(schlüssel.size() + 1);
        return {};
    }

    static inline QTemporaryDir* ziel = nullptr;
    static inline bool installiert = false;
};

TEST_F(Installation, DesktopEintragIstGültigUndStartetDasProgrammVomPfad)
{
    ASSERT_TRUE(installiert);
    QProcess prüfung;
    prüfung.start(QStringLiteral("desktop-file-validate"), {pfad(QStringLiteral("share/applications/kladdenhafen.desktop"))});
    ASSERT_TRUE(prüfung.waitForFinished(30000)) << "desktop-file-validate fehlt";
    EXPECT_EQ(prüfung.exitCode(), 0) << prüfung.readAllStandardOutput().toStdString();
    EXPECT_TRUE(prüfung.readAllStandardOutput().trimmed().isEmpty());

    EXPECT_EQ(eintrag(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(eintrag(QStringLiteral("Terminal")), QStringLiteral("false"));
    const QString befehl = eintrag(QStringLiteral("Exec")).section(u' ', 0, 0);
    const QString programm = QStandardPaths::findExecutable(befehl, {pfad(QStringLiteral("bin"))});
    ASSERT_FALSE(programm.isEmpty()) << befehl.toStdString();
    EXPECT_EQ(QFileInfo(programm).fileName(), QStringLiteral("kladdenhafen"));
}

TEST_F(Installation, SymbolLiegtImThemaUndIstEinBild)
{
    ASSERT_TRUE(installiert);
    const QString name = eintrag(QStringLiteral("Icon"));
    ASSERT_FALSE(name.isEmpty());
    ASSERT_FALSE(name.contains(u'/')); // a theme name, found in every login's icon theme
    QSvgRenderer symbol(pfad(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(name)));
    ASSERT_TRUE(symbol.isValid());
    EXPECT_EQ(symbol.defaultSize().width(), symbol.defaultSize().height());

    // Drawn over most of its square at menu size, not a blank or a speck.
    QImage bild(48, 48, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    symbol.render(&maler);
    maler.end();
    int gedeckt = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            gedeckt += qAlpha(bild.pixel(x, y)) > 128;
    EXPECT_GT(gedeckt, bild.width() * bild.height() * 3 / 4);
}

} // namespace
