#include "letters/Nachspurpad.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "pad/Schreibpadbilder.h"
#include "pad/Tastenblitz.h"
#include "pad/Tasten.h"
#include "platform/Twips.h"
#include "texts/Schulschrift.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>
#include <climits>
#include <cmath>

namespace kh {
namespace {

// The captions of the first row stand in a band this high above it; the
// others in the gap between their row and the one above.
constexpr int Beschriftungshöhe = 390;
constexpr double Beschriftungsgröße = 14.25;

// The short-vowel keys ak, ek, ik, ok, uk: their vowel's caption spans both.
bool kurzvokal(int tastenNr) { return istKurzvokaltaste(tastenNr - 1); }

} // namespace

std::array<QPoint, 43> Tastenorte(std::initializer_list<Tastenreihe> reihen)
{
    std::array<QPoint, 43> orte{};
    for (const Tastenreihe& r : reihen)
        for (const auto& [name, links] : r.tasten)
            if (const int k = TasteAusZweiSchreibweisen(QString::fromUtf8(name)))
                orte[size_t(k)] = QPoint(links, r.oben);
    return orte;
}

Nachspurpad::Nachspurpad(QWidget* fenster, const Nachspurpadmaße& maße, std::function<void(int)> gedrückt,
                         std::function<void()> großGedrückt)
    : QObject(fenster)
{
    const int g = maße.tastengröße;
    for (int k = 1; k <= Tastenzahl; ++k) {
        const QPoint ort = maße.tastenorte[size_t(k)];
        const int i = k - 1;
        Bildfeld* t = Bildknopf(fenster, Platz(ort.x(), ort.y(), g, g), QPixmap(), [i, gedrückt] { gedrückt(i); });
        t->setVisible(!NachspurtasteVerborgen(k));
        Taste.append(t);
    }
    for (int k = 1; k <= Tastenzahl; ++k) {
        const QPoint ort = maße.tastenorte[size_t(k)];
        // The row above: the nearest key top above this one.
        int oben = ort.y() - Beschriftungshöhe;
        for (const QPoint& o : maße.tastenorte)
            if (o.y() < ort.y() && o.y() + g > oben && o != QPoint())
                oben = o.y() + g;
        QRect streifen(ort.x(), oben, g, ort.y() - oben);
        if (k > 1 && kurzvokal(k - 1))
            streifen.setLeft(maße.tastenorte[size_t(k - 1)].x());
        auto* l = Etikett(fenster, QRect(), QString(), Schrift(QStringLiteral("KorvoN"), Beschriftungsgröße),
                          Qt::AlignCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setVisible(!NachspurtasteVerborgen(k) && !kurzvokal(k));
        Lbl.append(l);
        m_streifen.append(Platz(streifen));
    }
    alleSchwarz();

    lblGiftschrank = new QLabel(fenster);
    lblGiftschrank->setGeometry(Platz(maße.giftschrank));
    lblGiftschrank->setAutoFillBackground(true);
    QPalette blau = lblGiftschrank->palette();
    blau.setColor(QPalette::Window, QColor(5, 21, 214));
    lblGiftschrank->setPalette(blau);

    PadGroß0 = Bildknopf(fenster, Platz(maße.großtaste), QPixmap(), std::move(großGedrückt));
    BeschriftungenSetzen();
    großZeigen(Großstellung::Klein);
}

void Nachspurpad::BeschriftungenSetzen()
{
    // The ink of the captions of each case state, from the baseline, and
    // one font size for all states with which each state's ink fits the
    // narrowest gap: no dot of an umlaut or tail of a g on the keys above
    // or below. A font too tall for the gaps gets smaller.
    QFont schrift = Lbl[0]->font();
    schrift.setPixelSize(punktInPixel(Beschriftungsgröße));
    int lücke = INT_MAX;
    for (const QRect& s : m_streifen)
        lücke = std::min(lücke, s.height());
    for (; schrift.pixelSize() > 6; schrift.setPixelSize(schrift.pixelSize() - 1)) {
        const QFontMetricsF maß(schrift);
        qreal höchste = 0;
        for (Großstellung g : {Großstellung::Klein, Großstellung::Groß, Großstellung::NurGroß}) {
            Tinte& t = m_tinte[size_t(g)];
            t = {};
            for (int k = 1; k <= Tastenzahl; ++k) {
                if (NachspurtasteVerborgen(k) || kurzvokal(k))
                    continue;
                const QRectF box = maß.tightBoundingRect(Nachspurbeschriftung(k, g));
                t.oben = std::min(t.oben, box.top());
                t.unten = std::max(t.unten, box.bottom());
            }
            höchste = std::max(höchste, std::ceil(t.unten) - std::floor(t.oben));
        }
        // A pixel clear above and below for the antialiased edges.
        if (höchste + 2 <= lücke)
            break;
    }
    for (QLabel* l : Lbl)
        l->setFont(schrift);
}

void Nachspurpad::BeschriftungenSetzen(Großstellung g)
{
    // The label's line is centred on the baseline with room above and below
    // for umlaut dots and tails that reach beyond what the font declares.
    const Tinte& t = m_tinte[size_t(g)];
    const QFontMetrics maß(Lbl[0]->font());
    const int rand =
        std::max({0, -int(std::floor(t.oben)) - maß.ascent(), int(std::ceil(t.unten)) - maß.descent()}) + 2;
    for (int i = 0; i < Lbl.size(); ++i) {
        const QRect& s = m_streifen[i];
        const qreal frei = s.height() - (t.unten - t.oben);
        const int grundlinie = s.top() + int(std::lround(frei / 2 - t.oben));
        Lbl[i]->setGeometry(s.left(), grundlinie - maß.ascent() - rand, s.width(), maß.height() + 2 * rand);
    }
}

Filmordner Nachspurpad::Einrichten(QLabel* lblKind)
{
    PadLaden();
    Kindeinstellungen einstellungen;
    const QString schrift = Schulschrift(einstellungen.Lesen(Kindeinstellungen::Schriftart));
    if (!schrift.isEmpty()) {
        for (QLabel* l : Lbl)
            SchriftSetzen(l, schrift);
        SchriftSetzen(lblKind, schrift);
    }
    BeschriftungenSetzen();
    großZeigen(einstellungen.Lesen(Kindeinstellungen::Schreibweise) == 2 ? Großstellung::NurGroß : Großstellung::Klein);
    return Filmordner::lesen();
}

void Nachspurpad::PadLaden()
{
    const Giftschrank g = kh::PadLaden(m_pad, [this](int index, const QPixmap& bild) {
        if (index >= 0 && index < Tastenzahl)
            Taste[index]->setBild(bild);
    });
    GiftschrankZeigen(g, {lblGiftschrank});
    lblGiftschrank->raise();
}

void Nachspurpad::GroßUmschalten()
{
    Tonausgabe(QStringLiteral("wav\\PadGroß.wav"), TonModus::Asynchron);
    if (m_groß == Großstellung::Klein)
        großZeigen(Großstellung::Groß);
    else if (m_groß == Großstellung::Groß)
        großZeigen(Großstellung::Klein);
}

void Nachspurpad::großZeigen(Großstellung g)
{
    m_groß = g;
    PadGroß0->setBild(Schreibpadbilder::Großtaste(g == Großstellung::Klein ? 1 : 2));
    PadGroß0->setVisible(g != Großstellung::NurGroß);
    for (int k = 1; k <= Tastenzahl; ++k)
        Lbl[k - 1]->setText(Nachspurbeschriftung(k, g));
    BeschriftungenSetzen(g);
}

void Nachspurpad::TasteAufblitzen(int index)
{
    if (Bildfeld* t = Taste.value(index))
        kh::TasteAufblitzen(*t, m_merkbild);
}

bool Nachspurpad::Giftschrankzu() const { return !lblGiftschrank->isHidden(); }

bool Nachspurpad::zugedeckt(int index) const { return Giftschrankzu() && istGiftschranktaste(index + 1); }

void Nachspurpad::färben(int index, const QColor& farbe)
{
    if (QLabel* l = Lbl.value(index)) {
        Färben(l, farbe);
        l->repaint();
    }
}

void Nachspurpad::alleSchwarz()
{
    for (QLabel* l : Lbl)
        Färben(l, Qt::black);
}

} // namespace kh
