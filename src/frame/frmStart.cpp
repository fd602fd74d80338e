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

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace kh {
namespace {
// A window system that never exposes the window does not hold up the start.
constexpr int HöchsteWartezeitMs = 500;
} // namespace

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
    // Colours through palettes and fonts without fallback faces: the texts
    // are fixed and the face has all their letters, and this window is up
    // before the style-sheet engine or the fallback lists are needed.
    const auto schrift = [](int pixel, bool fett) {
        QFont f(QStringLiteral("KorvoN"));
        f.setPixelSize(pixel);
        f.setBold(fett);
        f.setStyleStrategy(QFont::NoFontMerging);
        return f;
    };
    const auto fläche = [](QWidget* w, const QColor& grund, const QColor& text) {
        QPalette farben = w->palette();
        farben.setColor(QPalette::Window, grund);
        farben.setColor(QPalette::WindowText, text);
        w->setPalette(farben);
        w->setAutoFillBackground(true);
    };
    auto* band = new QLabel(QStringLiteral("Kladdenhafen"), this);
    band->setGeometry(0, 0, width(), 150);
    fläche(band, Qt::white, QColor(0x1b, 0x4f, 0x8a));
    band->setFont(schrift(34, true));
    band->setAlignment(Qt::AlignCenter);
    auto* rahmen = new QWidget(this);
    rahmen->setGeometry(20, 170, width() - 40, height() - 190);
    fläche(rahmen, rahmen->palette().color(QPalette::Button), Qt::black);
    const char* zeilen[] = {"Das Programm wird geladen.", "Bitte warten."};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(QString::fromUtf8(zeilen[i]), rahmen);
        l->setGeometry(0, i * rahmen->height() / 2, rahmen->width(), rahmen->height() / 2);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(schrift(punktInPixel(18), false));
    }
}

void frmStart::zeigen()
{
    show();
    // The window system exposes a new window a moment after it is mapped;
    // painted before that, nothing would reach the screen.
    QElapsedTimer gewartet;
    gewartet.start();
    while (!windowHandle()->isExposed() && gewartet.elapsed() < HöchsteWartezeitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::usleep(100);
    }
    repaint();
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
