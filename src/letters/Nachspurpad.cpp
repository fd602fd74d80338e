/*
 * Builds the key pad shared by the tracing screens and keeps its pictures, captions, cover and
 * case state in step. The constructor creates the widgets as children of the screen's window;
 * Einrichten then adapts them to the current child on each activation. Key numbers run from 1 to
 * 42 while the lists Taste and Lbl run from 0 to 41, so the code converts by one at each crossing.
 * Changes of case go through großZeigen, which updates the case key and the captions together.
 */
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

constexpr double Beschriftungsgröße = 14.25;

// The short-vowel keys ak, ek, ik, ok, uk: their vowel's caption spans both.
bool kurzvokal(int tastenNr) { return istKurzvokaltaste(tastenNr - 1); }

} // namespace

std::array<QPoint, 43> Tastenorte(std::initializer_list<Tastenreihe> reihen)
{
    // All places start at (0, 0). An unknown name gives key 0 and is skipped, so element 0 stays
    // unused, and if a key is named twice the later place wins.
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
        // Hidden keys are created all the same, so that position k - 1 in the list belongs to key
        // k.
        t->setVisible(!NachspurtasteVerborgen(k));
        Taste.append(t);
    }
    for (int k = 1; k <= Tastenzahl; ++k) {
        auto* l = Etikett(fenster, QRect(), QString(), Schrift(QStringLiteral("KorvoN"), Beschriftungsgröße),
                          Qt::AlignCenter);
        // The captions are created after the keys and lie over them; without this they would catch
        // the presses meant for the key below.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setVisible(!NachspurtasteVerborgen(k) && !kurzvokal(k));
        Lbl.append(l);
        m_beschriftung.hinzufügen(l, Platz(Beschriftungsstreifen(maße.tastenorte, g, k)));
    }
    alleSchwarz();

    lblGiftschrank = new QLabel(fenster);
    lblGiftschrank->setGeometry(Platz(maße.giftschrank));
    // Without the fill a label paints no background, and the palette colour set below would not
    // show.
    lblGiftschrank->setAutoFillBackground(true);
    QPalette blau = lblGiftschrank->palette();
    blau.setColor(QPalette::Window, QColor(5, 21, 214));
    lblGiftschrank->setPalette(blau);

    PadGroß0 = Bildknopf(fenster, Platz(maße.großtaste), QPixmap(), std::move(großGedrückt));
    BeschriftungenEinpassen();
    großZeigen(Großstellung::Klein);
}

void Nachspurpad::BeschriftungenEinpassen()
{
    // What the shown captions read in each case state.
    QList<QStringList> zustände;
    // Fitting covers the three case states at once. Their order matters, because großZeigen later
    // hands Setzen the state's enum value as a number.
    for (Großstellung g : {Großstellung::Klein, Großstellung::Groß, Großstellung::NurGroß}) {
        QStringList texte;
        for (int k = 1; k <= Tastenzahl; ++k)
            if (!NachspurtasteVerborgen(k) && !kurzvokal(k))
                texte << Nachspurbeschriftung(k, g);
        zustände << texte;
    }
    m_beschriftung.Einpassen(Beschriftungsgröße, zustände);
}

Filmordner Nachspurpad::Einrichten(QLabel* lblKind)
{
    PadLaden();
    Kindeinstellungen einstellungen;
    const QString schrift = Schulschrift(einstellungen.Lesen(Kindeinstellungen::Schriftart));
    // An empty name means there is no school font to set, and the captions keep the one they have.
    if (!schrift.isEmpty()) {
        for (QLabel* l : Lbl)
            SchriftSetzen(l, schrift);
        SchriftSetzen(lblKind, schrift);
    }
    // Has to follow the font change, since text widths differ from font to font, and to precede
    // großZeigen, which applies the captions for the chosen state.
    BeschriftungenEinpassen();
    großZeigen(einstellungen.Lesen(Kindeinstellungen::Schreibweise) == 2 ? Großstellung::NurGroß : Großstellung::Klein);
    return Filmordner::lesen();
}

void Nachspurpad::PadLaden()
{
    // The kh:: is needed: inside the class the plain name finds this member function, which hides
    // the free one.
    const Giftschrank g = kh::PadLaden(m_pad, [this](int index, const QPixmap& bild) {
        if (index >= 0 && index < Tastenzahl)
            Taste[index]->setBild(bild);
    });
    GiftschrankZeigen(g, {lblGiftschrank});
    // The cover must lie above both keys and captions to hide them.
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
    // Stored before anything else, so that großstellung() gives the new state to a screen that
    // asks after the switch.
    m_groß = g;
    PadGroß0->setBild(Schreibpadbilder::Großtaste(g == Großstellung::Klein ? 1 : 2));
    PadGroß0->setVisible(g != Großstellung::NurGroß);
    for (int k = 1; k <= Tastenzahl; ++k)
        Lbl[k - 1]->setText(Nachspurbeschriftung(k, g));
    m_beschriftung.Setzen(qsizetype(g));
}

void Nachspurpad::TasteAufblitzen(int index)
{
    // value() gives a null pointer for an index outside the list, so such a call does nothing.
    if (Bildfeld* t = Taste.value(index))
        kh::TasteAufblitzen(*t, m_merkbild);
}

// isHidden() asks about the cover alone; isVisible() would also be false while the window itself
// is not yet shown, and the rare keys would then count as open.
bool Nachspurpad::Giftschrankzu() const { return !lblGiftschrank->isHidden(); }

bool Nachspurpad::zugedeckt(int index) const { return Giftschrankzu() && istGiftschranktaste(index + 1); }

void Nachspurpad::färben(int index, const QColor& farbe)
{
    if (QLabel* l = Lbl.value(index)) {
        Färben(l, farbe);
        // Painted at once, because callers such as the blinking in Nachspuren2 change the colour
        // again after a short wait.
        l->repaint();
    }
}

void Nachspurpad::alleSchwarz()
{
    for (QLabel* l : Lbl)
        Färben(l, Qt::black);
}

} // namespace kh
