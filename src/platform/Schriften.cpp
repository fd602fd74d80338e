#include "platform/Schriften.h"

#include <QFont>
#include <QStringList>

namespace kh {

void SchriftenEinrichten()
{
    struct Ersatz {
        const char* name;
        QStringList frei;
    };
    // The three school fonts: print faces without serifs, with the
    // single-storey a and g children learn to write, each recognisably its
    // own (Comfortaa's l and t end in a hook, as in southern school print).
    const Ersatz tabelle[] = {
        {"KorvoN", {"Andika", "DejaVu Sans"}},
        {"KorvoS", {"URW Gothic", "Andika", "DejaVu Sans"}},
        {"KorvoB", {"Comfortaa", "Comic Neue", "DejaVu Sans"}},
        {"Arial", {"Liberation Sans", "DejaVu Sans"}},
        {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
        {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
        {"Comic Sans MS", {"Comic Neue", "DejaVu Sans"}},
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    };
    for (const Ersatz& e : tabelle)
        QFont::insertSubstitutions(QString::fromLatin1(e.name), e.frei);
}

} // namespace kh
