#pragma once
#include "frame/Einstellungsseite.h"
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kh {

// "Zugangscode und Datenablage": the teacher stores a new access code of one
// to four characters, and opens the data-folder dialog. The code in force is
// never shown, only whether it is the school's own or the factory code; so a
// new code is typed twice and stored, as a salted hash, only when both agree.
class einstCode : public Einstellungsseite {
public:
    explicit einstCode(QWidget* eltern = nullptr);

    void Form_Load();
    void cmdPin_Click();
    void cmdDatenablage_Click();

    QGroupBox* Frame1;
    QLineEdit* txtPinAlt;
    QLineEdit* txtPinNeu;
    QLineEdit* txtPinNeu2; // the same code again
    QPushButton* cmdPin;
    QGroupBox* Frame2;
    QPushButton* cmdDatenablage;

    static const QString TextEigenerCode;
    static const QString TextWerkscode;
    static const QString TitelNichtGespeichert;
    static QString textNichtGespeichert();
    static const QString TitelVerschieden;
    static const QString TextVerschieden;
};

} // namespace kh
