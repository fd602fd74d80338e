#include "frame/Globals.h"
#include "frame/Satzdatei.h"
#include "pad/PadLaden.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

// One activation of a screen with the letter pad: the child's Padname, the
// layout, the variant model and all 42 key pictures (GIF) read afresh, as
// every activation does. The data folder is the starter folder, built once
// by the data builder that sits beside the bench.

namespace {

class Starterordner : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override
    {
        if (!gebaut) {
            QProcess p;
            p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kladdenhafen-daten"),
                    {ordner.path()});
            gebaut = p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        }
        kh::Datenpfad = ordner.path() + QLatin1Char('/');
        kh::Klasse = QStringLiteral("1a");
        kh::Kind = QStringLiteral("Ida");
        QDir().mkpath(ordner.path() + QStringLiteral("/Klassen/1a/Ida"));
        kh::Satzdatei d;
        if (d.ÖffnenDaten(QStringLiteral("Klassen\\1a\\Ida\\Ida.lg0")))
            (void)d.TextSchreiben(12, QStringLiteral("'Standard.pad"));
        if (Taste.isEmpty())
            for (int i = 0; i < kh::Tastenzahl; ++i) {
                labels.push_back(std::make_unique<QLabel>());
                Taste << labels.back().get();
            }
    }

    static inline QTemporaryDir ordner;
    static inline bool gebaut = false;
    std::vector<std::unique_ptr<QLabel>> labels;
    QList<QLabel*> Taste;
};

BENCHMARK_F(Starterordner, PadLadenMit42Bildern)(benchmark::State& state)
{
    if (!gebaut) {
        state.SkipWithError("starter folder cannot be built");
        return;
    }
    for (auto _ : state) {
        kh::Padstand stand;
        benchmark::DoNotOptimize(kh::PadLaden(stand, Taste));
    }
    if (Taste[41]->pixmap().isNull())
        state.SkipWithError("key pictures missing");
}

} // namespace
