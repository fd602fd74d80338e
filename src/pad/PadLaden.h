#pragma once
#include "pad/Anlauttastatur.h"
#include "pad/Tastenbelegung.h"

#include <QList>

class QWidget;

namespace kh {

// What a screen with the letter pad keeps of the child's layout between
// activations: its current key and the variants of all keys.
struct Padstand {
    int TastenNr = 1;
    Tastenwerte Tastenvarianten{}; // element k = variant of key k
    // The lock as a flag, for screens without key pictures: off until a
    // layout first locks, then kept until a layout allows.
    bool GiftschrankGesperrt = false;

    int varianteVon(int tastenNr) const;
};

// Loads the current child's layout (Klasse, Kind) at a screen's activation:
// Padname, or 'Standard.pad when it is empty, not a plain ".pad" name or
// names no file. Fills the variants and the flag; on screens with key
// pictures each key of `Taste` gets its picture. Never creates or writes a
// file. Returns the lock read, for screens that show it as covers.
Giftschrank PadLaden(Padstand& stand, const Tastensetzer& Taste = {});
Giftschrank PadLaden(Padstand& stand, const QList<QLabel*>& Taste);

// Covers over the rare keys: shown on lock, hidden on allow, else unchanged.
void GiftschrankZeigen(Giftschrank g, const QList<QWidget*>& abdeckungen);

} // namespace kh
