#pragma once
#include "letters/Nachspurfilm.h"
#include "pad/PadLaden.h"
#include "pad/Schreibpadtexte.h"
#include "pad/Tastenbeschriftung.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

class QLabel;

namespace kh {

class Bildfeld;

// One row of keys by their pad names ("qu", "ü") and left edges, in twips.
struct Tastenreihe {
    int oben;
    std::initializer_list<std::pair<const char*, int>> tasten;
};
// Top left of every key k (element 0 unused) from its rows.
std::array<QPoint, 43> Tastenorte(std::initializer_list<Tastenreihe> reihen);

// Where the pad of a tracing screen puts its controls, in twips.
struct Nachspurpadmaße {
    int tastengröße;                        // keys are square
    std::array<QPoint, 43> tastenorte;     // top left of key k (element 0 unused)
    QRect giftschrank;                      // the cover over y, c, x, v
    QRect großtaste;
};

// The letter pad of both tracing screens: 42 picture keys of which the
// eight of sp, st, pf, au, ei, eu, ch and sch stay hidden, a caption over
// each visible key (a vowel's caption spans its short-vowel key too), the
// cover of the rare keys and the case key. Captions and case key follow the
// case state.
class Nachspurpad : public QObject {
public:
    // `gedrückt` gets the index (key number - 1) of a key pressed; the
    // screen ignores keys under the shown cover (zugedeckt).
    Nachspurpad(QWidget* fenster, const Nachspurpadmaße& maße, std::function<void(int index)> gedrückt,
                std::function<void()> großGedrückt);

    // Set-up on every activation from the child's records: the key
    // pictures and the cover (shown until a layout opens the rare keys, and
    // again when one locks them), the school
    // font on the captions and on `lblKind`, the case state (2 capitals
    // only with the case key hidden, anything else lower case). Gives the
    // film folders.
    Filmordner Einrichten(QLabel* lblKind);

    // The case key's switch between lower case and capitals: "PadGroß.wav",
    // then look and captions; in capitals only they stay.
    void GroßUmschalten();

    // Key i flashes for 0.1 s.
    void TasteAufblitzen(int index);

    // The cover of the rare keys shows.
    bool Giftschrankzu() const;
    // Whether key i sits under the shown cover.
    bool zugedeckt(int index) const;

    // The caption's colour, painted at once.
    void färben(int index, const QColor& farbe);
    void alleSchwarz();

    Großstellung großstellung() const { return m_groß; }
    Padstand& stand() { return m_pad; }
    int varianteVon(int tastenNr) const { return m_pad.varianteVon(tastenNr); }

    QList<Bildfeld*> Taste;   // 0..41
    QList<QLabel*> Lbl;       // 0..41, caption over key i
    QLabel* lblGiftschrank;
    Bildfeld* PadGroß0;

private:
    void PadLaden();
    void großZeigen(Großstellung g);
    // The captions' font size from what they read in every case state.
    void BeschriftungenEinpassen();

    Tastenbeschriftung m_beschriftung;
    Padstand m_pad;
    Großstellung m_groß = Großstellung::Klein;
    QPixmap m_merkbild;
};

} // namespace kh
