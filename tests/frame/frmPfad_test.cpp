/*
 * Exercises the dialog that chooses the data folder, from the text in its box to the setting that
 * the next start reads. An entry is made absolute with a closing "/", checked, stored and
 * confirmed by a message, and then the program ends; a refused folder leaves the dialog open and
 * the setting alone. The running Datenpfad must not change on the way. The fixture gives each test
 * its own settings folder, counts program ends instead of letting them happen, and undoes its
 * process-wide changes afterwards. Tests about windows process events by hand, because the dialog
 * closes once another window of the program takes the front from it.
 */
#include "frame/Globals.h"
#include "frame/Pfadwahl.h"
#include "frame/Startpruefung.h"
#include "frame/Programmende.h"
#include "frame/frmPfad.h"
#include "frame/frmStart.h"
#include "frame/mdlRegistry.h"
#include "platform/Bildschirm.h"
#include "platform/Einstellungsspeicher.h"
#include "platform/EinzelInstanz.h"
#include "platform/Meldung.h"
#include "platform/Temp.h"
#include "support/Testumgebung.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

using namespace kh;

namespace {

// Gives "<fehlt>" when the value cannot be read, so a missing entry can be told from an empty one.
QString gespeichert()
{
    QVariant v;
    return RegWertLesen(QStringLiteral("Datenablage"), v) == RegOk ? v.toString() : QStringLiteral("<fehlt>");
}

// Each test gets a settings store of its own and records how often the
// program was ended.
class Pfaddialog : public testing::Test {
protected:
    void SetUp() override
    {
        m_altXdg = qgetenv("XDG_CONFIG_DIRS");
        // Settings are looked up through this variable, so it must point to the test's own folder
        // before the first read or write.
        qputenv("XDG_CONFIG_DIRS", m_speicher.path().toLocal8Bit());
        Meldung::vergessen();
        Programmende::umleiten([this] { ++m_beendet; });
        // A value that no test stores, so any change to the running folder shows.
        Datenpfad = QStringLiteral("/laufend/");
    }
    void TearDown() override
    {
        // The handler captures the fixture and must be gone before the fixture is.
        Programmende::umleiten({});
        // The handlers that tests install for the folder choice and the messages refer to local
        // variables. Dropping them here also covers a test that stopped early at an ASSERT.
        frmPfad::ordnerwahlSetzen({});
        Meldung::testmodus();
        qputenv("XDG_CONFIG_DIRS", m_altXdg);
        Datenpfad.clear();
    }
    static void speichern(const QString& wert)
    {
        // In a helper, ASSERT_EQ ends only the helper; the test that called it carries on.
        ASSERT_EQ(RegWertSchreiben(QStringLiteral("Datenablage"), wert, true, true), RegOk);
    }

    QTemporaryDir m_speicher;
    QByteArray m_altXdg;
    int m_beendet = 0;
};

// The window system hands `w` the front.
void aktivieren(QWidget* w)
{
    // This only asks for the front; the windows learn of the change while the events are
    // processed.
    w->activateWindow();
    QCoreApplication::processEvents();
}

// The folder as an administrator types it, without its closing "/".
QString ohneSchluss(const QString& ordner) { return ordner.chopped(1); }

} // namespace

TEST(Pfadwahl, EingabeWirdAbsoluterOrdnerMitSchrägstrich)
{
    const QString hier = QDir::currentPath();
    // An empty entry becomes the root folder, a relative one starts from the working directory,
    // "a/.." cancels out, and "~" stands for the home folder.
    const std::vector<std::pair<QString, QString>> fälle = {
        {"/srv/Daten", "/srv/Daten/"},
        {"/srv/Daten/", "/srv/Daten/"},
        {"", "/"},
        {"Daten", QDir::cleanPath(hier + "/Daten") + "/"},
        {"./a/../Daten", QDir::cleanPath(hier + "/Daten") + "/"},
        {"~/Daten", QDir::homePath() + "/Daten/"},
    };
    for (const auto& [eingabe, ordner] : fälle)
        EXPECT_EQ(Pfadwahl::ordnerAusEingabe(eingabe), ordner) << eingabe.toStdString();
}

TEST_F(Pfaddialog, ZeigtDenGespeichertenOrdnerUndÄndertDenLaufendenNicht)
{
    speichern(QStringLiteral("/srv/Kladden Daten"));
    frmPfad d;
    EXPECT_EQ(d.lblPfadAktuell->text(), QStringLiteral("/srv/Kladden Daten/"));
    EXPECT_TRUE(d.txtPfadNeu->text().isEmpty());
    EXPECT_EQ(Datenpfad, QStringLiteral("/laufend/"));
}

TEST_F(Pfaddialog, GültigerOrdnerWirdMitSchrägstrichGespeichertUndBeimNächstenStartBenutzt)
{
    speichern(QStringLiteral("/alt/"));
    TestDatenordner neu;
    // Set again after the test folder is made, so the later check starts from a known value
    // whatever that folder does to it.
    Datenpfad = QStringLiteral("/laufend/");
    frmPfad d;
    d.show();
    d.txtPfadNeu->setText(ohneSchluss(neu.pfad()));
    d.cmdNeuerPfad->click();

    // The box was given the path without its closing "/" and must show it completed, exactly as it
    // is stored.
    EXPECT_EQ(d.txtPfadNeu->text(), neu.pfad());
    EXPECT_EQ(gespeichert(), neu.pfad());
    EXPECT_EQ(Datenpfad, QStringLiteral("/laufend/")) << "the running program keeps its folder";
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].text, Pfadwahl::TextÜbernommen);
    EXPECT_EQ(Meldung::gezeigt()[0].titel, QStringLiteral("Datenablage"));
    EXPECT_EQ(Meldung::gezeigt()[0].symbol, Meldung::Symbol::Information);
    EXPECT_EQ(m_beendet, 1);

    // The next start reads the stored folder and reaches the main screen.
    QTemporaryDir sperre;
    // A lock file in a fresh folder, so no other instance can already hold it.
    EinzelInstanz instanz(sperre.filePath(QStringLiteral("sperre")));
    frmStart start(instanz);
    EXPECT_EQ(start.Form_Activate(), frmStart::Ausgang::Hauptbildschirm);
    EXPECT_EQ(Datenpfad, neu.pfad());
    // A successful start leaves its screen in the shared window. It is taken out and hidden,
    // because a later test expects that window not to be visible.
    Temp::instanz().entladen(Temp::instanz().vorne());
    Temp::instanz().hide();
    QCoreApplication::processEvents();
}

TEST_F(Pfaddialog, RelativerPfadWirdAbsolutGeprüftUndGespeichert)
{
    TestDatenordner neu;
    const QString alt = QDir::currentPath();
    QDir oben(neu.pfad());
    oben.cdUp();
    // With the parent as working directory, "./" and the folder's name lead to the test folder.
    ASSERT_TRUE(QDir::setCurrent(oben.path()));
    frmPfad d;
    d.txtPfadNeu->setText(QStringLiteral("./") + QDir(neu.pfad()).dirName());
    d.cmdNeuerPfad->click();
    // The working directory belongs to the whole process, so it is put back before the checks.
    QDir::setCurrent(alt);

    EXPECT_EQ(d.txtPfadNeu->text(), neu.pfad());
    EXPECT_EQ(gespeichert(), neu.pfad());
    EXPECT_EQ(m_beendet, 1);
}

TEST_F(Pfaddialog, UnzulässigeOrdnerWerdenAbgelehntUndDerDialogBleibtOffen)
{
    TestDatenordner ohneMarker;
    // The folder is otherwise complete. This one missing file is enough for a refusal.
    ASSERT_TRUE(QFile::remove(ohneMarker.absolut(QStringLiteral("wav2\\auge.wav"))));
    struct Fall {
        QString eingabe;
        QString geprüft; // the box after the check, quoted by the message
    };
    // A folder without the marker file, one that does not exist, and an empty box, which is
    // checked as "/".
    const std::vector<Fall> fälle = {
        {ohneSchluss(ohneMarker.pfad()), ohneMarker.pfad()},
        {ohneMarker.pfad() + QStringLiteral("fehlt"), ohneMarker.pfad() + QStringLiteral("fehlt/")},
        {QString(), QStringLiteral("/")},
    };
    speichern(QStringLiteral("/alt/"));
    for (const Fall& f : fälle) {
        Meldung::vergessen();
        QPointer<frmPfad> d = frmPfad::öffnen();
        d->txtPfadNeu->setText(f.eingabe);
        d->cmdNeuerPfad->click();
        // A dialog that was about to close gets the chance to do so before the pointer is tested.
        QCoreApplication::processEvents();
        ASSERT_FALSE(d.isNull()) << f.geprüft.toStdString();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->txtPfadNeu->text(), f.geprüft);
        ASSERT_EQ(Meldung::gezeigt().size(), 1u);
        EXPECT_EQ(Meldung::gezeigt()[0].titel, QStringLiteral("Kein zulässiger Ordner für die Datenablage"));
        EXPECT_EQ(Meldung::gezeigt()[0].symbol, Meldung::Symbol::Kritisch);
        EXPECT_EQ(Meldung::gezeigt()[0].text,
                  QStringLiteral("Der angegebene Ordner '") + f.geprüft
                      + QStringLiteral("' ist kein zulässiger Ordner für die Datenablage.\n\n")
                      + Startpruefung::textZulässigerOrdner());
        d->close();
    }
    // None of the refusals may touch the stored value or end the program.
    EXPECT_EQ(gespeichert(), QStringLiteral("/alt/"));
    EXPECT_EQ(m_beendet, 0);
}

TEST_F(Pfaddialog, VerweigerterSchreibvorgangZeigtDenHinweisUndBeendet)
{
    // The first store folder cannot be created (its parent is a file, which
    // holds even for root); the old value is still read from the second.
    QTemporaryDir wurzel;
    QFile sperre(wurzel.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    speichern(QStringLiteral("/alt/"));
    // The list is separated by ":". Writing goes to the first folder, while reading falls back to
    // the second.
    qputenv("XDG_CONFIG_DIRS", (wurzel.filePath(QStringLiteral("datei/etc")) + QLatin1Char(':') + m_speicher.path())
                                   .toLocal8Bit());
    // Makes sure the fallback works before the write is tried; otherwise the later checks for the
    // old value would prove nothing.
    ASSERT_EQ(gespeichert(), QStringLiteral("/alt/"));

    TestDatenordner neu;
    Datenpfad = QStringLiteral("/laufend/");
    frmPfad d;
    d.txtPfadNeu->setText(neu.pfad());
    d.cmdNeuerPfad->click();

    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].titel, QStringLiteral("Hinweis"));
    EXPECT_EQ(Meldung::gezeigt()[0].text, Pfadwahl::textHinweis());
    EXPECT_TRUE(Meldung::gezeigt()[0].text.contains(Einstellungsspeicher::dateipfad()));
    EXPECT_EQ(Meldung::gezeigt()[0].symbol, Meldung::Symbol::Information);
    // The program ends although nothing was stored, so the old folder still applies at the next
    // start.
    EXPECT_EQ(m_beendet, 1);
    EXPECT_EQ(gespeichert(), QStringLiteral("/alt/"));
    EXPECT_EQ(d.lblPfadAktuell->text(), QStringLiteral("/alt/"));
    EXPECT_EQ(Datenpfad, QStringLiteral("/laufend/"));
}

TEST_F(Pfaddialog, NenntDenGespeichertenOrdnerWieDerStart)
{
    {
        frmPfad d; // nothing stored
        // With nothing stored the label shows a single backslash.
        EXPECT_EQ(d.lblPfadAktuell->text(), QStringLiteral("\\"));
    }
    speichern(QStringLiteral("Daten"));
    frmPfad d;
    // A relative folder is refused and shown just as it is stored, while an absolute one gets a
    // closing "/" in the label.
    EXPECT_EQ(d.lblPfadAktuell->text(), QStringLiteral("Daten")) << "a refused folder as stored";
}

TEST_F(Pfaddialog, StandardordnerWirdNurVorgeschlagen)
{
    frmPfad d;
    // Only fills the box and shows the warning; storing still takes a press on the button that
    // accepts the folder.
    d.cmdApiPfad->click();
    EXPECT_EQ(d.txtPfadNeu->text(), QStringLiteral("/var/lib/Kladdenhafen 2/"));
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].text, Pfadwahl::textAchtung());
    EXPECT_EQ(Meldung::gezeigt()[0].titel, QStringLiteral("Datenablage"));
    EXPECT_EQ(gespeichert(), QStringLiteral("<fehlt>"));
    EXPECT_EQ(m_beendet, 0);
}

TEST_F(Pfaddialog, OrdnerwahlSchließtDenDialogNichtUndFülltDasFeld)
{
    QPointer<frmPfad> d = frmPfad::öffnen();
    aktivieren(d);
    bool offenWährendWahl = false;
    QString antwort = QStringLiteral("/mnt/schule/Kladdenhafen");
    // Stands in for the folder chooser but opens a real child window that takes the front, so the
    // dialog does lose it during the choice and must stay open all the same.
    frmPfad::ordnerwahlSetzen([&](QWidget* eltern, const QString& titel) {
        EXPECT_EQ(titel, QStringLiteral("Browse for Folder"));
        QDialog wahl(eltern);
        wahl.show();
        aktivieren(&wahl);
        offenWährendWahl = !d.isNull() && d->isVisible();
        return antwort;
    });
    d->txtPfadNeu->setText(QStringLiteral("alt"));
    d->cmdBrowse->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(d.isNull());
    EXPECT_TRUE(offenWährendWahl);
    EXPECT_EQ(d->txtPfadNeu->text(), antwort);
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].text, Pfadwahl::textAchtung());

    // Cancelled: the box stays empty.
    antwort.clear();
    d->cmdBrowse->click();
    EXPECT_TRUE(d->txtPfadNeu->text().isEmpty());
    EXPECT_EQ(m_beendet, 0);
    d->close();
}

TEST_F(Pfaddialog, AndereFensterSchließenDenDialogEigeneMeldungenNicht)
{
    QPointer<frmPfad> d = frmPfad::öffnen();
    aktivieren(d);
    // A box of the dialog takes the front while it is open.
    Meldung::testmodus([&](const Meldung::Eintrag&) {
        // The dialog is the parent of this box, which marks it as the dialog's own window and not
        // a foreign one.
        QDialog box(d);
        box.show();
        aktivieren(&box);
        return Meldung::Antwort::Ok;
    });
    d->txtPfadNeu->setText(QStringLiteral("/gibt/es/nicht"));
    d->cmdNeuerPfad->click();
    // The dialog gets the front back first, so that the next loss is a new one.
    aktivieren(d);
    ASSERT_FALSE(d.isNull());
    EXPECT_TRUE(d->isVisible());

    // Another window of the program, like the teacher window, closes it.
    speichern(QStringLiteral("/alt/"));
    QWidget anderes;
    anderes.show();
    aktivieren(&anderes);
    // A deleteLater() is not carried out by processEvents() alone here, so the pending deletions
    // are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(gespeichert(), QStringLiteral("/alt/"));
    EXPECT_EQ(m_beendet, 0);
}

TEST_F(Pfaddialog, SpätesVorholenDesGeklicktenFenstersSchließtDenNeuenDialogNicht)
{
    // A message box has just closed; the click on the teacher window that
    // opens the dialog brings that window to the front only after the
    // dialog is shown.
    QWidget lehrkraftfenster;
    lehrkraftfenster.show();
    QWidget meldung;
    meldung.show();
    aktivieren(&meldung);
    // Asked for before the dialog exists but processed only after it is shown, so the dialog meets
    // a change of front that it did not cause.
    lehrkraftfenster.activateWindow();
    QPointer<frmPfad> d = frmPfad::öffnen();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(d.isNull());
    EXPECT_TRUE(d->isVisible());

    // Once it has had the front, leaving it for the teacher window closes it.
    aktivieren(d);
    aktivieren(&lehrkraftfenster);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(m_beendet, 0);
}

TEST_F(Pfaddialog, EingabetasteFügtNichtsEinUndÜbernimmt)
{
    frmPfad d;
    d.show();
    // The path already has its closing "/", so the check for unchanged text can fail only if a key
    // put something into the box.
    d.txtPfadNeu->setText(QStringLiteral("/gibt/es/nicht/"));
    d.txtPfadNeu->setFocus();
    // Return and the keypad's Enter have different key codes but both carry "\r" as text. Each
    // must trigger one check, hence two messages.
    for (int taste : {Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(d.txtPfadNeu, &druck);
    }
    EXPECT_EQ(d.txtPfadNeu->text(), QStringLiteral("/gibt/es/nicht/"));
    EXPECT_EQ(Meldung::gezeigt().size(), 2u) << "Enter presses \"übernehmen\"";
}

namespace {

class Dateimanager : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices calls this by name, so it has to be a slot and match the string passed to
    // setUrlHandler.
    void anzeigen(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};

} // namespace

TEST_F(Pfaddialog, DateimanagerBekommtDenPfadAlsEinenOrt)
{
    // Blanks, both kinds of quotes and a semicolon would break up a command line. The path must
    // arrive whole, as one file URL.
    const QString ordner = QStringLiteral("/srv/Klad'den \"Daten\"; rm -rf ~/");
    speichern(ordner);
    Dateimanager manager;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &manager, "anzeigen");
    frmPfad d;
    d.cmdExplorer->click();
    // The receiver is a local object, so it is unregistered before an ASSERT can leave the test.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(manager.urls.size(), 1);
    EXPECT_TRUE(manager.urls[0].isLocalFile());
    EXPECT_EQ(manager.urls[0].toLocalFile(), ordner);
}

TEST_F(Pfaddialog, StartÖffnetDenDialogFürEinenAbgelehntenOrdner)
{
    speichern(QStringLiteral("/gibt/es/nicht"));
    QTemporaryDir sperre;
    EinzelInstanz instanz(sperre.filePath(QStringLiteral("sperre")));
    frmStart start(instanz);
    start.zeigen();
    EXPECT_EQ(start.Form_Activate(), frmStart::Ausgang::OrdnerAbgelehnt);
    // Nothing but the dialog stays open: closing it ends the program.
    EXPECT_FALSE(Temp::instanz().isVisible());
    frmPfad* dialog = nullptr;
    // The start does not hand out the dialog it opens, so it is searched for among the top-level
    // windows. Hidden ones are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<frmPfad*>(w); p && p->isVisible())
            dialog = p;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->lblPfadAktuell->text(), QStringLiteral("/gibt/es/nicht/"));
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].titel, Startpruefung::TitelOrdnerAbgelehnt);
    // Leaves no window open for the tests that follow.
    dialog->close();
}

#include "frmPfad_test.moc"
