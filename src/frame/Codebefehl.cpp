/*
 * Lets an administrator change the access code from the command line. It first tests that the
 * settings can be written, so that nobody types a code in vain, then reads the code twice, checks
 * it and stores it. It returns 0 only after a successful store and 1 otherwise.
 */
#include "frame/Codebefehl.h"

#include "frame/Zugangscode.h"
#include "platform/Einstellungsspeicher.h"

#include <QString>

#include <termios.h>
#include <unistd.h>

namespace kh {
namespace {

// One line from `ein`, without its line break.
QString zeileLesen(std::FILE* ein, std::FILE* aus, const char* frage, bool terminal)
{
    std::fputs(frage, aus);
    // The prompt has no line break, so a buffered stream might hold it back while the program
    // already waits for input.
    std::fflush(aus);
    char puffer[256];
    const bool gelesen = std::fgets(puffer, sizeof puffer, ein) != nullptr;
    if (terminal)
        std::fputc('\n', aus); // the line break went unechoed
    // End of input gives an empty string. Trimming drops the line break and also blanks at either
    // end of the code.
    return gelesen ? QString::fromUtf8(puffer).trimmed() : QString();
}

void nichtBeschreibbar(std::FILE* aus)
{
    std::fprintf(aus, "Der Code kann nicht gespeichert werden: %s ist nicht beschreibbar "
                      "(als root aufrufen).\n",
                 qUtf8Printable(Einstellungsspeicher::dateipfad()));
}

} // namespace

int ZugangscodeBefehl(std::FILE* ein, std::FILE* aus)
{
    if (!Einstellungsspeicher::beschreibbar()) {
        nichtBeschreibbar(aus);
        return 1;
    }
    // Echo goes off once for both entries, and without a flush: a repeat
    // typed or pasted ahead with the code must still be read.
    const int fd = ::fileno(ein);
    termios alt{};
    // With input from a pipe or file this is false, and the terminal calls are skipped.
    const bool terminal = ::isatty(fd) && ::tcgetattr(fd, &alt) == 0;
    if (terminal) {
        termios still = alt;
        still.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(fd, TCSANOW, &still);
    }
    const QString neu = zeileLesen(ein, aus, "Neuer Zugangscode (bis zu vier Zeichen): ", terminal);
    const QString nochmal = zeileLesen(ein, aus, "Noch einmal: ", terminal);
    // Restored before the checks, so the returns below leave the echo as it was.
    if (terminal)
        ::tcsetattr(fd, TCSANOW, &alt);
    // Emptiness is tested first: two empty entries would match each other and pass the last test.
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
    // Storing can still fail although the test at the start passed.
    if (!Zugangscode::speichern(neu)) {
        nichtBeschreibbar(aus);
        return 1;
    }
    std::fprintf(aus, "Der neue Zugangscode gilt ab sofort (gespeichert in %s).\n",
                 qUtf8Printable(Einstellungsspeicher::dateipfad()));
    return 0;
}

} // namespace kh
