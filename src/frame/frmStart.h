#pragma once
#include <QWidget>
#include <functional>

namespace kh {

class EinzelInstanz;

// The start-up window: shows "Das Programm wird geladen." while it checks
// the single instance, the data folder and its write permission, then hands
// over to the backdrop and the main screen.
class frmStart : public QWidget {
    Q_OBJECT
public:
    enum class Ausgang { Hauptbildschirm, ZweiteInstanz, OrdnerAbgelehnt, KeinSchreibrecht };

    explicit frmStart(EinzelInstanz& instanz);

    // Shows the window and waits until it is on the screen and painted: the
    // checks that follow draw nothing until they end, which takes a while on
    // a slow shared folder, and "Bitte warten." must be seen meanwhile.
    void zeigen();

    // Runs the start-up steps in their order. Returns how start-up ended;
    // for OrdnerAbgelehnt the data-folder dialog is open and the program
    // lives as long as it; for the other ways but Hauptbildschirm it ends.
    Ausgang Form_Activate();

private:
    EinzelInstanz& m_instanz;
};

} // namespace kh
