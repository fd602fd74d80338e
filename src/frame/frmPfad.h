#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWindow;

namespace kh {

namespace Meldung {
enum class Symbol;
}

// The data-folder dialog: shows the folder stored as "Datenablage", proposes
// the standard folder or lets the administrator browse for one or type it,
// and takes a folder over only when it holds the nine markers. Taking over
// stores the folder and ends the program, so the next start works on it; the
// running program never switches folders.
class frmPfad : public QDialog {
    Q_OBJECT
public:
    explicit frmPfad(QWidget* eltern = nullptr);

    // A window of its own, not modal, deleted when it closes.
    static frmPfad* öffnen();

    void Form_Load();
    void cmdApiPfad_Click();
    void cmdBrowse_Click();
    void cmdExplorer_Click();
    void cmdNeuerPfad_Click();
    // Another window of the program became active after the dialog had the
    // front: close without storing.
    void Form_Deactivate(QWidget* neuAktiv);
    // Stores `ordner` as "Datenablage" and ends the program.
    void OrdnerÜbernehmen(const QString& ordner);

    // The folder picker; empty restores the system's dialog.
    using Ordnerwahl = std::function<QString(QWidget* eltern, const QString& titel)>;
    static void ordnerwahlSetzen(Ordnerwahl wahl);

    QPushButton* const cmdApiPfad;
    QPushButton* const cmdBrowse;
    QPushButton* const cmdExplorer;
    QPushButton* const cmdNeuerPfad;
    QLabel* const lblPfadAktuell;
    QLineEdit* const txtPfadNeu;

protected:
    void reject() override;

private:
    void fensterwechsel(QWindow* fenster);
    void melden(const QString& text, const QString& titel, Meldung::Symbol symbol);
    bool eigenesFenster(const QWidget* w) const;

    int m_eigeneFenster = 0; // picker or message box of this dialog open
    bool m_warVorn = false;  // the dialog has had the front since it opened
};

} // namespace kh
