/*
 * Measures the text box on long texts: loading and saving a formatted story with pictures, and
 * repainting after a keystroke. For the first two, a helper object builds the story in its own box
 * and saves it to a temporary file; loading reads that file into a second box, saving overwrites
 * it from the first. The painting benchmark fills a box of its own and times the repaint by hand.
 */
#include "platform/RichTextBox.h"
#include "platform/Schriften.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// A long story: 2,000 words in paragraphs of 50, some formatted, with five
// word pictures of the size the picture frame shows.
void geschichteSchreiben(kh::RichTextBox& box)
{
    const QString wörter[] = {"Der", "kleine", "Hund", "läuft", "über", "die", "große", "Wiese", "zum", "Fluß."};
    for (int w = 0; w < 2000; ++w) {
        // Breaks fall before words 50, 100 and so on up to 1950, giving 40 paragraphs; w > 0
        // avoids an empty one at the start.
        if (w % 50 == 0 && w > 0)
            box.setSelText("\r");
        // True for w = 200, 600, 1000, 1400 and 1800. The blue value depends on w, so the five
        // pictures differ.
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

// The painting after a letter typed at the end of a 300-line story in Süd
// at 36 pt, the box on screen; with argument 1 the whole story is marked
// and only painted.
void BM_TasteMalen(benchmark::State& state)
{
    kh::SchriftenEinrichten();
    kh::RichTextBox box;
    box.resize(605, 282);
    box.setFontName(QStringLiteral("KorvoS"));
    box.setSelFontSize(36);
    for (int z = 0; z < 300; ++z)
        box.setSelText(QStringLiteral("Öl Äpfel Übermut\r"));
    box.show();
    // Handles the events of showing the box now, so that they do not fall into the first timed
    // pass.
    QApplication::processEvents();
    const bool markiert = state.range(0) == 1;
    if (markiert)
        box.selectAll();
    for (auto _ : state) {
        if (!markiert) {
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(&box, &taste);
        }
        const auto start = std::chrono::steady_clock::now();
        // repaint() paints before it returns, whereas update() would only queue the painting and
        // the clock would miss it.
        box.viewport()->repaint();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
// The fixed count also limits how far the text grows: with argument 0 each pass types one more
// letter, 200 in all.
BENCHMARK(BM_TasteMalen)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
