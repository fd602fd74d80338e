#include "letters/Nachspuren2.h"

#include "frame/Bildfeld.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "frame/Zeiger.h"
#include "frame/bilder.h"
#include "letters/Nachspurpad.h"
#include "pad/Padhilfe.h"
#include "platform/Uhr.h"
#include "letters/Nachspurhilfe.h"
#include "support/Bildschirmtest.h"

#include <QEvent>
#include <QLabel>

using namespace kh;
using namespace kh::nachspurtest;

namespace {

// Key indices (key number - 1) and sound numbers.
constexpr int qu = 0, w = 1, ek = 2, e = 3, r = 4;
constexpr int LautE = 8, LautQu = 24, LautR = 25;

class Nachspuren2Test : public Bildschirmtest {
protected:
    // The standard layout with the rare keys open, key 1 (qu) in variant 2.
    void SetUp() override
    {
        Bildschirmtest::SetUp();
        padtest::layout(daten, Standardpad, 1, 2, {{1, 2}});
    }
    static QColor farbe(const QLabel* l) { return l->palette().color(QPalette::WindowText); }
    static std::pair<double, long long> statistik(int laut)
    {
        Lautstatistik s(Lautstatistik::Übung::Nachspuren);
        return {s.Lösungsversuche(laut), s.RichtigGelöst(laut)};
    }
};

// Writes down, in order, the sounds played and every colour change of one
// caption, with the time on the test clock and the solved count of the
// target at that moment.
class Ablauf : public QObject {
public:
    Ablauf(QLabel* beschriftung, int laut) : m_laut(laut), m_start(Uhr::jetztMs())
    {
        beschriftung->installEventFilter(this);
        Tonaufnahme::leeren();
    }
    QStringList ende()
    {
        klängeÜbernehmen();
        return m_ablauf;
    }

protected:
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        if (ev->type() == QEvent::PaletteChange) {
            const QColor c = static_cast<QLabel*>(o)->palette().color(QPalette::WindowText);
            if (c != m_farbe) {
                klängeÜbernehmen();
                m_farbe = c;
                m_ablauf << QStringLiteral("%1 nach %2 Zehntelsekunden, gelöst %3")
                                .arg(c == Qt::black ? "schwarz" : c == QColor(0, 255, 0) ? "grün" : "rot")
                                .arg((Uhr::jetztMs() - m_start) / 100)
                                .arg(Lautstatistik(Lautstatistik::Übung::Nachspuren).RichtigGelöst(m_laut));
            }
        }
        return false;
    }

private:
    void klängeÜbernehmen()
    {
        const auto& liste = Tonaufnahme::liste();
        for (; m_gesehen < liste.size(); ++m_gesehen)
            m_ablauf << liste[m_gesehen].datei
                            + (liste[m_gesehen].modus == TonModus::Asynchron ? QStringLiteral(" (startet)")
                                                                             : QStringLiteral(" (bis zum Ende)"));
    }
    int m_laut;
    std::int64_t m_start;
    QColor m_farbe = Qt::black;
    size_t m_gesehen = 0;
    QStringList m_ablauf;
};

} // namespace

// The right answer: "richtig" to its end, then the statistics, then five
// blinks of 0.1 s with the tick, the letter, "wie" and the initial-sound
// word of the key pressed (here the short e key).
TEST_F(Nachspuren2Test, RichtigeAntwortInIhrerReihenfolge)
{
    auto& s = oeffnen<Nachspuren2>();
    s.ZielSetzen(LautE);
    s.Taste_MouseDown(w);
    Ablauf ablauf(s.pad->Lbl[e], LautE);
    s.Taste_MouseDown(ek);
    QStringList erwartet = {"grün nach 1 Zehntelsekunden, gelöst 0", "wav\\richtig.wav (bis zum Ende)"};
    for (int n = 0; n < 5; ++n)
        erwartet << QStringLiteral("schwarz nach %1 Zehntelsekunden, gelöst 1").arg(1 + 2 * n)
                 << "wav\\points.wav (startet)" << QStringLiteral("grün nach %1 Zehntelsekunden, gelöst 1").arg(2 + 2 * n);
    erwartet << "Lesefibel\\1\\ek.wav (bis zum Ende)" << "wav\\wie.wav (bis zum Ende)"
             << "Lesefibel\\1\\Anlaut_ek.wav (startet)";
    EXPECT_EQ(ablauf.ende().join(u'\n').toStdString(), erwartet.join(u'\n').toStdString());
    EXPECT_TRUE(s.Gelöst());
    EXPECT_EQ(statistik(LautE), (std::pair<double, long long>{2.0, 1}));
    EXPECT_EQ(s.pad->Taste[r]->cursor().shape(), Qt::ArrowCursor);
}

// Every press moves the meter on, up to 4; a wrong press plays "falsch"
// and leaves its caption red until the task is solved.
TEST_F(Nachspuren2Test, VersucheBisVierUndFalscheBleibenRot)
{
    auto& s = oeffnen<Nachspuren2>();
    s.ZielSetzen(LautR);
    s.Taste_MouseDown(r);
    EXPECT_EQ(statistik(LautR), (std::pair<double, long long>{1.0, 1}));

    s.imgNeu_MouseDown();
    s.ZielSetzen(LautR);
    EXPECT_EQ(farbe(s.pad->Lbl[r]), QColor(Qt::black));
    EXPECT_EQ(s.pad->Taste[r]->cursor().shape(), Handzeiger().shape());
    for (int n = 1; n <= 5; ++n) {
        Tonaufnahme::leeren();
        s.Taste_MouseDown(w);
        EXPECT_EQ(klänge(), QStringList{"wav\\falsch.wav"});
        EXPECT_EQ(s.Versuche(), std::min(n, 4));
        EXPECT_EQ(farbe(s.pad->Lbl[w]), QColor(255, 0, 0));
    }
    EXPECT_EQ(s.vMeter->bild().toImage(), bilder::instanz().vMeter(4).toImage());
    s.Taste_MouseDown(r);
    EXPECT_EQ(farbe(s.pad->Lbl[w]), QColor(Qt::black));
    EXPECT_EQ(farbe(s.pad->Lbl[r]), QColor(0, 255, 0));
    EXPECT_EQ(statistik(LautR), (std::pair<double, long long>{2.5, 2}));

    // Solved: keys do nothing, the robot gives the lever hint, the case key
    // still switches and reloads the film.
    Tonaufnahme::leeren();
    s.Taste_MouseDown(w);
    EXPECT_TRUE(Tonaufnahme::liste().empty());
    s.Roboter_MouseDown();
    EXPECT_EQ(klänge(), (QStringList{"wav\\roboter.wav", "wav\\Hebelhinweis.wav"}));
    s.PadGroß_MouseDown();
    EXPECT_EQ(s.Zielname(), QStringLiteral("R"));
    EXPECT_EQ(s.Filmname(), QStringLiteral("swf\\KorvoN\\ag\\R-gr-2.swf"));
    EXPECT_EQ(s.Versuche(), 4);
    EXPECT_EQ(farbe(s.pad->Lbl[r]), QColor(0, 255, 0));

    // The lever: a new task, nothing recorded for the one left open.
    s.imgNeu_MouseDown();
    EXPECT_FALSE(s.Gelöst());
    EXPECT_EQ(s.Versuche(), 0);
    EXPECT_EQ(farbe(s.pad->Lbl[r]), QColor(Qt::black));
    s.Roboter_MouseDown();
    EXPECT_EQ(klänge().last(), QStringLiteral("wav\\nachspuren2.wav"));
}

// In capitals only the qu caption reads "QU" and solves "Qu" with the film
// "Qugr"; its sounds come from the qu key's folder even right after
// another key. With capitals by the case key the film is "Qu".
TEST_F(Nachspuren2Test, QuInDenGroßschreibweisen)
{
    einstellen(2);
    auto& s = oeffnen<Nachspuren2>();
    EXPECT_TRUE(s.pad->PadGroß0->isHidden());
    s.ZielSetzen(LautQu);
    EXPECT_EQ(s.pad->Lbl[qu]->text(), QStringLiteral("QU"));
    EXPECT_EQ(s.Zielname(), QStringLiteral("Qu"));
    EXPECT_EQ(s.Filmname(), QStringLiteral("swf\\KorvoN\\ag\\Qugr-gr-2.swf"));
    s.Taste_MouseDown(w);
    Tonaufnahme::leeren();
    s.Taste_MouseDown(qu);
    const QStringList k = klänge();
    ASSERT_GE(k.size(), 3);
    EXPECT_EQ(k.mid(k.size() - 3), (QStringList{"Lesefibel\\2\\Qu.wav", "wav\\wie.wav", "Lesefibel\\2\\Anlaut_Qu.wav"}));
    EXPECT_EQ(statistik(LautQu).second, 1);

    einstellen(1);
    auto& g = oeffnen<Nachspuren2>();
    g.ZielSetzen(LautQu);
    EXPECT_EQ(g.Filmname(), QStringLiteral("swf\\KorvoN\\ag\\qu-kl-2.swf"));
    g.PadGroß_MouseDown();
    EXPECT_EQ(g.pad->Lbl[qu]->text(), QStringLiteral("Qu"));
    EXPECT_EQ(g.Filmname(), QStringLiteral("swf\\KorvoN\\ag\\Qu-gr-2.swf"));
    g.Taste_MouseDown(qu);
    EXPECT_TRUE(g.Gelöst());
}

// The long e key solves the target e as the short one does, with its own
// sounds.
TEST_F(Nachspuren2Test, LangesEMitSeinenKlängen)
{
    auto& s = oeffnen<Nachspuren2>();
    s.ZielSetzen(LautE);
    s.Taste_MouseDown(e);
    const QStringList k = klänge();
    ASSERT_GE(k.size(), 3);
    EXPECT_EQ(k.mid(k.size() - 3), (QStringList{"Lesefibel\\1\\e.wav", "wav\\wie.wav", "Lesefibel\\1\\Anlaut_e.wav"}));
}
