#include "platform/FilmSpieler.h"
#include "platform/Strichfilm.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

// The two costs of playing a tracing film: painting one frame, which must
// stay far below a screen refresh (goal: under 2 ms), and loading a film,
// which a tracing screen does at every key. The film is the shipped one with
// the most points (kept in the fuzz corpus).

namespace {

const QString Film = QStringLiteral(KH_BENCHFILM);

std::optional<kh::Strichfilm> film()
{
    QFile f(Film);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return kh::Strichfilm::lesen(f.readAll());
}

// The last stroke half drawn: the faint letter, every finished stroke and
// the stroke under way with its pen tip, the most a frame ever paints.
void FilmbildMalen(benchmark::State& state)
{
    const auto f = film();
    if (!f) {
        state.SkipWithError("film missing or unreadable");
        return;
    }
    const int letzter = int(f->striche.size()) - 1;
    const std::int64_t ms = f->dauerMs() - f->haltMs - f->strichMs(letzter) / 2;
    const QSize größe(int(state.range(0)), int(state.range(1)));
    QImage bild(größe, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&bild);
        f->zeichnen(p, QRectF(QPointF(0, 0), QSizeF(größe)), ms);
    }
}
BENCHMARK(FilmbildMalen)->Args({370, 315})->Args({740, 630})->Unit(benchmark::kMicrosecond);

// As a screen loads a film: the path set on the film area, read and checked.
void FilmLaden(benchmark::State& state)
{
    kh::FilmSpieler spieler;
    spieler.resize(370, 315);
    for (auto _ : state) {
        spieler.setMovie(Film);
        if (!spieler.film()) {
            state.SkipWithError("film missing or unreadable");
            return;
        }
    }
}
BENCHMARK(FilmLaden)->Unit(benchmark::kMicrosecond);

} // namespace
