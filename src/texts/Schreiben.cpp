/*
 * Runs the screen on which a child writes and keeps ten stories. The constructor builds the
 * controls, and Form_Activate fills them from the child's settings and files. One story at a time
 * is in rtfText, and m_aktuell names the slot it is saved to; a change of story therefore saves
 * first, then loads, and only then moves m_aktuell. A story that cannot be read locks the box, and
 * saving, the writing pad and the slot icons all go by that lock.
 */
#include "texts/Schreiben.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "frame/bilder.h"
#include "pad/Schreibpad.h"
#include "platform/Meldung.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"
#include "texts/Textbilder.h"
#include "texts/TextVorlesen.h"
#include "texts/Schulschrift.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace kh {
namespace {

// Slots count from 1 to this number, in the arrays as in the file names "Text1.rtf" to
// "Text10.rtf".
constexpr int Geschichtenzahl = 10;

// Full path of story slot k, empty when the child's names cannot make one.
QString Geschichtenpfad(int k)
{
    return Datei(Kinddatei(QStringLiteral("Text%1.rtf").arg(k))).value_or(QString());
}

} // namespace

const QString Schreiben::TextUnlesbar = QStringLiteral(
    "Diese Geschichte kann nicht gelesen werden. Sie bleibt so, wie sie ist. Bitte wähle eine andere.");
const QString Schreiben::TextNichtGespeichert = QStringLiteral("Die Geschichte konnte nicht gespeichert werden.");

Schreiben::Schreiben(QWidget* eltern) : Bildschirm(eltern)
{
    // Form_Load: the background picture; the host centres the screen.
    Hintergrund(Datei(QStringLiteral("Screens\\Textomat.bmp")).value_or(QString()));
    m_lesebotAuf = Textbilder::Lesebot(true);
    m_lesebotZu = Textbilder::Lesebot(false);

    rtfText = new RichTextBox(this);
    rtfText->setGeometry(Platz(360, 315, 9075, 4230));
    connect(rtfText, &RichTextBox::KeyPress, this, [this](int z) { rtfText_KeyPress(z); });
    // Never shown: TextsymboleLaden loads the stories into it one after another to see which hold
    // text, without disturbing the open one.
    rtfText2 = new RichTextBox(this);
    rtfText2->hide();
    lblUnlesbar = new QLabel(TextUnlesbar, this);
    lblUnlesbar->setTextFormat(Qt::PlainText);
    lblUnlesbar->setWordWrap(true);
    lblUnlesbar->setAlignment(Qt::AlignCenter);
    lblUnlesbar->setGeometry(Platz(900, 1800, 8000, 1200));
    lblUnlesbar->setStyleSheet(QStringLiteral("background: rgb(255,230,230); color: rgb(160,0,0);"));
    lblUnlesbar->setFont(Schrift(lblUnlesbar->font().family(), 16));
    lblUnlesbar->hide();

    imgKreis = new Bildfeld(this, false);
    imgKreis->setBild(Textbilder::Kreis());
    imgKreis->resize(twips(900), twips(945));
    // The ring lies over the chosen icon and would otherwise catch the clicks meant for it.
    imgKreis->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Icons and marks have slightly different steps, 845 and 840 twips, so they are placed
    // separately: the tenth icon starts at 8145, its mark at 8220. The lambdas capture k by value,
    // as the loop variable is gone when a click comes.
    for (int k = 1; k <= Geschichtenzahl; ++k) {
        imgText[k] = new Bildfeld(this);
        imgText[k]->setGeometry(Platz(540 + (k - 1) * 845, 5160, 855, 1095));
        connect(imgText[k], &Bildfeld::Click, this, [this, k] { imgText_Click(k); });
        imgPublizieren[k] = new Bildfeld(this);
        imgPublizieren[k]->setGeometry(Platz(660 + (k - 1) * 840, 6240, 585, 330));
        connect(imgPublizieren[k], &Bildfeld::MouseDown, this, [this, k] { imgPublizieren_MouseDown(k); });
    }
    lblKind = new QLabel(this);
    lblKind->setTextFormat(Qt::PlainText);
    lblKind->setAlignment(Qt::AlignCenter);
    // Taller than the name's line around the same centre: the school
    // faces' umlaut dots and tails need the room.
    lblKind->setGeometry(Platz(9870, 180, 2010, 390));
    imgende = new Bildfeld(this);
    imgende->setGeometry(Platz(11265, 8010, 735, 990));
    connect(imgende, &Bildfeld::MouseDown, this, &Schreiben::imgende_MouseDown);
    cmdGliedern = new Bildfeld(this);
    cmdGliedern->setGeometry(Platz(10800, 2430, 1080, 1200));
    cmdGliedern->setBild(m_lesebotAuf);
    cmdGliedern->hide();
    connect(cmdGliedern, &Bildfeld::MouseDown, this, &Schreiben::cmdGliedern_MouseDown);

    Print = new Bildfeld(this);
    Print->setGeometry(Platz(10065, 7590, 480, 480));
    Print->setBild(Textbilder::Druckknopf());
    connect(Print, &Bildfeld::MouseDown, this, &Schreiben::Print_MouseDown);
    drucken = [](RichTextBox& box) { return box.Drucken(); };

    paletteBauen();
    bilderrahmenBauen();

    pad = new Schreibpad(this, QPoint(75, 4920), rtfText);
    pad->anschluss.nachDemSchreiben = [this] { TextsymbolSetzen(); };
    // Asked through a callback, so the pad follows the lock of whichever story is loaded at that
    // moment.
    pad->anschluss.darfSchreiben = [this] { return !rtfText->Locked(); };

    Timer2 = new QTimer(this);
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, &Schreiben::Timer2_Timer);
    Timer2->start();
}

Schreiben::~Schreiben() = default;

// Read from the settings at each call, so a changed choice takes effect at the next load. The
// callers take an empty name as "leave the font alone".
QString Schreiben::schulschrift() const
{
    return Schulschrift(Kindeinstellungen().Lesen(Kindeinstellungen::Schriftart));
}

void Schreiben::Form_Activate()
{
    setCursor(Qt::ArrowCursor);
    WortlisteFüllen();
    const QString schrift = schulschrift();
    if (!schrift.isEmpty()) {
        pad->SchriftSetzen(schrift);
        SchriftSetzen(lblKind, schrift, 12);
    }
    int aktuell = 1;
    int schreibweise = 1;
    {
        // Lives only in this block, so the settings object is gone before GeschichteLaden creates
        // one of its own through schulschrift.
        Kindeinstellungen e;
        cmdGliedern->setVisible(e.Lesen(Kindeinstellungen::LeserobotSchreiben) == 1);
        schreibweise = e.Lesen(Kindeinstellungen::Schreibweise);
        for (int k = 1; k <= Geschichtenzahl; ++k) {
            const Satzzahl z = e.Zahl(Kindeinstellungen::Veröffentlicht(k));
            // An empty record counts as not published and a whole number is passed on, while a
            // fraction such as 0.5 becomes -1. Whole numbers other than 0 and 1 are sorted out by
            // markeZeigen.
            markeZeigen(k, z.istLeer() ? 0 : int(z.ganz()) == z.wert() ? int(z.ganz()) : -1);
        }
        aktuell = e.Lesen(Kindeinstellungen::AktuellerText);
    }
    pad->PadLaden();
    pad->GroßEinrichten(schreibweise);
    lblKind->setText(Kind);
    imgende->setBild(bilder::instanz().imgTür(0));
    // A slot number the screen cannot open starts at the first story.
    m_aktuell = aktuell >= 1 && aktuell <= Geschichtenzahl ? aktuell : 1;
    KreisSetzen(m_aktuell);
    GeschichteLaden(m_aktuell);
    pad->Startstellung();
    TextsymboleLaden();
    farbtastenZurücksetzen();
}

void Schreiben::markeZeigen(int k, int wert)
{
    // Anything but 0 and 1 is kept as -1: the slot shows no mark, and imgPublizieren_MouseDown
    // then refuses to switch it, so the odd record stays as it is.
    m_marke[size_t(k)] = wert == 0 || wert == 1 ? wert : -1;
    imgPublizieren[k]->setBild(wert == 0 || wert == 1 ? Textbilder::Marke(wert == 1) : QPixmap());
}

void Schreiben::GeschichteLaden(int k)
{
    // A failed load does not lock the box by itself. It is locked when the box reports the file as
    // unreadable, or when no path could be made for the slot.
    const bool gelesen = rtfText->LoadFile(Geschichtenpfad(k));
    // A story that exists but cannot be read stays as it is on disk: the box
    // shows nothing of it and takes no input, and saving leaves the file alone.
    const bool unlesbar = rtfText->Unlesbar() || (!gelesen && Geschichtenpfad(k).isEmpty());
    rtfText->setLocked(unlesbar);
    lblUnlesbar->setVisible(unlesbar);
    const QString schrift = schulschrift();
    if (!schrift.isEmpty()) {
        // The font applies to the selection, so the whole text is selected first.
        rtfText->setSelStart(0);
        rtfText->setSelLength(int(rtfText->Text().size()));
        rtfText->setSelFontName(schrift);
    }
    // Puts the cursor behind the last character, where writing goes on.
    rtfText->setSelStart(int(rtfText->Text().size()));
    // What is typed next carries the school font too, also in an empty story.
    if (!schrift.isEmpty())
        rtfText->setSelFontName(schrift);
}

bool Schreiben::GeschichteSpeichern()
{
    // A locked box has nothing to save and counts as success; with false, imgText_Click would
    // never let the child move on to another story.
    if (rtfText->Locked())
        return true;
    // Writes to the slot in m_aktuell, so it has to run before that number changes.
    return rtfText->SaveFile(Geschichtenpfad(m_aktuell));
}

void Schreiben::TextsymboleLaden()
{
    for (int k = 1; k <= Geschichtenzahl; ++k) {
        // Looks at the files, not at the open box, so the open story has to be saved before its
        // icon can be right. An unreadable story counts as written.
        rtfText2->LoadFile(Geschichtenpfad(k));
        const bool geschrieben = rtfText2->Unlesbar() || !rtfText2->Text().isEmpty();
        imgText[k]->setBild(geschrieben ? bilder::instanz().txt2(k) : bilder::instanz().txt1(k));
    }
    rtfText2->clear();
}

void Schreiben::TextsymbolSetzen()
{
    // The quick way for the open slot alone: it goes by the box, so the icon changes while the
    // child writes and before anything is saved. Locked stands for unreadable here and gives the
    // same icon as in TextsymboleLaden.
    const bool geschrieben = rtfText->Locked() || !rtfText->Text().isEmpty();
    imgText[m_aktuell]->setBild(geschrieben ? bilder::instanz().txt2(m_aktuell) : bilder::instanz().txt1(m_aktuell));
}

void Schreiben::KreisSetzen(int k)
{
    // Centres the ring on the icon, whichever of the two is larger. A ring 64 wide on an icon 58
    // wide at x 100 moves to 97; where the icon is the larger one, the difference turns negative
    // and shifts the ring inwards. The pad must already exist, as the ring is stacked under its
    // frame.
    const QRect icon = imgText[k]->geometry();
    imgKreis->move(icon.x() - (imgKreis->width() - icon.width()) / 2,
                   icon.y() - (imgKreis->height() - icon.height()) / 2);
    // Above the slot icons, but under the opened pad that covers them.
    imgKreis->stackUnder(pad->frmPad);
}

void Schreiben::imgText_Click(int index)
{
    if (index < 1 || index > Geschichtenzahl)
        return;
    Tonausgabe(QStringLiteral("wav\\papier.wav"), TonModus::Asynchron);
    if (!GeschichteSpeichern()) {
        // The story stays in the box, so nothing typed is lost.
        Meldung::zeigen(this, TextNichtGespeichert, Meldung::Programmtitel, Meldung::Symbol::Kritisch);
        return;
    }
    // Reached only after the old story was saved under the old number. A click on the slot already
    // open saves the story and reads it back.
    KreisSetzen(index);
    GeschichteLaden(index);
    m_aktuell = index;
    TextsymboleLaden();
}

void Schreiben::imgPublizieren_MouseDown(int index)
{
    if (index < 1 || index > Geschichtenzahl)
        return;
    Tonausgabe(QStringLiteral("wav\\Brille.wav"), TonModus::Asynchron);
    // The value last shown decides the direction: 1 becomes 0 and 0 becomes 1.
    const int alt = m_marke[size_t(index)];
    if (alt < 0)
        return;
    const int neu = alt == 1 ? 0 : 1;
    // The mark changes only when the record took the new value.
    if (Kindeinstellungen().Schreiben(Kindeinstellungen::Veröffentlicht(index), neu))
        markeZeigen(index, neu);
}

void Schreiben::imgende_MouseDown()
{
    TürAnimation(*imgende);
    if (!GeschichteSpeichern())
        Meldung::zeigen(this, TextNichtGespeichert, Meldung::Programmtitel, Meldung::Symbol::Kritisch);
    (void)Kindeinstellungen().Schreiben(Kindeinstellungen::AktuellerText, m_aktuell);
    // The slot number stored just before lets the next Form_Activate open the same story again.
    ZurückZumHauptbildschirm(*this);
}

void Schreiben::rtfText_KeyPress(int)
{
    rtfText->setFontName(QStringLiteral("KorvoN"));
    rtfText->SetFocus();
    TextsymbolSetzen();
}

void Schreiben::cmdGliedern_MouseDown()
{
    // Passes the box itself, not a copy of its text, together with the button and the two pictures
    // made in the constructor.
    TextVorlesen(*rtfText, *cmdGliedern, m_lesebotAuf, m_lesebotZu, NachDemVorlesen::LetztesWortMarkiert);
}

} // namespace kh
