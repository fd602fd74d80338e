#pragma once
#include "frame/Satzdatei.h"
#include "pad/Tasten.h"

#include <QString>
#include <QStringList>
#include <array>

namespace kh {

// Element k is the value for key k; element 0 is unused.
using Tastenwerte = std::array<int, Tastenzahl + 1>;

inline const QString Standardpad = QStringLiteral("'Standard.pad");
inline const QString Padmodell = QStringLiteral("Lesefibel\\Padmod.mdl");

// Records of a layout file: 1..42 the variant of key k, 43 the lock of the
// rare sounds, 44 and 45 written as 1 at creation.
inline constexpr int GiftschrankSatz = 43;
inline constexpr int AnlauttastaturSätze = 45;

// The variant counts of the shipped Padmod.mdl, in key order.
inline constexpr Tastenwerte StandardVariantenzahlen = {
    0, 3, 8, 1, 2, 11, 10, 13, 5, 4, 2, 2, 4, 6, 9, 4, 4, 2, 8, 7, 8, 10,
    12, 8, 14, 8, 4, 4, 4, 6, 8, 1, 5, 6, 10, 7, 5, 4, 3, 4, 3, 4, 11,
};

// Record 43: 1 locks Y, X, C, V, CH, 2 allows them, anything else leaves
// the screen's lock as it was.
enum class Giftschrank { Unverändert, Gesperrt, Erlaubt };
Giftschrank GiftschrankAusSatz(const Satzzahl& z);

// The relative name of a layout file.
QString Anlauttastaturdatei(const QString& dateiname);

// A name that may stand in Padname: a plain file name (no separator, no
// control character, not "." or "..") ending in ".pad" that a text record
// can hold.
bool PadnameZulässig(const QString& dateiname);

// The layout a screen loads for a Padname: the name itself when it is
// admissible and the file exists, else 'Standard.pad.
QString LadbarerPadname(const QString& padname);

// The counts of Padmod.mdl (0 where a record is empty or not a whole
// number >= 1). A missing file gives all 0 and is not created.
Tastenwerte PadmodellLesen();

// The variant a key may use: `wert` when it is a whole number from 1 to the
// key's count (any whole number >= 1 when the count is unknown), else 1.
int ZulässigeVariante(const Satzzahl& wert, int variantenzahl);

// The variant a key click in the editor steps to: the stored one plus 1,
// and 1 past the key's count. A stored value that is no variant (0, empty,
// at or above the count) thus goes to 1, as does every click when the count
// is unknown.
int NächsteVariante(const Satzzahl& wert, int variantenzahl);

// One layout as read: the checked variants of the 42 keys and the lock.
struct Padinhalt {
    Tastenwerte Tastenvarianten{};
    Giftschrank giftschrank = Giftschrank::Unverändert;
};

// Reads an existing layout file; a missing one reads as every key at
// variant 1 and the lock unchanged, and is never created.
Padinhalt AnlauttastaturLesen(const QString& dateiname, const Tastenwerte& variantenzahlen);

// The layout files of Lesefibel\ that can be a Padname, sorted by name
// without regard to case.
QStringList Anlauttastaturen();

} // namespace kh
