#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <array>

class QLabel;

namespace kh {

// The gap above key k in which its caption stands, in twips: from the
// bottom of the nearest row above (in the first row a band above the key)
// down to the key's top. A long vowel's caption spans its short-vowel key
// on the left too. `orte` holds the top left of every key shown (element 0
// unused, keys not shown at 0,0).
QRect Beschriftungsstreifen(const std::array<QPoint, 43>& orte, int tastengröße, int k);

// The captions over a pad's keys, each in the gap above its key, in one
// font size with which every case state's ink fits the narrowest gap: no
// umlaut dot or tail of a g on the keys above or below.
class Tastenbeschriftung {
public:
    // Where the captions of a row stand: on one baseline, or each moved off
    // it just enough to keep its own ink in its gap, so that letters with
    // umlaut dots and letters with tails need not fit one line together
    // and the font can be larger.
    enum class Grundlinie { Gemeinsam, JeBeschriftung };
    explicit Tastenbeschriftung(Grundlinie grundlinie = Grundlinie::Gemeinsam) : m_grundlinie(grundlinie) {}

    // A caption standing in `streifen` (pixels); it is centred there.
    void hinzufügen(QLabel* l, const QRect& streifen);

    // The largest font up to `punkt`, in the captions' font family, with
    // which each list of texts fits (one list per case state: what the
    // captions show in it); the captions get it.
    void Einpassen(double punkt, const QList<QStringList>& zustände);

    // The captions placed for the texts of case state `zustand`.
    void Setzen(qsizetype zustand);

private:
    struct Tinte {
        qreal oben = 0, unten = 0; // from the baseline, in pixels
    };
    Grundlinie m_grundlinie;
    QList<QLabel*> m_lbl;
    QList<QRect> m_streifen;
    QList<Tinte> m_tinte; // per case state
};

} // namespace kh
