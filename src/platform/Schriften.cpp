#include "platform/Schriften.h"

#include <QFont>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <future>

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
        // The memory game's scores: a plain bold print face.
        {"Norddruck", {"Andika", "DejaVu Sans"}},
        {"Arial", {"Liberation Sans", "DejaVu Sans"}},
        {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
        {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
        {"Comic Sans MS", {"Comic Neue", "DejaVu Sans"}},
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
        // The other seven faces of the letter exercise, each a kind of its
        // own beside the four above: chancery script, blackletter, jagged
        // display, 3-D block letters, pixels, brush script, fat display.
        // Every one has true lower-case letters: a capitals-only face would
        // show "D" where the board means "d".
        {"Cantabile", {"Z003", "DejaVu Serif"}},
        {"Koch Plain", {"Blankenburg_UNZ1A", "Blankenburg", "DejaVu Serif"}},
        {"Cacophony Loud", {"Reggae One", "DejaVu Sans"}},
        {"Almonte Woodgrain", {"Rampart One", "DejaVu Sans"}},
        {"fontformerlyknownasFONT", {"DotGothic16", "DejaVu Sans Mono"}},
        {"Callistroke", {"Kaushan Script", "DejaVu Serif"}},
        {"Hot Pizza", {"Leckerli One", "DejaVu Sans"}},
    };
    for (const Ersatz& e : tabelle)
        QFont::insertSubstitutions(QString::fromLatin1(e.name), e.frei);
}

void SchriftenVorladen()
{
    // Kept until the program ends, so the thread is always joined.
    static const std::future<void> gelesen = std::async(std::launch::async, [] { FcInit(); });
}

} // namespace kh
