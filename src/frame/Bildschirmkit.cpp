#include "frame/Bildschirmkit.h"

#include "frame/Bildfeld.h"
#include "frame/Haupt.h"
#include "frame/Warten.h"
#include "frame/bilder.h"
#include "platform/Temp.h"

#include <algorithm>

namespace kh {
namespace {

void zeige(Bildfeld& feld, const QPixmap& bild)
{
    feld.setBild(bild);
    feld.repaint();
}

} // namespace

void TürAnimation(Bildfeld& tür)
{
    Tonausgabe(QStringLiteral("wav\\Tür.wav"), TonModus::Asynchron);
    zeige(tür, bilder::instanz().imgTür(1));
    Warten(0.3);
    zeige(tür, bilder::instanz().imgTür(0));
}

void ZurückZumHauptbildschirm(Bildschirm& fenster)
{
    Temp::instanz().entladen(&fenster);
    Haupt::zeigen();
}

void ÜbungVerlassen(Bildschirm& fenster, Bildfeld& tür)
{
    TürAnimation(tür);
    ZurückZumHauptbildschirm(fenster);
}

void HebelAnimation(Bildfeld& hebel, const std::function<void()>& neustart)
{
    Tonausgabe(QStringLiteral("wav\\hebel.wav"), TonModus::Asynchron);
    zeige(hebel, bilder::instanz().imgHebel(1));
    Warten(0.3);
    zeige(hebel, bilder::instanz().imgHebel(0));
    if (neustart)
        neustart();
}

void RoboterAnsage(Bildfeld& roboter, int aufgabeGelöst, const std::function<void()>& anweisung,
                   TonModus hinweisModus)
{
    zeige(roboter, bilder::instanz().Roboter(1));
    Tonausgabe(QStringLiteral("wav\\roboter.wav"), TonModus::Synchron);
    zeige(roboter, bilder::instanz().Roboter(0));
    if (aufgabeGelöst == 0) {
        if (anweisung)
            anweisung();
    } else {
        Tonausgabe(QStringLiteral("wav\\Hebelhinweis.wav"), hinweisModus);
    }
}

void Versuchsanzeige(Bildfeld& vMeter, int versuche)
{
    zeige(vMeter, bilder::instanz().vMeter(std::clamp(versuche, 0, 4)));
}

void VersuchZählen(Bildfeld& vMeter, qint16& versuche)
{
    if (versuche < 4)
        ++versuche;
    Versuchsanzeige(vMeter, versuche);
}

} // namespace kh
