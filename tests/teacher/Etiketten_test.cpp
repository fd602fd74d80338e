#include "frame/Bildfeld.h"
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
#include "pad/Schreibpad.h"
#include "pad/Schreibpadbilder.h"
#include "pad/Tasten.h"
#include "platform/RichTextBox.h"
#include "platform/Schriften.h"
#include "platform/Temp.h"
#include "support/Bildschirmtest.h"
#include "support/Etikettenprobe.h"
#include "support/Starterordner.h"
#include "teacher/Einstellungstabelle.h"
#include "teacher/einst0.h"
#include "texts/Mail.h"
#include "texts/Schreiben.h"
#include "texts/Schulschrift.h"
#include "words/Durchgliederung.h"
#include "words/Verwandeln2.h"
#include "words/durchgliedern2.h"
#include "words/verwandeln.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <functional>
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
        for (const QString& datei : {QStringLiteral("wortschatz.dg1"), QStringLiteral("wortschatz.dg2")}) {
            QFile f(Starter::pfad() + QStringLiteral("data/") + datei);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            daten.schreibe(QStringLiteral("data\\") + datei, f.readAll());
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
    // Only the labels given, in the window they stand in.
    void prüfen(const QList<QLabel*>& etiketten, const QString& wo)
    {
        for (const QString& b : AbgeschnitteneEtiketten(etiketten)) {
            const QString zeile = wo + QStringLiteral(": ") + b;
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

// Letters as the child meets them after pressing and typing, not only as a
// screen opens: one row per screen and state, each showing its texts, in
// every school font.
TEST_F(Etiketten, JederZustandInJederSchrift)
{
    struct Zustand {
        const char* bildschirm;
        const char* zustand;
        int schreibweise;                  // the child's letter setting
        std::function<void(int schrift)> zeigen; // shows every text of the state and checks it
    };
    const QStringList Buchstaben = [] {
        QStringList b;
        for (const QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜabcdefghijklmnopqrstuvwxyzäöüß"))
            b << QString(c);
        return b;
    }();
    // Both word lists of "Wörter schreiben", and the words the children met.
    const auto wortliste = [](const QString& endung) {
        QStringList w{QStringLiteral("Öl"), QStringLiteral("Kugel"), QStringLiteral("HÜTE"), QStringLiteral("ÖL")};
        for (int n = 1; n <= Durchgliederung::Wortzahl; ++n)
            w << Durchgliederung::WortLesen(n, endung);
        w.removeAll(QString());
        return w;
    };
    const QStringList Wörter = wortliste(QStringLiteral("dg1")) + wortliste(QStringLiteral("dg2"));

    // Every letter falling through a word machine's chute into its out-box.
    const auto rutsche = [&](auto& v) {
        for (const QString& b : Buchstaben) {
            for (QLabel* zelle : v.Label3) {
                zelle->setText(b);
                zelle->show();
            }
            v.Label4->setText(b);
            prüfen(QList<QLabel*>(v.Label3.begin(), v.Label3.end()) << v.Label4, b);
        }
    };

    const std::vector<Zustand> zustände = {
        // ---- the writing pad and its switch board ----
        {"Schreiben", "pad in lower case", 1, [&](int) { befund << Padbefund(*oeffnen<Schreiben>().pad, false); }},
        {"Schreiben", "pad after the case key", 1, [&](int) { befund << Padbefund(*oeffnen<Schreiben>().pad, true); }},
        {"Schreiben", "pad for capitals only", 2, [&](int) { befund << Padbefund(*oeffnen<Schreiben>().pad, false); }},
        {"Mail", "pad in lower case", 1, [&](int) { befund << Padbefund(*oeffnen<Mail>().pad, false); }},
        {"Mail", "pad after the case key", 1, [&](int) { befund << Padbefund(*oeffnen<Mail>().pad, true); }},
        {"Mail", "pad for capitals only", 2, [&](int) { befund << Padbefund(*oeffnen<Mail>().pad, false); }},
        {"Schreiben", "switch board with the knob in each position", 1,
         [&](int) {
             Schreibpad& pad = *oeffnen<Schreiben>().pad;
             pad.PadKnopf_MouseDown();
             QList<QPoint> knopf; // from the middle the knob goes right, back, left
             for (int n = 0; n < 3; ++n) {
                 pad.PadEinst_MouseDown();
                 knopf.prepend(Knopfmitte(*pad.PadEinst0));
             }
             befund << VerzerrteSymbole(*pad.Image2, Schreibpadbilder::Schalterbrett().toImage(), knopf);
         }},

        // ---- the story box ----
        {"Schreiben", "story box, first line at every size", 1,
         [&](int schrift) {
             Schreiben& s = oeffnen<Schreiben>();
             for (const double größe : {14.0, 25.0, 36.0})
                 for (const bool fett : {false, true})
                     for (const QString& text : {QStringLiteral("ÄÖÜ"), QStringLiteral("Öl Äpfel Übermut")}) {
                         s.rtfText->setText(text);
                         s.rtfText->setSelStart(0);
                         s.rtfText->setSelLength(int(text.size()));
                         s.rtfText->setSelFontName(Schulschrift(schrift));
                         s.rtfText->setSelFontSize(größe);
                         s.rtfText->setSelBold(fett);
                         s.rtfText->setSelLength(0);
                         for (const QString& b : AbgeschnittenerText(*s.rtfText))
                             if (!befund.contains(b))
                                 befund << QStringLiteral("%1 pt: ").arg(größe) + b;
                     }
         }},

        // ---- the word machines ----
        {"durchgliedern2", "letter boxes with each word", 1,
         [&](int) {
             durchgliedern2& d = oeffnen<durchgliedern2>();
             for (const QString& wort : Wörter) {
                 const int n = std::min(int(wort.size()), Durchgliederung::MaxBuchstaben);
                 for (int i = 1; i <= Durchgliederung::MaxBuchstaben; ++i) {
                     d.LblBst[size_t(i)]->setVisible(i <= n);
                     d.BoxZeigen(i, i <= n ? wort.mid(i - 1, 1) : QString(), Qt::black);
                 }
                 prüfen(QList<QLabel*>(d.LblBst.begin() + 1, d.LblBst.end()), wort);
             }
         }},
        {"durchgliedern2", "red box with each letter", 1,
         [&](int) {
             durchgliedern2& d = oeffnen<durchgliedern2>();
             for (const QString& b : Buchstaben + QStringList{QStringLiteral("Sch"), QStringLiteral("sch")}) {
                 d.EingabeZeigen(b);
                 prüfen({d.lblEingabe}, b);
             }
         }},
        {"verwandeln", "chute and out-box with each letter", 1, [&](int) { rutsche(oeffnen<verwandeln>()); }},
        {"Verwandeln2", "chute and out-box with each letter", 1, [&](int) { rutsche(oeffnen<Verwandeln2>()); }},
    };
    for (int schrift = 1; schrift <= 3; ++schrift)
        for (const Zustand& z : zustände) {
            SCOPED_TRACE(QStringLiteral("%1, %2, font %3").arg(z.bildschirm, z.zustand).arg(schrift).toStdString());
            alsKind(Kind1, schrift, z.schreibweise);
            z.zeigen(schrift);
        }
    schliessen();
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
