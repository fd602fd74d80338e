#pragma once
#include "platform/Bildschirm.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kh {

class Bildfeld;

// The children's main screen: class, child and machine choice, with the
// teacher-code prompt, the about box and the end dialog as further panels.
// It stays loaded under an open exercise window.
class Haupt : public Bildschirm {
    Q_OBJECT
public:
    explicit Haupt(QWidget* eltern = nullptr);
    ~Haupt() override;

    // The loaded main screen, or nullptr.
    static Haupt* geladen();
    // Show: makes the loaded main screen the front screen, loading a fresh
    // one when there is none.
    static void zeigen();

    void Form_Activate() override;

    void List1_Click();
    void FileKind_Click();
    void imgÜbung_MouseDown(int k);
    void Namen_MouseDown();
    void imgende_MouseDown();
    void imgLehrkraft_MouseDown();
    void cmdPinOk_Click();
    void imgInfo_MouseDown();
    void cmdInfoOk_Click();
    void cmdJa_Click();
    void cmdNein_Click();

    // Controls, named as the screen's handlers know them.
    QWidget* frmKlassen;
    QListWidget* List1;
    QWidget* frmKinder;
    QListWidget* FileKind;
    QWidget* frmÜbungen;
    std::array<Bildfeld*, 12> imgÜbung{}; // 1..11
    QLabel* lblWarten;
    QWidget* frmCode;
    // The code prompt's controls: built at the first call of its handlers.
    QLabel* LblPin = nullptr;
    QLineEdit* txtPin = nullptr;
    QPushButton* cmdPinOk = nullptr;
    // The info and end panels' controls: built when first opened.
    QWidget* frmInfo;
    QPushButton* cmdInfoOk = nullptr;
    QWidget* frmEnde;
    QPushButton* cmdJa = nullptr;
    QPushButton* cmdNein = nullptr;
    Bildfeld* Namen;
    QLabel* lblKind;
    Bildfeld* imgLehrkraft;
    Bildfeld* imgInfo;
    Bildfeld* imgende;

    // The prompt's text, naming the installation's factory code.
    static QString textPin(const QString& werkscode);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* panel(const QString& titel);
    void codefeldBauen();
    void infofeldBauen();
    void endefeldBauen();
    void panelsVerbergen();
    void alleMaschinenVerbergen();
    void MaschinenZeigen();
    void KlassenlisteAufbauen();
    void KinderlisteAuffrischen();

    QString m_kinderKlasse; // the class FileKind lists; empty before a class is chosen
};

} // namespace kh
