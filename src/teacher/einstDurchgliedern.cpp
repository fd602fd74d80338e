/*
 * Builds the teacher's page on the word-writing level of a child and reacts to its controls. The
 * constructor lays out the widgets, then EinstellungenLaden reads the level, the word list and the
 * counts into m_stufe, m_wörter and m_zahl, and StelleAnzeigen puts ten of the entries on screen.
 * From then on m_stufe is the level being looked at: the slider changes it and redraws from
 * memory, without touching a file. Only the assign button writes, first the points and then the
 * level.
 */
#include "teacher/einstDurchgliedern.h"

#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Mausfolge.h"
#include "frame/Zeiger.h"
#include "platform/Meldung.h"
#include "words/Durchgliederung.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTextLayout>
#include <algorithm>

namespace kh {
namespace {

// Number of records read from the word list and from the counts alike. It has to cover the rows of
// the highest level too: level 18 asks for entries 171 to 180, beyond the 170 words. m_zahl has
// 201 elements, so index 200 still fits.
constexpr int Wortlistenlänge = 200;

// One constant, because the constructor both shows this text and measures it to place the link.
// Wortstelle takes the first match, so no "hier" may come earlier in the text than the one meant
// as the link.
const QString Erklärung = QStringLiteral(
    "In dem Modul \"Wörter schreiben\" gibt es 170 Wörter. Diese 170 Wörter sind in 17 Stufen zu je 10 Wörtern "
    "aufgeteilt. (Lesen Sie bitte hier , nach welchen Kriterien die 170 Wörter sortiert sind.)");

// The ranges join without a gap from 1 to 170. The constructor's loop runs over a fixed ten rows,
// so a row added or removed here needs that loop changed as well. The strings are narrow and go
// through QString::fromUtf8 when shown.
const char* const Kriterien[][2] = {
    {"001 - 018", "Kurze Konsonant-Vokal-Konsonant-Folgen"},
    {"019 - 037", "Kurze K-V-K-Folgen mit -e, -en, -el am Ende"},
    {"038 - 051", "Längere K-V-K-Folgen"},
    {"052 - 063", "Längere K-V-K-Folgen mit -e am Ende"},
    {"064 - 088", "Längere K-V-K-Folgen mit -en, -el am Ende"},
    {"089 - 101", "Konsonantenhäufungen in der Wortmitte"},
    {"102 - 128", "Konsonantenhäufungen in der Wortmitte mit -e am Ende"},
    {"129 - 145", "Konsonantenhäufungen in der Wortmitte mit -el, -en am Ende"},
    {"146 - 152", "Konsonantenhäufungen am Wortende"},
    {"153 - 170", "Konsonantenhäufungen am Wortanfang"},
};

QFont Arial(double punkt = 8.25, bool fett = false) { return Schrift(QStringLiteral("Arial"), punkt, fett); }

// stil takes bare declarations such as "color: white;", without a selector, since the QLabel block
// is put around them here. An empty stil gives an empty block and so sets nothing.
QLabel* Feld(QWidget* eltern, const QRect& platz, const QString& text, const QFont& schrift, const QString& stil,
             Qt::Alignment lage = Qt::AlignCenter)
{
    QLabel* l = Etikett(eltern, platz, text, schrift, lage);
    l->setStyleSheet(QStringLiteral("QLabel { %1 }").arg(stil));
    return l;
}

// A label that reacts to the mouse button going down, with the program's pointer.
class Verweis : public QLabel {
public:
    // The label is also the context object of the connection, so the callback is dropped together
    // with the label and cannot run after it is gone.
    Verweis(QWidget* eltern, const std::function<void()>& gedrückt) : QLabel(eltern)
    {
        setCursor(Handzeiger());
        connect(new Mausfolge(this), &Mausfolge::MouseDown, this, gedrückt);
    }
};

} // namespace

// Lays out the whole text line by line at the given width, then looks up the line that holds the
// word and turns the word's first and last cursor positions into x values. The result is relative
// to the top left corner of the text, so a caller adds the label's own position. The word must
// occur in the text, because every later step rests on its index.
QRect Wortstelle(const QString& text, const QString& wort, const QFont& schrift, int breite)
{
    QTextLayout layout(text, schrift);
    QTextOption option;
    // The break rule must be that of a word-wrapping label; with another one the lines would break
    // elsewhere and the rectangle would miss the word.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal oben = 0;
    // createLine returns an invalid line once the text is used up, which ends the loop. The width
    // comes first in each round, as it decides how much text the line takes; only then is its
    // height added to place the next line below it.
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
        zeile.setLineWidth(breite);
        zeile.setPosition(QPointF(0, oben));
        oben += zeile.height();
    }
    layout.endLayout();
    const int stelle = text.indexOf(wort);
    const QTextLine zeile = layout.lineForTextPosition(stelle);
    const int links = int(zeile.cursorToX(stelle));
    const int rechts = int(zeile.cursorToX(stelle + int(wort.size())));
    return QRect(links, int(zeile.y()), rechts - links, int(zeile.height()));
}

einstDurchgliedern::einstDurchgliedern(QWidget* eltern) : Einstellungsseite(eltern)
{
    setWindowTitle(QStringLiteral("Wörter schreiben"));
    setFixedSize(Platz(0, 0, 8805, 5640).size());
    // A child widget does not paint its palette's window colour by itself; without this the grey
    // set below would not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);

    auto* frmÜbung = new QWidget(this);
    frmÜbung->setGeometry(Platz(105, 105, 8700, 5535));

    Feld(frmÜbung, Platz(105, 105, 2640, 5265), QStringLiteral("Wörterliste"), Arial(8.25, true),
         QStringLiteral("border: 1px solid black;"), Qt::AlignHCenter | Qt::AlignTop);
    Feld(frmÜbung, Platz(315, 525, 420, 330), QStringLiteral("Lfd. Nr."), Arial(6.75), QString());
    Feld(frmÜbung, Platz(735, 630, 1215, 225), QStringLiteral("Wort"), Arial(6.75), QString());
    Feld(frmÜbung, Platz(1890, 525, 735, 330), QStringLiteral("wie oft geschrieben"), Arial(6.75), QString())
        ->setWordWrap(true);
    // Rows count from 1, so element 0 of the three arrays stays null. Row 1 sits at 885, row 3 at
    // 885 + 480 = 1365 and row 10 at 3045.
    for (int r = 1; r <= 10; ++r) {
        const int oben = 885 + 240 * (r - 1);
        lblStelle[size_t(r)] = Feld(frmÜbung, Platz(270, oben, 375, 255), QString(), Arial(),
                                    QStringLiteral("background: white;"), Qt::AlignRight | Qt::AlignVCenter);
        lblwortliste[size_t(r)] = Feld(frmÜbung, Platz(750, oben, 1215, 255), QString(), Arial(8.25, true),
                                       QStringLiteral("background: white;"));
        lbldg2[size_t(r)] = Feld(frmÜbung, Platz(2070, oben, 495, 255), QString(), Arial(8.25, true),
                                 QStringLiteral("background: rgb(128,128,128); color: white;"));
    }
    Feld(frmÜbung, Platz(210, 4095, 2430, 1200), QStringLiteral("Anzahl geschriebener Wörter in den Stufen 1-18:"),
         Arial(8.25, true), QStringLiteral("background: rgb(224,224,224);"), Qt::AlignHCenter | Qt::AlignTop)
        ->setWordWrap(true);
    lblGesamt = Feld(frmÜbung, Platz(525, 4620, 1800, 645), QString(), Arial(26.25),
                     QStringLiteral("background: rgb(128,128,128); color: white; border: 1px solid black;"));

    // This panel lies over the ten rows: it is created after their labels, which stacks it above
    // them, and it fills its own background, so nothing shows through. The rows beneath are still
    // filled at the highest level but cannot be seen.
    frm18 = new QWidget(frmÜbung);
    frm18->setGeometry(Platz(210, 315, 2490, 3375));
    frm18->setAutoFillBackground(true);
    QFont stufe18 = Arial(15.75);
    stufe18.setUnderline(true);
    Etikett(frm18, Platz(0, 240, 2490, 450), QStringLiteral("Stufe 18"), stufe18, Qt::AlignCenter);
    Etikett(frm18, Platz(120, 840, 2250, 2400),
            QStringLiteral("In Stufe 18 hat das Kind Zugriff auf alle 170 Wörter der Stufen 1-17. Dieser Zugriff "
                           "erfolgt im Rahmen der Übung zufällig."),
            Arial(), Qt::AlignHCenter | Qt::AlignTop)
        ->setWordWrap(true);
    frm18->hide();

    QLabel* erklärung = Etikett(frmÜbung, Platz(2835, 210, 5655, 615), Erklärung, Arial(), Qt::AlignLeft | Qt::AlignTop);
    erklärung->setWordWrap(true);
    QFont verweis = Arial(8.25, true);
    verweis.setUnderline(true);
    // Created after the explanation and with the same parent, so the link is stacked above the
    // text and receives the mouse.
    lblKriterien = new Verweis(frmÜbung, [this] { lblKriterien_MouseDown(); });
    lblKriterien->setText(QStringLiteral("hier"));
    lblKriterien->setFont(verweis);
    lblKriterien->setStyleSheet(QStringLiteral("QLabel { color: rgb(0,0,128); background: rgb(192,192,192); }"));
    // Over the word in the text, from where the word begins: the space
    // before it stays, and the bold word runs on into the space before the
    // comma.
    const QRect hier = Wortstelle(Erklärung, QStringLiteral("hier"), Arial(), erklärung->width());
    // The place was measured in the plain font of the text, while the link is bold and may be
    // wider. The larger of the two widths keeps its last letter from being cut off.
    const int breite = std::max(hier.width(), QFontMetrics(verweis).horizontalAdvance(QStringLiteral("hier")));
    // Wortstelle measures from the corner of the text, so the label's position is added to reach
    // the coordinates of the common parent.
    lblKriterien->setGeometry(erklärung->x() + hier.x(), erklärung->y() + hier.y(), breite, hier.height());
    lblKriterien->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Etikett(frmÜbung, Platz(2835, 1050, 5655, 855),
            QStringLiteral("Standardgemäß beginnt beim Üben jedes Kind mit der Stufe 1. Hat ein Kind alle 10 Wörter "
                           "einer Stufe geschrieben, gelangt es in die nächste Stufe."),
            Arial(), Qt::AlignLeft | Qt::AlignTop)
        ->setWordWrap(true);
    Etikett(frmÜbung, Platz(2835, 1680, 5655, 1470),
            QStringLiteral("Hat das Kind die Stufe 17 beendet, erhält es Zugriff auf alle 170 Wörter. Der Einfachheit "
                           "halber wird diese Schreibstufe als Stufe 18 bezeichnet. Es ist möglich, jedem Kind eine "
                           "individuelle Stufe zuzuweisen (siehe unten). Sie haben so als Lehrkraft die Möglichkeit, "
                           "Kinder von Anfang an in einer schwierigeren Stufe arbeiten zu lassen, oder aber Kinder "
                           "eine bestimmte Stufe zum vertiefenden Üben wiederholen zu lassen."),
            Arial(), Qt::AlignLeft | Qt::AlignTop)
        ->setWordWrap(true);

    auto* Frame3 = new QGroupBox(QStringLiteral("Stufe anpassen"), frmÜbung);
    Frame3->setGeometry(Platz(2835, 3570, 5685, 1800));
    Frame3->setFont(Arial());
    Slider1 = new QSlider(Qt::Horizontal, Frame3);
    Slider1->setGeometry(Platz(105, 315, 5475, 630));
    // The slider's limits are what keeps m_stufe in range when Slider1_Scroll takes over its
    // value.
    Slider1->setRange(1, Durchgliederung::Stufenzahl);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(1);
    // The default page step of a Qt slider is 10, which would skip most levels on a click beside
    // the handle.
    Slider1->setPageStep(1);
    lblStufe = Feld(Frame3, Platz(105, 1050, 855, 645), QString(), Arial(26.25),
                    QStringLiteral("background: rgb(128,0,0); color: white; border: 1px solid black;"));
    CMDdgstufezuweisen = new QPushButton(QStringLiteral("Stufe zuweisen"), Frame3);
    CMDdgstufezuweisen->setGeometry(Platz(1155, 1050, 1170, 645));
    connect(CMDdgstufezuweisen, &QPushButton::clicked, this, [this] { CMDdgstufezuweisen_Click(); });
    Feld(Frame3, Platz(2415, 1050, 3120, 615),
         QStringLiteral("Hinweis: Die Zuweisung löscht die erreichten Punkte (grüne Lämpchen an der Maschine) in der "
                        "aktuellen Stufe."),
         Arial(), QStringLiteral("color: rgb(192,0,0);"))
        ->setWordWrap(true);

    // Covers the explanations and the link while it is open, being opaque and created after them.
    // It ends at 105 + 3375 = 3480, above the level frame at 3570, so the slider and the assign
    // button stay usable.
    frmKriterien = new QWidget(frmÜbung);
    frmKriterien->setGeometry(Platz(2835, 105, 5685, 3375));
    frmKriterien->setAutoFillBackground(true);
    const QString kopf = QStringLiteral("background: rgb(224,224,224); border: 1px solid gray;");
    // The criteria column takes what the frame has to spare: its longest
    // line is wider than the column as first laid out.
    Feld(frmKriterien, Platz(105, 105, 945, 255), QStringLiteral("Wörter:"), Arial(8.25, true), kopf);
    Feld(frmKriterien, Platz(1050, 105, 4560, 255), QStringLiteral("Kriterien:"), Arial(8.25, true), kopf);
    QFont bereich = Arial(8.25, true);
    bereich.setItalic(true);
    // Row 0 starts at 360 just under the heading, row 9 at 360 + 2160 = 2520; it ends at 2760 and
    // leaves room for the OK button at 2880.
    for (int r = 0; r < 10; ++r) {
        const int oben = 360 + 240 * r;
        const QString weiß = QStringLiteral("background: white; border: 1px solid gray;");
        Feld(frmKriterien, Platz(105, oben, 945, 240), QString::fromUtf8(Kriterien[r][0]), bereich, weiß);
        Feld(frmKriterien, Platz(1050, oben, 4560, 240), QString::fromUtf8(Kriterien[r][1]), Arial(), weiß,
             Qt::AlignLeft | Qt::AlignVCenter);
    }
    cmdKriterienOk = new QPushButton(QStringLiteral("OK"), frmKriterien);
    cmdKriterienOk->setGeometry(Platz(2160, 2880, 1455, 420));
    connect(cmdKriterienOk, &QPushButton::clicked, this, [this] { cmdKriterienOk_Click(); });
    frmKriterien->hide();

    // Load before the connection is made: the load moves the slider, and with the signal already
    // connected that would run Slider1_Scroll before the words and counts are there.
    EinstellungenLaden();
    connect(Slider1, &QSlider::valueChanged, this, [this] { Slider1_Scroll(); });
}

// Fills all the state the page shows. StelleAnzeigen comes last because it needs the level, the
// words and the counts together. A file that cannot be opened is no error here: its words stay
// blank or its counts stay zero.
void einstDurchgliedern::EinstellungenLaden()
{
    // Read without creating a missing file: only the assignment writes.
    m_stufe = Durchgliederung::LernstandLesen().Stufe;
    lblStufe->setText(QString::number(m_stufe));
    Slider1->setValue(m_stufe);
    frm18->setVisible(m_stufe == Durchgliederung::Stufenzahl);

    // The loop below appends, so without clearing, a second load would leave the old words in
    // front and the new ones out of reach.
    m_wörter.clear();
    Satzdatei liste;
    // Even without the list, 200 empty strings are appended, so word n is found at index n - 1 in
    // either case.
    const bool listeDa = liste.ÖffnenDaten(QStringLiteral("data\\wortschatz.dg1"), Satzdatei::Anlegen::Nein);
    for (int n = 1; n <= Wortlistenlänge; ++n)
        m_wörter << (listeDa ? liste.TextLesen(n) : QString());

    // Clears the counts of an earlier load, which would otherwise remain on screen when the file
    // cannot be opened.
    m_zahl.fill(0);
    // The total runs over all 200 records and not just the level on show, so it stays the same
    // while the slider moves.
    long long summe = 0;
    Satzdatei lernstand;
    if (lernstand.ÖffnenDaten(Kindsatzdatei(2), Satzdatei::Anlegen::Nein))
        for (int n = 1; n <= Wortlistenlänge; ++n) {
            m_zahl[size_t(n)] = lernstand.ZahlLesen(n).ganz();
            summe += m_zahl[size_t(n)];
        }
    lblGesamt->setText(QString::number(summe));
    StelleAnzeigen();
}

// Writes the ten entries of level m_stufe into the rows, from memory alone. The level must lie
// between 1 and 20, since m_zahl is indexed without a check, whereas m_wörter.value gives an empty
// string outside the list.
void einstDurchgliedern::StelleAnzeigen()
{
    // First entry of the level: level 1 gives 1, so entries 1 to 10; level 3 gives 21, so 21 to
    // 30; level 18 gives 171.
    const int erstes = 10 * m_stufe - 9;
    for (int r = 1; r <= 10; ++r) {
        const int n = erstes + r - 1;
        lblwortliste[size_t(r)]->setText(m_wörter.value(n - 1));
        const long long zahl = m_zahl[size_t(n)];
        // A word not yet written leaves its field blank instead of showing 0.
        lbldg2[size_t(r)]->setText(zahl == 0 ? QString() : QString::number(zahl));
        lblStelle[size_t(r)]->setText(QString::number(n) + QLatin1Char('.'));
    }
}

// Only previews a level: m_stufe changes in memory, and the file keeps its level until the assign
// button is clicked.
void einstDurchgliedern::Slider1_Scroll()
{
    m_stufe = Slider1->value();
    lblStufe->setText(QString::number(m_stufe));
    StelleAnzeigen();
    frm18->setVisible(m_stufe == Durchgliederung::Stufenzahl);
}

void einstDurchgliedern::lblKriterien_MouseDown() { frmKriterien->show(); }

void einstDurchgliedern::cmdKriterienOk_Click() { frmKriterien->hide(); }

// Sets the points to 0 and then stores the level on show. Success is silent; a failure of either
// write leads to the same message.
void einstDurchgliedern::CMDdgstufezuweisen_Click()
{
    // The inner block ends the life of the first record object before EinstellungenSpeichern
    // creates its own, so the two do not exist at the same time.
    bool gut = false;
    {
        LernstandWörterSchreiben datei;
        gut = datei.ZahlSchreiben(LernstandWörterSchreiben::Stufenpunkte, Satzzahl::integer(0));
    }
    // The short circuit matters: if the points could not be cleared, the level is not written at
    // all.
    if (gut && EinstellungenSpeichern())
        return;
    Meldung::zeigen(this,
                    QStringLiteral("Die Stufe konnte nicht gespeichert werden. Prüfen Sie, ob der Ordner des Kindes in "
                                   "der Datenablage vorhanden ist und beschrieben werden darf."),
                    Meldung::Programmtitel, Meldung::Symbol::Kritisch);
}

// Stores m_stufe, which is the slider's current level and not necessarily the one that was loaded.
// The result is handed back so that the caller can report a failure.
bool einstDurchgliedern::EinstellungenSpeichern()
{
    LernstandWörterSchreiben datei;
    return datei.ZahlSchreiben(LernstandWörterSchreiben::Stufe, Satzzahl::long_(m_stufe));
}

} // namespace kh
