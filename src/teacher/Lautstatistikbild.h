#pragma once
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"

#include <QColor>
#include <QString>
#include <array>

namespace kh {

// What the per-sound statistics grid shows for one statistics file: for each
// of the 35 sounds its mean attempts and its solved count, and the two totals.
// The colour of a sound's row follows its mean alone; a solved count never
// colours anything.
struct Lautstatistikbild {
    struct Zelle {
        QString text;
        QColor farbe;
    };

    static inline const QColor Rot{128, 0, 0};        // mean 2.5 and above
    static inline const QColor Grün{0, 128, 0};       // mean below 2.5
    static inline const QColor Grau{128, 128, 128};   // designed cell colour
    static inline const QColor Hellgrau{192, 192, 192}; // sound never solved

    std::array<Zelle, Lautstatistik::Lautzahl> versuche; // index 0 is sound 1
    std::array<Zelle, Lautstatistik::Lautzahl> gelöst;
    Zelle gesamtGelöst;  // the sum of all solved counts
    Zelle mittel;        // the mean of the sounds' means, cut to one decimal

    // From the 70 records as numbers: 1..35 the means, 36..70 the counts
    // (index 0 is record 1).
    static Lautstatistikbild berechnen(const std::array<double, 2 * Lautstatistik::Lautzahl>& sätze);

    // Reads the child's file; a missing or unreadable file reads as all 0.
    // The file is never created or written.
    static Lautstatistikbild lesen(Lautstatistik::Übung übung, const QString& klasse = Klasse,
                                   const QString& kind = Kind);
};

// A number as the system shows it: whole numbers without decimals, others in
// their shortest form, with the locale's decimal separator and no grouping.
QString Zahltext(double wert);

} // namespace kh
