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
    // The three school fonts must look different from each other.
    const Ersatz tabelle[] = {
        {"KorvoN", {"Andika", "DejaVu Sans"}},
        {"KorvoS", {"Comic Neue", "URW Gothic", "DejaVu Sans"}},
        {"KorvoB", {"URW Bookman", "DejaVu Serif"}},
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
