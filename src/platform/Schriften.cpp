#include "platform/Schriften.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <future>
#include <optional>

namespace kh {

namespace {

// The URW faces come as OpenType and again as Type 1 (twice, through the
// X11 font folder): without the Type 1 copies the list every first text is
// matched against is little more than half as long. Same faces, same names.
constexpr char OhneType1[] = "<fontconfig><selectfont><rejectfont><pattern>"
                             "<patelt name=\"fontformat\"><string>Type 1</string></patelt>"
                             "</pattern></rejectfont></selectfont></fontconfig>";

// The system's configuration as the library's own loading reads it, less
// one step: that also parses the unused templates in conf.avail, for their
// descriptions only (a third of its time). A system without a cache folder
// is left to the library, which adds one.
FcConfig* systemkonfiguration()
{
    FcConfig* konfiguration = FcConfigCreate();
    if (konfiguration && FcConfigParseAndLoad(konfiguration, nullptr, FcTrue)) {
        FcStrList* cache = FcConfigGetCacheDirs(konfiguration);
        const bool mitCache = cache && FcStrListNext(cache);
        if (cache)
            FcStrListDone(cache);
        if (mitCache)
            return konfiguration;
    }
    if (konfiguration)
        FcConfigDestroy(konfiguration);
    return FcInitLoadConfig();
}

void konfigurationLesen()
{
    FcConfig* konfiguration = systemkonfiguration();
    if (konfiguration && FcConfigParseAndLoadFromMemory(konfiguration, reinterpret_cast<const FcChar8*>(OhneType1), FcFalse)
        && FcConfigBuildFonts(konfiguration) && FcConfigSetCurrent(konfiguration)) {
        FcConfigDestroy(konfiguration); // the current configuration holds its own reference
        return;
    }
    if (konfiguration)
        FcConfigDestroy(konfiguration);
    FcInit(); // the plain system configuration then
}

// The font list and the fallback faces of the screens' own face: built once
// for all threads, in a worker while the first window is being created.
void vorwärmen()
{
    QFontDatabase::families();
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(20); // any size: the fallback faces are per face
    QFontMetrics(f).height();
}

// The thread reading the configuration, joined when the program ends.
struct Leser {
    bool begonnen = false;
    std::promise<void> fertig;
    std::shared_future<void> gelesen = fertig.get_future().share();
    std::optional<pthread_t> faden;
    ~Leser()
    {
        if (faden)
            pthread_join(*faden, nullptr);
    }
};

Leser& leser()
{
    static Leser l;
    return l;
}

void* lesen(void*)
{
    konfigurationLesen();
    leser().fertig.set_value();
    return nullptr;
}

} // namespace

void SchriftenEinrichten()
{
    // The first font the program asks for must find the configuration read ahead.
    if (leser().begonnen)
        leser().gelesen.wait();
    struct Ersatz {
        const char* name;
        QStringList frei;
    };
    // The three school fonts: print faces without serifs, with the
    // single-storey a and g children learn to write, each recognisably its
    // own: Comfortaa's l and t end in a hook, as in southern school print.
    // The tracing films draw each school font's letters as these faces do.
    const Ersatz tabelle[] = {
        {"KorvoN", {"Andika", "DejaVu Sans"}},
        {"KorvoS", {"Comfortaa", "Comic Neue", "DejaVu Sans"}},
        {"KorvoB", {"URW Gothic", "Andika", "DejaVu Sans"}},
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

std::future<void> SchriftenVorwärmen()
{
    return std::async(std::launch::async, vorwärmen);
}

void SchriftenVorladen()
{
    Leser& l = leser();
    if (l.begonnen)
        return;
    l.begonnen = true;
    // Begun on another processor than this thread's: a new thread may be
    // put beside its creator and take its processor for some milliseconds
    // while the window system is being set up here.
    pthread_attr_t eigenschaften;
    pthread_attr_init(&eigenschaften);
    cpu_set_t erlaubt;
    const int hier = sched_getcpu();
    if (hier >= 0 && sched_getaffinity(0, sizeof erlaubt, &erlaubt) == 0 && CPU_ISSET(hier, &erlaubt)
        && CPU_COUNT(&erlaubt) > 1) {
        CPU_CLR(hier, &erlaubt);
        pthread_attr_setaffinity_np(&eigenschaften, sizeof erlaubt, &erlaubt);
    }
    pthread_t faden;
    if (pthread_create(&faden, &eigenschaften, lesen, nullptr) == 0)
        l.faden = faden;
    else
        lesen(nullptr);
    pthread_attr_destroy(&eigenschaften);
}

} // namespace kh
