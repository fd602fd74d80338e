#pragma once
#include <QImage>
#include <QWidget>
#include <future>

namespace kh {

class EinzelInstanz;

// The start-up window: shows "Das Programm wird geladen." while it checks
// the single instance, the data folder and its write permission, then hands
// over to the main screen. It lies in the middle of the backdrop, the
// program's one top-level window, which is thus on the screen from the start.
class frmStart : public QWidget {
    Q_OBJECT
public:
    enum class Ausgang { Hauptbildschirm, ZweiteInstanz, OrdnerAbgelehnt, KeinSchreibrecht };

    explicit frmStart(EinzelInstanz& instanz);

    // Shows the backdrop and this window and waits until it is painted: the
    // checks that follow draw nothing until they end, which takes a while on
    // a slow shared folder, and "Bitte warten." must be seen meanwhile.
    void zeigen();

    // Runs the start-up steps in their order. Returns how start-up ended;
    // for OrdnerAbgelehnt the data-folder dialog is open and the program
    // lives as long as it; for the other ways but Hauptbildschirm it ends.
    Ausgang Form_Activate();

    // The window's face, title band and panel with its two lines, as one
    // picture; `knopffläche` is the panel's colour.
    static QImage Ansicht(const QColor& knopffläche);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    EinzelInstanz& m_instanz;
    std::future<QImage> m_ansicht; // drawn in a worker from the start
    QImage m_gemalt; // fetched at the first paint
};

} // namespace kh
