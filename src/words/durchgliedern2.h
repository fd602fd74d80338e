#pragma once
#include "pad/PadLaden.h"
#include "pad/Tastenbeschriftung.h"
#include "platform/Bildschirm.h"
#include "words/Durchgliederung.h"

#include <QList>
#include <QPixmap>
#include <array>

class QLabel;
class QTimer;

namespace kh {

class Bildfeld;

// "Wörter schreiben": the child hears a word and writes it letter by letter
// on the picture pad. Every finished word lights a lamp; ten lamps raise the
// level.
class durchgliedern2 : public Bildschirm {
public:
    explicit durchgliedern2(QWidget* eltern = nullptr);

    void Form_Activate() override;
    void NeueAufgabe();
    void Taste_MouseDown(int index); // index = key number - 1
    void Timer1_Timer();
    void imgAufgabe_Click();
    void speaker_MouseDown();
    void imgNeu_MouseDown();
    void imgende_MouseDown();

    const QString& Wort() const { return m_wort; }
    int Wortnummer() const { return m_wortnummer; }
    int Stelle() const { return m_stelle; }
    bool Geloest() const { return m_gelöst; }
    const Durchgliederung::Lernstand& Stand() const { return m_stand; }
    // The box shown while a later letter is pointed out, in the letter's colour.
    const QString& Hinweisbuchstabe() const { return m_hinweis; }
    QColor Hinweisfarbe() const { return m_hinweisfarbe; }

    // Letter `text` in box i (1..10), in colour `schrift`; the boxes follow
    // their texts' widths.
    void BoxZeigen(int i, const QString& text, const QColor& schrift);
    // A wrong letter in the red box, sized to it.
    void EingabeZeigen(const QString& buchstabe);

    Bildfeld* imgende;
    Bildfeld* imgAufgabe;
    Bildfeld* Speaker;
    Bildfeld* imgVorgabe;
    Bildfeld* imgHebel;
    Bildfeld* imgNeu;
    QLabel* lblKind;
    QLabel* lblEingabe;
    std::array<QLabel*, 11> LblBst{};       // 1..10
    QLabel* LblKategorie;
    std::array<Bildfeld*, 11> Lampe{};      // 1..10
    std::array<Bildfeld*, 42> Taste{};      // the 29 visible keys; the others stay empty
    QList<QLabel*> Lbl;                     // the single-letter key captions
    QWidget* lblGiftschrank;
    QTimer* Timer1;

private:
    void AufgabeVorsprechen();
    void Anzeige();
    void WortBeendet();
    void Boxenfluss();
    void LampenZeigen(int an);
    // The captions in small letters or capitals, placed between the key rows.
    void Beschriftung(bool klein);
    void BeschriftungenEinpassen();
    void BuchstabenEinpassen();
    QString Wortaufnahme(int n) const;
    void TastenFreigeben(bool frei);

    Tastenbeschriftung m_beschriftung;
    Padstand m_pad;
    Durchgliederung::Lernstand m_stand;
    QString m_endung = QStringLiteral("dg1");
    QString m_wort;
    int m_wortnummer = 0;
    int m_stelle = 1;
    int m_eingabehöhe = 0; // the red box's, for the school font
    bool m_gelöst = false;
    QString m_hinweis;
    QColor m_hinweisfarbe;
    QPixmap m_merkbild;
    QPixmap m_lampeAktiv, m_lampeInaktiv;
};

} // namespace kh
