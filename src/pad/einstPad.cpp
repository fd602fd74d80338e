/*
 * Lets a teacher choose, edit, create, delete and assign keyboard layouts. The constructor builds
 * the controls and ends with Form_Load, which reads the variant counts and the layout list and
 * selects the child's layout. A selection in FilePad leads through FilePad_Click to the key
 * pictures, the child's stored layout name and the lock toggle. Clicks on a key or the toggle
 * write one record of the layout file first and change the display only if that succeeded. The
 * list is rebuilt with its signals blocked; selecting a row afterwards takes the same path as a
 * click.
 */
#include "pad/einstPad.h"

#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Lehrkraftrahmen.h"
#include "frame/Mausfolge.h"
#include "frame/Tonausgabe.h"
#include "frame/Warten.h"
#include "frame/mdlDir.h"
#include "frame/Kontonamen.h"
#include "pad/Kinderpad.h"
#include "pad/Padverwaltung.h"
#include "pad/Tastaturbrett.h"
#include "pad/Tastenbelegung.h"
#include "platform/Meldung.h"
#include "platform/Pfad.h"
#include "platform/Twips.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace kh {

const QString einstPad::TitelHinweis = QStringLiteral("Hinweis");
const QString einstPad::TextNichtVeränderbar = QStringLiteral(
    "Die vordefinierten Anlauttastaturen (mit einem Apostroph am Anfang des Namens) sind nicht veränderbar. "
    "Sie können eine neue Anlauttastatur erzeugen und diese frei belegen.");
const QString einstPad::TextNichtLöschbar = QStringLiteral(
    "Die vordefinierten Anlauttastaturen (mit einem Apostroph am Anfang des Namens) können nicht gelöscht werden.");
const QString einstPad::TextNameVorhanden = QStringLiteral(
    "Eine Anlauttastatur mit diesem Namen gibt es schon (auch in anderer Groß- und Kleinschreibung). "
    "Bitte geben Sie einen anderen Namen ein.");
const QString einstPad::TextNameUnzulässig = QStringLiteral(
    "Dieser Name kann nicht verwendet werden. Der Name darf höchstens 122 Zeichen lang sein und keines "
    "der Zeichen \\ / : * ? \" < > | enthalten.");
const QString einstPad::TextNichtAngelegt = QStringLiteral(
    "Die neue Anlauttastatur konnte nicht angelegt werden. Bitte prüfen Sie den Ordner \"Lesefibel\" "
    "der Datenablage.");
const QString einstPad::TextVerschwunden = QStringLiteral(
    "Diese Anlauttastatur gibt es nicht mehr; sie wurde inzwischen gelöscht. Bitte wählen Sie eine "
    "andere Anlauttastatur aus.");
const QString einstPad::TextNichtGespeichert = QStringLiteral(
    "Die Änderung konnte nicht gespeichert werden. Bitte prüfen Sie, ob die Datenablage beschreibbar ist.");

// Expects at least one name, since the sentence ends in the list; ohneOrdnerMelden checks that
// before calling.
QString einstPad::textOhneOrdner(const QStringList& kinder)
{
    return QStringLiteral("Bei diesen Kindern konnte die Anlauttastatur nicht eingetragen werden, weil ihr "
                          "Ordner fehlt oder nicht beschreibbar ist:\n")
        + kinder.join(QStringLiteral(", "));
}

namespace {

constexpr QColor Grau(192, 192, 192);

// The hatched cover over the rare keys; the keys stay visible through it
// and still take clicks.
class Schraffur : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor blau(0, 0, 192);
        p.setPen(QPen(blau, 2));
        p.setBrush(QBrush(blau, Qt::DiagCrossPattern));
        // The pen is 2 wide and centred on the outline, so the rectangle is moved in by 1 on each
        // side. In a cover 100 wide the outline runs from 1 to 99 and its ink from 0 to 100, with
        // nothing cut off.
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

// A picture that reports the mouse button going down, any button.
class Drückbild : public QLabel {
public:
    Drückbild(QWidget* eltern, const std::function<void()>& gedrückt) : QLabel(eltern)
    {
        setCursor(Qt::PointingHandCursor);
        // The picture itself is the connection's context, so the callback is dropped when the
        // picture is destroyed.
        connect(new Mausfolge(this), &Mausfolge::MouseDown, this, gedrückt);
    }
};

QPushButton* knopf(QWidget* eltern, const QString& text, int links, int oben, int breite, int höhe)
{
    // A push button does not wrap: the captions carry their line breaks.
    auto* k = new QPushButton(text, eltern);
    k->setGeometry(Platz(links, oben, breite, höhe));
    k->setCursor(Qt::PointingHandCursor);
    k->setFont(Schrift(QStringLiteral("Arial"), 8.25));
    return k;
}

QFrame* rahmen(QWidget* eltern, int links, int oben, int breite, int höhe)
{
    auto* f = new QFrame(eltern);
    f->setFrameShape(QFrame::Box);
    f->setGeometry(Platz(links, oben, breite, höhe));
    return f;
}

// Plain text keeps Qt from reading markup into a caption; word wrap lets a long one run over
// several lines within the geometry its caller sets.
QLabel* fettLabel(QWidget* eltern, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setFont(Schrift(QStringLiteral("Arial"), 8.25, true));
    return l;
}

} // namespace

einstPad::einstPad(QWidget* eltern) : Einstellungsseite(eltern)
{
    setWindowTitle(QStringLiteral("Anlaut-Tastatur"));
    setFixedSize(twips(8940), twips(6615));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Grau);
    setPalette(pal);

    // The board is created before the keys because later siblings are stacked above earlier ones;
    // created after them it would cover them and take their clicks.
    Image1 = new QLabel(this);
    Image1->setGeometry(Platz(105, 210, 8790, 3120));
    Image1->setPixmap(Tastaturbrett(QPoint(105, 210), QSize(8790, 3120)));

    for (int i = 0; i < Tastenzahl; ++i) {
        // Taste counts from 0, while the keys count from 1: Taste[0] stands at Tastenplatz(1), and
        // the handler gets the index from 0.
        auto* t = new Drückbild(this, [this, i] { Taste_MouseDown(i); });
        t->setGeometry(Platz(Tastenplatz(i + 1).left(), Tastenplatz(i + 1).top(), 540, 540));
        t->setScaledContents(true);
        Taste << t;
    }
    lblGiftschrank << new Schraffur(this) << new Schraffur(this);
    lblGiftschrank[0]->setGeometry(Platz(735, 2220, 2325, 1005));
    lblGiftschrank[1]->setGeometry(Platz(7680, 2235, 570, 990));
    // Clicks pass through the covers to the keys below, so a locked key can still be stepped to
    // another variant.
    for (QWidget* d : lblGiftschrank)
        d->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Three frames of equal size stand side by side, 90 apart: the first ends at 315 + 2745 = 3060
    // and the next begins at 3150. The controls placed over them are children of the window, not
    // of the frames.
    rahmen(this, 315, 3570, 2745, 2850);
    Giftschrank = new Drückbild(this, [this] { Giftschrank_MouseDown(); });
    Giftschrank->setGeometry(Platz(525, 3780, 2325, 645));
    Giftschrank->setAlignment(Qt::AlignCenter);
    Giftschrank->setWordWrap(true);
    Giftschrank->setFrameShape(QFrame::Panel);
    Giftschrank->setFrameShadow(QFrame::Raised);
    Giftschrank->setAutoFillBackground(true);
    // Neutral until a layout's lock record has been read; clicks on the toggle are ignored in this
    // state.
    gesichtSetzen(Gesicht::Neutral);

    rahmen(this, 3150, 3570, 2745, 2850);
    auto* überschrift = fettLabel(this, QStringLiteral("Anlauttastatur auswählen:"));
    überschrift->setGeometry(Platz(3180, 3590, 2685, 180));
    FilePad = new QListWidget(this);
    FilePad->setGeometry(Platz(3360, 3780, 2325, 1260));
    FilePad->setCursor(Qt::PointingHandCursor);
    // An entry is chosen when it is selected: focus alone makes the first
    // row current without selecting it, and must not give it to the child.
    connect(FilePad, &QListWidget::itemSelectionChanged, this, [this] {
        if (!ausgewählt().isEmpty())
            FilePad_Click();
    });
    cmdPadLöschen = knopf(this, QStringLiteral("Markierte Anlauttastatur\nlöschen"), 3360, 5040, 2325, 645);
    cmdPadZuweisen = knopf(this, QStringLiteral("Markierte Anlauttastatur\nallen Kindern zuweisen"), 3360, 5670, 2325, 645);
    connect(cmdPadLöschen, &QPushButton::clicked, this, &einstPad::cmdPadLöschen_Click);
    connect(cmdPadZuweisen, &QPushButton::clicked, this, &einstPad::cmdPadZuweisen_Click);

    rahmen(this, 5985, 3570, 2745, 2850);
    cmdPadErzeugen = knopf(this, QStringLiteral("Neue Anlauttastatur\nerzeugen"), 6195, 3675, 2325, 645);
    connect(cmdPadErzeugen, &QPushButton::clicked, this, &einstPad::cmdPadErzeugen_Click);
    lblPad = fettLabel(this, QStringLiteral("Geben Sie einen Namen für eine neue Anlauttastatur ein:"));
    lblPad->setGeometry(Platz(6090, 5040, 2535, 435));
    txtPad = new QLineEdit(this);
    txtPad->setGeometry(Platz(6195, 5460, 2325, 330));
    txtPad->installEventFilter(this);
    cmdPadOk = knopf(this, QStringLiteral("OK"), 6195, 5775, 2325, 540);
    connect(cmdPadOk, &QPushButton::clicked, this, &einstPad::cmdPadOk_Click);

    // Raised once all other controls exist, so the hatching lies above the keys.
    for (QWidget* d : lblGiftschrank)
        d->raise();
    // Comes last because it uses the controls built above and relies on the list's selection
    // signal being connected.
    Form_Load();
}

// Having a current row is not enough, since the list can make one current that nobody chose.
// Callers take the empty string as no selection.
QString einstPad::ausgewählt() const
{
    const QListWidgetItem* eintrag = FilePad->currentItem();
    return eintrag && eintrag->isSelected() ? eintrag->text() : QString();
}

bool einstPad::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // txtPad_KeyPress: a full stop is swallowed, so the file name gets
    // exactly one ".pad".
    if (objekt == txtPad && ereignis->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(ereignis)->text() == QLatin1String("."))
        return true;
    return QWidget::eventFilter(objekt, ereignis);
}

void einstPad::Form_Load()
{
    // Has to come before any layout is shown or stepped: padZeigen and Taste_MouseDown both use
    // these counts.
    m_variantenzahl = PadmodellLesen();
    lblPad->hide();
    txtPad->hide();
    cmdPadOk->hide();
    listeLesen();

    const QString padname = PadnameLesen(Klasse, Kind);
    QList<QListWidgetItem*> treffer = FilePad->findItems(padname, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (treffer.isEmpty() && !padname.isEmpty()) {
        // The same layout in another letter case: shown, and the child's
        // Padname, which already finds it, stays as it is.
        for (int i = 0; i < FilePad->count(); ++i)
            if (Pfad::gleichOhneFall(FilePad->item(i)->text(), padname))
                treffer << FilePad->item(i);
        m_padnameBehalten = !treffer.isEmpty();
    }
    // This runs FilePad_Click before it returns, so m_padnameBehalten must already be set. The
    // steps below repeat that work and also cover the case without a match, where no row is
    // selected and Standardpad is shown and stored for the child.
    if (!treffer.isEmpty())
        FilePad->setCurrentItem(treffer.first());

    const QString n = ausgewählt().isEmpty() ? Standardpad : ausgewählt();
    padZeigen(n);
    if (!m_padnameBehalten)
        padnameSpeichern(n);
    giftschrankLesen(n);
    // The flag covers only the selection made while loading; from here on a chosen layout is
    // stored as the child's again.
    m_padnameBehalten = false;
}

void einstPad::FilePad_Click()
{
    const QString n = ausgewählt();
    // The notice goes up before the files are read and comes down after the last step, because all
    // of this runs within one call.
    wartenZeigen(true);
    padZeigen(n);
    if (!m_padnameBehalten)
        padnameSpeichern(n);
    giftschrankLesen(n);
    wartenZeigen(false);
}

// Steps from the variant stored in the file, not from the picture on the key. Without a selected
// layout the click does nothing, and a predefined layout only brings up the message.
void einstPad::Taste_MouseDown(int index)
{
    const int k = index + 1;
    const QString n = ausgewählt();
    if (n.isEmpty() || k < 1 || k > Tastenzahl)
        return;
    if (istVordefiniert(n)) {
        hinweis(TextNichtVeränderbar);
        return;
    }
    // The record number and the index into the variant counts are both the key's number from 1, so
    // a click on Taste[0] reads and writes record 1.
    const int v = NächsteVariante(AnlauttastaturSatzLesen(n, k), m_variantenzahl[size_t(k)]);
    if (!gespeichert(AnlauttastaturSatzSchreiben(n, k, Satzzahl::integer(std::int16_t(v)))))
        return;
    // Reached only when the record was written, so a failed write leaves the old picture in place.
    Tastenbelegung(Taste, k, v);
    // A missing word stays silent rather than beeping.
    const QString wort = Anlautwort(Tastenname(k), v);
    if (DateiVorhanden(wort))
        Tonausgabe(wort, TonModus::Asynchron);
}

void einstPad::Giftschrank_MouseDown()
{
    const QString n = ausgewählt();
    if (n.isEmpty() || m_gesicht == Gesicht::Neutral)
        return;
    // Turns the present state round: from Erlaubt it writes 1 and shows Gesperrt, from Gesperrt it
    // writes 2 and shows Erlaubt. Neutral has returned above because there is no known state to
    // turn.
    const bool sperren = m_gesicht == Gesicht::Erlaubt;
    if (!gespeichert(AnlauttastaturSatzSchreiben(n, GiftschrankSatz, Satzzahl::integer(sperren ? 1 : 2))))
        return;
    gesichtSetzen(sperren ? Gesicht::Gesperrt : Gesicht::Erlaubt);
}

// Moves the children off the layout first and deletes the file after that, so their stored names
// do not point to a deleted file in between. Children whose name could not be changed are
// collected and reported at the end.
void einstPad::cmdPadLöschen_Click()
{
    const QString n = ausgewählt();
    if (n.isEmpty())
        return;
    if (istVordefiniert(n)) {
        hinweis(TextNichtLöschbar);
        return;
    }
    QStringList ohneOrdner;
    for (const QString& kind : Kinderliste(Klasse)) {
        // Without a folder there is no stored name to compare, so the child is reported whichever
        // layout it had.
        if (!KinderordnerVorhanden(Klasse, kind)) {
            ohneOrdner << kind;
            continue;
        }
        // Any spelling of the deleted file's name loses it.
        if (Pfad::gleichOhneFall(PadnameLesen(Klasse, kind), n) && !PadnameSchreiben(Klasse, kind, Standardpad))
            ohneOrdner << kind;
    }
    // A failed deletion matters only while the file is still there; if it is already gone, the
    // wanted result has been reached and no message appears.
    if (!AnlauttastaturLöschen(n) && AnlauttastaturVorhanden(n))
        hinweis(TextNichtGespeichert);
    listeLesen();
    // Selecting the first row runs FilePad_Click, so the current child is given that layout and
    // the board shows it.
    if (FilePad->count() > 0)
        FilePad->setCurrentRow(0);
    ohneOrdnerMelden(ohneOrdner);
}

void einstPad::cmdPadZuweisen_Click()
{
    const QString n = ausgewählt();
    const QStringList kinder = Kinderliste(Klasse);
    if (kinder.isEmpty() || n.isEmpty())
        return;
    // One child's failure does not stop the loop; the others still get the layout, and the
    // failures are named together in one message.
    QStringList ohneOrdner;
    for (const QString& kind : kinder)
        if (!PadnameSchreiben(Klasse, kind, n))
            ohneOrdner << kind;
    Warten(0.5);
    ohneOrdnerMelden(ohneOrdner);
}

void einstPad::cmdPadErzeugen_Click()
{
    lblPad->show();
    txtPad->show();
    cmdPadOk->show();
    txtPad->clear();
    txtPad->setFocus();
}

// The entry controls are hidden whatever the outcome. After an empty or refused name the teacher
// starts again with cmdPadErzeugen, which shows them with the field cleared.
void einstPad::cmdPadOk_Click()
{
    lblPad->hide();
    txtPad->hide();
    cmdPadOk->hide();
    const QString name = txtPad->text();
    if (name.isEmpty())
        return;
    switch (AnlauttastaturErzeugen(name)) {
    case Anlage::Unzulässig:
        hinweis(TextNameUnzulässig);
        return;
    case Anlage::Vorhanden:
        hinweis(TextNameVorhanden);
        return;
    case Anlage::Fehler:
        hinweis(TextNichtAngelegt);
        return;
    // The one result that goes on to the list; the other cases have shown their message and
    // returned.
    case Anlage::Angelegt:
        break;
    }
    listeLesen();
    // The list holds file names, so the typed name is looked up with its ending: "Tiere" is found
    // as "Tiere.pad". Selecting it makes the new layout the current child's.
    const auto treffer = FilePad->findItems(name + QStringLiteral(".pad"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!treffer.isEmpty())
        FilePad->setCurrentItem(treffer.first());
}

void einstPad::listeLesen()
{
    // Rebuilding the list must not count as a choice, which would store a layout for the child.
    // Nothing is selected at the end, and the blocker is gone once this returns, so a selection
    // made by the caller does reach FilePad_Click.
    const QSignalBlocker still(FilePad);
    FilePad->clear();
    FilePad->addItems(Anlauttastaturen());
    FilePad->setCurrentRow(-1);
}

void einstPad::padZeigen(const QString& dateiname)
{
    const Padinhalt pad = AnlauttastaturLesen(dateiname, m_variantenzahl);
    for (int k = 1; k <= Tastenzahl; ++k)
        Tastenbelegung(Taste, k, pad.Tastenvarianten[size_t(k)]);
}

void einstPad::giftschrankLesen(const QString& dateiname)
{
    switch (GiftschrankAusSatz(AnlauttastaturSatzLesen(dateiname, GiftschrankSatz))) {
    // The enum needs its namespace here because the class has a member of the same name, the
    // toggle's label, which hides it.
    case kh::Giftschrank::Gesperrt: gesichtSetzen(Gesicht::Gesperrt); break;
    case kh::Giftschrank::Erlaubt: gesichtSetzen(Gesicht::Erlaubt); break;
    // Both the toggle and the covers stay as they were before the call.
    case kh::Giftschrank::Unverändert: break;
    }
}

void einstPad::gesichtSetzen(Gesicht g)
{
    m_gesicht = g;
    QString text = QStringLiteral("Die Laute Y, X, C, V, CH zulassen");
    QColor grund(150, 150, 150);
    if (g == Gesicht::Gesperrt) {
        text = QStringLiteral("Die Laute Y, X, C, V, CH <b><u>nicht</u></b> zulassen");
        grund = QColor(224, 224, 224);
    } else if (g == Gesicht::Erlaubt) {
        grund = QColor(224, 224, 224);
    }
    // Rich text is needed for the bold, underlined "nicht" of the locked face.
    Giftschrank->setTextFormat(Qt::RichText);
    Giftschrank->setText(text);
    QPalette pal = Giftschrank->palette();
    pal.setColor(QPalette::Window, grund);
    Giftschrank->setPalette(pal);
    // The hatching shows exactly when the keys are locked; Neutral says nothing about the lock and
    // leaves the covers alone.
    if (g != Gesicht::Neutral)
        for (QWidget* d : lblGiftschrank)
            d->setVisible(g == Gesicht::Gesperrt);
}

void einstPad::hinweis(const QString& text)
{
    Meldung::zeigen(this, text, TitelHinweis, Meldung::Symbol::Kritisch, Meldung::Knöpfe::Ok);
}

// Both callers return on false before touching the display, so a key or the toggle does not show a
// state that was not written.
bool einstPad::gespeichert(Schreibergebnis ergebnis)
{
    switch (ergebnis) {
    case Schreibergebnis::Verschwunden:
        hinweis(TextVerschwunden);
        return false;
    case Schreibergebnis::Fehler:
        hinweis(TextNichtGespeichert);
        return false;
    case Schreibergebnis::Geschrieben:
        break;
    }
    return true;
}

void einstPad::ohneOrdnerMelden(const QStringList& kinder)
{
    if (!kinder.isEmpty())
        hinweis(textOhneOrdner(kinder));
}

// A failed write is reported only if the child's folder exists. With no folder there is nowhere to
// store the name, and the layout is shown without a message.
void einstPad::padnameSpeichern(const QString& dateiname)
{
    if (!PadnameSchreiben(Klasse, Kind, dateiname) && KinderordnerVorhanden(Klasse, Kind))
        hinweis(TextNichtGespeichert);
}

void einstPad::wartenZeigen(bool an)
{
    // Inside the teacher window its own wait window is used.
    if (lehrkraftrahmen()) {
        if (an)
            lehrkraftrahmen()->WartenZeigen();
        else
            lehrkraftrahmen()->WartenSchließen();
        return;
    }
    // Deleting is harmless when no notice is up, and the reset pointer makes the next call build a
    // new label.
    if (!an) {
        delete m_warten;
        m_warten = nullptr;
        return;
    }
    if (!m_warten) {
        m_warten = new QLabel(QStringLiteral("Bitte warten..."), this);
        m_warten->setAlignment(Qt::AlignCenter);
        m_warten->setFrameShape(QFrame::Box);
        m_warten->setAutoFillBackground(true);
        // Centred in the window: 90 and 25 are half of the label's 180 by 50.
        m_warten->setGeometry(width() / 2 - 90, height() / 2 - 25, 180, 50);
    }
    m_warten->show();
    m_warten->raise();
    // Painted at once, because the caller goes on to read files without returning to the event
    // loop, and an ordinary update would come only after the notice is gone.
    m_warten->repaint();
}

} // namespace kh
