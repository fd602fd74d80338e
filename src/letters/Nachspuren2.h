#pragma once
#include "letters/Nachspurfilm.h"
#include "platform/Bildschirm.h"

#include <QRandomGenerator>
#include <QtGlobal>

class QLabel;

namespace kh {

class Bildfeld;
class FilmSpieler;
class Nachspurpad;

// Recognising a traced letter: a film writes a drawn letter, the child
// presses its key. The attempts of a solved task go into the child's
// tracing statistics; the lever starts the next letter.
class Nachspuren2 : public Bildschirm {
public:
    explicit Nachspuren2(QWidget* eltern = nullptr);

    void Form_Activate() override;
    void NeueAufgabe();
    void Taste_MouseDown(int index);
    void PadGroß_MouseDown();
    void Roboter_MouseDown();
    void imgNeu_MouseDown();
    void imgende_MouseDown();

    // Puts sound `laut` up as the target, as if it had been drawn.
    void ZielSetzen(int laut);

    int Ziel() const { return m_ziel; }
    const QString& Zielname() const { return m_zielname; }
    int Versuche() const { return m_versuche; }
    bool Gelöst() const { return m_gelöst; }
    // The film asked for, by its relative name.
    const QString& Filmname() const { return m_filmname; }

    FilmSpieler* ShockwaveFlash1;
    Nachspurpad* pad;
    Bildfeld* Roboter;
    Bildfeld* imgHebel;
    Bildfeld* imgNeu;
    Bildfeld* vMeter;
    QLabel* lblKind;
    Bildfeld* imgende;

private:
    void Padausgabe(const QString& buchstabe);
    void FilmAb();
    void TastenZeiger(bool offen);

    int m_ziel = 1;
    QString m_zielname;
    qint16 m_versuche = 0;
    bool m_gelöst = false;
    Filmordner m_ordner;
    QString m_filmname;
    QRandomGenerator m_zufall;
};

} // namespace kh
