/*
 * Keeps one visit's tally between the child's statistics file and memory: the totals come in at
 * load, grow with each chain that closes, and go back at saving together with the visit's counts.
 */
#include "words/Wortkettenbesuch.h"

#include "frame/Kinderdateien.h"

#include <algorithm>

namespace kh {

void Wortkettenbesuch::Laden()
{
    Wortkettenstatistik datei;
    const Satzzahl max = datei.Zahl(Wortkettenstatistik::MaxKettenlänge);
    m_maxLänge = int(max.ganz());
    m_maxLeer = max.istLeer();
    m_summe = int(datei.Zahl(Wortkettenstatistik::SummeKettenlängen).ganz());
}

void Wortkettenbesuch::KetteSchließen(int länge)
{
    // One word alone leaves everything as it was; a chain of 3 adds 3 to the sum.
    if (länge <= 1)
        return;
    m_maxLänge = std::max(m_maxLänge, länge);
    m_maxLeer = false;
    m_summe += länge;
    ++m_erfolgreich;
}

bool Wortkettenbesuch::Speichern()
{
    Wortkettenstatistik datei;
    const bool gut = datei.BesuchEintragen(m_begonnen, m_erfolgreich, m_maxLänge, m_summe, m_fehlversuche);
    // Counted once: a second save of the same visit adds nothing.
    m_begonnen = m_erfolgreich = m_fehlversuche = 0;
    return gut;
}

} // namespace kh
