/*
 * Builds the controls of the screens and runs their short animations. Positions come in twips and
 * are converted here, and each new control is a child of the widget passed in, which owns it. The
 * animations block: they swap a picture, repaint, wait or play a sound, and go on using the
 * control afterwards, so it must outlive the call. Leaving an exercise runs the door first, then
 * the unloading, then the main screen.
 */
#include "frame/Bildschirmkit.h"

#include "frame/Bildfeld.h"
#include "frame/Haupt.h"
#include "frame/Warten.h"
#include "frame/bilder.h"
#include "platform/Temp.h"
#include "platform/Twips.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <algorithm>

namespace kh {
namespace {

// repaint() paints before it returns; an update() would only be queued for the event loop.
void zeige(Bildfeld& feld, const QPixmap& bild)
{
    feld.setBild(bild);
    feld.repaint();
}

Bildfeld* bildfeld(QWidget* eltern, const QRect& platz, bool klickbar)
{
    auto* b = new Bildfeld(eltern, klickbar);
    b->setGeometry(platz);
    return b;
}

} // namespace

// At 15 twips to a pixel, Platz(210, 135, 7740, 735) is the pixel rectangle 14, 9, 516 x 49.
QRect Platz(int links, int oben, int breite, int höhe)
{
    return QRect(twips(links), twips(oben), twips(breite), twips(höhe));
}

QRect Platz(const QRect& t) { return Platz(t.x(), t.y(), t.width(), t.height()); }

// 12 points become 16 pixels and 9.75 points become 13. A pixel size keeps Qt from scaling by the
// display's own dpi.
QFont Schrift(const QString& name, double punkt, bool fett, bool kursiv)
{
    QFont f(name);
    f.setPixelSize(punktInPixel(punkt));
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

void SchriftSetzen(QWidget* w, const QString& name, double punkt)
{
    QFont f = w->font();
    f.setFamilies({name});
    if (punkt > 0)
        f.setPixelSize(punktInPixel(punkt));
    w->setFont(f);
}

Bildfeld* Bildknopf(QWidget* eltern, const QRect& platz, const QPixmap& bild, std::function<void()> beimDrücken)
{
    Bildfeld* b = bildfeld(eltern, platz, true);
    if (!bild.isNull())
        b->setBild(bild);
    // The control is also the context object, so the connection ends with it. Whatever the
    // callback captures must live as long.
    QObject::connect(b, &Bildfeld::MouseDown, b, std::move(beimDrücken));
    return b;
}

Bildfeld* Bildknopf(QWidget* eltern, const QRect& platz, std::function<QPixmap()> maler,
                    std::function<void()> beimDrücken)
{
    // The null picture makes the other overload skip setBild(), so the painter function set below
    // is the only source.
    Bildfeld* b = Bildknopf(eltern, platz, QPixmap(), std::move(beimDrücken));
    b->setBild(std::move(maler));
    return b;
}

Bildfeld* Bild(QWidget* eltern, const QRect& platz, const QPixmap& bild)
{
    Bildfeld* b = bildfeld(eltern, platz, false);
    if (!bild.isNull())
        b->setBild(bild);
    return b;
}

Bildfeld* Bild(QWidget* eltern, const QRect& platz, std::function<QPixmap()> maler)
{
    Bildfeld* b = bildfeld(eltern, platz, false);
    b->setBild(std::move(maler));
    return b;
}

void Färben(QWidget* w, const QColor& text, const QColor& grund)
{
    QPalette farben = w->palette();
    farben.setColor(QPalette::WindowText, text);
    if (grund.isValid()) {
        farben.setColor(QPalette::Window, grund);
        // A plain child widget does not fill its background by itself, so the Window colour alone
        // would not show.
        w->setAutoFillBackground(true);
    }
    w->setPalette(farben);
}

QLabel* Etikett(QWidget* eltern, const QRect& platz, const QString& text, const QFont& schrift, Qt::Alignment lage)
{
    auto* l = new QLabel(eltern);
    // Set before the text: by default a label guesses the format, and a name like <b>x</b> would
    // lose its brackets.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setGeometry(platz);
    l->setFont(schrift);
    l->setAlignment(lage);
    return l;
}

// Finds the ink by drawing the text into a transparent image and scanning for pixels with any
// alpha. Text without ink gives a null rectangle.
QRect Textinte(const QFont& schrift, QSize größe, Qt::Alignment lage, const QString& text)
{
    // The field and where the text is laid out, with room around them for
    // ink beyond the letters' advances.
    const QFontMetrics maß(schrift);
    const int flags = int(lage) | Qt::TextDontClip;
    const QRect feld(QPoint(), größe);
    const int rand = maß.height();
    // A 100 x 20 field with a font height of 15 and text that fits gives a 130 x 50 image with its
    // corner at (-15, -15), so the field starts at (15, 15) inside it.
    const QRect fläche = (feld | maß.boundingRect(feld, flags, text)).adjusted(-rand, -rand, rand, rand);
    QImage bild(fläche.size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setFont(schrift);
    p.drawText(feld.translated(-fläche.topLeft()), flags, text);
    p.end();
    // The limits start inside out, so the first inked pixel sets all four; `rechts` still at -1
    // means there was none.
    int links = bild.width(), rechts = -1, oben = bild.height(), unten = -1;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(zeile[x]) > 0) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    }
    if (rechts < 0)
        return {};
    // Both corners are inclusive: ink from column 3 to 7 is 5 wide. The shift turns image
    // coordinates back into field coordinates.
    return QRect(QPoint(links, oben), QPoint(rechts, unten)).translated(fläche.topLeft());
}

QListWidget* Auswahlliste(QWidget* eltern, const QRect& platz, const QFont& schrift,
                          std::function<void(int zeile)> gewählt)
{
    auto* l = new QListWidget(eltern);
    l->setGeometry(platz);
    l->setFont(schrift);
    // The signal also comes when a selection is taken away, hence the check. Picking the row that
    // is already selected changes nothing and is not reported.
    QObject::connect(l, &QListWidget::itemSelectionChanged, l, [l, gewählt = std::move(gewählt)] {
        if (l->currentItem() && l->currentItem()->isSelected())
            gewählt(l->currentRow());
    });
    return l;
}

QListWidgetItem* GewählteZeile(const QListWidget& liste)
{
    QListWidgetItem* zeile = liste.currentItem();
    return zeile && zeile->isSelected() ? zeile : nullptr;
}

void TürAnimation(Bildfeld& tür)
{
    Tonausgabe(QStringLiteral("wav\\Tür.wav"), TonModus::Asynchron);
    zeige(tür, bilder::instanz().imgTür(1));
    Warten(0.3);
    zeige(tür, bilder::instanz().imgTür(0));
}

void ZurückZumHauptbildschirm(Bildschirm& fenster)
{
    Temp::instanz().entladen(&fenster);
    Haupt::zeigen();
}

void ÜbungVerlassen(Bildschirm& fenster, Bildfeld& tür)
{
    // The door belongs to the screen, so it has to move before the screen is unloaded.
    TürAnimation(tür);
    ZurückZumHauptbildschirm(fenster);
}

void HebelAnimation(Bildfeld& hebel, const std::function<void()>& neustart)
{
    Tonausgabe(QStringLiteral("wav\\hebel.wav"), TonModus::Asynchron);
    zeige(hebel, bilder::instanz().imgHebel(1));
    Warten(0.3);
    zeige(hebel, bilder::instanz().imgHebel(0));
    // Calling an empty std::function would throw, so a screen may pass none.
    if (neustart)
        neustart();
}

void RoboterAnsage(Bildfeld& roboter, int aufgabeGelöst, const std::function<void()>& anweisung,
                   TonModus hinweisModus)
{
    zeige(roboter, bilder::instanz().Roboter(1));
    Tonausgabe(QStringLiteral("wav\\roboter.wav"), TonModus::Synchron);
    zeige(roboter, bilder::instanz().Roboter(0));
    // 0 means the task is open; any other value counts as solved.
    if (aufgabeGelöst == 0) {
        if (anweisung)
            anweisung();
    } else {
        Tonausgabe(QStringLiteral("wav\\Hebelhinweis.wav"), hinweisModus);
    }
}

void Versuchsanzeige(Bildfeld& vMeter, int versuche)
{
    // A count of -1 shows dial 0 and a count of 7 shows dial 4, so no other picture is asked for.
    zeige(vMeter, bilder::instanz().vMeter(std::clamp(versuche, 0, 4)));
}

void VersuchZählen(Bildfeld& vMeter, qint16& versuche)
{
    if (versuche < 4)
        ++versuche;
    Versuchsanzeige(vMeter, versuche);
}

} // namespace kh
