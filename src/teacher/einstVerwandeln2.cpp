/*
 * Shows five figures of the current child's word chain statistics in a window of fixed size. The
 * constructor builds five rows of question and value and then calls StatistikAnzeigen, which reads
 * records 1 to 5 and has WortkettenstatistikTexte turn them into text. That function works on
 * plain records and touches neither widgets nor files. The labels have to exist before
 * StatistikAnzeigen runs, because it writes through their pointers.
 */
#include "teacher/einstVerwandeln2.h"

#include "frame/Bildschirmkit.h"
#include "frame/Kinderdateien.h"

#include <QLabel>
#include <QLocale>
#include <cmath>

namespace kh {
namespace {

// Digits stay ungrouped, so 1234 has no separator; the decimal sign follows the default locale.
QLocale Gebietsschema()
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

// A record as the system writes a number: whole numbers without decimals,
// nothing for an empty record.
QString Zahltext(const Satzzahl& z)
{
    if (z.istLeer())
        return QString();
    const double w = z.wert();
    // 3.0 takes this branch and shows as 3, while 2.5 goes on to the locale with up to seven
    // significant digits.
    if (w == std::floor(w))
        return QString::number(z.ganz());
    return Gebietsschema().toString(w, 'g', 7);
}

} // namespace

std::array<QString, 5> WortkettenstatistikTexte(const std::array<Satzzahl, 5>& satz)
{
    const auto wert = [&satz](int n) { return satz[size_t(n - 1)].wert(); };
    std::array<QString, 5> texte;
    texte.fill(QStringLiteral("0"));
    const double erfolgreich = wert(Wortkettenstatistik::KettenErfolgreich);
    // Guards both divisions against zero. With 4 successful chains, a length sum of 13 gives 3.25
    // and 5 failed attempts give 1.25.
    if (erfolgreich > 0) {
        const QLocale l = Gebietsschema();
        texte[3] = l.toString(wert(Wortkettenstatistik::SummeKettenlängen) / erfolgreich, 'f', 2);
        texte[4] = l.toString(wert(Wortkettenstatistik::Fehlversuche) / erfolgreich, 'f', 2);
    }
    for (int n = 1; n <= 3; ++n)
        texte[size_t(n - 1)] = Zahltext(satz[size_t(n - 1)]);
    return texte;
}

einstVerwandeln2::einstVerwandeln2(QWidget* eltern) : Einstellungsseite(eltern)
{
    setWindowTitle(QStringLiteral("Wörter verwandeln 2"));
    setFixedSize(Platz(0, 0, 5835, 1725).size());
    const QFont schrift = Schrift(QStringLiteral("Arial"), 8.25);
    // The value column equals the record number, so StatistikAnzeigen can address label n for
    // record n; the questions must stay out of slots 1 to 5.
    const struct {
        int oben;
        int frage;
        int wert;
        const char* text;
    } zeilen[] = {
        {90, 13, 1, "Wie oft hat das Kind eine Wortkette begonnen?"},
        {330, 14, 2, "Wie viele davon wurden erfolgreich bearbeitet?"},
        {690, 21, 3, "Welche maximale Kettenlänge hat das Kind erreicht?"},
        {930, 0, 4, "Welche durchschnittliche Kettenlänge hat das Kind erreicht?"},
        {1290, 15, 5, "Wie viele Fehlversuche wurden im Durchschnitt benötigt?"},
    };
    for (const auto& z : zeilen) {
        QLabel* frage = Etikett(this, Platz(90, z.oben, 4575, 255), QString::fromUtf8(z.text), schrift, Qt::AlignCenter);
        // A label leaves its background unpainted by default; without this the Base role below
        // would not show.
        frage->setAutoFillBackground(true);
        frage->setBackgroundRole(QPalette::Base);
        frage->setForegroundRole(QPalette::WindowText);
        frage->setFrameShape(QFrame::Box);
        LblVerwandeln[size_t(z.frage)] = frage;
        QLabel* wert = Etikett(this, Platz(4650, z.oben, 990, 255), QString(),
                               Schrift(QStringLiteral("Arial"), 8.25, true), Qt::AlignCenter);
        wert->setStyleSheet(QStringLiteral("QLabel { background: rgb(128,128,128); color: white; border: 1px solid black; }"));
        LblVerwandeln[size_t(z.wert)] = wert;
    }
    StatistikAnzeigen();
}

void einstVerwandeln2::StatistikAnzeigen()
{
    // Read without creating a missing file: this window writes nothing.
    std::array<Satzzahl, 5> satz;
    Satzdatei datei;
    if (datei.ÖffnenDaten(Kindsatzdatei(9), Satzdatei::Anlegen::Nein))
        for (int n = 1; n <= 5; ++n)
            satz[size_t(n - 1)] = datei.ZahlLesen(n);
    const std::array<QString, 5> texte = WortkettenstatistikTexte(satz);
    for (int n = 1; n <= 5; ++n) {
        LblVerwandeln[size_t(n)]->setText(texte[size_t(n - 1)]);
        // Paints at once instead of waiting for the event loop.
        LblVerwandeln[size_t(n)]->repaint();
    }
}

} // namespace kh
