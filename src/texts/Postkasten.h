#pragma once
#include "frame/Globals.h"

#include <QString>
#include <array>

namespace kh {

// A child's mailbox: ten slots "Mail1.rtf".."Mail10.rtf" in its folder (a
// slot is taken exactly while its file exists), the sender lines and the
// new-mail mark in "Absender.abs". Several machines may share the data
// folder, so a slot is only ever taken by creating its file exclusively.
namespace Postkasten {

inline constexpr int Slots = 10;
inline constexpr int NeueMailMarke = 11;
inline const QString Entwurf = QStringLiteral("Mail0.rtf");
inline const QString Absenderdatei = QStringLiteral("Absender.abs");

// "Mail<slot>.rtf"; slot 0 is the own letter.
QString Slotdatei(int slot);

enum class Ergebnis {
    Verschickt,
    Voll,            // all ten slots are taken
    AbsenderZuLang,  // the sender line would not fit its record
    EntwurfFehlt,    // the sender's own letter could not be read
    EmpfängerFehlt,  // no such account, or its folder is missing
    Schreibfehler,   // the recipient's folder or records could not be written
};

struct Sendung {
    Ergebnis ergebnis;
    int slot = 0; // the slot taken, when sent
};

// Sends the sender's own letter, as last saved, into the lowest free slot of
// the recipient, with the sender line in its record and the new-mail mark.
// All or nothing: on any result but Verschickt the recipient's files are as
// they were.
Sendung Verschicken(const QString& empfängerKlasse, const QString& empfänger, const QString& klasse = Klasse,
                    const QString& kind = Kind);

// Which slots hold a letter; index 1..10 (index 0 unused).
std::array<bool, Slots + 1> BelegteSlots(const QString& klasse = Klasse, const QString& kind = Kind);

// Whether mail has arrived since the last call ("ja" in the mark); the
// mark is cleared. Taken before the slots are looked at, and an empty mark
// is left alone, so a letter arriving meanwhile is never left unannounced:
// either its slot is seen now, or its mark is still there next time.
bool NeueMailAbholen(const QString& klasse = Klasse, const QString& kind = Kind);

QString Absenderzeile(int slot, const QString& klasse = Klasse, const QString& kind = Kind);

// Deletes a received letter and its sender line. The line goes first, so a
// sender that takes the freed slot at that moment keeps its own line; a
// letter that has vanished already counts as deleted. False, with letter
// and line kept, when the letter could not be removed.
bool Löschen(int slot, const QString& klasse = Klasse, const QString& kind = Kind);

} // namespace Postkasten
} // namespace kh
