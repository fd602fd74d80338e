/*
 * Runs a child's mail screen, where received letters are read and one own letter is written and
 * kept as a draft. Form_Activate sets the screen up for the current child and ends in MailRefresh;
 * after that imgText_Click loads the chosen letter into the one shared text box. The box's
 * background colour doubles as the mode, white for the own letter and Empfangen for the rest.
 * OffenerBrief holds the open slot, 0 for the own letter and -1 for none. Going from the own
 * letter to a received one saves the draft first, and so does leaving the screen.
 */
#include "texts/Mail.h"
#include "texts/Schulschrift.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Kontonamen.h"
#include "frame/Tonausgabe.h"
#include "frame/bilder.h"
#include "pad/Schreibpad.h"
#include "platform/Meldung.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"
#include "texts/Lesen.h"
#include "texts/Mailbilder.h"
#include "texts/Postkasten.h"
#include "texts/TextVorlesen.h"
#include "texts/Textbilder.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTimer>

namespace kh {
namespace {

constexpr int Slots = Postkasten::Slots;

QLabel* beschriftung(QWidget* eltern, const QRect& platz, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    // Plain text, so that characters which look like markup appear as they are.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setGeometry(platz);
    l->setFont(Schrift(QStringLiteral("KorvoN"), 21.75));
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return l;
}

// Connects nothing: the caller attaches a handler or makes the picture transparent to the mouse.
// The parent widget owns it.
Bildfeld* knopf(QWidget* eltern, const QRect& platz, const QPixmap& bild)
{
    auto* b = new Bildfeld(eltern);
    b->setGeometry(platz);
    b->setBild(bild);
    return b;
}

// Both recipient lists in one font, so their rows are equally easy to hit.
QListWidget* liste(QWidget* eltern, const QRect& platz, std::function<void()> gewählt)
{
    // The row number is dropped here, so the handler has to find the chosen row itself.
    auto* l = Auswahlliste(eltern, platz, Schrift(QStringLiteral("KorvoN"), 14.25),
                           [gewählt = std::move(gewählt)](int) { gewählt(); });
    l->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));
    return l;
}

// Loading and saving both take the path from here, so they meet in the same file. It is empty when
// Datei yields none.
QString entwurfspfad() { return Datei(Kinddatei(Postkasten::Entwurf)).value_or(QString()); }

} // namespace

// These two colours are compared as well as shown: white means that the own letter is in the box.
// They must stay different from each other.
const QColor Mail::Weiß(255, 255, 255);
const QColor Mail::Empfangen(192, 255, 255);
const QString Mail::TextNichtGespeichert = QStringLiteral("Deine Mail konnte nicht gespeichert werden.");
const QString Mail::TextNichtGelöscht = QStringLiteral("Die Mail konnte nicht gelöscht werden.");

QString Mail::TextNichtVerschickt(const QString& kind, const QString& klasse)
{
    return QStringLiteral("Deine Mail konnte nicht an ") + kind + QStringLiteral(" (") + klasse
        + QStringLiteral(") verschickt werden.");
}

Mail::Mail(QWidget* eltern) : Bildschirm(eltern)
{
    // Form_Load: background, controls and the class list; the host centres.
    Hintergrund(Datei(QStringLiteral("Screens\\Mails.bmp")).value_or(QString()));
    m_lesebotAuf = Textbilder::Lesebot(true);
    m_lesebotZu = Textbilder::Lesebot(false);

    rtfText = new RichTextBox(this);
    rtfText->setGeometry(Platz(420, 735, 8970, 3810));
    rtfText->setFont(Schrift(QStringLiteral("Times New Roman"), 24.75));
    rtfText->setFontName(QStringLiteral("Times New Roman"));
    // Starts in the received colour, so the tests for white fail until the own letter is opened
    // and leaving the screen before that saves nothing.
    rtfText->setBackColor(Empfangen);
    // No letter open: nothing typed now could be kept.
    rtfText->setLocked(true);
    connect(rtfText, &RichTextBox::KeyPress, this, [this](int z) { rtfText_KeyPress(z); });

    lblAbsender = new QLabel(this);
    lblAbsender->setTextFormat(Qt::PlainText);
    lblAbsender->setGeometry(Platz(420, 360, 8940, 315));
    lblAbsender->setFont(Schrift(QStringLiteral("KorvoN"), 14.25));
    lblAbsender->setAutoFillBackground(true);
    lblAbsender->setStyleSheet(QStringLiteral("background: rgb(128,255,255); color: rgb(0,128,128);"));

    imgText[0] = knopf(this, Platz(315, 5355, 1395, 1065), Mailbilder::EigenerBrief());
    // Slot i takes links[i - 1], so slot 1 sits at 1995 and slot 10 at 9450. If Slots grew past
    // ten, the added entries would be 0 and their icons would pile up at the left edge.
    const int links[Slots] = {1995, 2745, 3585, 4425, 5280, 6105, 6945, 7785, 8625, 9450};
    for (int i = 1; i <= Slots; ++i) {
        imgText[i] = knopf(this, Platz(links[i - 1], i == Slots ? 5340 : 5370, 1200, 990), Mailbilder::Umschlag(i));
        imgText[i]->hide();
    }
    for (int i = 0; i <= Slots; ++i)
        connect(imgText[i], &Bildfeld::Click, this, [this, i] { imgText_Click(i); });
    imgKreis = new Bildfeld(this, false);
    imgKreis->setBild(Mailbilder::Ring(1125, 1125));
    imgKreis->resize(twips(1125), twips(1125));
    // The ring lies over the icon it marks; clicks have to pass through it to reach that icon.
    imgKreis->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgKreis->hide();

    cmdSend = knopf(this, Platz(9660, 1785, 1440, 1020), Mailbilder::Sendeknopf());
    // Appears only with the own letter: imgText_Click shows it for index 0 and hides it for a
    // received one.
    cmdSend->hide();
    connect(cmdSend, &Bildfeld::MouseDown, this, &Mail::cmdSend_MouseDown);
    cmdMüll = knopf(this, Platz(9645, 2790, 1485, 1080), Mailbilder::Müllknopf());
    connect(cmdMüll, &Bildfeld::MouseDown, this, &Mail::cmdMüll_MouseDown);
    cmdGliedern = knopf(this, Platz(10050, 525, 1170, 1155), m_lesebotAuf);
    cmdGliedern->hide();
    connect(cmdGliedern, &Bildfeld::MouseDown, this, &Mail::cmdGliedern_MouseDown);
    lblKind = new QLabel(this);
    lblKind->setTextFormat(Qt::PlainText);
    lblKind->setAlignment(Qt::AlignCenter);
    // Taller than the name's line around the same centre: the school
    // faces' umlaut dots and tails need the room.
    lblKind->setGeometry(Platz(9870, 180, 2010, 390));
    Print = knopf(this, Platz(10065, 7590, 480, 480), Textbilder::Druckknopf());
    connect(Print, &Bildfeld::MouseDown, this, &Mail::Print_MouseDown);
    // Kept as a replaceable function; Print_MouseDown calls it and takes false as a failed print.
    drucken = [](RichTextBox& box) { return box.Drucken(); };
    imgHebel = knopf(this, Platz(10860, 5040, 1050, 1695), bilder::instanz().imgHebel(0));
    imgHebel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Has no picture of its own and takes the clicks at the upper right of the lever, which
    // ignores the mouse. The two areas overlap from 11340 to 11910 across and from 5040 to 5505
    // down.
    imgNeu = knopf(this, Platz(11340, 4935, 615, 570), QPixmap());
    connect(imgNeu, &Bildfeld::MouseDown, this, &Mail::imgNeu_MouseDown);
    imgende = knopf(this, Platz(11265, 8010, 735, 990), bilder::instanz().imgTür(0));
    connect(imgende, &Bildfeld::MouseDown, this, &Mail::imgende_MouseDown);

    pad = new Schreibpad(this, QPoint(-30, 4920), rtfText);
    // The pad may write only while the box is white and unlocked, so its keys cannot alter a
    // received letter.
    pad->anschluss.darfSchreiben = [this] { return rtfText->BackColor() == Weiß && !rtfText->Locked(); };
    // The two key hooks withdraw only the delete question; the two below them also close the
    // recipient frame.
    pad->anschluss.vorTaste = [this] { frameSchließen(true, false); };
    pad->anschluss.vorGroßtaste = [this] { frameSchließen(true, false); };
    pad->anschluss.vorSchalter = [this] { frameSchließen(true, true); };
    pad->anschluss.nachKnopfton = [this] { frameSchließen(true, true); };

    // Has to come before the loop, which fills the List1 created in there.
    rahmenBauen();
    for (const QString& klasse : Klassenliste())
        List1->addItem(klasse);

    Timer1 = new QTimer(this);
    // The timer runs from construction on, also while the send button is hidden. Two ticks make
    // one full change of pictures, 400 ms.
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &Mail::Timer1_Timer);
    Timer1->start();
}

Mail::~Mail() = default;

// frmMeldung is a child of frmSend and covers most of it. A message is therefore visible only
// while frmSend is shown too, and hiding frmSend takes both away. The frames are created after the
// text box, so they lie above it.
void Mail::rahmenBauen()
{
    frmSend = Farbrahmen(this, Platz(345, 315, 9090, 4215), QColor(201, 165, 20));
    knopf(frmSend, Platz(210, 210, 540, 525), Mailbilder::Kinder(3))->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The lists act on the row picked however it was picked, keys included,
    // so the child list always belongs to the class shown.
    List1 = liste(frmSend, Platz(840, 315, 3060, 2430), [this] { List1_Click(); });
    FileKind = liste(frmSend, Platz(5250, 315, 3060, 2430), [this] { FileKind_Click(); });
    knopf(frmSend, Platz(8400, 210, 540, 525), Mailbilder::Kinder(1))->setAttribute(Qt::WA_TransparentForMouseEvents);
    Frame1 = Farbrahmen(frmSend, Platz(210, 2940, 8625, 1170), QColor(173, 142, 48));
    Frame1->show();
    cmdDontSend = knopf(Frame1, Platz(105, 105, 1200, 990), Mailbilder::Abbrechen());
    connect(cmdDontSend, &Bildfeld::MouseDown, this, &Mail::cmdDontSend_MouseDown);
    // Timer1_Timer picks from these by m_sendBild, 0 or 1.
    vorlageSend = {Mailbilder::Abschicken(0), Mailbilder::Abschicken(1)};
    cmdSend2 = knopf(Frame1, Platz(7245, 105, 1200, 990), vorlageSend[0]);
    connect(cmdSend2, &Bildfeld::MouseDown, this, &Mail::cmdSend2_MouseDown);

    frmMeldung = Farbrahmen(frmSend, Platz(75, 75, 8940, 4050), QColor(173, 142, 48));
    // The order matters: MeldungZeigen takes index 0 for a bad message and index 1 for a good one.
    vorlageLetter = {Mailbilder::Daumen(false), Mailbilder::Daumen(true)};
    imgMeldung = knopf(frmMeldung, Platz(3885, 105, 1200, 990), vorlageLetter[1]);
    imgMeldung->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Down to the closing buttons: a message with a name wraps to a second
    // line, which must not be cut.
    lblMeldung = beschriftung(frmMeldung, Platz(315, 1155, 8310, 1620), QString());
    cmdSendEnde = knopf(frmMeldung, Platz(3885, 2835, 1200, 990), Mailbilder::OkKnopf());
    connect(cmdSendEnde, &Bildfeld::MouseDown, this, &Mail::cmdSendEnde_MouseDown);
    // Lies exactly on cmdSendEnde; MeldungZeigen makes one of the two visible and hides the other,
    // which decides the handler a click reaches.
    cmdMeldungEnde = knopf(frmMeldung, Platz(3885, 2835, 1200, 990), Mailbilder::OkKnopf());
    connect(cmdMeldungEnde, &Bildfeld::MouseDown, this, &Mail::cmdMeldungEnde_MouseDown);

    // Above the recipient frame where they overlap.
    frmLöschen = Farbrahmen(this, Platz(315, 315, 9150, 4260), QColor(173, 142, 48));
    beschriftung(frmLöschen, Platz(315, 210, 8520, 435), QStringLiteral("Mail wirklich löschen?"));
    cmdLöschenJa = knopf(frmLöschen, Platz(2940, 2100, 1200, 990), Mailbilder::Daumen(true));
    connect(cmdLöschenJa, &Bildfeld::MouseDown, this, &Mail::cmdLöschenJa_MouseDown);
    cmdLöschenNein = knopf(frmLöschen, Platz(5145, 2100, 1200, 990), Mailbilder::Daumen(false));
    connect(cmdLöschenNein, &Bildfeld::MouseDown, this, &Mail::cmdLöschenNein_MouseDown);
    beschriftung(frmLöschen, Platz(2730, 3150, 1695, 435), QStringLiteral("Ja"));
    beschriftung(frmLöschen, Platz(4935, 3150, 1695, 435), QStringLiteral("Nein"));
}

// Reads the setting anew at each call. An empty result means that no school face applies, and
// SchulschriftSetzen then leaves the fonts alone.
QString Mail::schulschrift() const
{
    return Schulschrift(Kindeinstellungen().Lesen(Kindeinstellungen::Schriftart));
}

// Each flag hides its own frame; false leaves that frame as it is and does not open it.
void Mail::frameSchließen(bool löschen, bool senden)
{
    if (löschen)
        frmLöschen->hide();
    if (senden)
        frmSend->hide();
}

void Mail::Form_Activate()
{
    frmLöschen->hide();
    setCursor(Qt::ArrowCursor);
    int schreibweise = 1;
    {
        // The inner block ends this object's life before SchulschriftSetzen further down makes a
        // Kindeinstellungen of its own.
        Kindeinstellungen e;
        const QString name = Schulschrift(e.Lesen(Kindeinstellungen::Schriftart));
        if (!name.isEmpty()) {
            pad->SchriftSetzen(name);
            lblKind->setFont(Schrift(name, 12));
        }
        // Only the value 1 shows the reading button; an unset 0 hides it.
        cmdGliedern->setVisible(e.Lesen(Kindeinstellungen::LeserobotMail) == 1);
        schreibweise = e.Lesen(Kindeinstellungen::Schreibweise);
    }
    pad->PadLaden();
    pad->GroßEinrichten(schreibweise);
    lblKind->setText(Kind);
    imgende->setBild(bilder::instanz().imgTür(0));
    imgKreis->hide();
    SchulschriftSetzen();
    pad->Startstellung();
    // With -1 the next click on the own letter loads the draft from its file instead of keeping
    // what the box holds.
    OffenerBrief = -1;
    // Brings the prepared screen up before MailRefresh goes to the mailbox and may play a sound.
    repaint();
    MailRefresh();
}

void Mail::SchulschriftSetzen()
{
    const QString name = schulschrift();
    if (!name.isEmpty()) {
        // The face is set through a selection over the whole text, because loaded text brings its
        // own fonts. For 12 characters the selection starts at 0 with length 12, and the cursor
        // then goes to 12.
        rtfText->setSelStart(0);
        rtfText->setSelLength(int(rtfText->Text().size()));
        rtfText->setSelFontName(name);
    }
    // Done with or without a school face, so that writing goes on behind the last character.
    rtfText->setSelStart(int(rtfText->Text().size()));
}

void Mail::KreisSetzen(int k)
{
    // Centres the ring by shifting it half the difference in size. A ring of 1125 on a slot icon
    // of 1200 by 990 goes about 37 units right and 67 up from the icon's corner.
    const QRect icon = imgText[k]->geometry();
    imgKreis->move(icon.x() - (imgKreis->width() - icon.width()) / 2,
                   icon.y() - (imgKreis->height() - icon.height()) / 2);
    imgKreis->show();
    // Above the letter icons, but under the opened pad that covers them.
    imgKreis->stackUnder(pad->frmPad);
}

// Returns false when saving fails; the callers have to tell the child, since nothing is shown
// here.
bool Mail::MailentwurfSpeichern() { return rtfText->SaveFile(entwurfspfad()); }

// Does not show frmSend, the parent of the message frame; the caller has to do that, as
// MailRefresh does. sendEnde chooses which of the two OK buttons closes the message.
void Mail::MeldungZeigen(const QString& text, bool gut, bool sendEnde)
{
    lblMeldung->setText(text);
    imgMeldung->setBild(vorlageLetter[gut ? 1 : 0]);
    frmMeldung->show();
    cmdSendEnde->setVisible(sendEnde);
    cmdMeldungEnde->setVisible(!sendEnde);
}

void Mail::MailRefresh()
{
    // The mark first: a letter whose mark is taken now is already in its slot.
    const bool neu = Postkasten::NeueMailAbholen();
    const auto belegt = Postkasten::BelegteSlots();
    // Runs from Slots down to 1; index 0, the own letter, is left out and stays visible even when
    // no mail has come.
    for (int i = Slots; i >= 1; --i)
        imgText[i]->setVisible(belegt[size_t(i)]);
    if (neu) {
        MeldungZeigen(QStringLiteral("Du hast mindestens eine neue Mail erhalten."), true, true);
        frmSend->show();
        Tonausgabe(QStringLiteral("wav\\neuemail.wav"));
    } else {
        MeldungZeigen(QStringLiteral("Du hast keine neue Mail erhalten."), false, true);
        frmSend->show();
    }
}

void Mail::imgText_Click(int index)
{
    // 0 is valid and means the own letter; the check keeps the array access below within 0 to
    // Slots.
    if (index < 0 || index > Slots)
        return;
    frmLöschen->hide();
    // The own letter open already: clicking it again keeps what was typed.
    const bool eigenerOffen = OffenerBrief == 0 && rtfText->BackColor() == Weiß;
    if (index > 0 && eigenerOffen && !MailentwurfSpeichern()) {
        // The own letter stays on the screen, so nothing typed is lost.
        Meldung::zeigen(this, TextNichtGespeichert, Meldung::Programmtitel, Meldung::Symbol::Kritisch);
        return;
    }
    // Set only once the draft is saved. After a failed save it is still 0, so the next click on a
    // received letter tries to save again.
    OffenerBrief = index;
    frmSend->hide();
    Tonausgabe(QStringLiteral("wav\\papier.wav"));
    KreisSetzen(index);
    if (index == 0) {
        lblAbsender->clear();
        rtfText->setBackColor(Weiß);
        rtfText->setLocked(false);
        rtfText->SetFocus();
        cmdSend->show();
        if (eigenerOffen)
            return;
        rtfText->LoadFile(entwurfspfad());
        // An own letter that cannot be read is never saved over.
        rtfText->setLocked(rtfText->Unlesbar());
    } else {
        // The colour has to change along with the text: it keeps imgende_MouseDown and the next
        // click from saving this letter as the draft.
        rtfText->setBackColor(Empfangen);
        rtfText->setLocked(true);
        cmdSend->hide();
        lblAbsender->setText(Postkasten::Absenderzeile(index));
        // A letter that vanished since the refresh shows as empty.
        rtfText->LoadFile(Datei(Kinddatei(Postkasten::Slotdatei(index))).value_or(QString()));
    }
    // Has to follow the loading, which replaces the text together with its fonts.
    SchulschriftSetzen();
}

void Mail::Timer1_Timer()
{
    // Swaps between 0 and 1, the two valid indexes of vorlageSend.
    m_sendBild = m_sendBild == 0 ? 1 : 0;
    cmdSend2->setBild(vorlageSend[size_t(m_sendBild)]);
    cmdSend2->repaint();
}

void Mail::Print_MouseDown()
{
    Tonausgabe(QStringLiteral("wav\\knopf2.wav"));
    // Both frames lie over the text box, so they are closed before the child is asked about
    // printing the current text.
    frameSchließen(true, true);
    if (Meldung::zeigen(this, QStringLiteral("Soll der aktuelle Text wirklich gedruckt werden?"),
                        QStringLiteral("Drucken"), Meldung::Symbol::Keins, Meldung::Knöpfe::JaNein)
        != Meldung::Antwort::Ja)
        return;
    if (!drucken(*rtfText))
        Meldung::zeigen(this, QStringLiteral("Es ist kein Drucker an den Computer angeschlossen."),
                        QStringLiteral("Druckerfehler"), Meldung::Symbol::Kritisch);
}

void Mail::rtfText_KeyPress(int)
{
    // Typing on withdraws an open delete question.
    frmLöschen->hide();
    rtfText->setFontName(QStringLiteral("KorvoN"));
    rtfText->SetFocus();
}

void Mail::imgende_MouseDown()
{
    frmLöschen->hide();
    // The draft is written before the screen is left, and only from a white, unlocked box, so a
    // received letter does not end up in it. A failed save is reported, but the screen is left all
    // the same.
    if (rtfText->BackColor() == Weiß && !rtfText->Locked() && !MailentwurfSpeichern())
        Meldung::zeigen(this, TextNichtGespeichert, Meldung::Programmtitel, Meldung::Symbol::Kritisch);
    ÜbungVerlassen(*this, *imgende);
}

void Mail::cmdGliedern_MouseDown()
{
    // The frames would cover the text while it is read aloud.
    frameSchließen(true, true);
    TextVorlesen(*rtfText, *cmdGliedern, m_lesebotAuf, m_lesebotZu, NachDemVorlesen::LetztesWortMarkiert);
}

} // namespace kh
