/*
 * Runs the spelling screen: it picks a word, shows its picture and compares the pad keys pressed
 * with the word, one position after the other. The constructor builds the controls once;
 * Form_Activate then brings in what depends on the child (pad pictures, learning state, school
 * font, spelling) and starts the first task. NeueAufgabe resets the round, Taste_MouseDown fills
 * the boxes and moves m_stelle on, and WortBeendet books the result when m_stelle has passed the
 * last letter. Timer1 runs alongside, blinking the box at m_stelle as a cursor and wiping the red
 * box. The handlers share m_wort, m_stelle and m_gelöst, so these must be reset together.
 */
#include "words/durchgliedern2.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "frame/Warten.h"
#include "frame/Zustand.h"
#include "frame/bilder.h"
#include "pad/Lautausgabe.h"
#include "pad/Tastenblitz.h"
#include "platform/Twips.h"
#include "texts/Schulschrift.h"

#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>

namespace kh {
namespace {

using namespace Durchgliederung;

const QColor Weiß(255, 255, 255), Schwarz(0, 0, 0), Grau(128, 128, 128), Rot(255, 0, 0), Grün(0, 255, 0);

// The visible keys: key number, left and top in twips.
struct Tastenort {
    // The number is 1-based; the widget of key nr sits at Taste[nr - 1].
    int nr, links, oben;
};
// Numbers do not follow the places throughout: key 15 ends the second row, after key 27. Numbers
// without an entry here leave a null pointer in Taste, so code that walks Taste has to test for
// it.
constexpr Tastenort Tastenorte[] = {
    {2, 900, 5895},   {3, 1665, 5895},  {4, 2385, 5895},  {5, 3105, 5895},  {6, 3825, 5895},  {7, 4590, 5895},
    {8, 5340, 5880},  {9, 6075, 5880},  {10, 6840, 5895}, {11, 7560, 5895}, {12, 8325, 5895}, {13, 9045, 5895},
    {14, 9780, 5895}, {16, 135, 6975},  {17, 900, 6975},  {18, 1665, 6975}, {19, 2385, 6975}, {20, 3105, 6975},
    {21, 3870, 6975}, {22, 4590, 6975}, {23, 5355, 6975}, {24, 6075, 6975}, {25, 6840, 6975}, {26, 7575, 6975},
    {27, 8310, 6975}, {15, 9060, 6975}, {34, 3870, 8055}, {35, 4635, 8055}, {36, 5355, 8055},
};

// The captions: letter and the key it stands over (a vowel's spans its
// short-vowel key on the left too).
struct Beschriftungsort {
    // UTF-8 text, because of the umlauts; it has to be read with QString::fromUtf8.
    const char* buchstabe;
    int taste;
};
constexpr Beschriftungsort Beschriftungen[] = {
    {"W", 2},  {"E", 4},  {"R", 5},  {"T", 6},  {"Z", 7},  {"U", 9},  {"I", 11}, {"O", 13},
    {"P", 14}, {"A", 17}, {"S", 18}, {"D", 19}, {"F", 20}, {"G", 21}, {"H", 22}, {"J", 23},
    {"K", 24}, {"L", 25}, {"Ö", 26}, {"Ä", 27}, {"Ü", 15}, {"B", 34}, {"N", 35}, {"M", 36},
};
// In twips; at 15 twips a pixel a key is 50 pixels square.
constexpr int Tastengröße = 750;
constexpr double Beschriftungsgröße = 14.25;
// The values double as list indices in BeschriftungenEinpassen and as the state handed to
// m_beschriftung.Setzen, so their order must match the order in which the states are filled.
enum Beschriftungsfall { Großbuchstaben, Kleinbuchstaben }; // the captions' case states

// Twips: the row of boxes starts 85 pixels from the left, and a box is 55 pixels high.
constexpr int BoxOben = 3855, BoxLinks = 1275, BoxHöhe = 825;
constexpr double Boxengröße = 36, Eingabegröße = 48;

// Every letter a word can hold: those of the keys shown, in both cases.
QString Tastenbuchstaben()
{
    QString b;
    for (const Beschriftungsort& o : Beschriftungen)
        b += QString::fromUtf8(o.buchstabe);
    // QString changes case by Unicode rules, so Ö, Ä and Ü get their small forms as well.
    return b + b.toLower();
}

// What the fit found for a school face, kept for the program's run: it
// draws every letter at several sizes, and a face does not change.
struct Buchstabenmaß {
    int boxenpixel = 0;  // the letter boxes' font size
    int eingabehöhe = 0; // the red box's height
};
// A type of its own, so that Bildschirmzustand can be asked for exactly this table. The key names
// the box font and the red box's font together, as both measurements depend on them.
struct Buchstabenmaße {
    QHash<QString, Buchstabenmaß> jeSchrift;
};

// Whether a label of `größe` keeps the ink of `text`, centred, inside it
// from side to side (`Qt::Horizontal`) or from top to bottom.
bool ganz(const QFont& schrift, QSize größe, const QString& text, Qt::Orientation richtung)
{
    // QRect::right() is left + width - 1, hence the strict comparison: ink from 0 to 19 just fits
    // a label 20 wide. Only the asked direction is compared, so callers may pass 0 for the other
    // dimension.
    const QRect tinte = Textinte(schrift, größe, Qt::AlignCenter, text);
    return richtung == Qt::Horizontal ? tinte.left() >= 0 && tinte.right() < größe.width()
                                      : tinte.top() >= 0 && tinte.bottom() < größe.height();
}

// Repaints at once instead of leaving it to the event loop, so that the new picture stands before
// the sound or wait that follows.
void zeige(Bildfeld* feld, const QPixmap& bild)
{
    feld->setBild(bild);
    feld->repaint();
}

// Sets only the look. The ground is not remembered here: whoever wants Timer1 to blink on from it
// must also set the "grund" property to the same colour. The 1 pixel border takes two pixels of
// the label's height, which BuchstabenEinpassen allows for.
void färben(QLabel* l, const QColor& grund, const QColor& schrift)
{
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid black; }")
                         .arg(grund.name(), schrift.name()));
}

// Reads the colour last stored by the callers of färben; without the property the result is an
// invalid colour, which differs from Schwarz.
QColor Grundfarbe(const QLabel* l) { return l->property("grund").value<QColor>(); }

QPixmap Lampenbild(bool an)
{
    QPixmap bild(20, 20);
    // A new QPixmap has undefined content, so the corners around the circle must be made
    // transparent first.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    // The gradient's centre lies up and to the left of the circle's centre at (10, 10), which
    // gives the lamp its highlight.
    QRadialGradient glanz(QPointF(8, 7), 10);
    glanz.setColorAt(0, an ? QColor(255, 255, 200) : QColor(170, 170, 170));
    glanz.setColorAt(1, an ? QColor(255, 200, 0) : QColor(90, 90, 90));
    p.setBrush(glanz);
    // Inset by 1 because the 1.5 wide pen reaches 0.75 beyond the outline: the stroke starts at
    // 0.25 and is not cut off at the edge.
    p.drawEllipse(QRectF(1, 1, 18, 18));
    return bild;
}

// Gives a null pixmap when the file is not found or cannot be decoded; the picture field then gets
// that null pixmap.
QPixmap Bilddatei(const QString& relativ)
{
    const auto pfad = Datei(relativ);
    if (!pfad)
        return {};
    QImageReader leser(*pfad);
    // The reader goes by the file's content, so a picture whose suffix names another format still
    // loads.
    leser.setDecideFormatFromContent(true);
    return QPixmap::fromImage(leser.read());
}

} // namespace

// Leaves the screen without a word and the timer stopped. A task may only start once Form_Activate
// has loaded the learning state and the spelling.
durchgliedern2::durchgliedern2(QWidget* eltern) : Bildschirm(eltern)
{
    const bilder& b = bilder::instanz();
    m_lampeAktiv = Lampenbild(true);
    m_lampeInaktiv = Lampenbild(false);

    // Form_Load
    Hintergrund(Datei(QStringLiteral("Screens\\durchgliedern.bmp")).value_or(QString()));

    imgVorgabe = Bild(this, Platz(5805, 570, 3000, 2100));
    // The handler passed here is empty on purpose of the order of events: the robot answers the
    // Click signal connected below instead.
    imgAufgabe = Bildknopf(this, Platz(1980, 360, 1860, 2340), b.Roboter(0), [] {});
    connect(imgAufgabe, &Bildfeld::Click, this, [this] { imgAufgabe_Click(); });
    Speaker = Bildknopf(this, Platz(3915, 495, 1035, 855), QPixmap(), [this] { speaker_MouseDown(); });
    // Only the picture of the lever; presses are taken by imgNeu, a button without a picture lying
    // over the lever's upper right part. If one is moved, the other has to follow.
    imgHebel = Bild(this, Platz(9390, 1305, 1890, 2850), b.imgHebel(0));
    imgNeu = Bildknopf(this, Platz(10440, 1260, 825, 780), QPixmap(), [this] { imgNeu_MouseDown(); });
    // Taller than the name's line around the same centre: the school
    // faces' umlaut dots and tails need the room.
    lblKind = Etikett(this, Platz(9870, 180, 2010, 390), Kind, Schrift(QStringLiteral("KorvoN"), 12), Qt::AlignCenter);
    lblEingabe = Etikett(this, Platz(735, 840, 900, 1200), QString(), Schrift(QStringLiteral("KorvoN"), Eingabegröße),
                         Qt::AlignCenter);
    lblEingabe->setStyleSheet(QStringLiteral("QLabel { color: rgb(255,0,0); background: transparent; }"));

    // The boxes are numbered from 1 and LblBst[0] stays null. All start at the same place;
    // Boxenfluss gives them their real positions and widths.
    for (int i = 1; i <= MaxBuchstaben; ++i) {
        QLabel* box = Etikett(this, Platz(BoxLinks, BoxOben, 600, BoxHöhe), QString(),
                              Schrift(QStringLiteral("KorvoN"), Boxengröße), Qt::AlignCenter);
        box->hide();
        LblBst[size_t(i)] = box;
    }
    LblKategorie = Etikett(this, Platz(7620, 4590, 495, 375), QString(), Schrift(QStringLiteral("Arial"), 14.25),
                           Qt::AlignCenter);
    LblKategorie->setStyleSheet(QStringLiteral("QLabel { color: rgb(0,192,0); background: transparent; }"));
    for (int i = 1; i <= 10; ++i)
        Lampe[size_t(i)] = Bild(this, Platz(1230 + 600 * (i - 1), 5235, 150, 150), m_lampeInaktiv);

    // Two ways of counting meet here: orte is indexed by the key number itself and so needs 43
    // places, Taste by number - 1. Key 15 is orte[15] but Taste[14], and its handler receives 14.
    std::array<QPoint, 43> orte{};
    for (const Tastenort& o : Tastenorte) {
        orte[size_t(o.nr)] = QPoint(o.links, o.oben);
        Taste[size_t(o.nr - 1)] = Bildknopf(this, Platz(o.links, o.oben, Tastengröße, Tastengröße), QPixmap(),
                                            [this, i = o.nr - 1] { Taste_MouseDown(i); });
    }
    for (const Beschriftungsort& o : Beschriftungen) {
        QLabel* l = Etikett(this, QRect(), QString::fromUtf8(o.buchstabe),
                            Schrift(QStringLiteral("KorvoN"), Beschriftungsgröße), Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("QLabel { background: transparent; }"));
        // The captions are widgets of their own above the key area; without this attribute they
        // would swallow presses meant for the key beneath.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        Lbl << l;
        // The strip is worked out from orte, so the loop above must have entered all key positions
        // before.
        m_beschriftung.hinzufügen(l, Platz(Beschriftungsstreifen(orte, Tastengröße, o.taste)));
    }
    BeschriftungenEinpassen();
    Beschriftung(false);

    lblGiftschrank = new QWidget(this);
    lblGiftschrank->setGeometry(Platz(165, 7740, 3660, 1095));
    lblGiftschrank->setStyleSheet(QStringLiteral("background: rgb(24,97,28);"));
    lblGiftschrank->setAttribute(Qt::WA_StyledBackground);

    imgende = Bildknopf(this, Platz(11250, 8010, 735, 990), b.imgTür(0), [this] { imgende_MouseDown(); });

    Timer1 = new QTimer(this);
    // Half a second per tick, so the cursor takes a full second for black and white together.
    // NeueAufgabe starts the timer and WortBeendet stops it.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

// The order matters: fonts are set before the two fitting methods measure them, and m_stand and
// m_endung are in place before NeueAufgabe chooses and reads a word with them. Door, robot and
// lever are put back to their first picture.
void durchgliedern2::Form_Activate()
{
    const bilder& b = bilder::instanz();
    imgende->setBild(b.imgTür(0));
    imgAufgabe->setBild(b.Roboter(0));
    // The callback takes 0-based indices like Taste. The check drops pictures for keys that have
    // no widget on this screen.
    const Giftschrank g = PadLaden(m_pad, [this](int index, const QPixmap& bild) {
        if (index >= 0 && index < int(Taste.size()) && Taste[size_t(index)])
            Taste[size_t(index)]->setBild(bild);
    });
    GiftschrankZeigen(g, {lblGiftschrank});

    m_stand = LernstandLesen();
    LblKategorie->setText(QString::number(m_stand.Stufe));
    LampenZeigen(m_stand.Stufenpunkte);
    // From level Stufenzahl on no points are shown, so the lamps disappear.
    for (int i = 1; i <= 10; ++i)
        Lampe[size_t(i)]->setVisible(m_stand.Stufe < Stufenzahl);

    imgHebel->setBild(b.imgHebel(0));
    lblKind->setText(Kind);
    Kindeinstellungen einstellungen;
    const QString schrift = Schulschrift(einstellungen.Zahl(Kindeinstellungen::Schriftart).wert());
    // Without a school font the labels keep the fonts they have.
    if (!schrift.isEmpty()) {
        QList<QWidget*> beschriftet{lblKind, lblEingabe};
        for (QLabel* l : Lbl)
            beschriftet << l;
        for (int i = 1; i <= MaxBuchstaben; ++i)
            beschriftet << LblBst[size_t(i)];
        for (QWidget* w : beschriftet)
            SchriftSetzen(w, schrift);
    }
    // Both fits read the labels' current fonts, so they have to be repeated after a font change.
    BeschriftungenEinpassen();
    BuchstabenEinpassen();
    m_endung = Listenendung(einstellungen.Lesen(Kindeinstellungen::Schreibweise));
    repaint();
    NeueAufgabe();
}

// Serves both the first task and the lever, in the middle of a word too, so it resets everything a
// round may have changed: capitals on the captions, position 1, white boxes, the red box and the
// solved mark.
void durchgliedern2::NeueAufgabe()
{
    Beschriftung(false);
    Timer1->start();
    m_stelle = 1;
    for (int i = 1; i <= 10; ++i)
        Lampe[size_t(i)]->setVisible(m_stand.Stufe < Stufenzahl);
    // The upper bound of bounded is exclusive, hence Wortzahl + 1: the draw runs from 1 to
    // Wortzahl. Durchgliederung::Wortnummer then turns it into the word number with the help of
    // the learning state.
    const int zufall = int(QRandomGenerator::global()->bounded(1, Wortzahl + 1));
    m_wortnummer = Durchgliederung::Wortnummer(m_stand, zufall);
    m_wort = WortLesen(m_wortnummer, m_endung);
    imgVorgabe->setBild(Bilddatei(QStringLiteral("bilder\\dg_%1.gif").arg(m_wort)));
    for (int i = 1; i <= MaxBuchstaben; ++i) {
        QLabel* box = LblBst[size_t(i)];
        box->clear();
        // Property and style are set together; the timer's first tick therefore finds white and
        // turns box 1 black.
        box->setProperty("grund", Weiß);
        färben(box, Weiß, Schwarz);
        // Shows as many boxes as the word has letters; an empty word hides them all.
        box->setVisible(i <= m_wort.size());
    }
    Boxenfluss();
    lblEingabe->clear();
    m_gelöst = false;
    // A word list that could not be read gives no word: nothing to write.
    TastenFreigeben(!m_wort.isEmpty());
}

// Taste has gaps where the pad's keys are not shown, hence the null check. WortBeendet locks the
// keys, and NeueAufgabe releases them if it has a word.
void durchgliedern2::TastenFreigeben(bool frei)
{
    for (Bildfeld* t : Taste)
        if (t)
            t->setEnabled(frei);
}

// Converts the present texts in place, so it can be called in either state and any number of
// times. That works because each caption is a single letter with one capital and one small form;
// an ß would become "SS" and not return.
void durchgliedern2::Beschriftung(bool klein)
{
    for (QLabel* l : Lbl)
        l->setText(klein ? l->text().toLower() : l->text().toUpper());
    m_beschriftung.Setzen(klein ? Kleinbuchstaben : Großbuchstaben);
}

// One font size for capitals and small letters: the captions change case
// within a word.
void durchgliedern2::BeschriftungenEinpassen()
{
    // Index 0 holds the capitals and index 1 the small letters, as the enum counts. Both lists
    // follow the order of Beschriftungen, the order in which the labels were added.
    QList<QStringList> zustände(2);
    for (const Beschriftungsort& o : Beschriftungen) {
        const QString buchstabe = QString::fromUtf8(o.buchstabe);
        zustände[Großbuchstaben] << buchstabe;
        zustände[Kleinbuchstaben] << buchstabe.toLower();
    }
    m_beschriftung.Einpassen(Beschriftungsgröße, zustände);
}

// Some school faces reach further above and below than a box holds at the
// boxes' size: those get the largest size that keeps every letter whole.
// The red box is sized to its text, as high as every letter needs to stand
// on one baseline.
void durchgliedern2::BuchstabenEinpassen()
{
    QFont schrift = LblBst[1]->font();
    // The measurements depend on both fonts, so both go into the key; a face measured before skips
    // the loops below.
    const QString schlüssel = schrift.families().join(u',') + u'|' + lblEingabe->font().families().join(u',');
    QHash<QString, Buchstabenmaß>& maße = Bildschirmzustand<Buchstabenmaße>().jeSchrift;
    if (!maße.contains(schlüssel)) {
        const QString alle = Tastenbuchstaben();
        // 825 twips are 55 pixels, less one pixel of border above and below: 53 remain for the
        // ink.
        const int innen = twips(BoxHöhe) - 2; // within the border
        Buchstabenmaß maß;
        schrift.setPixelSize(punktInPixel(Boxengröße));
        // Goes down pixel by pixel until all letters fit in height. The bound of 6 ends the loop
        // for a face that never fits; its letters then stay at 6 pixels even if cut. The width 0
        // plays no part in the vertical check.
        while (schrift.pixelSize() > 6 && !ganz(schrift, QSize(0, innen), alle, Qt::Vertical))
            schrift.setPixelSize(schrift.pixelSize() - 1);
        maß.boxenpixel = schrift.pixelSize();
        // The ink's height is only the starting value. Text is centred by its line and not by its
        // ink, so ink lying off the middle needs more room: 40 pixels of ink sitting 3 below the
        // middle need 46.
        maß.eingabehöhe = Textinte(lblEingabe->font(), QSize(), Qt::AlignCenter, alle).height();
        while (!ganz(lblEingabe->font(), QSize(0, maß.eingabehöhe), alle, Qt::Vertical))
            ++maß.eingabehöhe;
        maße.insert(schlüssel, maß);
    }
    const Buchstabenmaß maß = maße.value(schlüssel);
    // The font was copied from box 1, so only the size changes and the family set before is kept.
    schrift.setPixelSize(maß.boxenpixel);
    for (int i = 1; i <= MaxBuchstaben; ++i)
        LblBst[size_t(i)]->setFont(schrift);
    m_eingabehöhe = maß.eingabehöhe;
}

// Lights the first `an` lamps: 3 lights lamps 1 to 3, and 0 turns all of them off.
void durchgliedern2::LampenZeigen(int an)
{
    for (int i = 1; i <= 10; ++i)
        Lampe[size_t(i)]->setBild(i <= an ? m_lampeAktiv : m_lampeInaktiv);
}

// An empty box keeps the width of a narrow letter, so the cursor shows.
void durchgliedern2::Boxenfluss()
{
    // Each box starts where the one before ends. With letters 20 and 30 pixels wide the first box
    // starts at 85, the second at 85 + 28 = 113 and the third at 113 + 38 = 151. Hidden boxes are
    // laid out too, which does no harm as they follow the visible ones.
    int links = twips(BoxLinks);
    for (int i = 1; i <= MaxBuchstaben; ++i) {
        QLabel* box = LblBst[size_t(i)];
        const QString maß = box->text().isEmpty() ? QStringLiteral("n") : box->text();
        const int breite = box->fontMetrics().horizontalAdvance(maß) + 8;
        box->setGeometry(links, twips(BoxOben), breite, twips(BoxHöhe));
        links += breite;
    }
}

// The box number is not checked here and must lie within 1 to MaxBuchstaben.
void durchgliedern2::BoxZeigen(int i, const QString& text, const QColor& schrift)
{
    QLabel* box = LblBst[size_t(i)];
    box->setText(text);
    // Emptying a box leaves the last hint in place, so Hinweisbuchstabe still names the letter
    // after it has vanished from the box.
    if (!text.isEmpty()) {
        m_hinweis = text;
        m_hinweisfarbe = schrift;
    }
    // All boxes go back to white, not just box i: the timer touches only the box at m_stelle, so a
    // box left by the cursor in its black phase would otherwise stay black.
    for (int k = 1; k <= MaxBuchstaben; ++k) {
        LblBst[size_t(k)]->setProperty("grund", Weiß);
        färben(LblBst[size_t(k)], Weiß, k == i ? schrift : Schwarz);
    }
    Boxenfluss();
    repaint();
}

void durchgliedern2::EingabeZeigen(const QString& buchstabe)
{
    // Centred in a box as wide as its ink needs: a tail reaching left of
    // the letter's origin (j) stays in it too.
    QSize größe(Textinte(lblEingabe->font(), QSize(), Qt::AlignCenter, buchstabe).width(), m_eingabehöhe);
    // A label as wide as the ink can still cut it on one side, since centring goes by the letter's
    // advance; it is widened until both edges lie inside. The height needs no check, m_eingabehöhe
    // having been measured for all letters.
    while (!ganz(lblEingabe->font(), größe, buchstabe, Qt::Horizontal))
        größe.rwidth()++;
    lblEingabe->resize(größe);
    lblEingabe->setText(buchstabe);
    // Wrong letters are remembered as a hint as well, in red. The label itself is cleared by the
    // next tick of Timer1, while the hint remains.
    m_hinweis = buchstabe;
    m_hinweisfarbe = Rot;
    lblEingabe->repaint();
}

// Judges one key press. Only a right letter moves m_stelle; the other results show the letter,
// play a sound and leave the word as it was. Presses without a widget, without a word or after the
// solution are dropped before anything flashes or sounds.
void durchgliedern2::Taste_MouseDown(int index)
{
    const int k = index + 1;
    if (index < 0 || index >= int(Taste.size()) || !Taste[size_t(index)] || m_gelöst || m_wort.isEmpty())
        return;
    TasteAufblitzen(*Taste[size_t(index)], m_merkbild);
    // What a key stands for depends on the position and the spelling as well as on the key, so it
    // is worked out anew for each press.
    const QString tastentext = Tastentext(k, m_stelle, m_endung);
    const Pruefung p = BuchstabePruefen(m_wort, m_stelle, tastentext);
    switch (p.befund) {
    case Befund::Keiner:
        return;
    case Befund::Richtig:
        // Shown before m_stelle is raised, because the letter belongs in the box where the cursor
        // stands now.
        BoxZeigen(m_stelle, p.Buchstabe, Schwarz);
        lautausgabe::durchgliedern2(m_pad, tastentext);
        ++m_stelle;
        // With the ending "dg1" only the first letter is written as a capital: once it stands,
        // m_stelle is 2 and the captions turn small until the next task.
        if (m_endung == QStringLiteral("dg1") && m_stelle == 2)
            Beschriftung(true);
        // In a word of four letters the fourth right one raises m_stelle to 5, which is past the
        // end.
        if (m_stelle > m_wort.size())
            WortBeendet();
        return;
    case Befund::Spaeter:
        // The letter appears in grey in the box where it will be needed and is taken out again
        // after the wait, so the child still has to write it there.
        BoxZeigen(p.Position, p.Buchstabe, Grau);
        lautausgabe::durchgliedern2(m_pad, tastentext);
        Tonausgabe(QStringLiteral("wav\\kommt erst später in dem Wort vor.wav"), TonModus::Asynchron);
        Warten(1);
        BoxZeigen(p.Position, QString(), Schwarz);
        return;
    // Both cases show the letter in the red box and differ only in the sentence played.
    case Befund::SchonDa:
    case Befund::Fehlt:
        EingabeZeigen(p.Buchstabe);
        lautausgabe::durchgliedern2(m_pad, tastentext);
        Tonausgabe(p.befund == Befund::SchonDa ? QStringLiteral("wav\\kam schon in dem Wort vor.wav")
                                               : QStringLiteral("wav\\kommt nicht in dem Wort vor.wav"),
                   TonModus::Asynchron);
        Warten(1);
        return;
    }
}

// Locks input first and books afterwards: the keys are off and m_gelöst is set before the sounds
// and waits below, so a further press cannot finish the same word twice.
void durchgliedern2::WortBeendet()
{
    TastenFreigeben(false);
    m_gelöst = true;
    Timer1->stop();
    for (int i = 1; i <= MaxBuchstaben; ++i) {
        LblBst[size_t(i)]->setProperty("grund", Grün);
        färben(LblBst[size_t(i)], Grün, Schwarz);
    }
    repaint();
    Tonausgabe(QStringLiteral("wav\\richtig.wav"), TonModus::Synchron);
    // Uses the level before booking. A word that only now lifts the child to the top level is
    // therefore not spoken here.
    if (m_stand.Stufe >= Stufenzahl)
        Tonausgabe(Wortaufnahme(0), TonModus::Synchron);
    // From here on m_stand holds the new level and points; the animation below shows a change that
    // has already taken place.
    const Abschluss a = WortAbschliessen(m_wortnummer, m_stand);
    m_stand = a.neu;
    if (a.Aufgestiegen) {
        // The tenth point was never displayed, since the new state already counts for the next
        // level. Lamp 10 is lit here so that the row is full before it goes out lamp by lamp.
        zeige(Lampe[10], m_lampeAktiv);
        for (int i = 1; i <= 10; ++i) {
            zeige(Lampe[size_t(i)], m_lampeInaktiv);
            Tonausgabe(QStringLiteral("wav\\points.wav"), TonModus::Synchron);
            Warten(0.1);
        }
        for (int n = 0; n < 5; ++n) {
            LblKategorie->clear();
            LblKategorie->repaint();
            Warten(0.1);
            // Each of the five rounds ends with the new level written, so the number stands when
            // the blinking is over.
            LblKategorie->setText(QString::number(m_stand.Stufe));
            LblKategorie->repaint();
            Tonausgabe(QStringLiteral("wav\\points2.wav"), TonModus::Synchron);
            Warten(0.1);
        }
    }
    if (m_stand.Stufe < Stufenzahl)
        Anzeige();
}

// Brings level and lamps in line with m_stand and lets the newest lamp blink three times, ending
// lit. Stufenpunkte serves as an index into Lampe and so must not exceed 10.
void durchgliedern2::Anzeige()
{
    LblKategorie->setText(QString::number(m_stand.Stufe));
    LampenZeigen(m_stand.Stufenpunkte);
    repaint();
    // With no points there is no newest lamp, and Lampe[0] is null.
    if (m_stand.Stufenpunkte <= 0)
        return;
    Bildfeld* neueste = Lampe[size_t(m_stand.Stufenpunkte)];
    for (int n = 0; n < 3; ++n) {
        zeige(neueste, m_lampeInaktiv);
        Tonausgabe(QStringLiteral("wav\\Points.wav"), TonModus::Asynchron);
        Warten(0.1);
        zeige(neueste, m_lampeAktiv);
        Tonausgabe(QStringLiteral("wav\\Points.wav"), TonModus::Asynchron);
        Warten(0.1);
    }
}

// One tick of the cursor. The ground is read back from the property and swapped, white to black
// and black to white.
void durchgliedern2::Timer1_Timer()
{
    Boxenfluss();
    // After the last letter of a word of MaxBuchstaben letters m_stelle lies one past the boxes;
    // the check keeps it from being used as an index.
    if (m_stelle >= 1 && m_stelle <= MaxBuchstaben) {
        QLabel* box = LblBst[size_t(m_stelle)];
        const QColor grund = Grundfarbe(box) == Schwarz ? Weiß : Schwarz;
        box->setProperty("grund", grund);
        färben(box, grund, Schwarz);
    }
    lblEingabe->clear();
}

// The number 0 stands for the whole word, n for its first n letters: for the word Hut and n = 2
// the path is wav3\Hut\dg_Hut2.wav.
QString durchgliedern2::Wortaufnahme(int n) const
{
    return QStringLiteral("wav3\\%1\\dg_%1%2.wav").arg(m_wort).arg(n);
}

void durchgliedern2::imgAufgabe_Click()
{
    RoboterAnsage(*imgAufgabe, m_gelöst ? 1 : 0, [this] { AufgabeVorsprechen(); }, TonModus::Synchron);
}

// At position 1 the whole task is explained; later the child hears what is written so far and is
// asked for the next sound. At m_stelle 3 two letters stand, so recording 2 is played.
void durchgliedern2::AufgabeVorsprechen()
{
    if (m_wort.isEmpty())
        return;
    if (m_stelle == 1) {
        Tonausgabe(QStringLiteral("wav\\Du sollst das Wort.wav"), TonModus::Synchron);
        Tonausgabe(Wortaufnahme(0), TonModus::Synchron);
        Tonausgabe(QStringLiteral("wav\\schreiben.wav"), TonModus::Synchron);
        Tonausgabe(QStringLiteral("wav\\Welchen Laut hörst du am Anfang.wav"), TonModus::Synchron);
        return;
    }
    Tonausgabe(QStringLiteral("wav\\Bis jetzt hast du geschrieben.wav"), TonModus::Synchron);
    Tonausgabe(Wortaufnahme(m_stelle - 1), TonModus::SynchronOhneStandard);
    Tonausgabe(QStringLiteral("wav\\Was hörst du danach.wav"), TonModus::Asynchron);
}

void durchgliedern2::speaker_MouseDown()
{
    if (!m_wort.isEmpty())
        Tonausgabe(Wortaufnahme(0), TonModus::Asynchron);
}

// A word given up here is not booked, as only WortBeendet changes m_stand.
void durchgliedern2::imgNeu_MouseDown()
{
    HebelAnimation(*imgHebel, [this] { NeueAufgabe(); });
}

void durchgliedern2::imgende_MouseDown() { ÜbungVerlassen(*this, *imgende); }

} // namespace kh
