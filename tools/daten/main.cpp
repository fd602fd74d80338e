#include "Datenbau.h"

#include "platform/Schriften.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstring>

// kladdenhafen-daten [--lautschrift] [--emoji] FOLDER: writes the starter
// data folder; with --lautschrift it then lists every spoken file with the
// phonemes the voice spoke: "[[phonemes]] file" where they were given, so
// they can be checked against the voice, "phonemes<TAB>file<TAB>text" for
// spoken text; with --emoji every picture with emoji in it:
// "file<TAB>the emoji it is<TAB>emoji painted into its drawing ...".
int main(int argc, char** argv)
{
    // Pictures are drawn off screen; a machine without a display must work too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bool lautschrift = false, emoji = false;
    int ordner = 1;
    for (; ordner < argc - 1; ++ordner) {
        if (std::strcmp(argv[ordner], "--lautschrift") == 0)
            lautschrift = true;
        else if (std::strcmp(argv[ordner], "--emoji") == 0)
            emoji = true;
        else
            break;
    }
    if (ordner != argc - 1) {
        std::fprintf(stderr, "Aufruf: kladdenhafen-daten [--lautschrift] [--emoji] ORDNER\n");
        return 2;
    }
    kh::SchriftenEinrichten();

    const QString ziel = QString::fromLocal8Bit(argv[argc - 1]);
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
        if (lautschrift)
            for (const auto& l : bau.lautschrift()) {
                if (l.text.isEmpty())
                    std::printf("[[%s]] %s\n", qPrintable(l.phoneme), qPrintable(l.datei));
                else
                    std::printf("%s\t%s\t%s\n", qPrintable(l.phoneme), qPrintable(l.datei), qPrintable(l.text));
            }
        if (emoji)
            for (const auto& b : bau.bildinhalt())
                std::printf("%s\t%s\t%s\n", qPrintable(b.datei), qPrintable(b.emoji),
                            qPrintable(b.teile.join(u' ')));
    } catch (const kh::daten::Baufehler& e) {
        std::fprintf(stderr, "kladdenhafen-daten: %s\n", e.what());
        return 1;
    }
    return 0;
}
