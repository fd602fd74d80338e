/*
 * Builds the panel of classes and children and carries out what the teacher does there. Selecting
 * a row in List1 or FileKind runs its click handler, which stores the pick in Klasse or Kind and
 * updates the label; picking a child also reloads the open settings windows. Creating and deleting
 * check the name first, call the account functions, then read the list again instead of editing
 * rows. Code that picks a row itself goes through wählen(), so it takes the same path as a click.
 * The child frame depends on a picked class and stays hidden without one.
 */
#include "frame/einstKonten.h"

#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Kinderkonto.h"
#include "frame/Kontonamen.h"
#include "frame/Lehrkraftrahmen.h"
#include "frame/Tippfilter.h"
#include "platform/Meldung.h"
#include "platform/Pfad.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kh {
namespace {

// Ending of each row in FileKind. FileKindFüllen() appends it, kindAuswählen() compares with it,
// and the handlers chop it off to get the name back: the row "ABC._" stands for the child "ABC".
const QString kMarke = QStringLiteral("._");
const QString Arial = QStringLiteral("Arial");

// Makes a control with place, font and text in one step. The branches are resolved at compile time
// because the types differ: a group box has a title instead of a text, and a list has neither, so
// for a list the text is ignored.
template <class T>
T* control(QWidget* eltern, const QRect& ort, const QString& text = {})
{
    auto* c = new T(eltern);
    c->setGeometry(ort);
    c->setFont(Schrift(Arial, 8.25));
    if constexpr (std::is_same_v<T, QGroupBox>) {
        c->setTitle(text);
        c->setFont(Schrift(Arial, 8.25, true));
        c->setAutoFillBackground(true); // an entry frame covers the buttons below it
    } else if constexpr (!std::is_same_v<T, QListWidget>) {
        c->setText(text);
    }
    return c;
}

// Both frames place their label at the same spot. Plain text keeps a class or child name that
// looks like markup from being interpreted.
QLabel* statuslabel(QWidget* eltern, const QString& text)
{
    auto* l = control<QLabel>(eltern, Platz(105, 840, 2325, 225), text);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(Schrift(Arial, 8.25, true));
    Färben(l, Qt::white, QColor(128, 0, 0));
    return l;
}

void bildchen(QWidget* eltern, const QString& datei)
{
    auto* b = new QLabel(eltern);
    b->setGeometry(Platz(1890, 210, 510, 555));
    b->setFrameShape(QFrame::Box);
    b->setAlignment(Qt::AlignCenter);
    // The 4 pixels less leave room for the box frame around the picture.
    b->setPixmap(QIcon(datei).pixmap(b->size() - QSize(4, 4)));
}

} // namespace

// aufbauen() must run first, since it creates the controls the other calls use. If Klasse is
// already set and listed, Aktualisieren() picks it again, which shows the child frame and clears
// Kind.
einstKonten::einstKonten(Lehrkraftrahmen* rahmen, QWidget* eltern) : Einstellungsseite(eltern, rahmen)
{
    aufbauen();
    txtKind->clear();
    Aktualisieren();
}

// Creates the controls, then connects them. The order of creation matters for stacking: among
// siblings a later one lies on top, so the frames for new names are made after the buttons they
// cover.
void einstKonten::aufbauen()
{
    setWindowTitle(QStringLiteral("Konten der Kinder"));
    // The caption lies above the teacher window's inner area: the client
    // part alone is seen.
    setFixedSize(twips(2715), twips(8010 - 390));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);

    Frame2 = control<QGroupBox>(this, Platz(105, 0, 2535, 3795));
    auto* label2 = control<QLabel>(Frame2, Platz(105, 210, 1695, 330), QStringLiteral("Klassen"));
    label2->setFont(Schrift(Arial, 14.25));
    bildchen(Frame2, QStringLiteral(":/lehrkraft/Klassen.svg"));
    lblKlasse = statuslabel(Frame2, KeineKlasse);
    List1 = control<QListWidget>(Frame2, Platz(105, 1050, 2325, 1740));
    cmdNeueKlasse = control<QPushButton>(Frame2, Platz(105, 2940, 1170, 750), QStringLiteral("Neue Klasse\nanlegen"));
    cmdKlasseLöschen =
        control<QPushButton>(Frame2, Platz(1260, 2940, 1170, 750), QStringLiteral("Markierte\nKlasse löschen"));
    // Covers the two buttons above while a name is entered: it spans 2835 to 3690 and the buttons
    // 2940 to 3690, over the same width. frmKind does the same in the child frame.
    frmNeueKlasse = control<QGroupBox>(Frame2, Platz(105, 2835, 2325, 855), QStringLiteral("Neue Klasse anlegen"));
    txtKlasse = control<QLineEdit>(frmNeueKlasse, Platz(105, 315, 1590, 330));
    txtKlasse->setMaxLength(MaxKlassenname);
    cmdOk = control<QPushButton>(frmNeueKlasse, Platz(1680, 315, 540, 330), QStringLiteral("Ok"));
    frmNeueKlasse->hide();

    Frame1 = control<QGroupBox>(this, Platz(105, 3780, 2535, 3795));
    auto* label1 = control<QLabel>(Frame1, Platz(105, 210, 1695, 435), QStringLiteral("Kinder"));
    label1->setFont(Schrift(Arial, 14.25));
    bildchen(Frame1, QStringLiteral(":/lehrkraft/Kinder.svg"));
    lblKind = statuslabel(Frame1, KeinKind);
    FileKind = control<QListWidget>(Frame1, Platz(105, 1050, 2325, 1770));
    cmdNeuesKind =
        control<QPushButton>(Frame1, Platz(105, 2940, 1170, 750), QStringLiteral("Neues\nKinderkonto\nanlegen"));
    cmdKindLöschen =
        control<QPushButton>(Frame1, Platz(1260, 2940, 1170, 750), QStringLiteral("Markiertes\nKinderkonto\nlöschen"));
    frmKind = control<QGroupBox>(Frame1, Platz(105, 2835, 2325, 855), QStringLiteral("Neues Kinderkonto anlegen"));
    txtKind = control<QLineEdit>(frmKind, Platz(105, 315, 1515, 315));
    cmdOkKind = control<QPushButton>(frmKind, Platz(1680, 315, 585, 330), QStringLiteral("Ok"));
    frmKind->hide();
    // List1_Click() shows this frame once a class is picked.
    Frame1->hide();

    // A row is picked when it is selected: focus alone makes a row current
    // without selecting it, and must not pick a class or child.
    const auto beiAuswahl = [this](QListWidget* liste, void (einstKonten::*handler)()) {
        connect(liste, &QListWidget::itemSelectionChanged, this, [this, liste, handler] {
            if (liste->currentItem() && liste->currentItem()->isSelected())
                (this->*handler)();
        });
    };
    beiAuswahl(List1, &einstKonten::List1_Click);
    beiAuswahl(FileKind, &einstKonten::FileKind_Click);
    connect(cmdNeueKlasse, &QPushButton::clicked, this, &einstKonten::cmdNeueKlasse_Click);
    connect(cmdOk, &QPushButton::clicked, this, &einstKonten::cmdOK_Click);
    connect(cmdKlasseLöschen, &QPushButton::clicked, this, &einstKonten::cmdKlasseLöschen_Click);
    connect(cmdNeuesKind, &QPushButton::clicked, this, &einstKonten::cmdNeuesKind_Click);
    connect(cmdOkKind, &QPushButton::clicked, this, &einstKonten::cmdOkKind_Click);
    connect(cmdKindLöschen, &QPushButton::clicked, this, &einstKonten::cmdKindLöschen_Click);
    // Text that arrives other than by typing (the box's menu) is filtered too.
    connect(txtKind, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText() does not emit textEdited, so writing the filtered text back does not call this
        // handler again.
        const QString gefiltert = KindzeichenFiltern(text);
        if (gefiltert != text)
            txtKind->setText(gefiltert);
    });
    txtKlasse->installEventFilter(this);
    txtKind->installEventFilter(this);
    cmdOkKind->installEventFilter(this);
}

// Returning true swallows the event, returning false passes it on to the control. Handles two
// things: the mouse press on the child frame's "Ok", and characters typed into the two name boxes.
bool einstKonten::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // This "Ok" acts on the press, not on the release. The press is swallowed, so the button never
    // goes down and no clicked signal follows that would run the handler twice; clicked still
    // serves the keyboard.
    if (objekt == cmdOkKind && ereignis->type() == QEvent::MouseButtonPress) {
        cmdOkKind_MouseDown();
        return true;
    }
    if (ereignis->type() != QEvent::KeyPress || (objekt != txtKind && objekt != txtKlasse))
        return QWidget::eventFilter(objekt, ereignis);
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const QString text = taste->text();
    // Arrows and the like carry no text; Delete, Escape and the editing
    // shortcuts carry control characters but type nothing. Pasted text is
    // filtered when it arrives.
    if (text.isEmpty() || Bearbeitungstaste(*taste))
        return false;
    auto* box = static_cast<QLineEdit*>(objekt);
    QString durch;
    // One key event can carry several characters, so each is judged by itself. Enter arrives as
    // "\r": the handler runs "Ok" and refuses the character, so durch stays empty and the key is
    // swallowed.
    for (const QChar c : text)
        if (box == txtKind ? txtKind_KeyPress(c) : txtKlasse_KeyPress(c))
            durch += c;
    // If everything passed, the box handles the key itself. Otherwise the permitted characters are
    // inserted here and the event ends.
    if (durch == text)
        return false;
    if (!durch.isEmpty())
        box->insert(durch);
    return true;
}

// Lets everything but Enter through; a class name is checked as a whole in cmdOK_Click().
bool einstKonten::txtKlasse_KeyPress(QChar zeichen)
{
    if (zeichen == QLatin1Char('\r')) {
        cmdOK_Click();
        return false;
    }
    return true;
}

// Stricter than the class box: a character that KindzeichenErlaubt() refuses never reaches the
// text. Typing here also closes the frame for a new class.
bool einstKonten::txtKind_KeyPress(QChar zeichen)
{
    frmNeueKlasse->hide();
    if (zeichen == QLatin1Char('\r')) {
        cmdOkKind_Click();
        return false;
    }
    return KindzeichenErlaubt(zeichen);
}

// zeile must be an existing row. setCurrentRow() on a row that is already current and selected
// changes nothing and sends no signal, so the signal is sent by hand in that case.
void einstKonten::wählen(QListWidget* liste, int zeile)
{
    if (liste->currentRow() == zeile && liste->item(zeile)->isSelected())
        emit liste->itemSelectionChanged();
    else
        liste->setCurrentRow(zeile);
}

// Empty when no class is picked. The selection is tested too, because a row can be current through
// focus alone.
QString einstKonten::gewählteKlasse() const
{
    const QListWidgetItem* eintrag = List1->currentItem();
    return eintrag && eintrag->isSelected() ? eintrag->text() : QString();
}

bool einstKonten::IsFormLoaded(const QString& fenster) const { return lehrkraftrahmen() && lehrkraftrahmen()->IsFormLoaded(fenster); }

// Reads the classes again and picks the one in Klasse, if it is listed. The pick runs
// List1_Click(), which takes over the list's spelling, clears Kind and refills the children.
// Without a match no row is selected and Klasse keeps its value.
void einstKonten::Aktualisieren()
{
    List1->clear();
    const QStringList klassen = Klassenliste();
    List1->addItems(klassen);
    if (Klasse.isEmpty())
        return;
    for (int i = 0; i < klassen.size(); ++i)
        if (Pfad::gleichOhneFall(klassen[i], Klasse)) {
            wählen(List1, i);
            return;
        }
}

// Refilling drops the selection, so a caller that wants a child picked must call kindAuswählen()
// afterwards.
void einstKonten::FileKindFüllen()
{
    FileKind->clear();
    for (const QString& kind : Kinderliste(gewählteKlasse()))
        FileKind->addItem(kind + kMarke);
}

// Kind is cleared because the former child belonged to the class picked before. The settings
// windows are not reloaded here; that waits until a child is picked.
void einstKonten::List1_Click()
{
    frmKind->hide();
    Klasse = gewählteKlasse();
    lblKlasse->setText(QStringLiteral("Klasse: ") + Klasse);
    lblKind->setText(KeinKind);
    Kind.clear();
    Frame1->show();
    frmNeueKlasse->hide();
    FileKindFüllen();
}

void einstKonten::cmdNeueKlasse_Click()
{
    frmNeueKlasse->show();
    frmNeueKlasse->raise();
    txtKlasse->clear();
    txtKlasse->setFocus();
    Kind.clear();
    lblKind->setText(KeinKind);
}

// Returns true after telling the teacher why the name is refused, so callers can simply stop.
// Callers that join two checks with || show one message at most, for the first name refused.
bool einstKonten::nameAbgelehnt(const QString& name, Namensfehler fehler)
{
    if (fehler == Namensfehler::Keiner)
        return false;
    Meldung::zeigen(this, QStringLiteral("Der Name '%1' kann nicht verwendet werden. ").arg(name) + Namenshinweis(fehler),
                    QStringLiteral("Name nicht zulässig"), Meldung::Symbol::Ausruf);
    return true;
}

void einstKonten::cmdOK_Click()
{
    frmNeueKlasse->hide();
    const QString name = txtKlasse->text();
    if (name.isEmpty() || nameAbgelehnt(name, Namensprüfung(name)))
        return;
    // A class that exists already is not an error: it is picked under its stored spelling, not the
    // typed one. On failure Klasse and the list stay as they were.
    switch (KlasseAnlegen(name)) {
    case Kontoergebnis::Erledigt:
        Klasse = name;
        break;
    case Kontoergebnis::Vorhanden:
        Klasse = VorhandeneKlasse(name);
        break;
    default:
        Meldung::zeigen(this,
                        QStringLiteral("Die Klasse '%1' konnte nicht angelegt werden. Bitte prüfen Sie, ob die "
                                       "Datenablage erreichbar ist und Sie dort schreiben dürfen.")
                            .arg(name),
                        QStringLiteral("Neue Klasse anlegen"), Meldung::Symbol::Kritisch);
        return;
    }
    // Shows the new row and picks it, since Klasse now holds its name.
    Aktualisieren();
}

void einstKonten::kinderNochDa()
{
    Meldung::zeigen(this,
                    QStringLiteral("In der Klasse, die Sie entfernen möchten, befinden sich noch Kinderkonten. "
                                   "Löschen Sie zuerst alle Kinderkonten innerhalb der Klasse, um die Klasse "
                                   "entfernen zu können."),
                    QStringLiteral("Klasse löschen"), Meldung::Symbol::Kritisch);
}

// Deletes the picked class if it has no children left. Children are looked for before the
// question, and KlasseLöschen() can still report some afterwards, if one was added while the
// question was open.
void einstKonten::cmdKlasseLöschen_Click()
{
    const QString name = gewählteKlasse();
    if (name.isEmpty())
        return;
    frmKind->hide();
    if (nameAbgelehnt(name, Pfadnamensprüfung(name)))
        return;
    // Listed again now: another machine may have added a child meanwhile.
    if (HatKontomarken(name)) {
        // Makes the child that stands in the way visible in the list.
        if (Pfad::gleichOhneFall(name, Klasse))
            FileKindFüllen();
        kinderNochDa();
        return;
    }
    if (Meldung::zeigen(this, QStringLiteral("Soll die Klasse '%1' wirklich gelöscht werden?").arg(name),
                        QStringLiteral("Klasse löschen?"), Meldung::Symbol::Keins, Meldung::Knöpfe::JaNeinAbbrechen)
        != Meldung::Antwort::Ja)
        return;
    // Reset before the deletion: if the class is still there afterwards, Aktualisieren() picks it
    // again and List1_Click() restores the class label and the frame.
    lblKind->setText(KeinKind);
    lblKlasse->setText(KeineKlasse);
    Frame1->hide();
    if (KlasseLöschen(name) == Kontoergebnis::HatKinder)
        kinderNochDa();
    Aktualisieren();
    Kind.clear();
    // A class that is gone is no longer the current one.
    if (gewählteKlasse().isEmpty())
        Klasse.clear();
}

// Needs a current row; the connection made in aufbauen() calls it only when there is one. Kind
// must be set before the windows are reloaded, since they show the picked child.
void einstKonten::FileKind_Click()
{
    frmNeueKlasse->hide();
    Kind = FileKind->currentItem()->text().chopped(kMarke.size());
    lblKind->setText(QStringLiteral("Kind: ") + Kind);
    if (parentWidget())
        parentWidget()->raise();
    if (lehrkraftrahmen()) {
        lehrkraftrahmen()->WartenZeigen();
        // Only windows that are open are unloaded and loaded again, in the order the teacher
        // window gives; the wait window spans the whole round.
        for (const QString& fenster : lehrkraftrahmen()->Neuladereihenfolge())
            if (lehrkraftrahmen()->IsFormLoaded(fenster)) {
                lehrkraftrahmen()->Entladen(fenster);
                lehrkraftrahmen()->Laden(fenster);
            }
        lehrkraftrahmen()->WartenSchließen();
    }
    setFocus();
}

// Unlike cmdNeueKlasse_Click(), this keeps the child picked so far.
void einstKonten::cmdNeuesKind_Click()
{
    frmKind->show();
    frmKind->raise();
    txtKind->clear();
    txtKind->setFocus();
}

// Called from eventFilter(). With the mouse the entry frame closes afterwards; through Enter or
// the keyboard, cmdOkKind_Click() alone leaves it open.
void einstKonten::cmdOkKind_MouseDown()
{
    cmdOkKind_Click();
    frmKind->hide();
}

void einstKonten::cmdOkKind_Click()
{
    frmNeueKlasse->hide();
    KinderKontoAnlegen();
}

// Picks the child's row, which runs FileKind_Click() and so reloads the settings windows. Without
// a matching row nothing happens.
void einstKonten::kindAuswählen(const QString& name)
{
    for (int i = 0; i < FileKind->count(); ++i)
        if (Pfad::gleichOhneFall(FileKind->item(i)->text(), name + kMarke)) {
            wählen(FileKind, i);
            return;
        }
}

// Creates the account in the picked class and picks it. An empty name or no picked class ends it
// silently.
void einstKonten::KinderKontoAnlegen()
{
    const QString name = txtKind->text();
    const QString klasse = gewählteKlasse();
    if (name.isEmpty() || klasse.isEmpty())
        return;
    const QString vorhanden = VorhandenesKind(klasse, name);
    // A child that exists already is picked instead of created. The list is read again first, as
    // it may not show that child yet. This comes before the name check, so an existing account can
    // be reached even if its name would be refused for a new one.
    if (!vorhanden.isEmpty()) {
        FileKindFüllen();
        kindAuswählen(vorhanden);
        txtKind->clear();
        return;
    }
    if (nameAbgelehnt(name, Kindnamensprüfung(klasse, name)))
        return;
    // Vorhanden counts as success here: the account can have appeared since the lookup above.
    const Kontoergebnis ergebnis = KontoAnlegen(klasse, name);
    if (ergebnis == Kontoergebnis::AltlastBleibt)
        Meldung::zeigen(this,
                        QStringLiteral("Von einem früheren Konto '%1' sind noch Dateien vorhanden, die nicht entfernt "
                                       "werden konnten. Das Kinderkonto wurde nicht angelegt.")
                            .arg(name),
                        QStringLiteral("Kinderkonto anlegen"), Meldung::Symbol::Kritisch);
    else if (ergebnis != Kontoergebnis::Erledigt && ergebnis != Kontoergebnis::Vorhanden)
        Meldung::zeigen(this,
                        QStringLiteral("Das Kinderkonto '%1' konnte nicht angelegt werden; es wurde nichts angelegt. "
                                       "Bitte prüfen Sie, ob die Datenablage erreichbar ist und Sie dort schreiben "
                                       "dürfen.")
                            .arg(name),
                        QStringLiteral("Kinderkonto anlegen"), Meldung::Symbol::Kritisch);
    FileKindFüllen();
    txtKind->clear();
    // For Vorhanden the stored spelling is looked up, as it may differ from the typed one.
    if (ergebnis == Kontoergebnis::Erledigt || ergebnis == Kontoergebnis::Vorhanden)
        kindAuswählen(ergebnis == Kontoergebnis::Vorhanden ? VorhandenesKind(klasse, name) : name);
}

void einstKonten::cmdKindLöschen_Click()
{
    frmNeueKlasse->hide();
    const QListWidgetItem* eintrag = FileKind->currentItem();
    if (!eintrag || !eintrag->isSelected())
        return;
    const QString name = eintrag->text().chopped(kMarke.size());
    const QString klasse = gewählteKlasse();
    // Class and child name together determine which account is deleted, so both are checked before
    // the question.
    if (nameAbgelehnt(klasse, Pfadnamensprüfung(klasse)) || nameAbgelehnt(name, Pfadnamensprüfung(name)))
        return;
    if (Meldung::zeigen(this, QStringLiteral("Soll das Konto von '%1' wirklich gelöscht werden?").arg(name),
                        QStringLiteral("Kinderkonto löschen?"), Meldung::Symbol::Keins,
                        Meldung::Knöpfe::JaNeinAbbrechen)
        != Meldung::Antwort::Ja)
        return;
    lblKind->setText(KeinKind);
    if (KontoLöschen(klasse, name) != Kontoergebnis::Erledigt)
        Meldung::zeigen(this,
                        QStringLiteral("Das Konto von '%1' konnte nicht vollständig gelöscht werden. Möglicherweise "
                                       "ist eine seiner Dateien auf einem anderen Rechner geöffnet.")
                            .arg(name),
                        QStringLiteral("Kinderkonto löschen"), Meldung::Symbol::Kritisch);
    // Read again after a failure too, so an account that is still listed stays visible. No child
    // is picked afterwards, which is why Kind is cleared.
    FileKindFüllen();
    Kind.clear();
}

} // namespace kh
