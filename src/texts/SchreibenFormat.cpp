// The story screen's format palette, picture frame and printing.
#include "texts/Schreiben.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Tonausgabe.h"
#include "frame/bilder.h"
#include "pad/Schreibpad.h"
#include "platform/Meldung.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"
#include "texts/Textbilder.h"

#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>

namespace kh {
namespace {

// The two handlers that open or close a frame ask for Synchron, the format keys, Picture1 and
// Print for Asynchron.
void knopf2(TonModus modus)
{
    Tonausgabe(QStringLiteral("wav\\Knopf2.wav"), modus);
}

// Point sizes by key number; entry 0 is a filler, so that keys 1 to 3 index directly. Timer2_Timer
// compares the box's size with the same values, so a change here alters both what a key sets and
// when it lights up.
constexpr std::array<int, 4> Schriftgrößen = {0, 14, 25, 36};

} // namespace

// Entry 0 and every index outside 1 to 6 give an invalid QColor. The six colours must stay
// distinct: Timer2_Timer finds the key for a text colour by comparing rgb values from 1 upwards.
QColor Schreiben::Farbe(int index)
{
    static const std::array<QColor, 7> farben = {QColor(),         QColor(0, 0, 0),     QColor(255, 0, 0),
                                                 QColor(0, 0, 255), QColor(192, 192, 0), QColor(255, 0, 255),
                                                 QColor(0, 192, 0)};
    return index >= 1 && index <= 6 ? farben[size_t(index)] : QColor();
}

// Children of one parent stack in the order they are made, so the background Image3 has to come
// before the keys or it would cover them. The timer and the click handlers use the pointers stored
// here and need this to have run.
void Schreiben::paletteBauen()
{
    cmdFormat[0] = new Bildfeld(this);
    cmdFormat[0]->setGeometry(Platz(9660, 1350, 1050, 1020));
    frmFormat = Farbrahmen(this, Platz(9705, 1200, 2325, 2520), QColor(255, 255, 192));
    auto* Image3 = new Bildfeld(frmFormat, false);
    Image3->setGeometry(0, 0, frmFormat->width(), frmFormat->height());
    Image3->setBild(Textbilder::Palette());
    cmdFormat[1] = new Bildfeld(frmFormat);
    // Inside the frame at 9705, 1200 this offset gives 9660, 1350 on the screen, the place of
    // button 0. The open palette thus shows its closing button exactly where the opening one was.
    cmdFormat[1]->setGeometry(Platz(-45, 150, 1050, 1020));
    for (int i : {0, 1}) {
        cmdFormat[size_t(i)]->setBild(Textbilder::Formatknopf());
        connect(cmdFormat[size_t(i)], &Bildfeld::MouseDown, this, [this, i] { cmdFormat_MouseDown(i); });
    }
    // Makes one key of the frame. The key has no entry in m_gewählt yet, so the call of umschalten
    // with false draws its first picture.
    const auto taste = [this](int x, int y, const QString& art, void (Schreiben::*klick)()) {
        auto* t = new Bildfeld(frmFormat);
        t->setGeometry(Platz(x, y, 435, 450));
        umschalten(t, art, false);
        connect(t, &Bildfeld::Click, this, klick);
        return t;
    };
    cmdFett = taste(135, 1575, QStringLiteral("fett"), &Schreiben::cmdFett_Click);
    cmdKursiv = taste(585, 1575, QStringLiteral("kursiv"), &Schreiben::cmdKursiv_Click);
    cmdUnterstrichen = taste(990, 1560, QStringLiteral("unter"), &Schreiben::cmdUnterstrichen_Click);
    cmdLinks = taste(1710, 1110, QStringLiteral("links"), &Schreiben::cmdLinks_Click);
    cmdZentriert = taste(1710, 1575, QStringLiteral("zentriert"), &Schreiben::cmdZentriert_Click);
    cmdRechts = taste(1710, 2010, QStringLiteral("rechts"), &Schreiben::cmdRechts_Click);
    const std::array<QPoint, 4> größen = {QPoint(), QPoint(135, 2025), QPoint(570, 2025), QPoint(1020, 2025)};
    const std::array<QString, 4> größenart = {QString(), QStringLiteral("klein"), QStringLiteral("mittel"),
                                              QStringLiteral("groß")};
    for (int n = 1; n <= 3; ++n) {
        auto* t = new Bildfeld(frmFormat);
        t->setGeometry(Platz(größen[size_t(n)].x(), größen[size_t(n)].y(), 435, 450));
        umschalten(t, größenart[size_t(n)], false);
        connect(t, &Bildfeld::Click, this, [this, n] { cmdSchriftgröße_Click(n); });
        cmdSchriftgröße[size_t(n)] = t;
    }
    // Indexed by colour number with an unused entry 0, like Farbe, so a key's place and its colour
    // stay paired.
    const std::array<QPoint, 7> farborte = {QPoint(), QPoint(1020, 1110), QPoint(585, 1185), QPoint(120, 1200),
                                            QPoint(1140, 405), QPoint(1140, 750), QPoint(975, 45)};
    for (int i = 1; i <= 6; ++i) {
        auto* t = new Bildfeld(frmFormat);
        t->setGeometry(Platz(farborte[size_t(i)].x(), farborte[size_t(i)].y(), 405, 330));
        connect(t, &Bildfeld::Click, this, [this, i] { cmdFarbe_Click(i); });
        cmdFarbe[size_t(i)] = t;
    }
    // Gives the colour keys their pictures; it goes through all six pointers and so must follow
    // the loop.
    farbtastenZurücksetzen();
}

// Sets up the picture frame without filling the list, which WortlisteFüllen does. Choosing a row
// shows and speaks its word, and pressing the picture puts it into the text.
void Schreiben::bilderrahmenBauen()
{
    cmdBilder = new Bildfeld(this);
    cmdBilder->setGeometry(Platz(9615, 3735, 1080, 1050));
    cmdBilder->setBild(Textbilder::Bilderknopf());
    connect(cmdBilder, &Bildfeld::MouseDown, this, &Schreiben::cmdBilder_MouseDown);
    frmBilder = Farbrahmen(this, Platz(345, 300, 9090, 4275), QColor(201, 165, 20));
    // Without mouse tracking Qt reports moves only while a button is held, and eventFilter would
    // miss the pointer gliding across the frame.
    frmBilder->setMouseTracking(true);
    frmBilder->installEventFilter(this);
    Listbilder = new QListWidget(frmBilder);
    Listbilder->setGeometry(Platz(210, 210, 3420, 3930));
    Listbilder->setFont(Schrift(QStringLiteral("KorvoN"), 14));
    // Clearing the list can report row -1, which has no picture. The signal also comes for rows
    // chosen by keyboard or by setCurrentRow, not just for mouse clicks.
    connect(Listbilder, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0)
            Listbilder_Click();
    });
    // This border begins 60 twips left of and above Picture1 and is 135 twips wider and higher.
    // Picture1 is made later, lies on top and leaves just the white rim to be seen.
    shpBild = new QFrame(frmBilder);
    shpBild->setGeometry(Platz(4965, 1065, 3135, 2235));
    shpBild->setStyleSheet(QStringLiteral("border: 6px solid white; background: transparent;"));
    shpBild->hide();
    Picture1 = new Bildfeld(frmBilder);
    Picture1->setGeometry(Platz(5025, 1125, 3000, 2100));
    Picture1->setAutoFillBackground(true);
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);
    connect(Picture1, &Bildfeld::MouseDown, this, &Schreiben::Picture1_MouseDown);
}

// Shows the white rim while the pointer is over Picture1 and hides it once the pointer is back on
// the frame around it. The filter just watches: the event goes on to the base class, whose answer
// is returned.
bool Schreiben::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::MouseMove || ereignis->type() == QEvent::Enter) {
        if (objekt == Picture1)
            shpBild->show();
        else if (objekt == frmBilder)
            shpBild->hide();
    }
    return Bildschirm::eventFilter(objekt, ereignis);
}

// Sets a key's look and remembers it in m_gewählt. A key without an entry is drawn in either
// state, so a new key gets a picture even when it starts unselected.
void Schreiben::umschalten(Bildfeld* taste, const QString& art, bool gewählt)
{
    // Only a change of look is drawn: the timer asks ten times a second.
    const auto alt = m_gewählt.find(taste);
    if (alt != m_gewählt.end() && alt->second == gewählt)
        return;
    m_gewählt[taste] = gewählt;
    taste->setBild(Textbilder::Formattaste(art, gewählt ? 1 : 0));
}

// Clearing m_farbeGezeigt belongs to the redraw: if it kept the old number, Timer2_Timer would
// take that key as lit and skip it.
void Schreiben::farbtastenZurücksetzen()
{
    for (int i = 1; i <= 6; ++i)
        cmdFarbe[size_t(i)]->setBild(bilder::instanz().farbe(i));
    m_farbeGezeigt = 0;
}

// Button 0 opens the palette and button 1, which sits inside the frame, closes it. Raising the
// frame brings it above its sibling widgets.
void Schreiben::cmdFormat_MouseDown(int index)
{
    knopf2(TonModus::Synchron);
    frmFormat->setVisible(index == 0);
    if (index == 0)
        frmFormat->raise();
}

// Colours the text but leaves the keys alone; the lit key changes when Timer2_Timer next reads the
// colour from the box.
void Schreiben::cmdFarbe_Click(int index)
{
    Tonausgabe(QStringLiteral("wav\\klecks.wav"), TonModus::Asynchron);
    rtfText->setSelColor(Farbe(index));
}

void Schreiben::cmdFett_Click()
{
    knopf2(TonModus::Asynchron);
    // Anything but a definite true switches bold on, so a marking without a clear state first
    // becomes bold, and the next click takes it off. Italic and underline work the same way.
    rtfText->setSelBold(rtfText->SelBold() != true);
}

void Schreiben::cmdKursiv_Click()
{
    knopf2(TonModus::Asynchron);
    rtfText->setSelItalic(rtfText->SelItalic() != true);
}

void Schreiben::cmdUnterstrichen_Click()
{
    knopf2(TonModus::Asynchron);
    rtfText->setSelUnderline(rtfText->SelUnderline() != true);
}

void Schreiben::cmdSchriftgröße_Click(int n)
{
    // Keeps the filler at index 0 from being set as a font size and larger numbers from reading
    // past the array.
    if (n < 1 || n > 3)
        return;
    knopf2(TonModus::Asynchron);
    rtfText->setSelFontSize(Schriftgrößen[size_t(n)]);
}

// The box's alignment codes are 0 for left, 1 for right and 2 for centred, which is not the order
// of the keys. Timer2_Timer reads the same codes back.
void Schreiben::cmdLinks_Click()
{
    knopf2(TonModus::Asynchron);
    rtfText->setSelAlignment(0);
}

void Schreiben::cmdZentriert_Click()
{
    knopf2(TonModus::Asynchron);
    rtfText->setSelAlignment(2);
}

void Schreiben::cmdRechts_Click()
{
    knopf2(TonModus::Asynchron);
    rtfText->setSelAlignment(1);
}

// Brings the palette in line with the text at the caret or marking by asking the box. The click
// handlers therefore never touch the look of a key, and moving the caret updates the keys too.
void Schreiben::Timer2_Timer()
{
    umschalten(cmdFett, QStringLiteral("fett"), rtfText->SelBold() == true);
    umschalten(cmdKursiv, QStringLiteral("kursiv"), rtfText->SelItalic() == true);
    umschalten(cmdUnterstrichen, QStringLiteral("unter"), rtfText->SelUnderline() == true);
    const auto ausrichtung = rtfText->SelAlignment();
    umschalten(cmdLinks, QStringLiteral("links"), ausrichtung == 0);
    umschalten(cmdRechts, QStringLiteral("rechts"), ausrichtung == 1);
    umschalten(cmdZentriert, QStringLiteral("zentriert"), ausrichtung == 2);
    const auto größe = rtfText->SelFontSize();
    static const std::array<QString, 4> art = {QString(), QStringLiteral("klein"), QStringLiteral("mittel"),
                                               QStringLiteral("groß")};
    // The match is exact: 25 lights the middle key alone, and a size such as 18 lights none of the
    // three.
    for (int n = 1; n <= 3; ++n)
        umschalten(cmdSchriftgröße[size_t(n)], art[size_t(n)], größe == double(Schriftgrößen[size_t(n)]));
    const auto farbe = rtfText->SelColor();
    // Without one definite colour the keys stay as they are.
    if (!farbe)
        return;
    for (int i = 1; i <= 6; ++i) {
        if (Farbe(i).rgb() != farbe->rgb() || i == m_farbeGezeigt)
            continue;
        // Draws all six keys, so the one lit before loses its selected picture in the same pass.
        for (int j = 1; j <= 6; ++j)
            cmdFarbe[size_t(j)]->setBild(j == i ? bilder::instanz().farbegew(j) : bilder::instanz().farbe(j));
        m_farbeGezeigt = i;
        return;
    }
}

// A row number of the list is used as an index into m_wortbilder, so both are filled in the same
// order and must change together. The signals are blocked meanwhile, or a changing row could load
// a picture and speak its word.
void Schreiben::WortlisteFüllen()
{
    m_wortbilder = Wortbilder();
    const QSignalBlocker still(Listbilder);
    Listbilder->clear();
    for (const Wortbild& b : m_wortbilder)
        Listbilder->addItem(b.wort);
}

void Schreiben::cmdBilder_MouseDown()
{
    knopf2(TonModus::Synchron);
    if (frmBilder->isVisible()) {
        frmBilder->hide();
        return;
    }
    frmBilder->show();
    frmBilder->raise();
    // On the first opening this selects row 0, and the row signal then loads its picture and
    // speaks its word. Later openings keep the chosen row and stay silent.
    if (Listbilder->currentRow() < 0 && Listbilder->count() > 0)
        Listbilder->setCurrentRow(0);
}

// Keeps the picture at full size in m_wortbild for Picture1_MouseDown; the field gets a scaled
// copy.
void Schreiben::Listbilder_Click()
{
    const int zeile = Listbilder->currentRow();
    if (zeile < 0 || zeile >= int(m_wortbilder.size()))
        return;
    const Wortbild& b = m_wortbilder[size_t(zeile)];
    // A picture that cannot be read shows an empty field; its word is still spoken.
    m_wortbild = QImage();
    if (const auto datei = Datei(WortbildDatei(b)))
        m_wortbild.load(*datei);
    // Shown at its own proportions, centred in the picture field.
    QPixmap feld(Picture1->size());
    feld.fill(QColor(192, 192, 192));
    if (!m_wortbild.isNull()) {
        QPainter p(&feld);
        const QImage passend = m_wortbild.scaled(feld.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // In a field of 200 x 140 a square picture of 100 x 100 grows to 140 x 140 and is drawn at
        // x = 30, y = 0.
        p.drawImage((feld.width() - passend.width()) / 2, (feld.height() - passend.height()) / 2, passend);
    }
    Picture1->setBild(m_wortbild.isNull() ? QPixmap() : feld);
    Tonausgabe(Wortaufnahme(b.wort), TonModus::Asynchron);
}

// The picture travels by way of the clipboard, replacing what was there, and is pasted into the
// text box. If no picture could be loaded, the press just closes the frame.
void Schreiben::Picture1_MouseDown()
{
    knopf2(TonModus::Asynchron);
    if (!m_wortbild.isNull()) {
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setImage(m_wortbild);
        rtfText->SetFocus();
        rtfText->Einfügen();
        TextsymbolSetzen();
    }
    frmBilder->hide();
}

void Schreiben::Print_MouseDown()
{
    knopf2(TonModus::Asynchron);
    const auto antwort = Meldung::zeigen(this, QStringLiteral("Soll der aktuelle Text wirklich gedruckt werden?"),
                                         QStringLiteral("Drucken"), Meldung::Symbol::Keins, Meldung::Knöpfe::JaNein);
    if (antwort != Meldung::Antwort::Ja)
        return;
    // The test for an empty function comes first, since calling an empty std::function throws. A
    // missing function and a failed print lead to the same message.
    if (!drucken || !drucken(*rtfText))
        Meldung::zeigen(this, QStringLiteral("Es ist kein Drucker an den Computer angeschlossen."),
                        QStringLiteral("Druckerfehler"), Meldung::Symbol::Kritisch);
}

} // namespace kh
