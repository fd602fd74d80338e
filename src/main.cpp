#include "frame/Startzeit.h"
#include "frame/frmStart.h"
#include "platform/EinzelInstanz.h"
#include "platform/Schriften.h"
#include "teacher/FensterRegistrieren.h"

#include <QApplication>

#include <sys/stat.h>

int main(int argc, char** argv)
{
    // The data folder is shared by every user of the machine and the
    // network: what one user creates there must stay writable for the others.
    // (The settings store narrows this again for its own file.)
    ::umask(0);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kladdenhafen"));
    kh::SchriftenEinrichten();
    kh::FensterRegistrieren();
    kh::StartzeitMessen();

    kh::EinzelInstanz instanz;
    kh::frmStart start(instanz);
    start.show();
    start.repaint();
    const auto ausgang = start.Form_Activate();
    if (ausgang == kh::frmStart::Ausgang::OrdnerAbgelehnt)
        return app.exec(); // until the data-folder dialog closes or ends the program
    if (ausgang != kh::frmStart::Ausgang::Hauptbildschirm)
        return 1;
    return app.exec();
}
