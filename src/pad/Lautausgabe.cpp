#include "pad/Lautausgabe.h"

#include "frame/Tonausgabe.h"
#include "pad/Tasten.h"

namespace kh {

void MerktasteReinholen(Padstand& stand, const QString& Buchstabe)
{
    if (const int k = TasteAusZweiSchreibweisen(Buchstabe))
        stand.TastenNr = k;
}

namespace {

void spielen(const QString& relativ)
{
    Tonausgabe(relativ, TonModus::Synchron);
}

// Sound-number members: the key of the sound gives the folder; the
// screen's own key stays. A number outside 1..35 names no sound: nothing plays.
void lautnummer(const Padstand& stand, int lautNr, bool anlaut)
{
    const int k = TasteVonLaut(lautNr);
    if (k == 0)
        return;
    const int v = stand.varianteVon(k);
    spielen(anlaut ? Anlautwort(Lautname(lautNr), v) : Buchstabenlaut(Lautname(lautNr), v));
}

// Text members: the key found becomes the screen's key; a text in no table
// plays from the folder of the key the screen already had.
void tastentext(Padstand& stand, const QString& text, int gefunden)
{
    if (gefunden)
        stand.TastenNr = gefunden;
    const int v = stand.varianteVon(stand.TastenNr);
    if (v == 0 || text.isEmpty())
        return;
    spielen(Buchstabenlaut(text, v));
}

} // namespace

namespace lautausgabe {

void Bibu(Padstand& stand, int LautNr) { lautnummer(stand, LautNr, false); }

void AnlautVgl(Padstand& stand, int LautNr) { lautnummer(stand, LautNr, true); }

void durchgliedern2(Padstand& stand, const QString& Tastentext)
{
    tastentext(stand, Tastentext, TasteAusZweiSchreibweisen(Tastentext));
}

void fonts(Padstand& stand, const QString& Buchstabe)
{
    tastentext(stand, Buchstabe, TasteAusGroßschreibung(Buchstabe));
}

} // namespace lautausgabe
} // namespace kh
