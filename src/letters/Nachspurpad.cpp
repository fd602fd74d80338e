#include "letters/Nachspurpad.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "pad/Schreibpadbilder.h"
#include "pad/Tastenblitz.h"
#include "pad/Tasten.h"
#include "texts/Schulschrift.h"

#include <QLabel>

namespace kh {
namespace {

// A caption stands in the gap above its key, tall enough for the school
// fonts' ascenders and descenders.
constexpr int Beschriftungshöhe = 390;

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
        QRect platz(ort.x(), ort.y() - Beschriftungshöhe, g, Beschriftungshöhe);
        auto* l = Etikett(fenster, QRect(), QString(), Schrift(QStringLiteral("KorvoN"), 14.25), Qt::AlignCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setVisible(!NachspurtasteVerborgen(k) && !kurzvokal(k));
        Lbl.append(l);
        if (k > 1 && kurzvokal(k - 1))
            platz.setLeft(maße.tastenorte[size_t(k - 1)].x());
        l->setGeometry(Platz(platz));
    }
    alleSchwarz();

    lblGiftschrank = new QLabel(fenster);
    lblGiftschrank->setGeometry(Platz(maße.giftschrank));
    lblGiftschrank->setAutoFillBackground(true);
    QPalette blau = lblGiftschrank->palette();
    blau.setColor(QPalette::Window, QColor(5, 21, 214));
    lblGiftschrank->setPalette(blau);

    PadGroß0 = Bildknopf(fenster, Platz(maße.großtaste), QPixmap(), std::move(großGedrückt));
    großZeigen(Großstellung::Klein);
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
