#pragma once

namespace kh {

// Screen figures are kept in twips as the layouts give them; 15 twips are one pixel.
constexpr int twips(int t) { return t / 15; }

// Point sizes at 96 dpi, so the 800 x 600 layouts hold whatever the screen.
constexpr int punktInPixel(double pt) { return static_cast<int>(pt * 96.0 / 72.0 + 0.5); }

} // namespace kh
