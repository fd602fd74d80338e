#include "platform/RichTextBox.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A long story: 2,000 words in paragraphs of 50, some formatted, with five
// word pictures of the size the picture frame shows.
void geschichteSchreiben(kh::RichTextBox& box)
{
    const QString wörter[] = {"Der", "kleine", "Hund", "läuft", "über", "die", "große", "Wiese", "zum", "Fluß."};
    for (int w = 0; w < 2000; ++w) {
        if (w % 50 == 0 && w > 0)
            box.setSelText("\r");
        if (w % 400 == 200) {
            QImage bild(200, 140, QImage::Format_RGB32);
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    bild.setPixel(x, y, qRgb(x + w % 50, y * 2, (x * y + w) % 256));
            box.BildEinfügen(bild);
        }
        box.setSelBold(w % 7 == 0);
        box.setSelColor(w % 11 == 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
        box.setSelText(wörter[w % 10] + QLatin1Char(' '));
    }
}

struct Geschichte {
    Geschichte()
    {
        geschichteSchreiben(box);
        pfad = dir.filePath("Text1.rtf");
        box.SaveFile(pfad);
    }
    QTemporaryDir dir;
    QString pfad;
    kh::RichTextBox box;
};

void BM_GeschichteLaden(benchmark::State& state)
{
    Geschichte g;
    kh::RichTextBox box;
    for (auto _ : state)
        benchmark::DoNotOptimize(box.LoadFile(g.pfad));
    state.counters["Bytes"] = double(QFileInfo(g.pfad).size());
}
BENCHMARK(BM_GeschichteLaden)->Unit(benchmark::kMillisecond);

void BM_GeschichteSpeichern(benchmark::State& state)
{
    Geschichte g;
    for (auto _ : state)
        benchmark::DoNotOptimize(g.box.SaveFile(g.pfad));
}
BENCHMARK(BM_GeschichteSpeichern)->Unit(benchmark::kMillisecond);

} // namespace
