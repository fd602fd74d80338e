#pragma once
#include "Benchzustand.h"
#include "frame/Globals.h"
#include "frame/Satzdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

// The starter folder, built once by the data builder that sits beside the
// bench, with the child "Ida" of class "1a" on the standard pad layout. The
// screens' sounds go to the recording sink while the benchmark runs.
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
        m_zustand = std::make_unique<Benchzustand>();
        kh::Tonaufnahme::an(true);
        kh::Datenpfad = ordner.path() + QLatin1Char('/');
        kh::Klasse = QStringLiteral("1a");
        kh::Kind = QStringLiteral("Ida");
        QDir().mkpath(ordner.path() + QStringLiteral("/Klassen/1a/Ida"));
        kh::Satzdatei d;
        if (d.ÖffnenDaten(QStringLiteral("Klassen\\1a\\Ida\\Ida.lg0")))
            (void)d.TextSchreiben(12, QStringLiteral("'Standard.pad"));
    }
    void TearDown(const benchmark::State&) override { m_zustand.reset(); }

    static inline QTemporaryDir ordner;
    static inline bool gebaut = false;

private:
    std::unique_ptr<Benchzustand> m_zustand;
};
