/*
 * Keeps tests off the machine's own state: the environment switches the program's services to test
 * mode once, and two guard objects swap a global setting in their constructor and put it back in
 * their destructor. Guards of the same kind must therefore end in reverse order of their making.
 */
#include "support/Testumgebung.h"

#include "frame/Globals.h"
#include "frame/Sprachausgabe.h"
#include "frame/Startpruefung.h"
#include "frame/Tonausgabe.h"
#include "platform/Meldung.h"
#include "platform/Uhr.h"
#include "teacher/FensterRegistrieren.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kh {

void Testumgebung::SetUp()
{
    Uhr::testuhr(true);
    Tonaufnahme::an(true);
    Sprachaufnahme::an(true);
    Meldung::testmodus();
    FensterRegistrieren();
    // The settings store of the tests lives in a folder of their own.
    static QTemporaryDir einstellungen;
    // The folder is static because it must outlast this call: the tests read the variable's path
    // later.
    qputenv("XDG_CONFIG_DIRS", einstellungen.path().toLocal8Bit());
}

// The old value is saved before the body changes the variable, since it is also needed as the tail
// of the new one.
GesperrterSpeicher::GesperrterSpeicher() : m_alt(qgetenv("XDG_CONFIG_DIRS"))
{
    QFile sperre(m_wurzel.filePath(QStringLiteral("datei")));
    if (sperre.open(QIODevice::WriteOnly))
        sperre.close();
    qputenv("XDG_CONFIG_DIRS", ordner().toLocal8Bit() + ':' + m_alt);
}

GesperrterSpeicher::~GesperrterSpeicher() { qputenv("XDG_CONFIG_DIRS", m_alt); }

QString GesperrterSpeicher::ordner() const { return m_wurzel.filePath(QStringLiteral("datei/etc")); }

TestDatenordner::TestDatenordner() : m_alterPfad(Datenpfad)
{
    for (const QString& m : Prüfdateien)
        schreibe(m, "x");
    Datenpfad = pfad();
}

TestDatenordner::~TestDatenordner() { Datenpfad = m_alterPfad; }

QString TestDatenordner::pfad() const { return m_dir.path() + QLatin1Char('/'); }

QString TestDatenordner::absolut(const QString& relativ) const
{
    // `wav\a.wav` and `wav/a.wav` name the same file below the folder.
    QString r = relativ;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return pfad() + r;
}

void TestDatenordner::schreibe(const QString& relativ, const QByteArray& inhalt)
{
    const QString ziel = absolut(relativ);
    QDir().mkpath(QFileInfo(ziel).path());
    QFile f(ziel);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhalt);
}

} // namespace kh
