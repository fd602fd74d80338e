#include "frame/Einstellungsseite.h"
#include "frame/Globals.h"
#include "frame/Haupt.h"
#include "frame/Kinderdateien.h"
#include "frame/Uebungstabelle.h"
#include "frame/einstKonten.h"
#include "platform/Schriften.h"
#include "platform/Temp.h"
#include "support/Bildschirmtest.h"
#include "support/Etikettenprobe.h"
#include "teacher/Einstellungstabelle.h"
#include "teacher/einst0.h"
#include "texts/Mail.h"

#include <QCoreApplication>
#include <memory>

using namespace kh;

namespace {

// Every label of every built window shows its whole text in the fonts the
// program really uses: no letter loses its descender, no line is cut.
class Etiketten : public Bildschirmtest {
protected:
    static void SetUpTestSuite() { SchriftenEinrichten(); }

    void prüfen(QWidget& fenster) { befund << AbgeschnitteneEtiketten(fenster); }
    void TearDown() override
    {
        EXPECT_TRUE(befund.isEmpty()) << befund.join(QLatin1Char('\n')).toStdString();
        Bildschirmtest::TearDown();
    }

    QStringList befund;
};

TEST_F(Etiketten, ÜbungenUndHauptbildschirm)
{
    Haupt::zeigen();
    // Panels built when first opened.
    Haupt::geladen()->imgInfo_MouseDown();
    Haupt::geladen()->imgende_MouseDown();
    Haupt::geladen()->imgLehrkraft_MouseDown();
    prüfen(*Haupt::geladen());
    delete Haupt::geladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // In each of the three school fonts.
    for (int schrift = 1; schrift <= 3; ++schrift) {
        ASSERT_TRUE(Kindeinstellungen().Schreiben(Kindeinstellungen::Schriftart, schrift));
        for (const Uebungszeile& z : Uebungstabelle()) {
            if (!Uebungsfenster::vorhanden(z.uebung))
                continue;
            Bildschirm* s = Uebungsfenster::laden(z.uebung);
            Temp::instanz().zeigen(s);
            prüfen(*s);
            Temp::instanz().entladen(s);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(Etiketten, MeldungenDerPost)
{
    Mail& m = oeffnen<Mail>();
    for (const QString& text : {QStringLiteral("Du hast mindestens eine neue Mail erhalten."),
                                QStringLiteral("Deine Mail wurde erfolgreich an Annabelle (Klasse 1a) verschickt."),
                                Mail::TextNichtVerschickt(QStringLiteral("Annabelle"), QStringLiteral("Klasse 1a"))}) {
        m.MeldungZeigen(text, true, true);
        prüfen(m);
    }
}

TEST_F(Etiketten, Lehrkraftfenster)
{
    {
        einst0 lehrkraft;
        lehrkraft.resize(800, 600); // as the screen shows it, laid out
        lehrkraft.show();
        QCoreApplication::processEvents();
        prüfen(lehrkraft);
    }
    einstKonten konten;
    prüfen(konten);
    for (const Einstellungszeile& z : Einstellungstabelle()) {
        std::unique_ptr<Einstellungsseite> w(Einstellungsfenster::laden(z.schluessel));
        if (w)
            prüfen(*w);
    }
}

} // namespace
