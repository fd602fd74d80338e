/*
 * Shows the dialog in which the folder for the program's data is chosen. The default button, the
 * folder picker and typing all end in txtPfadNeu; nothing is stored until "übernehmen" checks that
 * text, writes it to the settings and ends the program. The dialog is not modal and closes itself
 * when another window of the program comes to the front. m_eigeneFenster counts the message boxes
 * and pickers it has open itself, so that these do not close it.
 */
#include "frame/frmPfad.h"

#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Pfadwahl.h"
#include "frame/Programmende.h"
#include "frame/Startpruefung.h"
#include "frame/mdlRegistry.h"
#include "platform/Meldung.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QWindow>

namespace kh {
namespace {

// Replaces the system's folder picker once set through ordnerwahlSetzen(); while empty,
// cmdBrowse_Click() uses QFileDialog. One value serves all instances of the dialog.
frmPfad::Ordnerwahl gOrdnerwahl;

const QString Arial = QStringLiteral("Arial");

QPushButton* bildknopf(const QString& text, QWidget* eltern)
{
    auto* k = new QPushButton(text, eltern);
    k->setFont(Schrift(Arial, 8.25, true));
    k->setStyleSheet(QStringLiteral("QPushButton { background: white; border: 1px solid gray; }"
                                    "QPushButton:pressed { background: #e0e0e0; }"));
    return k;
}

// Plain text, so a folder path within it appears exactly as it is. The height comes from ort and
// does not grow with the text, so longer wording needs a larger rectangle.
QLabel* text(const QString& inhalt, const QRect& ort, QWidget* eltern)
{
    auto* l = new QLabel(eltern);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setText(inhalt);
    l->setGeometry(ort);
    return l;
}

QLabel* überschrift(const QString& inhalt, QPoint ort, QWidget* eltern)
{
    auto* l = text(inhalt, QRect(ort, QSize(twips(8400), twips(315))), eltern);
    QFont f = Schrift(Arial, 12, true, true);
    f.setUnderline(true);
    l->setFont(f);
    return l;
}

QGroupBox* gruppe(const QString& titel, const QRect& ort, QWidget* eltern)
{
    auto* g = new QGroupBox(titel, eltern);
    g->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    g->setGeometry(ort);
    return g;
}

// Keeps the dialog open while one of its own windows has the front.
struct EigenesFenster {
    // A counter, not a flag: if a second window opens while the first is still there, the count
    // returns to 0 only after both have gone. The destructor counts down on each way out of the
    // block.
    explicit EigenesFenster(int& z) : zähler(z) { ++zähler; }
    ~EigenesFenster() { --zähler; }
    int& zähler;
};

} // namespace

// Places everything by fixed measures, as the dialog cannot be resized. The path label, the text
// box and two of the buttons move into their group boxes with setParent() further down, and their
// positions then count from the group box. Since the dialog is not shown yet, they appear together
// with it.
frmPfad::frmPfad(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      cmdApiPfad(bildknopf(QStringLiteral("Standard-Ablageordner"), this)),
      cmdBrowse(bildknopf(QStringLiteral("durchsuchen..."), this)),
      cmdExplorer(bildknopf(QStringLiteral("anzeigen..."), this)),
      cmdNeuerPfad(bildknopf(QStringLiteral("übernehmen"), this)),
      lblPfadAktuell(new QLabel),
      txtPfadNeu(new QLineEdit)
{
    setWindowTitle(Pfadwahl::TitelDatenablage);
    setFixedSize(twips(10920), twips(7140));
    setFont(Schrift(Arial, 8.25));

    cmdApiPfad->setGeometry(twips(120), twips(105), twips(2205), twips(1275));
    überschrift(QStringLiteral("1. Möglichkeit: Datenablage auf diesem lokalen Computer"),
                QPoint(twips(2415), twips(120)), this);
    text(QStringLiteral("Klicken Sie auf den Schalter \"Standard-Ablageordner\" und anschließend auf den Schalter "
                        "\"übernehmen\", um die Datenablage des Kladdenhafens für diesen Computer lokal festzulegen! "
                        "Unter Linux lautet der für das Kladdenhafen vorgesehene Standard-Ablageordner \"")
             + Standardordner + QStringLiteral("\"."),
         QRect(twips(2430), twips(435), twips(8300), twips(1100)), this);

    // A gray line with a white one just below it looks like an engraved groove between the two
    // options.
    for (const auto& [farbe, y] : {std::pair{QColor(Qt::white), 1590}, std::pair{QColor(Qt::gray), 1575}}) {
        auto* linie = new QFrame(this);
        linie->setGeometry(0, twips(y), width(), 1);
        linie->setStyleSheet(QStringLiteral("background: %1;").arg(farbe.name()));
    }

    cmdBrowse->setGeometry(twips(105), twips(1785), twips(2205), twips(1275));
    überschrift(QStringLiteral("2. Möglichkeit: Datenablage im Netzwerk oder einem Freigabe-Ordner"),
                QPoint(twips(2415), twips(1785)), this);
    text(QStringLiteral("Klicken Sie auf den Schalter \"durchsuchen\" und es wird sich ein Fenster öffnen, mit dem "
                        "Sie die Ordner dieses Computers durchsuchen können, auch die eingebundenen "
                        "Netzwerk-Freigaben (z. B. unter \"/mnt/\"). In diesem Fenster wählen Sie dann den Ordner "
                        "aus, in dem alle Kladdenhafen-Ordner befindlich sind, die das Kladdenhafen zur Laufzeit "
                        "benötigt. Es handelt sich dabei um all jene Ordner, die das Kladdenhafen während der "
                        "Installation in den Standard-Ablageordner kopiert. Unter Linux lautet dieser Ordner \"")
             + Standardordner
             + QStringLiteral("\". Dieser Ordner muss vorher sowohl für den Netzwerkzugriff für eingeschränkte "
                              "Benutzer, als auch für den vollen Lese- und Schreibzugriff FREIGEGEBEN worden sein."),
         QRect(twips(2445), twips(2100), twips(8300), twips(1650)), this);
    text(QStringLiteral("Anstatt das Netzwerk zu durchsuchen, haben Sie auch die Möglichkeit, den Pfad manuell in "
                        "die weiße Eingabezeile einzutragen. Dies setzt freilich voraus, dass Sie den Pfad kennen."),
         QRect(twips(2415), twips(3780), twips(8300), twips(480)), this);

    auto* frame2 = gruppe(QStringLiteral("AKTUELL EINGESTELLTER ORDNER FÜR DIE DATENABLAGE"),
                          QRect(twips(120), twips(4320), twips(10680), twips(1200)), this);
    lblPfadAktuell->setParent(frame2);
    lblPfadAktuell->setGeometry(twips(120), twips(420), twips(8640), twips(330));
    lblPfadAktuell->setTextFormat(Qt::PlainText);
    lblPfadAktuell->setFont(Schrift(Arial, 9.75, true, true));
    lblPfadAktuell->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(0,128,0); background: rgb(192,255,192); border: 1px solid gray; }"));
    cmdExplorer->setParent(frame2);
    cmdExplorer->setGeometry(twips(8880), twips(345), twips(1680), twips(480));

    auto* frame1 = gruppe(QStringLiteral("NEUEN ORDNER FÜR DIE DATENABLAGE WÄHLEN"),
                          QRect(twips(120), twips(5640), twips(10680), twips(1200)), this);
    txtPfadNeu->setParent(frame1);
    txtPfadNeu->setGeometry(twips(120), twips(420), twips(8640), twips(315));
    txtPfadNeu->setFont(Schrift(Arial, 9.75, false, true));
    txtPfadNeu->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    cmdNeuerPfad->setParent(frame1);
    cmdNeuerPfad->setGeometry(twips(8880), twips(345), twips(1680), twips(480));
    // Enter in the box presses "übernehmen" and never goes into the text.
    cmdNeuerPfad->setDefault(true);

    connect(cmdApiPfad, &QPushButton::clicked, this, &frmPfad::cmdApiPfad_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmPfad::cmdBrowse_Click);
    connect(cmdExplorer, &QPushButton::clicked, this, &frmPfad::cmdExplorer_Click);
    connect(cmdNeuerPfad, &QPushButton::clicked, this, &frmPfad::cmdNeuerPfad_Click);
    // Reports focus changes for all windows of the program, not just this one; fensterwechsel()
    // sorts them out. Qt drops the connection when the dialog is destroyed.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &frmPfad::fensterwechsel);

    // rect() starts at 0,0, so subtracting its centre turns the screen's centre into the dialog's
    // top left corner.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    Form_Load();
}

// Returns at once, without waiting for the dialog to be closed. The dialog deletes itself on
// closing, so the pointer must not be used after that.
frmPfad* frmPfad::öffnen()
{
    auto* d = new frmPfad;
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    d->activateWindow();
    return d;
}

void frmPfad::Form_Load()
{
    // Shows what is stored; the running program keeps working on `Datenpfad`.
    lblPfadAktuell->setText(Pfadwahl::gespeicherterOrdner());
    txtPfadNeu->clear();
}

// Fills the box only; the default folder still has to be confirmed with "übernehmen".
void frmPfad::cmdApiPfad_Click()
{
    melden(Pfadwahl::textAchtung(), Pfadwahl::TitelDatenablage, Meldung::Symbol::Information);
    txtPfadNeu->setText(Standardordner);
}

// Shows the notice, then the picker, and puts the chosen folder into the box. The box is cleared
// beforehand, so it stays empty if the picker is cancelled.
void frmPfad::cmdBrowse_Click()
{
    melden(Pfadwahl::textAchtung(), Pfadwahl::TitelDatenablage, Meldung::Symbol::Information);
    txtPfadNeu->clear();
    QString gewählt;
    const QPointer<frmPfad> selbst(this);
    {
        // Without this the picker's own window could count as leaving the dialog and close it.
        const EigenesFenster offen(m_eigeneFenster);
        gewählt = gOrdnerwahl ? gOrdnerwahl(this, Pfadwahl::TitelDurchsuchen)
                              : QFileDialog::getExistingDirectory(this, Pfadwahl::TitelDurchsuchen, QString(),
                                                                  QFileDialog::ShowDirsOnly);
    }
    if (selbst && !gewählt.isEmpty())
        txtPfadNeu->setText(gewählt);
}

void frmPfad::cmdExplorer_Click()
{
    // The desktop opens the folder; the path is one URL, never part of a command line.
    const QString pfad = lblPfadAktuell->text();
    // A relative or empty path is not opened.
    if (QDir::isAbsolutePath(pfad))
        QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

// The input is turned into a folder path first and written back, so the teacher sees exactly the
// text that is checked. A refused folder is reported and the dialog stays open for another try.
void frmPfad::cmdNeuerPfad_Click()
{
    const QString ordner = Pfadwahl::ordnerAusEingabe(txtPfadNeu->text());
    txtPfadNeu->setText(ordner);
    if (!Startpruefung::ordnerZulässig(ordner)) {
        melden(Pfadwahl::textAbgelehnt(ordner), Startpruefung::TitelOrdnerAbgelehnt, Meldung::Symbol::Kritisch);
        return;
    }
    OrdnerÜbernehmen(ordner);
}

// Stores the folder and ends the program either way, because the running program keeps working on
// its old path. The label changes only if the value was written; otherwise a hint is shown instead
// of the confirmation.
void frmPfad::OrdnerÜbernehmen(const QString& ordner)
{
    if (RegWertSchreiben(QStringLiteral("Datenablage"), ordner, true, true) == RegOk) {
        lblPfadAktuell->setText(ordner);
        melden(Pfadwahl::TextÜbernommen, Pfadwahl::TitelDatenablage, Meldung::Symbol::Information);
    } else {
        melden(Pfadwahl::textHinweis(), Pfadwahl::TitelHinweis, Meldung::Symbol::Information);
    }
    Programmende::beenden();
}

// Closes the dialog when neuAktiv takes the front. It stays open if it was never in front, while
// one of its own messages or pickers is open, or if the new window is missing, hidden or belongs
// to the dialog.
void frmPfad::Form_Deactivate(QWidget* neuAktiv)
{
    if (!m_warVorn || m_eigeneFenster > 0 || !neuAktiv || !neuAktiv->isVisible() || eigenesFenster(neuAktiv))
        return;
    close();
}

// Finds the widget behind the newly focused window and hands it to Form_Deactivate(). Switching to
// another program gives no focus window here, so that leaves the dialog open.
void frmPfad::fensterwechsel(QWindow* fenster)
{
    // Focus passes through "no window" on its way between two windows, so the
    // new window is known only once it has the focus.
    if (!fenster)
        return;
    // The click that opened the dialog may hand its window the front only
    // after the dialog is shown; leaving counts only once the dialog was in front.
    if (fenster == windowHandle()) {
        m_warVorn = true;
        return;
    }
    // A window that belongs to no top-level widget finds no match and is ignored.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == fenster) {
            Form_Deactivate(w);
            return;
        }
}

// The order matters: QDialog answers the closing of a visible dialog with reject(). Once
// QDialog::reject() has hidden it, close() can go through, and the attribute set in öffnen()
// deletes it.
void frmPfad::reject()
{
    // Escape closes like the close box: the dialog is gone, never only hidden.
    QDialog::reject();
    close();
}

// The dialog's messages go through here so that the count is raised while the message is shown. A
// direct call of Meldung::zeigen() would let Form_Deactivate() take the message box for a foreign
// window if it had no parent link to the dialog.
void frmPfad::melden(const QString& text, const QString& titel, Meldung::Symbol symbol)
{
    const EigenesFenster offen(m_eigeneFenster);
    Meldung::zeigen(this, text, titel, symbol);
}

// Climbs from w through its parents: true for the dialog itself and for windows opened with it as
// parent, false for null.
bool frmPfad::eigenesFenster(const QWidget* w) const
{
    for (; w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

// Passing an empty function brings the system's folder picker back.
void frmPfad::ordnerwahlSetzen(Ordnerwahl wahl) { gOrdnerwahl = std::move(wahl); }

} // namespace kh
