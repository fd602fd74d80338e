/*
 * Runs the teacher window: a caption, a toolbar built from the settings table and an MDI area with
 * the accounts panel. A toolbar click looks up its table row, refuses if a needed class or child
 * is missing, closes open settings windows and loads the new one. Open windows are tracked by name
 * in m_offen through guarded pointers, because the user can also close them directly. A timer
 * polls the panel's labels and closes settings windows while nothing is picked. Leaving stops the
 * timer and hands over to a fresh main screen.
 */
#include "teacher/einst0.h"

#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Haupt.h"
#include "frame/einstKonten.h"
#include "platform/Meldung.h"
#include "platform/Temp.h"
#include "platform/Twips.h"
#include "teacher/Einstellungstabelle.h"
#include "teacher/einstWarten.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace kh {
namespace {

const QString kWarten = QStringLiteral("einstWarten");

const QColor kRot(128, 0, 0);
const QColor kGrün(0, 128, 0);

// A label that announces that nothing is picked blinks on dark red.
// The windows with a place in the order `rang`, in that order.
QStringList fensterNach(int Einstellungszeile::*rang)
{
    // Rows whose rank is 0 or less have no place and are left out. Ranks 3, 0 and 1 give the third
    // row's window, then the first's.
    std::vector<const Einstellungszeile*> zeilen;
    for (const Einstellungszeile& z : Einstellungstabelle())
        if (z.*rang > 0)
            zeilen.push_back(&z);
    // The sort is not stable, so rows with equal ranks would come out in an unspecified order.
    // Ranks within one column should differ.
    std::sort(zeilen.begin(), zeilen.end(), [rang](auto* a, auto* b) { return a->*rang < b->*rang; });
    QStringList fenster;
    for (const Einstellungszeile* z : zeilen)
        fenster << z->fenster;
    return fenster;
}

// Colours the label and returns true while it still shows the text for nothing picked. Each call
// then flips its visibility, so at 200 ms per call a full blink takes 400 ms.
bool anzeigen(QLabel* label, const QString& nichtsGewählt)
{
    const bool blinkt = label->text() == nichtsGewählt;
    QPalette p = label->palette();
    p.setColor(QPalette::Window, blinkt ? kRot : kGrün);
    label->setPalette(p);
    // A picked name is shown again at once, even if the label was in its hidden phase. isHidden()
    // reports the label's own state, while isVisible() would also be false when a parent is
    // hidden.
    label->setHidden(blinkt ? !label->isHidden() : false);
    return blinkt;
}

} // namespace

einst0::einst0(QWidget* eltern) : Bildschirm(eltern)
{
    setWindowTitle(QStringLiteral("Lehrkraft-Modus"));
    // Not the backdrop's black: the ordinary window colours.
    setAutoFillBackground(true);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, QColor(212, 208, 200));
    farben.setColor(QPalette::WindowText, Qt::black);
    farben.setColor(QPalette::Button, QColor(212, 208, 200));
    farben.setColor(QPalette::ButtonText, Qt::black);
    farben.setColor(QPalette::Base, Qt::white);
    farben.setColor(QPalette::Text, Qt::black);
    setPalette(farben);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    // The caption copies windowTitle() once while it is built, so the title has to be set before
    // this call.
    spalte->addWidget(titelleiste());
    // Creates Toolbar1, so it must run before the toolbar is added to the layout.
    werkzeugleiste();
    spalte->addWidget(Toolbar1);
    Bereich = new QMdiArea(this);
    Bereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Bereich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Bereich->setBackground(QColor(128, 128, 128)); // the application workspace
    spalte->addWidget(Bereich, 1);

    // Entering the mode starts with nothing picked. Until both are filled, Toolbar1_ButtonClick
    // refuses windows that need a child.
    Klasse.clear();
    Kind.clear();

    // The panel shows its inner part only and cannot be moved.
    m_konten = new einstKonten(this);
    auto* panel = Bereich->addSubWindow(m_konten, Qt::SubWindow | Qt::FramelessWindowHint);
    panel->setFixedSize(m_konten->size());
    panel->move(twips(-50), 0);
    panel->show();

    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &einst0::Timer1_Timer);
    // Started last, since the handler reads the labels of m_konten.
    Timer1->start();
}

QWidget* einst0::titelleiste()
{
    // The window's caption with its one remaining title-bar button: close.
    auto* leiste = new QWidget(this);
    leiste->setFixedHeight(twips(390));
    Färben(leiste, Qt::white, QColor(0, 0, 128));
    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(twips(90), 0, twips(30), 0);
    auto* titel = new QLabel(windowTitle(), leiste);
    QFont f = titel->font();
    f.setBold(true);
    titel->setFont(f);
    zeile->addWidget(titel, 1);
    auto* schließen = new QToolButton(leiste);
    schließen->setIcon(QIcon(QStringLiteral(":/lehrkraft/Schliessen.svg")));
    schließen->setIconSize(QSize(twips(300), twips(300)));
    schließen->setAutoRaise(true);
    schließen->setToolTip(QStringLiteral("Lehrkraft-Modus beenden"));
    schließen->setObjectName(QStringLiteral("Schliessen"));
    connect(schließen, &QToolButton::clicked, this, &einst0::MDIForm_Unload);
    zeile->addWidget(schließen);
    return leiste;
}

void einst0::werkzeugleiste()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setIconSize(QSize(48, 48));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; } QToolButton { padding: 1px; }"));
    Toolbar1->setFixedHeight(twips(900));
    // One action per table row. The key text names the icon file and is also stored as the
    // action's data, by which the handler below finds the row again.
    for (const Einstellungszeile& z : Einstellungstabelle()) {
        QAction* a = Toolbar1->addAction(QIcon(QStringLiteral(":/lehrkraft/%1.svg").arg(z.taste)), z.tooltip);
        a->setToolTip(z.tooltip);
        a->setData(z.taste);
    }
    connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction* a) {
        if (const Einstellungszeile* z = EinstellungZu(a->data().toString()))
            Toolbar1_ButtonClick(z->schluessel);
    });
}

// An entry in the map alone does not mean open. After the user closes a window its entry stays:
// the window is first hidden, and once it is deleted the QPointer becomes null. Both cases count
// as not loaded.
bool einst0::IsFormLoaded(const QString& fenster) const
{
    const auto it = m_offen.find(fenster);
    return it != m_offen.end() && it->second && !it->second->isHidden();
}

void einst0::unterfenster(const QString& fenster, QWidget* inhalt)
{
    // A fixed border with a close button only; placed against the panel.
    auto* sub = Bereich->addSubWindow(inhalt, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                  | Qt::WindowCloseButtonHint);
    // Closing deletes the subwindow together with its content, so a page is built anew the next
    // time it is opened.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->adjustSize();
    sub->setFixedSize(sub->size());
    // Uses the same shift of 50 twips as the panel, so the left edge lies at 2665 twips.
    sub->move(twips(2715 - 50), 0);
    sub->show();
    m_offen[fenster] = sub;
}

// Opens a settings window by name, or does nothing if it is already open. It does not close
// others; callers run unloaden() first to keep one at a time.
void einst0::Laden(const QString& fenster)
{
    if (IsFormLoaded(fenster))
        return;
    const Einstellungszeile* zeile = EinstellungZu(fenster);
    Einstellungsseite* seite = zeile ? Einstellungsfenster::laden(zeile->schluessel) : nullptr;
    if (!seite)
        return; // not built yet: the key opens nothing
    seite->lehrkraftrahmenSetzen(this);
    if (seite->windowTitle().isEmpty())
        seite->setWindowTitle(zeile->tooltip);
    unterfenster(fenster, seite);
}

void einst0::Entladen(const QString& fenster)
{
    const auto it = m_offen.find(fenster);
    if (it == m_offen.end())
        return;
    // Copied before the entry is erased, because erasing invalidates the iterator. The map no
    // longer lists the window by the time close() runs.
    QPointer<QMdiSubWindow> sub = it->second;
    m_offen.erase(it);
    if (sub)
        sub->close(); // deleted with it; settings windows write nothing on closing
}

void einst0::WartenZeigen()
{
    if (IsFormLoaded(kWarten))
        return;
    unterfenster(kWarten, new einstWarten);
    // Painted immediately, because the loading that follows keeps the event loop from delivering
    // the paint event.
    m_offen[kWarten]->repaint();
}

void einst0::WartenSchließen() { Entladen(kWarten); }

QStringList einst0::Neuladereihenfolge() const { return fensterNach(&Einstellungszeile::neuladen); }

void einst0::unloaden()
{
    for (const QString& fenster : fensterNach(&Einstellungszeile::entladen))
        Entladen(fenster);
}

// Windows that need no child open directly. For the others class and child must both be set, and
// the waiting window covers the change from the old page to the new one.
void einst0::Toolbar1_ButtonClick(Einstellung taste)
{
    const Einstellungszeile& zeile = Zeile(taste);
    if (!zeile.brauchtKind) {
        unloaden();
        Laden(zeile.fenster);
        return;
    }
    if (Kind.isEmpty() || Klasse.isEmpty()) {
        Meldung::zeigen(this,
                        QStringLiteral("Es ist keine Klasse bzw. kein Kind ausgewählt, für das Sie Einstellungen "
                                       "vornehmen möchten."),
                        QStringLiteral("Keine Klasse bzw. kein Kind ausgewählt"), Meldung::Symbol::Kritisch);
        return;
    }
    WartenZeigen();
    unloaden();
    // unloaden() leaves the access-code window open, so it is closed separately here.
    Entladen(Zeile(Einstellung::Code).fenster);
    Laden(zeile.fenster);
    WartenSchließen();
}

void einst0::Timer1_Timer()
{
    // Both results are stored before they are combined. Calling anzeigen inside the || would skip
    // the second label whenever the first one blinks.
    const bool kindBlinkt = anzeigen(m_konten->lblKind, einstKonten::KeinKind);
    const bool klasseBlinkt = anzeigen(m_konten->lblKlasse, einstKonten::KeineKlasse);
    if (kindBlinkt || klasseBlinkt)
        unloaden();
}

void einst0::MDIForm_Unload()
{
    // Stopped first so that no tick touches the panel while the window is being taken down.
    Timer1->stop();
    Temp& temp = Temp::instanz();
    temp.zeigeHintergrund();
    temp.repaint();
    // Set before the new Haupt is constructed, so the mode is already in place when its
    // constructor runs.
    Hauptmodus = 0;
    temp.zeigen(new Haupt);
    // Stays the last statement, since nothing may use this window once it is unloaded.
    temp.entladen(this);
}

} // namespace kh
