#include "Datenbau.h"

#include "frame/Globals.h"
#include "frame/Wortlisten.h"

// The three word lists in "data\", written by the program's own builders,
// which write under the data folder.

namespace kh::daten {
namespace {

const Schritt wortlisten{"Wortlisten", 100, [](Datenbau& b) {
    const QString vorher = Datenpfad;
    Datenpfad = b.ziel();
    const bool ok = WortschatzErstellen1() && WortschatzErstellen2() && AnlautwörterErstellen();
    Datenpfad = vorher;
    if (!ok)
        throw Baufehler(QStringLiteral("Die Wortlisten in 'data\\' können nicht geschrieben werden."));
}};

} // namespace
} // namespace kh::daten
