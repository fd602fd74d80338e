// Feeds arbitrary bytes to the tracing-film reader. Whatever it accepts must
// write back to a film that reads the same, keep its timing inside the film
// and paint without touching memory it does not own.
#include "Fuzzstart.h"
#include "platform/Strichfilm.h"

#include <QImage>
#include <QPainter>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t länge)
{
    const QByteArray text(reinterpret_cast<const char*>(daten), qsizetype(länge));
    const auto film = kh::Strichfilm::lesen(text);
    if (!film)
        return 0;
    const QByteArray geschrieben = film->schreiben();
    const auto wieder = kh::Strichfilm::lesen(geschrieben);
    if (!wieder || wieder->schreiben() != geschrieben)
        std::abort(); // our own output must always read back unchanged

    const std::int64_t dauer = film->dauerMs();
    if (dauer < 1)
        std::abort();
    const int striche = int(film->striche.size());
    // A small picture keeps painting cheap; the times cover the start, the
    // middle of a stroke, the hold, the loop and a time before the start.
    QImage bild(24, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bild);
    for (const std::int64_t ms : {std::int64_t(0), film->strichMs(0) / 2, dauer - 1, dauer, 3 * dauer + 7,
                                  std::int64_t(-5)}) {
        const auto stand = film->standBei(ms);
        if (stand.fertig < 0 || stand.fertig > striche || stand.anteil < 0 || stand.anteil >= 1)
            std::abort();
        film->zeichnen(p, QRectF(0, 0, 24, 20), ms);
    }
    return 0;
}
