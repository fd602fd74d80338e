/*
 * Registers, through a static Schritt, the build step that writes four machine noises, three taken
 * from Ton and the robot's synthesised here.
 */
#include "Datenbau.h"

#include <cmath>

namespace kh::daten {
namespace {

// The robot's own sound before it speaks: three short electronic blips.
Pcm roboterklang()
{
    constexpr int Rate = 22050;
    constexpr double Pi = 3.14159265358979323846;
    const double töne[3] = {880, 1320, 990};
    Pcm klang;
    klang.rate = Rate;
    for (double frequenz : töne) {
        const int n = Rate / 10;
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / Rate;
            // Half a sine wave, so each blip swells from zero and fades back without a click.
            const double hülle = std::sin(Pi * i / n);
            const double rechteckig = std::sin(2 * Pi * frequenz * t) > 0 ? 1.0 : -1.0;
            klang.samples.push_back(std::int16_t(6000 * hülle * (0.6 * rechteckig + 0.4 * std::sin(2 * Pi * frequenz * t))));
        }
        // A pause of 551 zero samples, 25 ms, follows each blip of 2205 samples, 100 ms.
        klang.samples.insert(klang.samples.end(), Rate / 40, 0);
    }
    return klang;
}

const Schritt bildschirmtöne{"Bildschirm-Geräusche", 200, [](Datenbau& b) {
    b.wav("wav\\Knopf1.wav", Ton::klick());
    b.wav("wav\\Tür.wav", Ton::tür());
    b.wav("wav\\hebel.wav", Ton::hebel());
    b.wav("wav\\roboter.wav", roboterklang());
}};

} // namespace
} // namespace kh::daten
