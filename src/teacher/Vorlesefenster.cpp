/*
 * Builds the settings windows that switch the read-aloud button of a text machine on or off for
 * the current child. A shared base lays out the window from an Aufbau, reads the record named
 * there and writes it back on each click; the switch's picture itself holds the state. The story
 * window adds a locked text box and ten icons, probes which story files have content and opens the
 * first of them. A click on an icon loads that story and moves the mark to it.
 */
#include "teacher/Vorlesefenster.h"

#include "frame/Bildschirmkit.h"
#include "frame/Bildfeld.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "frame/bilder.h"
#include "platform/Meldung.h"
#include "platform/RichTextBox.h"
#include "teacher/Lehrkraftbilder.h"
#include "texts/Textbilder.h"

#include <QLabel>

namespace kh {
namespace {

const QString TextNichtGespeichert =
    QStringLiteral("Die Einstellung konnte nicht gespeichert werden. Prüfen Sie, ob der Ordner des Kindes in der "
                   "Datenablage vorhanden ist und beschrieben werden darf.");

const QString Schluss = QStringLiteral(
    " Mit dem Haken ist die Sprachausgabe aktiviert; mit dem Kreuz ist sie deaktiviert.");

// Path of story k among the current child's files, for example Text3.rtf for k = 3. When Datei
// yields no path the result is an empty string, which callers pass on to LoadFile as it is.
QString Geschichtenpfad(int k)
{
    return Datei(Kinddatei(QStringLiteral("Text%1.rtf").arg(k))).value_or(QString());
}

} // namespace

// Lays out the window but leaves the switch without a face. The derived constructors call
// EinstellungenLaden as their last step to give it one, and a new derived window must do the same.
Vorlesefenster::Vorlesefenster(const Aufbau& a) : m_satz(a.satz)
{
    setWindowTitle(a.titel);
    setFixedSize(Platz(0, 0, a.größe.width(), a.größe.height()).size());
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);

    if (a.maschine) {
        Image1 = new Bildfeld(this, false);
        // Fitted beside the read-aloud button, keeping its proportions.
        const QRect platz = Platz(210, 210, 3600, 3375);
        Image1->setBild(Lehrkraftbilder::Maschinenbild(a.maschine, platz.width(), platz.height()));
        // The picture stays flush left and is centred vertically in its place. If the place is 40
        // pixels higher than the scaled picture, it moves down by 20.
        Image1->setGeometry(QRect(QPoint(0, 0), Image1->bild().size()).translated(platz.topLeft()).translated(
            0, (platz.height() - Image1->bild().height()) / 2));
    }
    cmdGliedern = new Bildfeld(this, false);
    // The button picture starts 495 twips left of the switch. With the switch at 4395 it spans
    // 3900 to 5070, so the switch covers its lower right part. The switch is created afterwards
    // and therefore lies on top.
    cmdGliedern->setGeometry(Platz(a.schalter.x() - 495, 210, 1170, 1155));
    cmdGliedern->setBild(Textbilder::Lesebot(true));
    Höhrrohr = new Bildfeld(this);
    Höhrrohr->setGeometry(Platz(a.schalter.x(), a.schalter.y(), 720, 720));
    connect(Höhrrohr, &Bildfeld::Click, this, [this] { Höhrrohr_Click(); });

    Label1 = new QLabel(a.hinweis + Schluss, this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(Schrift(QStringLiteral("MS Sans Serif"), 8.25));
    Label1->setGeometry(Platz(a.hinweisPlatz.x(), a.hinweisPlatz.y(), a.hinweisPlatz.width(),
                              a.hinweisPlatz.height()));
}

// Reads the state from the face shown, since there is no separate flag. This relies on bild()
// giving back the pixmap under its old cacheKey: a repainted or scaled copy would have a new key
// and count as off.
bool Vorlesefenster::an() const { return Höhrrohr->bild().cacheKey() == Lehrkraftbilder::Kreuz(1).cacheKey(); }

void Vorlesefenster::EinstellungenLaden()
{
    // Only 0 switches read-aloud off in the machines; any other value shows as on.
    const bool ein = Kindeinstellungen().Zahl(m_satz).wert() != 0;
    Höhrrohr->setBild(Lehrkraftbilder::Kreuz(ein ? 1 : 0));
}

void Vorlesefenster::Höhrrohr_Click()
{
    Tonausgabe(QStringLiteral("wav\\Knopf1.wav"));
    // Must be read before the new face is set, because an() derives its answer from the picture.
    const bool ein = !an();
    Höhrrohr->setBild(Lehrkraftbilder::Kreuz(ein ? 1 : 0));
    if (!Kindeinstellungen().Schreiben(m_satz, ein ? 1 : 0))
        Meldung::zeigen(this, TextNichtGespeichert, Meldung::Programmtitel, Meldung::Symbol::Kritisch);
}

einstMail::einstMail()
    : Vorlesefenster({Kindeinstellungen::LeserobotMail, QStringLiteral("E-Mails"),
                      QStringLiteral("Hinweis: Stellen Sie ein, ob die E-Mail-Maschine zur Sprachausgabe "
                                     "(Leserobot-Button) fähig sein soll oder nicht."),
                      {5370, 4665}, {4395, 675}, {105, 3780, 5040, 705}, 11})
{
    EinstellungenLaden();
}

einstLesen::einstLesen()
    : Vorlesefenster({Kindeinstellungen::LeserobotLesen, QStringLiteral("Geschichten lesen"),
                      QStringLiteral("Hinweis: Stellen Sie ein, ob die Texte, die die Kinder in der Textgalerie "
                                     "veröffentlicht haben, zur Sprachausgabe (Leserobot-Button) fähig sein soll "
                                     "oder nicht."),
                      {5370, 4665}, {4395, 690}, {105, 3780, 5145, 855}, 8})
{
    EinstellungenLaden();
}

const QString einstTexte::TextKeineTexte = QStringLiteral(" hat keine Texte geschrieben.");
const QString einstTexte::TextUnlesbar =
    QStringLiteral("Diese Geschichte kann nicht gelesen werden. Sie bleibt so, wie sie ist.");

// Passes 0 as the machine, so Image1 stays null here and the text box takes that space.
einstTexte::einstTexte()
    : Vorlesefenster({Kindeinstellungen::LeserobotSchreiben, QStringLiteral("Geschichten schreiben"),
                      QStringLiteral("Hinweis: Stellen Sie ein, ob die Texte, die die Kinder mit dieser Maschine "
                                     "schreiben, zur Sprachausgabe (Leserobot-Button) fähig sein soll oder nicht."),
                      {8880, 5850}, {7770, 675}, {7350, 1425, 1305, 3270}, 0})
{
    rtfText = new RichTextBox(this);
    rtfText->setGeometry(Platz(210, 210, 7065, 4215));
    rtfText->setLocked(true);
    // Only shown: no text cursor blinks in it, the mouse still marks text.
    rtfText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rtfText->setBackColor(Qt::white);
    imgTextAuswahl = new Bildfeld(this, false);
    imgTextAuswahl->setBild(Textbilder::Kreis());
    imgTextAuswahl->resize(Platz(0, 0, 900, 945).size());
    // Entry 0 is a filler so that the index equals the story number, as in imgText.
    constexpr int links[Geschichtenzahl + 1] = {0, 210, 1035, 1875, 2715, 3555, 4395, 5235, 6075, 6915, 7755};
    for (int k = 1; k <= Geschichtenzahl; ++k) {
        auto* icon = new Bildfeld(this);
        icon->setGeometry(Platz(links[k], k == 1 ? 4605 : 4635, 840, 1005));
        icon->setBild(bilder::instanz().txt2(k));
        connect(icon, &Bildfeld::Click, this, [this, k] { imgText_Click(k); });
        imgText[size_t(k)] = icon;
    }
    imgTextAuswahl->raise(); // the mark lies over the icon it marks
    // Needs the text box, all ten icons and the mark, so it comes after they are built.
    GeschichtenLaden();
    EinstellungenLaden();
}

// Shows icons for the slots that hold a story and opens the lowest of them. If just slots 3 and 7
// are written, these two icons appear and story 3 is loaded. One parentless RichTextBox serves as
// a probe, so the visible box does not run through the files.
void einstTexte::GeschichtenLaden()
{
    RichTextBox probe;
    int erste = 0;
    for (int k = 1; k <= Geschichtenzahl; ++k) {
        probe.LoadFile(Geschichtenpfad(k));
        // A picture alone is a story; a file that cannot be read is shown as such.
        const bool geschrieben = probe.Unlesbar() || !probe.Text().isEmpty();
        imgText[size_t(k)]->setVisible(geschrieben);
        if (geschrieben && !erste)
            erste = k;
    }
    if (!erste) {
        // No story at all: slot 0 stands for no selection, and the box carries the child's name
        // with a notice instead of a text.
        m_gewählt = 0;
        imgTextAuswahl->hide();
        rtfText->setText(Kind + TextKeineTexte);
        return;
    }
    // Goes through the click handler so that text, mark and selected number stay in step.
    imgText_Click(erste);
}

// Selects story k, which must be 1 to 10: there is no range check, and entry 0 of imgText is null.
void einstTexte::imgText_Click(int k)
{
    m_gewählt = k;
    const QRect icon = imgText[size_t(k)]->geometry();
    const QSize mark = imgTextAuswahl->size();
    // Centres the mark on the icon, also where it is the smaller one. The mark is 900 x 945 twips
    // and the icon 840 x 1005, so the mark begins about 30 twips left of the icon and 30 below its
    // top.
    imgTextAuswahl->move(icon.left() - (mark.width() - icon.width()) / 2,
                         icon.top() - (mark.height() - icon.height()) / 2);
    imgTextAuswahl->show();
    rtfText->LoadFile(Geschichtenpfad(k));
    if (rtfText->Unlesbar())
        rtfText->setText(TextUnlesbar);
    // Puts the position back to the start so that a long story is shown from its beginning.
    rtfText->setSelStart(0);
}

} // namespace kh
