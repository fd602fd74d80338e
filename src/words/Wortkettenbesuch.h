#pragma once
#include <QString>

namespace kh {

// The counts of one opening of the word chain, from load to the door. The
// longest chain and the sum of chain lengths are the child's totals, read at
// load; the other three are added to the child's file at the door.
class Wortkettenbesuch {
public:
    // Reads the child's longest chain and sum of lengths.
    void Laden();
    // A chain starts (activation, "Neu").
    void KetteBeginnen() { ++m_begonnen; }
    // A chain of `länge` words ends; two or more make it a successful one.
    void KetteSchließen(int länge);
    void Fehlversuch() { ++m_fehlversuche; }
    // Adds the visit to the child's file; false when it could not be written.
    [[nodiscard]] bool Speichern();

    int MaxKettenlänge() const { return m_maxLänge; }
    // Empty while the record was empty and no chain has raised it.
    QString MaxKettenlängeText() const { return m_maxLeer ? QString() : QString::number(m_maxLänge); }
    int Begonnen() const { return m_begonnen; }
    int Erfolgreich() const { return m_erfolgreich; }
    int Fehlversuche() const { return m_fehlversuche; }

private:
    int m_begonnen = 0;
    int m_erfolgreich = 0;
    int m_fehlversuche = 0;
    int m_maxLänge = 0;
    bool m_maxLeer = true;
    int m_summe = 0;
};

} // namespace kh
