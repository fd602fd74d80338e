#pragma once
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <array>
#include <functional>
#include <span>

namespace kh {

class Bildfeld;

// The moving parts the two word machines share: letter boxes, levers that
// are pulled or jam, the chute, the blinking eye and the robot's face.
namespace Wortmaschine {

// A letter box or switch letter: Arial letters that report the left mouse
// button going down (a double-click is one press), with the program's pointer.
class Buchstabenfeld : public QLabel {
public:
    Buchstabenfeld(QWidget* eltern, const QRect& platz, std::function<void()> gedrückt);
};

// Background and letter colour of a box; an invalid ground is transparent.
void färben(QLabel* l, const QColor& grund, const QColor& schrift, bool rahmen = true);
// Swaps a picture and shows it at once, before a wait.
void zeigen(Bildfeld* feld, const QPixmap& bild);
// A lever pulled: "hebel.wav", its pulled picture for 0.3 s, then at rest.
void ziehen(Bildfeld* hebel, const QPixmap& gezogen, const QPixmap& ruhe);
// A lever or switch that refuses: "hebelkaputt.wav".
void kaputt();
// The letter runs through the chute from cell `oben` to the last one, or
// back up; each cell shows it for 0.05 s.
void rutschen(std::span<QLabel* const> zellen, int oben, const QString& buchstabe, bool aufwärts);
// The eye: shut for 0.1 s, open for 0.2 s.
void blinzeln(Bildfeld* auge, const QPixmap& zu, const QPixmap& auf);

// The machine's own pictures, drawn once per screen.
struct Bilder {
    // `neuKnauf` and `rückKnauf` colour the new-task and the undo lever.
    Bilder(QColor neuKnauf, QColor rückKnauf);
    QPixmap schalterRuhe, schalterAktiv, augeAuf, augeZu, roboRot, roboGrün;
    QPixmap neuOben, neuGezogen, türAuf, türZu, rückRuhe, rückAktiv;
    std::array<QPixmap, 2> worthebelRuhe, worthebelAktiv; // 0 left, 1 right
};

// The robot speaks: green nose while "roboter.wav" plays to its end.
void roboterAn(Bildfeld* roboter, const Bilder& b);
void roboterAus(Bildfeld* roboter, const Bilder& b);

} // namespace Wortmaschine
} // namespace kh
