#pragma once
#include "frame/Kinderdateien.h"
#include "teacher/Lautstatistikbild.h"

#include <QLabel>
#include <QWidget>
#include <array>

namespace kh {

// One cell of the grid: centred text on a filled background with a thin
// black border.
class Lautzelle : public QLabel {
public:
    Lautzelle(QWidget* eltern, const QRect& platz, const QColor& farbe, const QColor& schrift, bool fett);
    void setFarbe(const QColor& farbe);
    const QColor& farbe() const { return m_farbe; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_farbe;
};

// The per-sound statistics grid the teacher's statistics windows share: the
// 35 sounds in three column groups (name, solved count, mean attempts), the
// column headings and the two total rows. It lies at the top left of its
// window, 7110 twips wide; a window may put more below it (`höhe()`).
class Lautstatistikraster : public QWidget {
public:
    explicit Lautstatistikraster(QWidget* eltern);

    // Reads the current child's statistics file of `übung` and shows it.
    void LautstatistikAnzeigen(Lautstatistik::Übung übung);
    void anzeigen(const Lautstatistikbild& bild);

    // Height in pixels, total rows included.
    static int höhe();

    std::array<Lautzelle*, Lautstatistik::Lautzahl> Name{};     // index 0 is sound 1
    std::array<Lautzelle*, Lautstatistik::Lautzahl> Gelöst{};
    std::array<Lautzelle*, Lautstatistik::Lautzahl> Versuche{};
    Lautzelle* GesamtGelöst = nullptr;
    Lautzelle* GesamtMittel = nullptr;
};

} // namespace kh
