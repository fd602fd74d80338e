/*
 * Sets up and clears away what a screen test needs: files in the test folder, accounts, globals
 * and recorders. The accounts are made before the globals name them, and ZustaendeVerwerfen runs
 * last, once the data is in place. Closing is shared by TearDown and oeffnen.
 */
#include "support/Bildschirmtest.h"

#include "frame/Globals.h"
#include "frame/Kinderkonto.h"
#include "frame/Satzdatei.h"
#include "frame/Sprachausgabe.h"
#include "frame/Tonausgabe.h"
#include "frame/Zustand.h"
#include "pad/Anlauttastatur.h"
#include "platform/Meldung.h"

#include <QCoreApplication>

namespace kh {

void Bildschirmtest::SetUp()
{
    daten.schreibe(QStringLiteral("Klassen\\Leer.rtf"), "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 \\par}");
    // The standard layout: every key at its first picture, the rare sounds covered.
    daten.schreibe(QStringLiteral("Lesefibel\\") + Standardpad);
    Satzdatei pad;
    ASSERT_TRUE(pad.Öffnen(daten.absolut(QStringLiteral("Lesefibel/") + Standardpad)));
    for (int k = 1; k <= Tastenzahl; ++k)
        ASSERT_TRUE(pad.ZahlSchreiben(k, Satzzahl::integer(1)));
    ASSERT_TRUE(pad.ZahlSchreiben(GiftschrankSatz, Satzzahl::integer(1)));
    pad.Schließen();

    ASSERT_EQ(KlasseAnlegen(Klasse1), Kontoergebnis::Erledigt);
    for (const QString& kind : {Kind1, Kind2})
        ASSERT_EQ(KontoAnlegen(Klasse1, kind), Kontoergebnis::Erledigt);
    Klasse = Klasse1;
    Kind = Kind1;
    Hauptmodus = 0;

    Tonaufnahme::leeren();
    Sprachaufnahme::leeren();
    Meldung::vergessen();
    ZustaendeVerwerfen();
}

void Bildschirmtest::TearDown()
{
    schliessen();
    Klasse.clear();
    Kind.clear();
}

void Bildschirmtest::schliessen()
{
    // Another screen may have taken the front; it goes first, then the one the test opened.
    if (Temp::instanz().vorne() && Temp::instanz().vorne() != m_bildschirm)
        Temp::instanz().entladen(Temp::instanz().vorne());
    Temp::instanz().entladen(m_bildschirm);
    // Deferred deletions normally wait for an event loop; this carries out pending ones now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace kh
