#pragma once
#include <QImage>
#include <array>

namespace kh {

// A picture reduced to what a child takes in at a glance: its outline, not
// its colours. What is drawn, trimmed of its white or transparent ground
// and centred in a square, becomes two small grids: how much of each cell
// is covered (the silhouette), and how much of the picture's lines lie in
// each cell (wherever one colour meets another or the ground, whatever the
// colours). The same picture at another size or in other colours gives
// nearly the same grids.
class Bildabdruck {
public:
    explicit Bildabdruck(const QImage& bild);

    // Mean difference of the cells, 0 (alike) and up: of the silhouettes,
    // and of the lines.
    double formabstand(const Bildabdruck& anderer) const;
    double linienabstand(const Bildabdruck& anderer) const;

    // Alike in silhouette and lines, so that a child takes one for the
    // other whatever their colours. Tuned on the built starter folder: one
    // emoji at word and at key size stays below 0.095 in silhouette and
    // 0.35 in lines (farthest: the judo suit, whose white cloth counts as
    // ground, 0.093 / 0.24, and the pear 0.039 / 0.34; the white cloud,
    // 0.032 / 0.47, is missed for the same reason). Different pictures near
    // in silhouette differ more in lines (photographer and Samson
    // 0.087 / 0.46, underground train and ball 0.039 / 0.50, grandpa and
    // boy 0.053 / 0.50); the pad's bird painted black as the raven was
    // 0.040 / 0.28.
    bool ähnlich(const Bildabdruck& anderer) const
    {
        return formabstand(anderer) < 0.095 && linienabstand(anderer) < 0.40;
    }

    static constexpr int Raster = 16;

private:
    std::array<float, Raster * Raster> m_deckung{};
    std::array<float, Raster * Raster> m_linien{};
};

} // namespace kh
