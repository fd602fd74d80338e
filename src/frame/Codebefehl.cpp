#include "frame/Codebefehl.h"

#include "frame/Zugangscode.h"
#include "platform/Einstellungsspeicher.h"

#include <QString>

#include <termios.h>
#include <unistd.h>

namespace kh {
namespace {

// One line from `ein`, without its line break; typed without echo.
QString zeileLesen(std::FILE* ein, std::FILE* aus, const char* frage)
{
    std::fputs(frage, aus);
    std::fflush(aus);
    const int fd = ::fileno(ein);
    termios alt{};
    const bool terminal = ::isatty(fd) && ::tcgetattr(fd, &alt) == 0;
    if (terminal) {
        termios still = alt;
        still.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(fd, TCSAFLUSH, &still);
    }
    char puffer[256];
    const bool gelesen = std::fgets(puffer, sizeof puffer, ein) != nullptr;
    if (terminal) {
        ::tcsetattr(fd, TCSAFLUSH, &alt);
        std::fputc('\n', aus);
    }
    return gelesen ? QString::fromUtf8(puffer).trimmed() : QString();
}

} // namespace

int ZugangscodeBefehl(std::FILE* ein, std::FILE* aus)
{
    const QString neu = zeileLesen(ein, aus, "Neuer Zugangscode (bis zu vier Zeichen): ");
    const QString nochmal = zeileLesen(ein, aus, "Noch einmal: ");
    const char* fehler = nullptr;
    if (neu.isEmpty())
        fehler = "Kein Code eingegeben.";
    else if (neu.size() > Zugangscode::Länge)
        fehler = "Der Code hat mehr als vier Zeichen.";
    else if (neu != nochmal)
        fehler = "Die beiden Eingaben sind verschieden.";
    if (fehler) {
        std::fprintf(aus, "%s Der Zugangscode bleibt, wie er war.\n", fehler);
        return 1;
    }
    if (!Zugangscode::speichern(neu)) {
        std::fprintf(aus, "Der Code kann nicht gespeichert werden: %s ist nicht beschreibbar "
                          "(als root aufrufen).\n",
                     qUtf8Printable(Einstellungsspeicher::dateipfad()));
        return 1;
    }
    std::fprintf(aus, "Der neue Zugangscode gilt ab sofort (gespeichert in %s).\n",
                 qUtf8Printable(Einstellungsspeicher::dateipfad()));
    return 0;
}

} // namespace kh
