/*
 * Runs the start window's activation to its different outcomes and checks the messages recorded,
 * the front window and the probe file qpx75.tst. The helper starten() stores a setting, opens the
 * lock file and activates a fresh window; two cases fork instead, because they need a second
 * process or one with fewer rights. The recorded messages, the stored setting, Datenpfad and the
 * front window outlive a case, so a run first forgets old messages and a successful start has to
 * be unloaded again. The last two cases look at rendered pixels.
 */
#include "frame/Globals.h"
#include "frame/Haupt.h"
#include "frame/Satzdatei.h"
#include "frame/Startpruefung.h"
#include "frame/frmStart.h"
#include "frame/mdlRegistry.h"
#include "platform/EinzelInstanz.h"
#include "platform/Einstellungsspeicher.h"
#include "platform/Meldung.h"
#include "platform/Temp.h"
#include "support/Testumgebung.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>

#include <sys/wait.h>
#include <unistd.h>

using namespace kh;

namespace {

// Runs start-up against `ordner` as the stored "Datenablage".
frmStart::Ausgang starten(const QVariant& datenablage, const QString& sperre)
{
    // Several cases call this in a loop and then expect exactly one message, so those of the round
    // before must be gone.
    Meldung::vergessen();
    QSettings s(QSettings::NativeFormat, QSettings::SystemScope, "Kladdenhafen 2", "Kladdenhafen");
    // An invalid QVariant means that the value is absent altogether, which is another case than a
    // stored empty string.
    if (datenablage.isValid())
        s.setValue("Datenablage", datenablage);
    else
        s.remove("Datenablage");
    // QSettings may put off writing to its file, so the change is flushed before start-up looks
    // for it.
    s.sync();
    EinzelInstanz instanz(sperre);
    frmStart start(instanz);
    return start.Form_Activate();
}

QString sperrdatei()
{
    // Made at the first call and removed when the program exits, so all cases lock the same path.
    static QTemporaryDir dir;
    return dir.path() + "/lock";
}

} // namespace

TEST(Start, Normalisieren)
{
    // A closing NUL is dropped before the separator is looked at, so "/srv/Daten/" plus NUL does
    // not end in two slashes. An empty value or a lone NUL stays empty instead of becoming "/",
    // which would be the root folder.
    const std::vector<std::pair<QString, QString>> fälle = {
        {"/srv/Daten", "/srv/Daten/"}, {"/srv/Daten/", "/srv/Daten/"},
        {QStringLiteral("/srv/Daten/") + QChar(0), "/srv/Daten/"}, {"", ""}, {QString(QChar(0)), ""},
        {"Daten", ""}, // relative: would depend on the working folder
    };
    for (const auto& [gelesen, pfad] : fälle)
        EXPECT_EQ(Startpruefung::normalisieren(gelesen), pfad) << gelesen.toStdString();
}

TEST(Start, EinFehlenderMarkerLehntDenOrdnerAb)
{
    for (const QString& marker : Prüfdateien) {
        // A fresh folder for each round lacks just this one marker, so a check that skipped any
        // entry of Prüfdateien would fail in that entry's round.
        TestDatenordner d;
        QFile::remove(d.absolut(marker));
        EXPECT_EQ(starten(d.pfad(), sperrdatei()), frmStart::Ausgang::OrdnerAbgelehnt) << marker.toStdString();
        ASSERT_EQ(Meldung::gezeigt().size(), 1u);
        const auto& m = Meldung::gezeigt().front();
        EXPECT_EQ(m.titel, Startpruefung::TitelOrdnerAbgelehnt);
        EXPECT_EQ(m.symbol, Meldung::Symbol::Kritisch);
        EXPECT_TRUE(m.text.startsWith("Der eingestellte Ordner '" + d.pfad() + "' ist kein zulässiger Ordner"));
        EXPECT_FALSE(QFile::exists(d.absolut("qpx75.tst")));
    }
}

TEST(Start, MarkerInAndererSchreibweiseZählt)
{
    TestDatenordner d;
    QFile::rename(d.absolut("Screens"), d.absolut("SCREENS"));
    // The folder already has its new name here, so the file is addressed through "SCREENS"; on a
    // case-sensitive file system the old path is gone.
    QFile::rename(d.absolut("SCREENS/Start.bmp"), d.absolut("SCREENS/START.BMP"));
    // Stored without its closing separator.
    QString ohne = d.pfad();
    ohne.chop(1);
    EXPECT_EQ(starten(ohne, sperrdatei()), frmStart::Ausgang::Hauptbildschirm);
    EXPECT_EQ(Datenpfad, d.pfad());
    EXPECT_TRUE(Meldung::gezeigt().empty());
    // The cast fails for any other window, so this asks for the main screen itself and not just
    // for something in front.
    EXPECT_NE(qobject_cast<Haupt*>(Temp::instanz().vorne()), nullptr);

    Satzdatei probe;
    // A successful start leaves its probe behind: one record of 128 bytes with the text "Test".
    // The file is closed before its size is read.
    ASSERT_TRUE(probe.Öffnen(d.absolut("qpx75.tst")));
    EXPECT_EQ(probe.TextLesen(1), "Test");
    probe.Schließen();
    EXPECT_EQ(QFileInfo(d.absolut("qpx75.tst")).size(), 128);
    // The main screen would otherwise stay in front for the cases that follow; the one without the
    // write right expects no front window in a child that inherits this state.
    Temp::instanz().entladen(Temp::instanz().vorne());
}

TEST(Start, FehlendeEinstellungWirdNichtZumWurzelordner)
{
    for (const QVariant& wert : {QVariant(), QVariant(""), QVariant(QString(QChar(0)))}) {
        // The root folder may already hold such a file, so its presence is compared before and
        // after instead of being ruled out.
        const bool hatteProbe = QFile::exists("/qpx75.tst");
        EXPECT_EQ(starten(wert, sperrdatei()), frmStart::Ausgang::OrdnerAbgelehnt);
        ASSERT_EQ(Meldung::gezeigt().size(), 1u);
        // With no usable value the message shows a lone backslash as the folder, the same for all
        // three inputs.
        EXPECT_TRUE(Meldung::gezeigt().front().text.startsWith(
            "Der eingestellte Ordner '\\' ist kein zulässiger Ordner für die Datenablage.\n\n"));
        EXPECT_EQ(QFile::exists("/qpx75.tst"), hatteProbe);
    }
}

TEST(Start, ZweiteInstanzEndetMitIhrerMeldung)
{
    TestDatenordner d;
    EinzelInstanz erste(sperrdatei());
    // Locked before the fork, so the child is certain to find the lock taken.
    ASSERT_TRUE(erste.sperren());
    const pid_t kind = fork();
    if (kind == 0) {
        // The fork copied the parent's recorded messages too; without this the count of one could
        // be wrong.
        Meldung::vergessen();
        EinzelInstanz zweite(sperrdatei());
        frmStart start(zweite);
        // A failed expectation in the child would not reach the parent's test result, so the
        // checks are joined into one value and handed over as the exit code.
        const bool richtig = start.Form_Activate() == frmStart::Ausgang::ZweiteInstanz
            && Meldung::gezeigt().size() == 1 && Meldung::gezeigt().front().text == Startpruefung::TextZweiteInstanz
            && Meldung::gezeigt().front().titel == "Kladdenhafen"
            && Meldung::gezeigt().front().symbol == Meldung::Symbol::Keins;
        // Ends the child without running static destructors, which would remove the lock folder
        // that the parent still uses, and keeps it from going on with the remaining tests.
        _exit(richtig ? 0 : 1);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(erste.sperren()); // the first goes on
}

TEST(Start, OhneSchreibrechtEndetDasProgramm)
{
    TestDatenordner d;
    // Stored before the rights are taken away, as the child only has to read the setting.
    ASSERT_EQ(RegWertSchreiben("Datenablage", d.pfad(), false, true), RegOk);
    // The user must really lack the right: root ignores permissions, so the
    // check runs in a child process as "nobody".
    QFile::setPermissions(d.pfad(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                        | QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    const QString settings = QFileInfo(Einstellungsspeicher::dateipfad()).absolutePath();
    // In Qt's hex digits 0x7555 leaves the owner all rights and lets others read and enter. The
    // child can then reach the settings file as another user, but cannot create files beside it.
    for (const QString& ordner : {QFileInfo(settings).absolutePath(), settings})
        QFile::setPermissions(ordner, QFileDevice::Permissions(0x7555));
    QTemporaryDir sperrordner;
    // A QTemporaryDir is open to its owner alone. Opened to everyone, it lets the child create its
    // lock, so that the data folder is what start-up fails on.
    QFile::setPermissions(sperrordner.path(), QFileDevice::Permissions(0x7777));

    const pid_t kind = fork();
    if (kind == 0) {
        // Root gives up its identity first; exit code 3 tells a failed switch from a failed check,
        // which gives 1. An ordinary user needs no switch, since the owner's write bit is gone as
        // well.
        if (getuid() == 0 && setuid(65534) != 0)
            _exit(3);
        Meldung::vergessen();
        EinzelInstanz instanz(sperrordner.path() + "/lock");
        frmStart start(instanz);
        const auto ausgang = start.Form_Activate();
        const bool richtig = ausgang == frmStart::Ausgang::KeinSchreibrecht && Meldung::gezeigt().size() == 1
            && Meldung::gezeigt().front().titel == Startpruefung::TitelKeinSchreibrecht
            && Meldung::gezeigt().front().text.contains("'" + d.pfad() + "' nicht schreiben")
            && Temp::instanz().vorne() == nullptr;
        _exit(richtig ? 0 : 1);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(QFile::exists(d.absolut("qpx75.tst")));
    // An ordinary owner could not delete the folder's contents without the write right.
    QFile::setPermissions(d.pfad(), QFileDevice::Permissions(0x7700));
}

TEST(Start, MeldungenÜberDemStartfensterBleibenLesbar)
{
    EinzelInstanz instanz(sperrdatei());
    frmStart start(instanz);
    start.zeigen();
    EXPECT_TRUE(Temp::instanz().isVisible());
    EXPECT_EQ(start.geometry().center(), Temp::instanz().rect().center());
    // Two rows above the lower edge lies in the 20-pixel margin below the frame, where no text is
    // drawn.
    EXPECT_EQ(start.grab().toImage().pixelColor(start.width() / 2, start.height() - 2), QColor(Qt::black));

    // A message box over the start window keeps its own colours: the black
    // of the window must not become the box's background behind black text.
    QMessageBox box(QMessageBox::Critical, "Titel", "Text", QMessageBox::Ok, &start);
    box.show();
    const QImage bild = box.grab().toImage();
    // A pixel close to the upper right corner shows the box's background and neither its icon nor
    // its text.
    EXPECT_NE(bild.pixelColor(bild.width() - 2, 2), QColor(Qt::black));
    EXPECT_NE(box.palette().color(QPalette::Window), box.palette().color(QPalette::WindowText));
}

// The face is drawn in a worker while the window system starts; it must be
// the one drawn on the spot, and each text whole: its ink inside its area,
// away from the area's edges, and there at all.
TEST(Start, AnsichtZeigtJedenTextGanz)
{
    EinzelInstanz instanz(sperrdatei());
    frmStart start(instanz);
    start.zeigen();
    // The face depends on the button colour, so the comparison image has to be drawn with the
    // window's own.
    const QColor fläche = start.palette().color(QPalette::Button);
    const QImage bild = frmStart::Ansicht(fläche);
    // Images of different formats compare as unequal, so the grab is brought to RGB32 first.
    EXPECT_EQ(start.grab().toImage().convertToFormat(QImage::Format_RGB32), bild);

    // For an image 400 pixels high the frame is 210 high and covers rows 170 to 379. The halves
    // below are then rows 170 to 274 and 275 to 379, without a gap or an overlap.
    const QRect rahmen(20, 170, bild.width() - 40, bild.height() - 190);
    const struct {
        QRect fläche;
        QColor grund;
    } texte[] = {{QRect(0, 0, bild.width(), 150), Qt::white},
                 {QRect(rahmen.topLeft(), QSize(rahmen.width(), rahmen.height() / 2)), fläche},
                 {QRect(rahmen.left(), rahmen.center().y() + 1, rahmen.width(), rahmen.height() / 2), fläche}};
    // Every pixel that differs from the ground counts as ink, and uniting them gives the ink's
    // bounding box. The box must leave at least one free pixel on each side, since ink at the very
    // edge could belong to a clipped letter.
    for (const auto& t : texte) {
        QRect tinte;
        for (int y = t.fläche.top(); y <= t.fläche.bottom(); ++y)
            for (int x = t.fläche.left(); x <= t.fläche.right(); ++x)
                if (bild.pixelColor(x, y) != t.grund)
                    tinte |= QRect(x, y, 1, 1);
        ASSERT_FALSE(tinte.isEmpty()) << t.fläche.y();
        EXPECT_TRUE(t.fläche.adjusted(1, 1, -1, -1).contains(tinte)) << t.fläche.y();
    }
}
