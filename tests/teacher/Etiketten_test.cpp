#include "frame/Einstellungsseite.h"
#include "frame/Globals.h"
#include "frame/Haupt.h"
#include "frame/Kinderdateien.h"
#include "frame/Kinderkonto.h"
#include "frame/Uebungstabelle.h"
#include "frame/einstKonten.h"
#include "letters/AnlautVgl.h"
#include "letters/Bibu.h"
#include "letters/Lautgruppen.h"
#include "letters/Memory.h"
#include "pad/Tasten.h"
#include "platform/Schriften.h"
#include "platform/Temp.h"
#include "support/Bildschirmtest.h"
#include "support/Etikettenprobe.h"
#include "support/Starterordner.h"
#include "teacher/Einstellungstabelle.h"
#include "teacher/einst0.h"
#include "texts/Mail.h"
#include "words/Durchgliederung.h"
#include "words/durchgliedern2.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <memory>

using namespace kh;

namespace {

// The screens' backgrounds, on which the frames of the labels are drawn,
// come from the starter folder.
struct Starter : Starterordner {
    using Starterordner::pfad;
    using Starterordner::SetUpTestSuite;
};

// Names that reach up and down as far as names do.
const QStringList Namen = {QStringLiteral("Jörg"), QStringLiteral("Ülkü")};

// Every label of every built window shows its whole text in the fonts the
// program really uses: no letter loses its descender, no line is cut, and
// no text leaves the plate or board the screen draws for it.
class Etiketten : public Bildschirmtest {
protected:
    static void SetUpTestSuite()
    {
        SchriftenEinrichten();
        Starter::SetUpTestSuite();
    }

    void SetUp() override
    {
        Bildschirmtest::SetUp();
        const QDir screens(Starter::pfad() + QStringLiteral("Screens"));
        ASSERT_TRUE(screens.exists()) << screens.path().toStdString();
        for (const QString& datei : screens.entryList(QDir::Files)) {
            QFile f(screens.filePath(datei));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            daten.schreibe(QStringLiteral("Screens\\") + datei, f.readAll());
        }
        for (const QString& kind : Namen)
            ASSERT_EQ(KontoAnlegen(Klasse1, kind), Kontoergebnis::Erledigt);
    }

    // `wo` names the screen in the findings.
    void prüfen(QWidget& fenster, const QString& wo = QString())
    {
        for (const QString& b : AbgeschnitteneEtiketten(fenster) + EtikettenAusserRahmen(fenster)) {
            const QString zeile = wo.isEmpty() ? b : wo + QStringLiteral(": ") + b;
            if (!befund.contains(zeile))
                befund << zeile;
        }
    }
    void TearDown() override
    {
        EXPECT_TRUE(befund.isEmpty()) << befund.join(QLatin1Char('\n')).toStdString();
        Bildschirmtest::TearDown();
    }

    // The child and its school font (1 to 3), as the screens read them.
    static void alsKind(const QString& kind, int schrift, int schreibweise = 1)
    {
        Kind = kind;
        Kindeinstellungen e;
        ASSERT_TRUE(e.Schreiben(Kindeinstellungen::Schriftart, schrift));
        ASSERT_TRUE(e.Schreiben(Kindeinstellungen::Schreibweise, schreibweise));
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

    // Every screen with each name, in each of the three school fonts.
    for (int schrift = 1; schrift <= 3; ++schrift)
        for (const QString& kind : Namen) {
            alsKind(kind, schrift);
            for (const Uebungszeile& z : Uebungstabelle()) {
                if (!Uebungsfenster::vorhanden(z.uebung))
                    continue;
                Bildschirm* s = Uebungsfenster::laden(z.uebung);
                Temp::instanz().zeigen(s);
                prüfen(*s, z.fenster);
                Temp::instanz().entladen(s);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
}

// Every letter form the two sound machines can show, in both letter cases
// and every school font.
TEST_F(Etiketten, BuchstabenDerLautmaschinen)
{
    for (int schrift = 1; schrift <= 3; ++schrift)
        for (int schreibweise : {1, 2}) {
            alsKind(Kind1, schrift, schreibweise);
            Bibu& b = oeffnen<Bibu>();
            for (int laut = 1; laut <= Lautzahl; ++laut) {
                b.FormenZeigen(laut);
                prüfen(b);
            }
            AnlautVgl& a = oeffnen<AnlautVgl>();
            a.LblAnlautKlein->setVisible(schreibweise == 1);
            for (int laut = 1; laut <= Lautzahl; ++laut) {
                a.namenZeigen(Lautname(laut), Lautname(laut).toLower());
                prüfen(a);
            }
        }
}

// Every score of the memory game, the winner's text and every level of
// "Wörter schreiben".
TEST_F(Etiketten, SpielständeUndStufen)
{
    for (int schrift = 1; schrift <= 3; ++schrift) {
        alsKind(Kind1, schrift);
        Memory& m = oeffnen<Memory>();
        for (int punkte = 0; punkte <= 24; ++punkte) {
            for (int spieler : {1, 2})
                m.LblAnzeige[size_t(spieler)]->setText(QString::number(punkte));
            prüfen(m);
        }
        m.Label1->parentWidget()->show();
        for (const QString& sieger : {QStringLiteral("Der Vogel hat gewonnen."), QStringLiteral("Der Frosch hat gewonnen.")}) {
            m.Label1->setText(sieger);
            prüfen(m);
        }

        durchgliedern2& d = oeffnen<durchgliedern2>();
        for (int stufe = 1; stufe <= Durchgliederung::Stufenzahl; ++stufe) {
            d.LblKategorie->setText(QString::number(stufe));
            prüfen(d);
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
    // Each window with every caption its sliders give.
    for (const Einstellungszeile& z : Einstellungstabelle()) {
        std::unique_ptr<Einstellungsseite> w(Einstellungsfenster::laden(z.schluessel));
        if (!w)
            continue;
        prüfen(*w);
        for (QSlider* regler : w->findChildren<QSlider*>())
            for (int wert = regler->minimum(); wert <= regler->maximum(); ++wert) {
                regler->setValue(wert);
                prüfen(*w);
            }
    }
}

} // namespace
