/*
 * Turns the stored numbers of one statistics file into the texts and colours of a grid. Reading
 * fills an array from the records, and a separate calculation that touches no file derives cells
 * and totals from it.
 */
#include "teacher/Lautstatistikbild.h"

#include "frame/Satzdatei.h"

#include <QLocale>
#include <cmath>

namespace kh {

// Shortest form means as few digits as still give the same number back, so 1.3 does not grow a
// tail of binary digits.
QString Zahltext(double wert)
{
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    return ort.toString(wert, 'g', QLocale::FloatingPointShortest);
}

Lautstatistikbild Lautstatistikbild::berechnen(const std::array<double, 2 * Lautstatistik::Lautzahl>& sätze)
{
    constexpr int n35 = Lautstatistik::Lautzahl;
    Lautstatistikbild b;
    // The means are kept to one decimal: summed as whole tenths, the cut of
    // their mean is exact (1.3 and 2 give 1.6, never 1.5 by a binary slip).
    double zehntel = 0;
    int anzahl = 0;
    for (int s = 0; s < n35; ++s) {
        const double v = sätze[size_t(s)];
        // Zero, negative, infinite and NaN values count as no result: the cell stays empty and the
        // sound is left out of the mean.
        if (v > 0 && std::isfinite(v)) {
            b.versuche[size_t(s)] = {Zahltext(v), v >= 2.5 ? Rot : Grün};
            b.gelöst[size_t(s)].farbe = Grau;
            zehntel += std::round(v * 10.0);
            ++anzahl;
        } else {
            b.versuche[size_t(s)] = {QString(), Hellgrau};
            b.gelöst[size_t(s)].farbe = Hellgrau;
        }
    }
    // Means of 1.3 and 2 are 13 and 20 tenths; half of 33 is 16.5, cut to 16, which gives 1.6.
    // With no sound counted the mean is 0 and nothing is divided.
    const double mittel = anzahl > 0 ? std::floor(zehntel / anzahl) / 10.0 : 0.0;
    b.mittel.text = Zahltext(mittel);
    // The colour follows the mean after the cut, so it agrees with the number shown.
    b.mittel.farbe = mittel >= 2.5 ? Rot : mittel >= 1 ? Grün : Grau;

    double gesamt = 0;
    for (int s = 0; s < n35; ++s) {
        // The counts follow the 35 means, so index 35 belongs to sound 1. A count is shown and
        // summed even when that sound has no mean.
        const double c = sätze[size_t(n35 + s)];
        if (c > 0 && std::isfinite(c)) {
            b.gelöst[size_t(s)].text = Zahltext(c);
            gesamt += c;
        }
    }
    b.gesamtGelöst = {Zahltext(gesamt), Grau};
    return b;
}

Lautstatistikbild Lautstatistikbild::lesen(Lautstatistik::Übung übung, const QString& klasse, const QString& kind)
{
    std::array<double, 2 * Lautstatistik::Lautzahl> sätze{};
    Satzdatei datei;
    // If the file does not open, the array keeps its zeros and the grid comes out empty.
    if (datei.ÖffnenDaten(Kindsatzdatei(static_cast<int>(übung), klasse, kind), Satzdatei::Anlegen::Nein))
        for (size_t i = 0; i < sätze.size(); ++i) {
            // Records count from 1. A Single goes through a text of six significant digits, which
            // turns 1.29999995 back into 1.3.
            const Satzzahl z = datei.ZahlLesen(int(i) + 1);
            // A Single holds 1.3 as 1.2999999523...: show what was meant.
            sätze[i] = z.typ() == Satzzahl::Typ::Single ? QString::number(float(z.wert())).toDouble() : z.wert();
        }
    return berechnen(sätze);
}

} // namespace kh
