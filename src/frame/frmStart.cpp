#include "frame/frmStart.h"

#include "frame/Globals.h"
#include "frame/Haupt.h"
#include "frame/Startpruefung.h"
#include "frame/frmPfad.h"
#include "frame/mdlRegistry.h"
#include "platform/EinzelInstanz.h"
#include "platform/Meldung.h"
#include "platform/Temp.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace kh {

frmStart::frmStart(EinzelInstanz& instanz) : QWidget(nullptr, Qt::FramelessWindowHint), m_instanz(instanz)
{
    setWindowTitle(QStringLiteral("Kladdenhafen starten..."));
    setFixedSize(twips(7200), twips(4650));
    // Black through the palette, not a style sheet: a style sheet would pass
    // on to the message boxes shown over this window and hide their text.
    setAutoFillBackground(true);
    QPalette schwarz = palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    setPalette(schwarz);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    auto* band = new QLabel(this);
    band->setGeometry(0, 0, width(), 150);
    band->setStyleSheet(QStringLiteral("background: white; color: #1b4f8a; font: bold 34px 'KorvoN';"));
    band->setAlignment(Qt::AlignCenter);
    band->setText(QStringLiteral("Kladdenhafen"));
    auto* rahmen = new QWidget(this);
    rahmen->setGeometry(20, 170, width() - 40, height() - 190);
    rahmen->setStyleSheet(QStringLiteral("background: palette(button); color: black;"));
    auto* lay = new QVBoxLayout(rahmen);
    for (const char* t : {"Das Programm wird geladen.", "Bitte warten."}) {
        auto* l = new QLabel(QString::fromUtf8(t), rahmen);
        l->setAlignment(Qt::AlignCenter);
        QFont f(QStringLiteral("KorvoN"));
        f.setPixelSize(punktInPixel(18));
        l->setFont(f);
        lay->addWidget(l);
    }
}

frmStart::Ausgang frmStart::Form_Activate()
{
    if (!m_instanz.sperren()) {
        Meldung::zeigen(this, Startpruefung::TextZweiteInstanz);
        return Ausgang::ZweiteInstanz;
    }

    QVariant gelesen;
    Datenpfad.clear();
    if (RegWertLesen(QStringLiteral("Datenablage"), gelesen) == RegOk)
        Datenpfad = gelesen.toString();
    const QString roh = Datenpfad;
    Datenpfad = Startpruefung::normalisieren(roh);

    if (!Startpruefung::ordnerZulässig(Datenpfad)) {
        Meldung::zeigen(this, Startpruefung::textOrdnerAbgelehnt(Startpruefung::anzeigename(roh)),
                        Startpruefung::TitelOrdnerAbgelehnt,
                        Meldung::Symbol::Kritisch);
        hide();
        frmPfad::öffnen();
        return Ausgang::OrdnerAbgelehnt;
    }

    if (!Startpruefung::QPX75Test(Datenpfad)) {
        Meldung::zeigen(this, Startpruefung::textKeinSchreibrecht(Datenpfad), Startpruefung::TitelKeinSchreibrecht,
                        Meldung::Symbol::Kritisch);
        return Ausgang::KeinSchreibrecht;
    }

    hide();
    Temp::instanz().zeigeHintergrund();
    Temp::instanz().zeigen(new Haupt);
    return Ausgang::Hauptbildschirm;
}

} // namespace kh
