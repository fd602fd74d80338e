#pragma once
#include <QImage>
#include <array>

namespace kh {

// A picture reduced to what the eye takes in at a glance: what is drawn,
// trimmed of its white or transparent ground and centred in a square, as a
// small grid that holds how much of each cell is covered (the shape) and
// the cell's mean colour on white. The same picture at another size gives
// nearly the same grid.
class Bildabdruck {
public:
    explicit Bildabdruck(const QImage& bild);

    // Mean difference of the cells, 0 (alike) and up: of their coverage,
    // and of their colour apart from its brightness.
    double formabstand(const Bildabdruck& anderer) const;
    double farbabstand(const Bildabdruck& anderer) const;

    // Alike in shape and in colour, so that a child takes one for the other.
    // Tuned on the built starter folder: one emoji at word and at key size
    // stays below 0.095 in shape and 0.05 in colour (farthest: the judo
    // suit, whose white cloth counts as ground, 0.093 / 0.00). Different
    // pictures near in shape differ more in colour (candle and cola at key
    // size 0.065 / 0.066, sultan and policeman 0.024 / 0.13), those near in
    // colour more in shape (nail and fork 0.12 / 0.005).
    bool ähnlich(const Bildabdruck& anderer) const
    {
        return formabstand(anderer) < 0.095 && farbabstand(anderer) < 0.05;
    }

    static constexpr int Raster = 16;

private:
    std::array<float, Raster * Raster> m_deckung{};
    std::array<std::array<float, 2>, Raster * Raster> m_farbe{};
};

} // namespace kh
