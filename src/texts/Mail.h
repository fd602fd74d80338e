#pragma once
#include "platform/Bildschirm.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QListWidget;
class QTimer;

namespace kh {

class Bildfeld;
class RichTextBox;
class Schreibpad;

// "E-Mails": the child's own letter written with the writing pad, the ten
// received letters opened read-only, sending copies of the own letter to
// any child, deleting, printing and reading aloud. The box's colour says
// whether the own letter is open (white) or not.
class Mail : public Bildschirm {
public:
    explicit Mail(QWidget* eltern = nullptr);
    ~Mail() override;

    void Form_Activate() override;

    // Mailbox, sending and deleting.
    void MailRefresh();
    void cmdSend_MouseDown();
    void List1_Click();
    void FileKind_Click();
    void cmdSend2_MouseDown();
    void cmdDontSend_MouseDown();
    void cmdMeldungEnde_MouseDown();
    void cmdSendEnde_MouseDown();
    void cmdMüll_MouseDown();
    void cmdLöschenJa_MouseDown();
    void cmdLöschenNein_MouseDown();
    void imgNeu_MouseDown();

    // Letters, printing, typing, door, robot.
    void imgText_Click(int index);
    void Timer1_Timer();
    void Print_MouseDown();
    void rtfText_KeyPress(int zeichen);
    void imgende_MouseDown();
    void cmdGliedern_MouseDown();

    // Saves the box as the own letter; false when it could not be written.
    [[nodiscard]] bool MailentwurfSpeichern();
    // A message in the recipient frame; `sendEnde` picks the closing button
    // that closes the whole frame, else the one back to the recipient choice.
    void MeldungZeigen(const QString& text, bool gut, bool sendEnde);
    void SchulschriftSetzen();
    void KreisSetzen(int k);

    // -1 none, 0 the own letter, 1..10 the received letter of that slot.
    int OffenerBrief = -1;

    // How a letter is printed; the default prints on the default printer.
    std::function<bool(RichTextBox&)> drucken;

    static const QColor Weiß;
    static const QColor Empfangen;

    RichTextBox* rtfText;
    QLabel* lblAbsender;
    std::array<Bildfeld*, 11> imgText{}; // 0 own letter, 1..10 slots
    Bildfeld* imgKreis;
    Bildfeld* cmdSend;
    Bildfeld* cmdMüll;
    Bildfeld* cmdGliedern;
    QLabel* lblKind;
    Bildfeld* Print;
    Bildfeld* imgHebel;
    Bildfeld* imgNeu;
    Bildfeld* imgende;
    QTimer* Timer1;
    Schreibpad* pad;

    QFrame* frmLöschen;
    Bildfeld* cmdLöschenJa;
    Bildfeld* cmdLöschenNein;

    QFrame* frmSend;
    QListWidget* List1;
    QListWidget* FileKind;
    QFrame* Frame1;
    Bildfeld* cmdDontSend;
    Bildfeld* cmdSend2;
    std::array<QPixmap, 2> vorlageSend;
    QFrame* frmMeldung;
    Bildfeld* imgMeldung;
    QLabel* lblMeldung;
    Bildfeld* cmdSendEnde;
    Bildfeld* cmdMeldungEnde;
    std::array<QPixmap, 2> vorlageLetter; // 0 thumb down, 1 thumb up

    // Texts of failures the child is told about.
    static const QString TextNichtGespeichert;
    static const QString TextNichtGelöscht;
    static QString TextNichtVerschickt(const QString& kind, const QString& klasse);

protected:

private:
    QString schulschrift() const;
    void rahmenBauen();
    void frameSchließen(bool löschen, bool senden);

    QPixmap m_lesebotAuf, m_lesebotZu;
    int m_sendBild = 0;
};

} // namespace kh
