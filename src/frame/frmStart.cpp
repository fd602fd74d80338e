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
#include <QPainter>
#include <QThread>

namespace kh {
namespace {
// A window system that never exposes the window does not hold up the start.
constexpr int HöchsteWartezeitMs = 500;
} // namespace

frmStart::frmStart(EinzelInstanz& instanz) : QWidget(&Temp::instanz()), m_instanz(instanz)
{
    setWindowTitle(QStringLiteral("Kladdenhafen starten..."));
    setFixedSize(twips(7200), twips(4650));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Its texts are drawn while the window system starts: their fonts are
    // loaded then, not when the window must first be seen.
    m_ansicht = std::async(std::launch::async, Ansicht, palette().color(QPalette::Button));
}

QImage frmStart::Ansicht(const QColor& knopffläche)
{
    const QRect fenster(0, 0, twips(7200), twips(4650));
    QImage bild(fenster.size(), QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    // Fixed texts in a face that has all their letters: no fallback faces.
    const auto schrift = [](int pixel, bool fett) {
        QFont f(QStringLiteral("KorvoN"));
        f.setPixelSize(pixel);
        f.setBold(fett);
        f.setStyleStrategy(QFont::NoFontMerging);
        return f;
    };
    const QRect band(0, 0, fenster.width(), 150);
    p.fillRect(band, Qt::white);
    p.setFont(schrift(34, true));
    p.setPen(QColor(0x1b, 0x4f, 0x8a));
    p.drawText(band, Qt::AlignCenter, QStringLiteral("Kladdenhafen"));

    const QRect rahmen(20, 170, fenster.width() - 40, fenster.height() - 190);
    p.fillRect(rahmen, knopffläche);
    p.setFont(schrift(punktInPixel(18), false));
    p.setPen(Qt::black);
    const char* zeilen[] = {"Das Programm wird geladen.", "Bitte warten."};
    for (int i = 0; i < 2; ++i) {
        const QRect zeile(rahmen.left(), rahmen.top() + i * rahmen.height() / 2, rahmen.width(), rahmen.height() / 2);
        p.drawText(zeile, Qt::AlignCenter, QString::fromUtf8(zeilen[i]));
    }
    return bild;
}

void frmStart::paintEvent(QPaintEvent*)
{
    if (m_gemalt.isNull())
        m_gemalt = m_ansicht.get();
    QPainter(this).drawImage(0, 0, m_gemalt);
}

void frmStart::zeigen()
{
    Temp& hintergrund = Temp::instanz();
    hintergrund.zeigeHintergrund();
    hintergrund.zentrieren(this);
    show();
    // The window system exposes a new window a moment after it is mapped,
    // and only then is it painted.
    QElapsedTimer gewartet;
    gewartet.start();
    while (m_gemalt.isNull() && gewartet.elapsed() < HöchsteWartezeitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::usleep(100);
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
        // The program lives as long as the dialog: nothing else stays open.
        hide();
        Temp::instanz().hide();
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
