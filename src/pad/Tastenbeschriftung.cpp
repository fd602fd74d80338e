#include "pad/Tastenbeschriftung.h"

#include "pad/Schreibpadtexte.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>
#include <climits>
#include <cmath>

namespace kh {
namespace {

// The captions of the first row stand in a band this high above it.
constexpr int Beschriftungshöhe = 390;

} // namespace

QRect Beschriftungsstreifen(const std::array<QPoint, 43>& orte, int tastengröße, int k)
{
    const QPoint ort = orte[size_t(k)];
    // Only keys ending above this one's top make a row above: a key set a
    // little higher in the same row does not.
    int oben = ort.y() - Beschriftungshöhe;
    for (const QPoint& o : orte)
        if (o != QPoint() && o.y() + tastengröße <= ort.y())
            oben = std::max(oben, o.y() + tastengröße);
    QRect streifen(ort.x(), oben, tastengröße, ort.y() - oben);
    if (k > 1 && istKurzvokaltaste(k - 2))
        streifen.setLeft(orte[size_t(k - 1)].x());
    return streifen;
}

void Tastenbeschriftung::hinzufügen(QLabel* l, const QRect& streifen)
{
    l->setAlignment(Qt::AlignCenter);
    m_lbl.append(l);
    m_streifen.append(streifen);
}

void Tastenbeschriftung::Einpassen(double punkt, const QList<QStringList>& zustände)
{
    if (m_lbl.isEmpty())
        return;
    // One size for all states, so the captions keep their size when they
    // change case; a pixel clear above and below for antialiased edges.
    QFont schrift = m_lbl[0]->font();
    schrift.setPixelSize(punktInPixel(punkt));
    int lücke = INT_MAX;
    for (const QRect& s : m_streifen)
        lücke = std::min(lücke, s.height());
    for (; schrift.pixelSize() > 6; schrift.setPixelSize(schrift.pixelSize() - 1)) {
        const QFontMetricsF maß(schrift);
        m_tinte.clear();
        qreal höchste = 0;
        for (const QStringList& texte : zustände) {
            Tinte t;
            for (const QString& text : texte) {
                const QRectF box = maß.tightBoundingRect(text);
                t.oben = std::min(t.oben, box.top());
                t.unten = std::max(t.unten, box.bottom());
                if (m_grundlinie == Grundlinie::JeBeschriftung)
                    höchste = std::max(höchste, std::ceil(box.bottom()) - std::floor(box.top()));
            }
            m_tinte.append(t);
            if (m_grundlinie == Grundlinie::Gemeinsam)
                höchste = std::max(höchste, std::ceil(t.unten) - std::floor(t.oben));
        }
        if (höchste + 2 <= lücke)
            break;
    }
    for (QLabel* l : m_lbl)
        l->setFont(schrift);
}

void Tastenbeschriftung::Setzen(qsizetype zustand)
{
    if (m_lbl.isEmpty())
        return;
    // Every caption's ink centred in its gap, on one baseline per row. The
    // label's line is centred on that baseline with room above and below for
    // umlaut dots and tails that reach beyond what the font declares.
    const Tinte t = m_tinte.value(zustand);
    const QFontMetrics maß(m_lbl[0]->font());
    const int rand =
        std::max({0, -int(std::floor(t.oben)) - maß.ascent(), int(std::ceil(t.unten)) - maß.descent()}) + 2;
    const QFontMetricsF eigen(m_lbl[0]->font());
    for (qsizetype i = 0; i < m_lbl.size(); ++i) {
        const QRect& s = m_streifen[i];
        const qreal frei = s.height() - (t.unten - t.oben);
        int grundlinie = s.top() + int(std::lround(frei / 2 - t.oben));
        if (m_grundlinie == Grundlinie::JeBeschriftung && !m_lbl[i]->text().isEmpty()) {
            // A pixel clear of the gap's edges, as the fit allowed for.
            const QRectF box = eigen.tightBoundingRect(m_lbl[i]->text());
            grundlinie = std::clamp(grundlinie, s.top() + 1 - int(std::floor(box.top())),
                                    std::max(s.top() + 1 - int(std::floor(box.top())),
                                             s.bottom() - int(std::ceil(box.bottom()))));
        }
        m_lbl[i]->setGeometry(s.left(), grundlinie - maß.ascent() - rand, s.width(), maß.height() + 2 * rand);
    }
}

} // namespace kh
