/*
 * Shows eleven figures about a child's work in an exercise and lets the teacher assign one of six
 * levels. EinstellungenLaden reads the eleven records, VerwandelnWerte turns them into texts with
 * a background colour, and the labels in Wert take them by record number. The slider changes only
 * the level number and its caption; the button stores the level and then updates the two labels
 * concerned without reading the file again.
 */
#include "teacher/einstVerwandeln1.h"

#include "frame/Bildschirmkit.h"
#include "frame/Kinderdateien.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <cmath>

namespace kh {
namespace {

const QColor Grau(128, 128, 128), Grün(0, 128, 0), Dunkelrot(128, 0, 0);

QString Wertfarbe(const QColor& grund)
{
    return QStringLiteral("QLabel { background: %1; color: white; border: 1px solid black; }").arg(grund.name());
}

} // namespace

// Turns raw records into what the labels show. Records 4, 5, 6, 8 and 10 hold sums and become
// averages: 4 is divided by record 3, 8 by record 7, and 5, 6 and 10 by record 9. With 10 in
// record 4 and 4 in record 3 the average is 2.5. None of the divisors is itself divided, so the
// order of the three steps does not matter. A divisor of 0 skips its step.
std::array<Verwandelnwert, 11> VerwandelnWerte(const std::array<Satzzahl, 11>& satz)
{
    // Single precision, as the values are kept.
    std::array<float, 12> w{};
    // w is indexed by record number with element 0 unused, while satz starts at 0.
    for (int r = 1; r <= 11; ++r)
        w[size_t(r)] = float(satz[size_t(r - 1)].wert());
    if (w[3] > 0)
        w[4] /= w[3];
    if (w[7] > 0)
        w[8] /= w[7];
    if (w[9] > 0)
        for (int r : {5, 6, 10})
            w[size_t(r)] /= w[9];

    QLocale zahlen;
    // Without this option a locale may group thousands, and 1234 would appear with a separator in
    // it.
    zahlen.setNumberOptions(QLocale::OmitGroupSeparator);
    std::array<Verwandelnwert, 11> werte;
    for (int r = 1; r <= 11; ++r) {
        const float x = w[size_t(r)];
        Verwandelnwert& v = werte[size_t(r - 1)];
        v.grund = Grau;
        // The averages get two decimals and a colour. The other records are counts or the level:
        // they stay grey and show up to seven significant digits, so 12 appears as plain 12.
        if (r == 4 || r == 5 || r == 6 || r == 8 || r == 10) {
            v.text = zahlen.toString(double(x), 'f', 2);
            // Zero stays grey, below 2 is green, and 2 or more is dark red. The test uses the
            // unrounded value, so 1.996 reads as 2.00 and is still green.
            if (x != 0)
                v.grund = x < 2.0f ? Grün : Dunkelrot;
        } else {
            v.text = zahlen.toString(double(x), 'g', 7);
        }
    }
    return werte;
}

// Gives an empty text for any level outside 1 to 6, which also keeps the array index valid when
// the stored level is out of range.
QString Stufentext(int stufe)
{
    static const char* const texte[] = {
        " einfache K-V-K-Folgen",
        " K-V-K-Folgen, z.T. -el, -en am Ende",
        " K-V-K-Folgen mit -el, -en am Ende (Teil I)",
        " K-V-K-Folgen mit -el, -en am Ende (Teil II)",
        " Wörter mit Konsonantenhäufungen",
        " alle Wörter freigegeben",
    };
    return stufe >= 1 && stufe <= 6 ? QString::fromUtf8(texte[stufe - 1]) : QString();
}

einstVerwandeln1::einstVerwandeln1(QWidget* eltern) : Einstellungsseite(eltern)
{
    setWindowTitle(QStringLiteral("Wörter verwandeln 1"));
    setFixedSize(Platz(0, 0, 5700, 6285).size());
    setAutoFillBackground(true);
    QPalette grau = palette();
    grau.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grau);

    // The table's order is the order on screen; satz is the record number and the index into Frage
    // and Wert. Rows can therefore be moved freely, but each record from 1 to 11 must appear once,
    // because the load writes to all eleven labels.
    const struct {
        int satz;
        const char* frage;
    } zeilen[] = {
        {1, "In welcher Schwierigkeitsstufe arbeitet das Kind zur Zeit?"},
        {2, "Wie viele Aufgaben hat es in dieser Schwierigkeitsstufe fehlerfrei gelöst?"},
        {9, "Wie viele Aufgaben wurden insgesamt bearbeitet?"},
        {11, "Wie viele Aufgaben wurden insgesamt fehlerfrei gelöst?"},
        {3, "Wie viele Aufgaben wurden insgesamt letztlich richtig gelöst?"},
        {4, "Wie viele Lösungsversuche hat das Kind durchschnittlich unternommen, bevor es eine Aufgabe richtig löste?"},
        {5, "Wie oft wurde dabei im Durchschnitt die richtige Stelle im Wort nicht gefunden (Durchgliederungsfehler)?"},
        {6, "Wie oft wurden dabei im Durchschnitt falsche Buchstaben ausgewählt (Lautfehler)?"},
        {7, "Wie viele Aufgaben wurden nicht gelöst?"},
        {8, "Wie viele Lösungsversuche hat das Kind durchschnittlich unternommen, bevor es aufgab?"},
        {10, "Wie oft wurde im Durchschnitt die gerade gestellte Aufgabe nicht bearbeitet, sondern eine andere angefordert?"},
    };
    const QFont schrift = Schrift(QStringLiteral("Arial"), 8.25);
    // Ten rows of 390 + 15 bring the last one to 90 + 4050 = 4140. It is 585 high and ends at
    // 4725, just above the bar at 4785, so a taller row means moving everything below.
    int oben = 90;
    for (const auto& z : zeilen) {
        // The last question takes three lines.
        const int höhe = z.satz == 10 ? 585 : 390;
        QLabel* frage = Etikett(this, Platz(90, oben, 4350, höhe), QString::fromUtf8(z.frage), schrift, Qt::AlignCenter);
        frage->setWordWrap(true);
        frage->setAutoFillBackground(true);
        frage->setBackgroundRole(QPalette::Base);
        frage->setForegroundRole(QPalette::WindowText);
        frage->setFrameShape(QFrame::Box);
        Frage[size_t(z.satz)] = frage;
        QLabel* wert = Etikett(this, Platz(4455, oben, 1110, höhe), QString(),
                               Schrift(QStringLiteral("Arial"), 8.25, true), Qt::AlignCenter);
        wert->setStyleSheet(Wertfarbe(Grau));
        Wert[size_t(z.satz)] = wert;
        oben += höhe + 15;
    }

    QWidget* balken = new QWidget(this);
    balken->setGeometry(Platz(90, 4785, 5475, 45));
    balken->setStyleSheet(QStringLiteral("background: rgb(128,0,0);"));

    const QString weißAufRot = QStringLiteral("QLabel { background: rgb(128,0,0); color: white; border: 1px solid black; }");
    lblVerwandelnLabel7 = Etikett(this, Platz(90, 4875, 690, 660), QString(), Schrift(QStringLiteral("Arial"), 26.25),
                                  Qt::AlignCenter);
    lblVerwandelnLabel7->setStyleSheet(weißAufRot);
    SliderVerwandeln1 = new QSlider(Qt::Horizontal, this);
    SliderVerwandeln1->setGeometry(Platz(870, 4875, 4695, 330));
    SliderVerwandeln1->setRange(1, 6);
    SliderVerwandeln1->setPageStep(1);
    SliderVerwandeln1->setTickPosition(QSlider::TicksBelow);
    connect(SliderVerwandeln1, &QSlider::valueChanged, this, [this] { SliderVerwandeln1_Scroll(); });
    cmdVerwandeln2 = new QPushButton(QStringLiteral("Stufe zuweisen"), this);
    cmdVerwandeln2->setGeometry(Platz(870, 5235, 2205, 300));
    cmdVerwandeln2->setFont(schrift);
    connect(cmdVerwandeln2, &QPushButton::clicked, this, [this] { cmdVerwandeln2_Click(); });
    // The level caption has the window's whole width: the long ones
    // ("... (Teil I)", "... (Teil II)") differ only at their end.
    lblVerwandeln8 = Etikett(this, Platz(90, 5565, 5475, 300), QString(), Schrift(QStringLiteral("Arial"), 12, true));
    lblVerwandeln8->setStyleSheet(weißAufRot);
    QLabel* hinweis = Etikett(this, Platz(90, 5880, 5475, 390),
                              QStringLiteral("Hinweis: Die Zuweisung löscht die erreichten Punkte (grüne Lämpchen an "
                                             "der Maschine) in der aktuellen Stufe."),
                              schrift);
    hinweis->setWordWrap(true);
    hinweis->setStyleSheet(QStringLiteral("QLabel { color: rgb(192,0,0); }"));

    EinstellungenLaden();
}

void einstVerwandeln1::EinstellungenLaden()
{
    // Read without creating a missing file: only the level button writes.
    std::array<Satzzahl, 11> satz;
    Satzdatei datei;
    if (datei.ÖffnenDaten(Kindsatzdatei(5), Satzdatei::Anlegen::Nein))
        for (int r = 1; r <= 11; ++r)
            satz[size_t(r - 1)] = datei.ZahlLesen(r);
    datei.Schließen();
    const std::array<Verwandelnwert, 11> werte = VerwandelnWerte(satz);
    for (int r = 1; r <= 11; ++r) {
        Wert[size_t(r)]->setText(werte[size_t(r - 1)].text);
        Wert[size_t(r)]->setStyleSheet(Wertfarbe(werte[size_t(r - 1)].grund));
    }
    // Record 1 is the level, rounded to the nearest whole number for the slider and the caption.
    const int stufe = int(std::lround(satz[0].wert()));
    // The slider cannot go below 1 or above 6. With its signal live, a stored 0 would move it to
    // 1, and SliderVerwandeln1_Scroll would run for that value. Blocked, the number and the
    // caption come from the record itself.
    const QSignalBlocker still(SliderVerwandeln1);
    SliderVerwandeln1->setValue(stufe);
    lblVerwandelnLabel7->setText(werte[0].text);
    lblVerwandeln8->setText(Stufentext(stufe));
}

void einstVerwandeln1::SliderVerwandeln1_Scroll()
{
    lblVerwandelnLabel7->setText(QString::number(SliderVerwandeln1->value()));
    lblVerwandeln8->setText(Stufentext(SliderVerwandeln1->value()));
}

// The labels change only once StufeZuweisen returns true. Wert[1] is the level and Wert[2] the
// tasks solved in it, which start again at 0; the other nine figures are left as loaded.
void einstVerwandeln1::cmdVerwandeln2_Click()
{
    const int stufe = SliderVerwandeln1->value();
    LernstandVerwandeln1 datei;
    if (datei.StufeZuweisen(stufe)) {
        Wert[1]->setText(QString::number(stufe));
        Wert[2]->setText(QStringLiteral("0"));
    }
}

} // namespace kh
