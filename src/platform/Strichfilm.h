#pragma once
#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace kh {

// A tracing film: timed centre-line strokes drawn one after the other. It is
// passive data in a small text format of our own (docs/Strichfilm.md); the
// reader is strict and bounded and nothing in a film is ever executed.
class Strichfilm {
public:
    // Bounds of the reader: anything larger is refused, not cut.
    static constexpr qsizetype maxBytes = 1 << 20;
    static constexpr int maxLeinwand = 4096;
    static constexpr int maxStriche = 64;
    static constexpr int maxPunkteJeStrich = 4096;
    static constexpr int maxPunkte = 32768;
    static constexpr int maxLinien = 8;
    static constexpr int maxMs = 60000;

    QSize leinwand{370, 315};
    int stift = 12;      // pen width in canvas units
    int tempo = 250;     // canvas units per second
    int pauseMs = 600;   // pen lifted between two strokes
    int haltMs = 1500;   // finished letter held before the film starts over
    bool vorlage = false; // the whole letter shows faintly from the start
    QList<int> linien;   // heights of the writing lines
    std::vector<QList<QPoint>> striche; // in writing order

    // nullopt for anything that is not a well-formed film of a known version
    // (another format such as a real Flash film, a damaged file, values out
    // of bounds).
    static std::optional<Strichfilm> lesen(const QByteArray& daten);
    // The film as text; lesen() gives it back unchanged.
    QByteArray schreiben() const;

    // One run of the loop in milliseconds (at least 1).
    std::int64_t dauerMs() const;

    // How far the film has got `ms` after it started (looping).
    struct Stand {
        int fertig = 0;       // strokes drawn completely
        double anteil = 0.0;  // drawn fraction of stroke `fertig` (0 while the pen is lifted)
    };
    Stand standBei(std::int64_t ms) const;

    // Paints the frame at `ms` into `ziel`, scaled to fit with the
    // proportions kept and centred.
    void zeichnen(QPainter& p, const QRectF& ziel, std::int64_t ms) const;

    // Milliseconds the pen takes for stroke `i` (at least 1).
    std::int64_t strichMs(int i) const;
};

} // namespace kh
