#pragma once
#include "frame/Einstellungsseite.h"
#include "pad/Anlauttastatur.h"
#include "pad/Padverwaltung.h"

#include <QLabel>
#include <QList>
#include <QWidget>

class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kh {

// The teacher's pad layout editor "Anlaut-Tastatur": shows the current
// child's layout on the keyboard board; key clicks step a key to its next
// variant, the toggle locks or allows Y, X, C, V, CH; layouts are chosen,
// created, deleted and given to the whole class. The selected layout is
// always the current child's layout.
class einstPad : public Einstellungsseite {
public:
    explicit einstPad(QWidget* eltern = nullptr);

    // The three faces of the lock toggle.
    enum class Gesicht { Neutral, Gesperrt, Erlaubt };
    Gesicht gesicht() const { return m_gesicht; }
    // The selected layout's file name; empty when none is selected.
    QString ausgewählt() const;

    // Handlers, named after control and event.
    void Form_Load();
    void FilePad_Click();
    void Taste_MouseDown(int index);
    void Giftschrank_MouseDown();
    void cmdPadLöschen_Click();
    void cmdPadZuweisen_Click();
    void cmdPadErzeugen_Click();
    void cmdPadOk_Click();

    QLabel* Image1;
    QList<QLabel*> Taste;
    QList<QWidget*> lblGiftschrank;
    QLabel* Giftschrank;
    QListWidget* FilePad;
    QPushButton* cmdPadLöschen;
    QPushButton* cmdPadZuweisen;
    QPushButton* cmdPadErzeugen;
    QLabel* lblPad;
    QLineEdit* txtPad;
    QPushButton* cmdPadOk;

    // Message texts.
    static const QString TextNichtVeränderbar;
    static const QString TextNichtLöschbar;
    static const QString TextNameVorhanden;
    static const QString TextNameUnzulässig;
    static const QString TextNichtAngelegt;
    static const QString TextVerschwunden;
    static const QString TextNichtGespeichert;
    static QString textOhneOrdner(const QStringList& kinder);
    static const QString TitelHinweis;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void listeLesen();
    void padZeigen(const QString& dateiname);
    void giftschrankLesen(const QString& dateiname);
    void gesichtSetzen(Gesicht g);
    void hinweis(const QString& text);
    // False, with the teacher told why, unless the record was written.
    bool gespeichert(Schreibergebnis ergebnis);
    void wartenZeigen(bool an);
    void padnameSpeichern(const QString& dateiname);
    void ohneOrdnerMelden(const QStringList& kinder);

    Tastenwerte m_variantenzahl{};
    Gesicht m_gesicht = Gesicht::Neutral;
    // While set, a selection the window makes itself keeps the child's
    // Padname: it names the same layout in another letter case.
    bool m_padnameBehalten = false;
    QLabel* m_warten = nullptr;
};

} // namespace kh
