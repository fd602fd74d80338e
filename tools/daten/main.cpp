#include "Datenbau.h"

#include "platform/Schriften.h"

#include <QGuiApplication>
#include <cstdio>

// kladdenhafen-daten FOLDER: writes the starter data folder.
int main(int argc, char** argv)
{
    // Pictures are drawn off screen; a machine without a display must work too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: kladdenhafen-daten ORDNER\n");
        return 2;
    }
    kh::SchriftenEinrichten();

    const QString ziel = QString::fromLocal8Bit(argv[1]);
    try {
        kh::daten::Datenbau bau(ziel);
        std::printf("Datenordner %s\n", qPrintable(bau.ziel()));
        for (const kh::daten::Schritt* s : kh::daten::Schritt::alle()) {
            const auto vorher = bau.geschrieben().size();
            s->bauen(bau);
            const QString zeile = QStringLiteral("  %1 %2 Dateien")
                                      .arg(QString::fromUtf8(s->name()), -30)
                                      .arg(bau.geschrieben().size() - vorher);
            std::printf("%s\n", qPrintable(zeile));
            std::fflush(stdout);
        }
        std::printf("Fertig: %lld Dateien.\n", static_cast<long long>(bau.geschrieben().size()));
    } catch (const kh::daten::Baufehler& e) {
        std::fprintf(stderr, "kladdenhafen-daten: %s\n", e.what());
        return 1;
    }
    return 0;
}
