#include "frame/Codebefehl.h"
#include "frame/Startzeit.h"
#include "frame/HauptBilder.h"
#include "frame/frmStart.h"
#include "platform/Dateirechte.h"
#include "platform/EinzelInstanz.h"
#include "platform/Schriften.h"
#include "teacher/FensterRegistrieren.h"

#include <QApplication>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--zugangscode") == 0)
        return kh::ZugangscodeBefehl(stdin, stdout);
    kh::SchriftenVorladen();
    // What one user creates in the shared data folder must stay writable for
    // the others of the group. (The settings store narrows this for its file.)
    kh::Dateirechte::gemeinsamEinrichten();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kladdenhafen"));
    app.setDesktopFileName(QStringLiteral("kladdenhafen")); // its menu entry and icon
    kh::SchriftenEinrichten();
    const auto gewärmt = kh::SchriftenVorwärmen(); // ends before `app`
    kh::HauptBilder::vorzeichnen();
    kh::FensterRegistrieren();
    kh::StartzeitMessen();

    kh::EinzelInstanz instanz;
    kh::frmStart start(instanz);
    start.zeigen();
    const auto ausgang = start.Form_Activate();
    if (ausgang == kh::frmStart::Ausgang::OrdnerAbgelehnt)
        return app.exec(); // until the data-folder dialog closes or ends the program
    if (ausgang != kh::frmStart::Ausgang::Hauptbildschirm)
        return 1;
    return app.exec();
}
