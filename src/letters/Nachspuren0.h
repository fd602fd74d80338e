#pragma once
#include "platform/Bildschirm.h"

#include <QPixmap>
#include <array>

class QLabel;

namespace kh {

class Bildfeld;
class FilmSpieler;

// The tracing chooser: free choice of a letter on the left, recognising a
// traced letter on the right, each with a looping preview and an OK button;
// the big robot between them explains both. Records nothing.
class Nachspuren0 : public Bildschirm {
public:
    explicit Nachspuren0(QWidget* eltern = nullptr);

    void Form_Activate() override;
    void Image3_MouseDown();
    void imgOk_MouseDown(int index); // 1 free choice, 2 recognition
    void imgende_MouseDown();

    FilmSpieler* Flash1;
    FilmSpieler* Flash2;
    std::array<Bildfeld*, 3> imgOk{}; // 1, 2
    Bildfeld* Image1;
    Bildfeld* Image3;
    QLabel* lblWarten;
    QLabel* lblKind;
    Bildfeld* imgende;

private:
    void roboterBild(int bild, double sekunden = 0);
};

} // namespace kh
