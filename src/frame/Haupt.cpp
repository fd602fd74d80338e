/*
 * Runs the main screen, a set of panels stacked in one place that lead from class to child to
 * exercise. A click on a class sets `Klasse` and lists its children, a click on a child sets
 * `Kind` and shows the machines released for it, and a machine loads its exercise window. Side
 * pictures open the code prompt, the information and the question about quitting; these panels are
 * filled on first use. Form_Activate() rebuilds the view from `Hauptmodus`, `Klasse` and `Kind`,
 * so these must be set before the screen is shown again.
 */
#include "frame/Haupt.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Fensterregister.h"
#include "frame/Globals.h"
#include "frame/HauptBilder.h"
#include "frame/Programmende.h"
#include "frame/Kinderdateien.h"
#include "frame/Kontonamen.h"
#include "frame/Sprachausgabe.h"
#include "frame/Tonausgabe.h"
#include "frame/Uebungstabelle.h"
#include "frame/Zeiger.h"
#include "frame/Zugangscode.h"
#include "frame/Zustand.h"
#include "frame/bilder.h"
#include "platform/Temp.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#ifndef KH_VERSION
// Used when the build defines no version; the information panel then reads "V?".
#define KH_VERSION "?"
#endif
// The date of the release that KH_VERSION names.
#define KH_VERSIONSDATUM "01.11.2007"

namespace kh {
namespace {

// The loaded main screen, or null. A QPointer clears itself when the widget is deleted; the
// methods that unload the screen clear it earlier, so that zeigen() then builds a new one.
QPointer<Haupt> gGeladen;

// Survives unloading the screen: the greeting is spoken once per run.
struct HauptZustand {
    bool begrüßt = false;
};

const QString Knopf = QStringLiteral("wav\\Knopf1.wav");
const QColor Dunkelblau(0x1b, 0x4f, 0x8a);
const QColor Dunkel(0x22, 0x31, 0x3f);
const QColor Dunkelrot(128, 0, 0);

const QString Arial = QStringLiteral("Arial");

// Frame and button are siblings, and later siblings lie on top, so the frame has to be created
// first. The grey #c8c8c8 gets black lettering, any other colour white.
QPushButton* knopf(QWidget* eltern, const QString& text, const QRect& ort, const QString& farbe, const QFont& f)
{
    // A dark frame around the button, as the dialogs draw it.
    auto* rahmen = new QWidget(eltern);
    rahmen->setGeometry(ort.adjusted(-5, -5, 5, 5));
    rahmen->setStyleSheet(QStringLiteral("background: #22313f; border-radius: 8px;"));
    auto* k = new QPushButton(text, eltern);
    k->setGeometry(ort);
    k->setFont(f);
    k->setCursor(Handzeiger());
    k->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 2px solid #ffffff;"
                                    " border-radius: 6px; font-weight: bold; }"
                                    "QPushButton:pressed { background: #22313f; }")
                         .arg(farbe, farbe == QLatin1String("#c8c8c8") ? QStringLiteral("black") : QStringLiteral("white")));
    return k;
}

// Controls added to a panel that was shown before stay hidden until shown,
// a button's frame too.
void allesZeigen(QWidget* panel)
{
    // Direct children are enough: what lies inside them appears with them unless it was hidden
    // itself.
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->show();
}

QListWidget* liste(QWidget* eltern)
{
    auto* l = new QListWidget(eltern);
    l->setGeometry(150, 58, 240, 278);
    l->setCursor(Handzeiger());
    l->setFont(Schrift(Arial, 15, true));
    l->setStyleSheet(QStringLiteral(
        "QListWidget { border: 3px solid #22313f; border-radius: 10px; background: #fffdf3; padding: 4px; }"
        "QListWidget::item { padding: 4px; color: #22313f; }"
        "QListWidget::item:selected { background: #ffd23f; color: #22313f; border-radius: 6px; }"));
    return l;
}

} // namespace

QString Haupt::textPin(const QString& werkscode)
{
    return QStringLiteral("Der Zugriff auf den Lehrkraft-Modus ist durch einen vierstelligen Code geschützt. "
                          "Bei Auslieferung lautet der Code %1; er kann im Lehrkraft-Modus geändert werden.")
        .arg(werkscode);
}

Haupt::Haupt(QWidget* eltern) : Bildschirm(eltern)
{
    gGeladen = this;
    // A newly built screen starts at the class choice; one that is still loaded keeps the mode it
    // had.
    Hauptmodus = 0;
    setWindowTitle(QStringLiteral("Form1"));
    // Its background picture covers it whole: the backdrop is not painted under it.
    setAttribute(Qt::WA_OpaquePaintEvent);

    frmKlassen = panel(QStringLiteral("Wähle deine Klasse!"));
    List1 = liste(frmKlassen);
    Bild(frmKlassen, QRect(410, 120, 110, 110), HauptBilder::Image5(0));
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    frmKinder = panel(QStringLiteral("Wähle deinen Namen!"));
    FileKind = liste(frmKinder);
    Bild(frmKinder, QRect(410, 120, 110, 110), [] { return HauptBilder::Image5(1); });
    connect(FileKind, &QListWidget::itemClicked, this, [this] { FileKind_Click(); });

    frmÜbungen = panel(QStringLiteral(" Wähle eine Maschine! "));
    for (const Uebungszeile& übung : Uebungstabelle()) {
        // The number is the index into `imgÜbung`. The loops over 1 to `Uebungszahl` use each
        // entry, so each of these numbers needs a row in the table.
        const int k = übung.nummer();
        // The painter function keeps a reference to the table row and runs only when the picture
        // is needed, so the rows must stay in place as long as the screen lives.
        Bildfeld* m = Bildknopf(frmÜbungen, Platz(übung.maschine), [&übung] { return HauptBilder::Maschine(übung); },
                                [this, k] { imgÜbung_MouseDown(k); });
        m->setToolTip(übung.name);
        m->hide();
        imgÜbung[k] = m;
    }
    // Created after the machines and therefore stacked above them.
    lblWarten = Etikett(frmÜbungen, Platz(210, 135, 7740, 735), QStringLiteral("Bitte warten!"), Schrift(Arial, 36), Qt::AlignCenter);
    Färben(lblWarten, Dunkelrot, Qt::white);
    lblWarten->hide();

    frmCode = panel(QStringLiteral("Zugriff auf Lehrkraft-Modus"));

    frmInfo = panel(QString());

    frmEnde = panel(QStringLiteral("Wirklich beenden?"));

    // A child of the screen, not of a panel, so it is shown and hidden separately from the panels.
    Namen = Bildknopf(this, Platz(9180, 900, 1665, 2460), [] { return HauptBilder::Namen(); }, [this] { Namen_MouseDown(); });
    Namen->hide();

    lblKind = Etikett(this, Platz(9870, 210, 2025, 330), QString(), Schrift(Arial, 12), Qt::AlignCenter);

    // This control and the next get no picture: they are click areas over the background.
    imgLehrkraft = Bildknopf(this, Platz(9345, 3930, 1320, 975), QPixmap(), [this] { imgLehrkraft_MouseDown(); });
    imgInfo = Bildknopf(this, Platz(9690, 6735, 1035, 975), QPixmap(), [this] { imgInfo_MouseDown(); });
    imgende = Bildknopf(this, Platz(11250, 8010, 735, 990), bilder::instanz().imgTür(0), [this] { imgende_MouseDown(); });

    // Form_Activate() decides which panel is shown.
    panelsVerbergen();
}

Haupt::~Haupt()
{
    // By the time an unloaded screen is destroyed, a newer one may already be registered, and its
    // entry must stay.
    if (gGeladen == this)
        gGeladen = nullptr;
}

Haupt* Haupt::geladen() { return gGeladen; }

void Haupt::zeigen()
{
    Haupt* h = gGeladen;
    // The constructor enters the new screen in `gGeladen`, so the next call finds it.
    if (!h)
        h = new Haupt;
    Temp::instanz().zeigen(h);
}

QWidget* Haupt::panel(const QString& titel)
{
    auto* p = new QWidget(this);
    // Each panel takes the same place, 540 x 351 pixels at (54, 155), and its white ground covers
    // the background picture there.
    p->setGeometry(Platz(810, 2325, 8100, 5265));
    p->setAutoFillBackground(true);
    QPalette farben = p->palette();
    farben.setColor(QPalette::Window, Qt::white);
    p->setPalette(farben);
    if (!titel.isEmpty())
        Färben(Etikett(p, QRect(0, 8, p->width(), 40), titel, Schrift(Arial, 18, true), Qt::AlignCenter), Dunkelblau);
    return p;
}

void Haupt::codefeldBauen()
{
    // Built when first asked for: the line edit's first text layout would
    // hold back the first picture of the screen.
    if (txtPin)
        return;
    // This text is a first filling; imgLehrkraft_MouseDown() sets it again with the current
    // factory code on each press.
    LblPin = Etikett(frmCode, Platz(1995, 2310, 3975, 1230), textPin(Zugangscode::Lieferwert), Schrift(Arial, 9.75), Qt::AlignCenter);
    LblPin->setWordWrap(true);
    LblPin->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    txtPin = new QLineEdit(frmCode);
    txtPin->setGeometry(Platz(3045, 3570, 2040, 630));
    txtPin->setMaxLength(Zugangscode::Länge);
    txtPin->setEchoMode(QLineEdit::Password);
    txtPin->setAlignment(Qt::AlignCenter);
    // 36 points do not fit the box's 42 pixels; the largest size that does.
    QFont pinSchrift = Schrift(Arial, 36);
    pinSchrift.setPixelSize(32);
    txtPin->setFont(pinSchrift);
    txtPin->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; border: 2px solid #22313f;"
                                         " border-radius: 6px; background: white; }"));
    // Routes the field's key presses through eventFilter(), which makes Enter act like the OK
    // button.
    txtPin->installEventFilter(this);
    cmdPinOk = knopf(frmCode, QStringLiteral("OK"), Platz(3165, 4305, 1800, 645), QStringLiteral("#c8c8c8"),
                     Schrift(Arial, 12, true));
    connect(cmdPinOk, &QPushButton::clicked, this, [this] { cmdPinOk_Click(); });
    allesZeigen(frmCode);
}

void Haupt::infofeldBauen()
{
    // Built when first asked for, as the code prompt: the first screen does
    // not wait for panels it does not show.
    if (cmdInfoOk)
        return;
    auto* linie = new QWidget(frmInfo);
    // From 420 to 7665 twips: it starts at pixel 28 and is 483 pixels wide.
    linie->setGeometry(twips(420), twips(1680), twips(7665 - 420), 4);
    Färben(linie, Qt::black, Dunkel);
    QFont überschrift = Schrift(Arial, 14.25, true);
    überschrift.setUnderline(true);
    Färben(Etikett(frmInfo, QRect(twips(420), twips(1785), 200, 26), QStringLiteral("Programm:"), überschrift,
                   Qt::AlignLeft | Qt::AlignTop),
           Dunkelrot);
    // As wide as the room left of the speech engine's picture.
    Etikett(frmInfo, QRect(twips(420), twips(2100), twips(5775 - 420 - 90), 24),
            QStringLiteral("\"Kladdenhafen\", V" KH_VERSION ", " KH_VERSIONSDATUM), Schrift(Arial, 12),
            Qt::AlignLeft | Qt::AlignTop);
    Färben(Etikett(frmInfo, QRect(twips(5505), twips(1785), 145, 26), QStringLiteral("Speechengine:"), überschrift,
                   Qt::AlignRight | Qt::AlignTop),
           Dunkelrot);
    Bild(frmInfo, Platz(5775, 2100, 1920, 2400), [] { return HauptBilder::Sprachmaschine(); })->setToolTip(QStringLiteral("espeak-ng"));
    cmdInfoOk = knopf(frmInfo, QStringLiteral("OK"), Platz(2565, 4725, 2790, 435), QStringLiteral("#c8c8c8"),
                      Schrift(Arial, 9.75));
    connect(cmdInfoOk, &QPushButton::clicked, this, [this] { cmdInfoOk_Click(); });
    allesZeigen(frmInfo);
}

void Haupt::endefeldBauen()
{
    // The button doubles as the mark that the panel is filled, so a second call adds no second
    // pair.
    if (cmdJa)
        return;
    cmdJa = knopf(frmEnde, QStringLiteral("Ja"), Platz(2520, 3330, 1335, 1215), QStringLiteral("#00c000"), Schrift(Arial, 18));
    cmdNein =
        knopf(frmEnde, QStringLiteral("Nein"), Platz(4440, 3330, 1335, 1215), QStringLiteral("#c00000"), Schrift(Arial, 18));
    connect(cmdJa, &QPushButton::clicked, this, [this] { cmdJa_Click(); });
    connect(cmdNein, &QPushButton::clicked, this, [this] { cmdNein_Click(); });
    allesZeigen(frmEnde);
}

// The waiting label and the machines lie inside a panel but keep their own hidden state. Callers
// hide them too, or they would come back with the panel.
void Haupt::panelsVerbergen()
{
    for (QWidget* p : {frmKlassen, frmKinder, frmÜbungen, frmCode, frmInfo, frmEnde})
        p->hide();
}

void Haupt::alleMaschinenVerbergen()
{
    for (int k = 1; k <= Uebungszahl; ++k)
        imgÜbung[k]->hide();
}

void Haupt::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, HauptBilder::Hintergrund());
    // The greeting once the screen is there: opening the sound device and
    // the speech engine must not hold back the first picture.
    if (!Bildschirmzustand<HauptZustand>().begrüßt) {
        // Set before the timer fires: another paint in between would otherwise queue a second
        // greeting.
        Bildschirmzustand<HauptZustand>().begrüßt = true;
        // Bound to the application rather than to this screen, so the greeting is still spoken if
        // the screen is unloaded first.
        QTimer::singleShot(0, qApp, [] { Sprachausgabe(QStringLiteral("Kladdenhafen")); });
    }
}

bool Haupt::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == txtPin && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Key_Return is the main key, Key_Enter the one on the number pad.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            cmdPinOk_Click();
            // Reports the key as handled, so the line edit does not get it as well.
            return true;
        }
    }
    return Bildschirm::eventFilter(objekt, ereignis);
}

// Starts from a blank state, with machines, panels and waiting label hidden, and then shows what
// the mode asks for. Both lists are read again, so classes and children changed since the last
// visit appear correctly.
void Haupt::Form_Activate()
{
    alleMaschinenVerbergen();
    lblKind->clear();
    lblKind->show();
    KinderlisteAuffrischen();
    panelsVerbergen();
    lblWarten->hide();
    // The mode becomes 1 when a machine is pressed, so a child coming back from an exercise finds
    // its machines again instead of the class choice.
    if (Hauptmodus == 0) {
        frmKlassen->show();
        Namen->hide();
    } else {
        frmÜbungen->show();
        Namen->show();
        lblKind->setText(Kind);
        MaschinenZeigen();
    }
    KlassenlisteAufbauen();
    imgende->setBild(bilder::instanz().imgTür(0));
}

void Haupt::KlassenlisteAufbauen()
{
    List1->clear();
    List1->addItems(Klassenliste());
}

void Haupt::KinderlisteAuffrischen()
{
    FileKind->clear();
    // The list shows the account markers by their file names. A class folder
    // deleted meanwhile from another machine lists nobody.
    if (m_kinderKlasse.isEmpty())
        return;
    // The two added characters are taken off again by FileKind_Click(); change both places
    // together.
    for (const QString& kind : Kinderliste(m_kinderKlasse))
        FileKind->addItem(kind + QStringLiteral("._"));
}

void Haupt::MaschinenZeigen()
{
    // Hidden first, so that each early return below leaves no machine of an earlier child in view.
    alleMaschinenVerbergen();
    if (Klasse.isEmpty() || Kind.isEmpty())
        return;
    // A child whose folder has gone (deleted on another machine) gets no
    // machine: the record file stays closed and nothing is created.
    Freigaben freigaben;
    if (!freigaben.offen())
        return;
    for (int k = 1; k <= Uebungszahl; ++k)
        imgÜbung[k]->setVisible(freigaben.Übungsfreigabe(k));
}

void Haupt::List1_Click()
{
    const QListWidgetItem* eintrag = List1->currentItem();
    if (!eintrag)
        return;
    Tonausgabe(Knopf);
    Klasse = eintrag->text();
    // The list is read from this member, so it has to be set before the refresh. It also lets
    // Form_Activate() refill the list of the class last clicked here.
    m_kinderKlasse = Klasse;
    KinderlisteAuffrischen();
    frmKlassen->hide();
    frmCode->hide();
    frmKinder->show();
    Namen->show();
}

void Haupt::FileKind_Click()
{
    const QListWidgetItem* eintrag = FileKind->currentItem();
    if (!eintrag)
        return;
    Tonausgabe(Knopf);
    // Takes off the marker's ending: "Kind1._" becomes "Kind1". MaschinenZeigen() reads `Kind`, so
    // this comes before it.
    Kind = eintrag->text().chopped(2);
    lblKind->setText(Kind);
    // The panel is still hidden here, so the machines appear together with it.
    MaschinenZeigen();
    frmKinder->hide();
    frmCode->hide();
    frmÜbungen->show();
    Namen->show();
}

void Haupt::imgÜbung_MouseDown(int k)
{
    // A machine whose exercise is not built into this program opens nothing.
    Uebung übung;
    if (!UebungZuNummer(k, übung) || !Uebungsfenster::vorhanden(übung))
        return;
    // Set before the exercise opens, because Form_Activate() reads it when the child returns.
    Hauptmodus = 1;
    Tonausgabe(Knopf);
    for (int i = 1; i <= Uebungszahl; ++i) {
        imgÜbung[i]->hide();
        // Loading holds up the event loop, so machines, label and screen are painted at once;
        // queued updates would come only after the loading.
        imgÜbung[i]->repaint();
    }
    lblWarten->show();
    lblWarten->repaint();
    repaint();

    Bildschirm* fenster = nullptr;
    try {
        fenster = Uebungsfenster::laden(übung);
    } catch (const std::exception&) {
        // A loader that throws is treated like one that returns no window.
        fenster = nullptr;
    }
    if (!fenster) {
        // Back to the machine choice rather than a screen stuck on "Bitte warten!".
        lblWarten->hide();
        MaschinenZeigen();
        return;
    }
    // `gGeladen` stays set, unlike on the way to the teacher window, so zeigen() can bring this
    // same screen back.
    Temp::instanz().zeigen(fenster);
}

// Only the display goes back to the class choice: `Klasse` and `Kind` keep their values until the
// next click in a list.
void Haupt::Namen_MouseDown()
{
    Tonausgabe(Knopf);
    panelsVerbergen();
    lblWarten->hide();
    Namen->hide();
    alleMaschinenVerbergen();
    frmKlassen->show();
    lblKind->clear();
}

void Haupt::imgende_MouseDown()
{
    TürAnimation(*imgende);
    alleMaschinenVerbergen();
    lblKind->clear();
    panelsVerbergen();
    lblWarten->hide();
    Namen->hide();
    // Has to come before the panel is shown, which would otherwise have no buttons on the first
    // visit.
    endefeldBauen();
    frmEnde->show();
}

void Haupt::imgLehrkraft_MouseDown()
{
    // Has to come first: the label and the entry field used below do not exist before it.
    codefeldBauen();
    Tonausgabe(Knopf);
    alleMaschinenVerbergen();
    // Fetched at each press; cmdPinOk_Click() compares the entry with this copy.
    LehrkraftCode = Zugangscode::inKraft();
    LblPin->setText(textPin(Zugangscode::Werkscode()));
    // The picture works as a switch: a second press closes the prompt and returns to the class
    // choice. isHidden() asks for the panel's own state, whether or not the window is visible.
    if (!frmCode->isHidden()) {
        frmCode->hide();
        frmKlassen->show();
        Namen->hide();
    } else {
        frmKlassen->hide();
        frmCode->show();
        Namen->show();
        txtPin->setFocus();
    }
    // Removes an earlier entry, whether the prompt has just opened or closed.
    txtPin->clear();
    // The cast gives the list one element type, which the loop over a braced list needs.
    for (QWidget* w : {frmEnde, frmInfo, frmÜbungen, frmKinder, static_cast<QWidget*>(lblWarten)})
        w->hide();
}

void Haupt::cmdPinOk_Click()
{
    codefeldBauen();
    if (!Zugangscode::prüfen(txtPin->text(), LehrkraftCode)) {
        Tonausgabe(QStringLiteral("wav\\falsch.wav"));
        txtPin->setFocus();
        // With the wrong entry selected, the next key typed replaces it.
        txtPin->selectAll();
        return;
    }
    Tonausgabe(QStringLiteral("wav\\richtig.wav"));
    Bildschirm* lehrkraft = Fensterregister::lehrkraftfensterLaden();
    // Loaded before this screen is given up: if there is no teacher window, the main screen simply
    // stays.
    if (!lehrkraft)
        return;
    // Cleared before the unloading, so geladen() no longer hands out a screen that is going away.
    // After entladen() only the local pointer is used, no member.
    gGeladen = nullptr;
    Temp::instanz().entladen(this);
    Temp::instanz().zeigen(lehrkraft);
}

void Haupt::imgInfo_MouseDown()
{
    Tonausgabe(Knopf);
    panelsVerbergen();
    // Fills the panel on the first visit only; it has to be ready before show().
    infofeldBauen();
    frmInfo->show();
    alleMaschinenVerbergen();
    lblKind->clear();
    lblWarten->hide();
    Namen->hide();
}

void Haupt::cmdInfoOk_Click()
{
    Tonausgabe(Knopf);
    alleMaschinenVerbergen();
    lblKind->clear();
    panelsVerbergen();
    lblWarten->hide();
    Namen->hide();
    frmKlassen->show();
}

void Haupt::cmdJa_Click()
{
    Tonausgabe(Knopf);
    // Speech ends first, then the screen is unloaded, and the program ends last. No member may be
    // used after entladen().
    SpracheBeenden();
    gGeladen = nullptr;
    Temp::instanz().entladen(this);
    Programmende::beenden();
}

// Leads to the class choice, wherever the door was pressed. The child's name and the machines need
// no hiding here, as imgende_MouseDown() has already cleared them.
void Haupt::cmdNein_Click()
{
    Tonausgabe(Knopf);
    KinderlisteAuffrischen();
    panelsVerbergen();
    lblWarten->hide();
    Namen->hide();
    frmKlassen->show();
}

} // namespace kh
