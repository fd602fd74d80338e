#pragma once
#include "letters/Nachspurfilm.h"
#include "platform/Bildschirm.h"

class QLabel;

namespace kh {

class Bildfeld;
class FilmSpieler;
class Nachspurpad;

// Tracing a chosen letter: the child presses any letter key, hears its
// sound and sees the film that writes it in its school font and writing
// style. Nothing is scored or recorded.
class Nachspuren1 : public Bildschirm {
public:
    explicit Nachspuren1(QWidget* eltern = nullptr);

    void Form_Activate() override;
    void NeueAufgabe();
    void Taste_MouseDown(int index);
    void PadGroß_MouseDown();
    void speaker_MouseDown();
    void Roboter_MouseDown();
    void imgende_MouseDown();

    const QString& Buchstabe() const { return m_buchstabe; }
    // The film asked for, by its relative name.
    const QString& Filmname() const { return m_filmname; }

    FilmSpieler* ShockwaveFlash1;
    Bildfeld* imgBild;
    Bildfeld* speaker;
    Bildfeld* Roboter;
    Nachspurpad* pad;
    QLabel* lblKind;
    Bildfeld* imgende;

private:
    void Padausgabe();
    void FilmAb();

    QString m_buchstabe = QStringLiteral("A");
    Filmordner m_ordner;
    QString m_filmname;
};

} // namespace kh
