#include "Datenbau.h"

#include "frame/Wortlisten.h"

#include <QPainter>
#include <cmath>
#include <numbers>

// The story screen's media: its background, its noises, and the word
// pictures with their recordings that its picture frame offers.

namespace kh::daten {
namespace {

constexpr int Rate = 22050;
constexpr double Pi = std::numbers::pi;

// A noise of `dauer` seconds from a sample function of time and a fixed
// noise source, so every run gives the same samples.
Pcm geräusch(double dauer, const std::function<double(double t, double rauschen)>& probe)
{
    Pcm klang;
    klang.rate = Rate;
    quint32 zustand = 4711u;
    const int n = int(dauer * Rate);
    for (int i = 0; i < n; ++i) {
        zustand = zustand * 1664525u + 1013904223u;
        const double r = double(zustand >> 8) / double(1u << 24) * 2.0 - 1.0;
        const double v = std::clamp(probe(double(i) / Rate, r), -1.0, 1.0);
        klang.samples.push_back(std::int16_t(v * 20000));
    }
    return klang;
}

double abklingen(double t, double zeit) { return std::exp(-t / zeit); }

const Schritt texttöne{"Geschichten-Geräusche", 300, [](Datenbau& b) {
    // The pad's switch: two short clicks.
    b.wav("wav\\Pad.wav", geräusch(0.12, [](double t, double r) {
              const double k = t < 0.06 ? t : t - 0.06;
              return 0.6 * r * abklingen(k, 0.006) + 0.3 * std::sin(2 * Pi * 1800 * t) * abklingen(k, 0.01);
          }));
    // The case key: a rising blip.
    b.wav("wav\\PadGroß.wav", geräusch(0.15, [](double t, double) {
              return 0.5 * std::sin(2 * Pi * (500 + 3000 * t) * t) * std::sin(Pi * t / 0.15);
          }));
    // The knob: a ratchet of clicks.
    b.wav("wav\\Dreh.wav", geräusch(0.3, [](double t, double r) {
              return 0.6 * r * abklingen(std::fmod(t, 0.05), 0.004);
          }));
    // The writing keys: a soft thump.
    b.wav("wav\\Leertaste.wav", geräusch(0.1, [](double t, double r) {
              return (0.6 * std::sin(2 * Pi * 140 * t) + 0.2 * r) * abklingen(t, 0.025);
          }));
    // A sheet of paper turned over: a rustle.
    b.wav("wav\\papier.wav", geräusch(0.35, [](double t, double r) {
              return 0.45 * r * std::sin(Pi * t / 0.35) * (0.6 + 0.4 * std::sin(2 * Pi * 23 * t));
          }));
    // The publish mark: a glassy ding.
    b.wav("wav\\Brille.wav", geräusch(0.5, [](double t, double) {
              return 0.5 * (std::sin(2 * Pi * 2093 * t) + 0.5 * std::sin(2 * Pi * 3136 * t)) * abklingen(t, 0.12);
          }));
    // The palette's buttons: a click.
    b.wav("wav\\Knopf2.wav", geräusch(0.06, [](double t, double r) {
              return (0.5 * r + 0.4 * std::sin(2 * Pi * 1200 * t)) * abklingen(t, 0.008);
          }));
    // A colour: a splat with falling pitch.
    b.wav("wav\\klecks.wav", geräusch(0.25, [](double t, double r) {
              return (0.5 * r + 0.5 * std::sin(2 * Pi * (400 - 900 * t) * t)) * abklingen(t, 0.05);
          }));
}};

// The background of the story screen: a writing machine around the story
// box, a shelf for the ten story slots and a plate for the child's name.
QImage textomat()
{
    QImage bild = Bild::leinwand({800, 600}, QColor(192, 192, 192));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient körper(0, 0, 0, 600);
    körper.setColorAt(0, QColor(120, 170, 210));
    körper.setColorAt(1, QColor(60, 110, 160));
    p.fillRect(bild.rect(), körper);
    p.setPen(QPen(QColor(30, 60, 90), 4));
    p.setBrush(QColor(230, 235, 240));
    p.drawRoundedRect(QRectF(14, 11, 625, 302), 12, 12);        // around the story box
    p.setBrush(QColor(200, 150, 90));
    p.drawRoundedRect(QRectF(26, 336, 590, 110), 10, 10);       // the slot shelf
    p.setBrush(QColor(250, 240, 200));
    p.drawRoundedRect(QRectF(652, 8, 140, 32), 6, 6);           // name plate
    for (int i = 0; i < 6; ++i) {                               // rivets
        p.setBrush(QColor(200, 200, 200));
        p.drawEllipse(QPointF(650 + 25 * i, 580), 5, 5);
    }
    Bild::titel(p, QRectF(20, 460, 600, 40), QStringLiteral("Textomat"), 26, QColor(255, 240, 120));
    return bild;
}

const Schritt texthintergrund{"Geschichten-Hintergrund", 300, [](Datenbau& b) {
    b.bmp("Screens\\Textomat.bmp", textomat());
}};

const Schritt wortbilder{"Wortbilder", 310, [](Datenbau& b) {
    for (const QString& wort : Wortschatz(false)) {
        const QString klein = wort.toLower();
        b.gif(QStringLiteral("bilder\\dg_%1.gif").arg(klein), Bild::wortbild(wort));
        b.wavSprache(QStringLiteral("wav3\\%1\\dg_%2%3").arg(wort, klein, QStringLiteral("0.wav")), wort);
    }
}};

} // namespace
} // namespace kh::daten
