/*
 * Plays the small animations of the word machines: a picture or letter is changed, painted at once
 * and held for a moment before the next change. The waits sit inside the functions, so a sequence
 * is finished when its function returns. The pictures come from a Bilder object the caller keeps.
 * The robot's face is the exception to the self-contained sequences: it stays lit until the caller
 * switches it off.
 */
#include "words/Wortmaschine.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Mausfolge.h"
#include "frame/Tonausgabe.h"
#include "frame/Warten.h"
#include "frame/Zeiger.h"
#include "frame/bilder.h"
#include "words/Wortmaschinenbilder.h"

namespace kh::Wortmaschine {

Buchstabenfeld::Buchstabenfeld(QWidget* eltern, const QRect& platz, std::function<void()> gedrückt) : QLabel(eltern)
{
    // Plain text keeps a caption from being read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setGeometry(platz);
    setFont(Schrift(QStringLiteral("Arial"), 27.75));
    setCursor(Handzeiger());
    // The filter is a child of the label and goes with it. `gedrückt` is called unchecked, so it
    // must hold a function.
    connect(new Mausfolge(this), &Mausfolge::MouseDown, this,
            [gedrückt = std::move(gedrückt)](Qt::MouseButton taste) {
                if (taste == Qt::LeftButton)
                    gedrückt();
            });
}

void färben(QLabel* l, const QColor& grund, const QColor& schrift, bool rahmen)
{
    // The whole style sheet is replaced, so ground, letter colour and frame are set together.
    // name() carries no alpha: a half-transparent ground comes out solid.
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: %3; }")
                         .arg(grund.isValid() ? grund.name() : QStringLiteral("transparent"), schrift.name(),
                              rahmen ? QStringLiteral("1px solid black") : QStringLiteral("none")));
}

void zeigen(Bildfeld* feld, const QPixmap& bild)
{
    feld->setBild(bild);
    feld->repaint();
}

void ziehen(Bildfeld* hebel, const QPixmap& gezogen, const QPixmap& ruhe)
{
    // Asynchronous, so the lever moves while its sound is heard.
    Tonausgabe(QStringLiteral("wav\\hebel.wav"), TonModus::Asynchron);
    zeigen(hebel, gezogen);
    Warten(0.3);
    zeigen(hebel, ruhe);
}

void kaputt() { Tonausgabe(QStringLiteral("wav\\hebelkaputt.wav"), TonModus::Asynchron); }

void rutschen(std::span<QLabel* const> zellen, int oben, const QString& buchstabe, bool aufwärts)
{
    const int letzte = int(zellen.size()) - 1;
    // With 6 cells and `oben` 2 (counted from 0) there are four steps: 2, 3, 4, 5 downwards or 5,
    // 4, 3, 2 upwards. An empty span runs no step.
    for (int s = 0; s <= letzte - oben; ++s) {
        QLabel* l = zellen[size_t(aufwärts ? letzte - s : oben + s)];
        l->setText(buchstabe);
        l->show();
        l->repaint();
        Warten(0.05);
        // Each cell is left hidden and empty before the next one lights up.
        l->hide();
        l->repaint();
        l->clear();
    }
}

void blinzeln(Bildfeld* auge, const QPixmap& zu, const QPixmap& auf)
{
    zeigen(auge, zu);
    Warten(0.1);
    zeigen(auge, auf);
    Warten(0.2);
}

// Pixmaps need a running QGuiApplication, so this cannot be built before it.
Bilder::Bilder(QColor neuKnauf, QColor rückKnauf)
{
    namespace B = Wortmaschinenbilder;
    schalterRuhe = B::Schalter(false);
    schalterAktiv = B::Schalter(true);
    augeAuf = B::Auge(true);
    augeZu = B::Auge(false);
    roboRot = B::Roboter(false);
    roboGrün = B::Roboter(true);
    neuOben = B::Neuhebel(false, neuKnauf);
    neuGezogen = B::Neuhebel(true, neuKnauf);
    // The same door as on every other screen.
    türAuf = bilder::instanz().imgTür(0);
    türZu = bilder::instanz().imgTür(1);
    rückRuhe = B::Rückhebel(false, rückKnauf);
    rückAktiv = B::Rückhebel(true, rückKnauf);
    for (int r = 0; r < 2; ++r) {
        worthebelRuhe[size_t(r)] = B::Worthebel(r == 1, false);
        worthebelAktiv[size_t(r)] = B::Worthebel(r == 1, true);
    }
}

void roboterAn(Bildfeld* roboter, const Bilder& b)
{
    zeigen(roboter, b.roboGrün);
    // Waiting for the sound keeps whatever the caller plays next from overlapping it.
    Tonausgabe(QStringLiteral("wav\\roboter.wav"), TonModus::Synchron);
}

void roboterAus(Bildfeld* roboter, const Bilder& b) { zeigen(roboter, b.roboRot); }

} // namespace kh::Wortmaschine
