/*
 * Brings the current child's layout into the state a screen keeps, and onto its keys when a setter
 * is given. The lock that was read is applied to the flag and also returned, so that a screen with
 * covers can hand it to GiftschrankZeigen.
 */
#include "pad/PadLaden.h"

#include "frame/Globals.h"
#include "pad/Kinderpad.h"

#include <QWidget>

namespace kh {

// The range check guards the array access. The result 0 means "no such key", as real variants
// start at 1.
int Padstand::varianteVon(int tastenNr) const
{
    return tastenNr >= 1 && tastenNr <= Tastenzahl ? Tastenvarianten[size_t(tastenNr)] : 0;
}

Giftschrank PadLaden(Padstand& stand, const Tastensetzer& Taste)
{
    const QString datei = LadbarerPadname(PadnameLesen(Klasse, Kind));
    const Padinhalt pad = AnlauttastaturLesen(datei, PadmodellLesen());
    stand.Tastenvarianten = pad.Tastenvarianten;
    if (Taste)
        for (int k = 1; k <= Tastenzahl; ++k)
            Tastenbelegung(Taste, k, pad.Tastenvarianten[size_t(k)]);
    // The loading loop leaves the current key at the last key, as the
    // screens' key lookups expect after activation.
    stand.TastenNr = Tastenzahl;
    if (pad.giftschrank == Giftschrank::Gesperrt)
        stand.GiftschrankGesperrt = true;
    else if (pad.giftschrank == Giftschrank::Erlaubt)
        stand.GiftschrankGesperrt = false;
    return pad.giftschrank;
}

Giftschrank PadLaden(Padstand& stand, const QList<QLabel*>& Taste)
{
    return PadLaden(stand, LabelTasten(Taste));
}

void GiftschrankZeigen(Giftschrank g, const QList<QWidget*>& abdeckungen)
{
    if (g == Giftschrank::Unverändert)
        return;
    for (QWidget* w : abdeckungen)
        if (w)
            w->setVisible(g == Giftschrank::Gesperrt);
}

} // namespace kh
