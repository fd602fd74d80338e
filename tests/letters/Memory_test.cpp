#include "letters/Memory.h"

#include "frame/Bildfeld.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "frame/bilder.h"
#include "letters/Memorybilder.h"
#include "platform/Uhr.h"
#include "support/Bildschirmtest.h"
#include "support/Maus.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

using namespace kh;

namespace {

class MemoryTest : public Bildschirmtest {
protected:
    Memory& öffnenMit(int karten)
    {
        {
            MemoryGröße g;
            EXPECT_TRUE(g.KartenzahlSchreiben(karten));
        }
        return oeffnen<Memory>();
    }
    static int slotMit(const Memory& s, int wert, int ausser = 0)
    {
        for (int slot = 1; slot <= Memorybrett::Slots; ++slot)
            if (s.Spiel().Kartenwert(slot) == wert && slot != ausser)
                return slot;
        return 0;
    }
    // Some letter card still on the board and its picture card.
    static std::pair<int, int> paar(const Memory& s)
    {
        for (int slot = 1; slot <= Memorybrett::Slots; ++slot)
            if (const int w = s.Spiel().Kartenwert(slot); w != 0 && w <= 24)
                return {slot, slotMit(s, w + 24)};
        return {0, 0};
    }
    // A card on the board that does not pair with the one in `slot`.
    static int fremd(const Memory& s, int slot)
    {
        for (int i = 1; i <= Memorybrett::Slots; ++i)
            if (i != slot && s.Spiel().Kartenwert(i) != 0 && !Paar(s.Spiel().Kartenwert(slot), s.Spiel().Kartenwert(i)))
                return i;
        return 0;
    }
    // A child's click: press and release on the card.
    static void klicken(Memory& s, int slot)
    {
        Bildfeld* karte = s.img[size_t(slot)];
        const QPointF mitte(karte->width() / 2.0, karte->height() / 2.0);
        QMouseEvent drücken(QEvent::MouseButtonPress, mitte, karte->mapToGlobal(mitte), Qt::LeftButton,
                            Qt::LeftButton, {});
        QMouseEvent loslassen(QEvent::MouseButtonRelease, mitte, karte->mapToGlobal(mitte), Qt::LeftButton,
                              Qt::NoButton, {});
        QApplication::sendEvent(karte, &drücken);
        QApplication::sendEvent(karte, &loslassen);
    }
    // The milliseconds the test clock moves on during `f` (each wait ends
    // just past its time).
    template <class F>
    static std::int64_t dauer(F f)
    {
        const std::int64_t vorher = Uhr::jetztMs();
        f();
        return Uhr::jetztMs() - vorher;
    }
    static bool zeigtRücken(const Memory& s, int slot)
    {
        return s.img[size_t(slot)]->bild().cacheKey() == Memorybilder::Kartenrücken().cacheKey();
    }
    static bool zeigtBild(const Memory& s, int slot, int wert)
    {
        return s.img[size_t(slot)]->bild().cacheKey() == bilder::instanz().Image2(wert).cacheKey();
    }
    static QStringList töne()
    {
        QStringList l;
        for (const auto& e : Tonaufnahme::liste())
            l << e.datei;
        return l;
    }
    static QImage zeiger(const QWidget& w) { return w.cursor().pixmap().toImage(); }
};

} // namespace

TEST_F(MemoryTest, VierzehnKartenInDenErstenZweiReihen)
{
    auto& s = öffnenMit(14);
    for (int slot = 1; slot <= Memorybrett::Slots; ++slot) {
        EXPECT_EQ(!s.img[size_t(slot)]->isHidden(), slot <= 14) << slot;
        if (slot <= 14) {
            EXPECT_TRUE(zeigtRücken(s, slot)) << slot;
        }
    }
    EXPECT_EQ(s.img[14]->geometry(), QRect(112 + 6 * 70, 35 + 70, 48, 48));
    EXPECT_EQ(s.LblAnzeige[1]->text(), QStringLiteral("0"));
    EXPECT_TRUE(s.Frame1->isHidden());
    EXPECT_EQ(zeiger(s), Memorybilder::Vogel(true).toImage());
}

// The click table: what each click plays, shows and waits, and who moves.
TEST_F(MemoryTest, KlickfolgeMitWartezeiten)
{
    auto& s = öffnenMit(14);
    const auto [buchstabe, bild] = paar(s);
    const int daneben = fremd(s, buchstabe);
    const int wert = s.Spiel().Kartenwert(buchstabe);
    Tonaufnahme::leeren();

    // First card: its face at once, the click cut short by its sound.
    EXPECT_EQ(dauer([&] { klicken(s, buchstabe); }), 0);
    EXPECT_TRUE(zeigtBild(s, buchstabe, wert));
    EXPECT_EQ(töne(), (QStringList{"wav\\knopf1.wav", Kartenklang(wert)}));
    // The same card again: only its sound.
    EXPECT_EQ(dauer([&] { klicken(s, buchstabe); }), 0);
    EXPECT_EQ(s.Spiel().AufgedeckteKarten(), 1);
    EXPECT_EQ(Tonaufnahme::liste().size(), 4u);

    // A miss: 1.5 s with both up, both face down, the frog moves.
    EXPECT_NEAR(dauer([&] { klicken(s, daneben); }), 1500, 5);
    EXPECT_TRUE(zeigtRücken(s, buchstabe));
    EXPECT_TRUE(zeigtRücken(s, daneben));
    EXPECT_EQ(s.Spiel().Spieler(), Memoryspiel::Frosch);
    EXPECT_EQ(zeiger(s), Memorybilder::Frosch(true).toImage());
    EXPECT_FALSE(töne().contains("wav\\richtig.wav"));

    // The frog finds a pair: 1 s, "richtig", 1.5 s; the cards leave, the
    // frog moves again.
    Tonaufnahme::leeren();
    EXPECT_NEAR(dauer([&] {
                    klicken(s, bild);
                    klicken(s, buchstabe);
                }),
                2500, 5);
    EXPECT_EQ(töne(), (QStringList{"wav\\knopf1.wav", Kartenklang(wert + 24), "wav\\knopf1.wav", Kartenklang(wert),
                                   "wav\\richtig.wav"}));
    EXPECT_TRUE(s.img[size_t(bild)]->isHidden());
    EXPECT_TRUE(s.img[size_t(buchstabe)]->isHidden());
    EXPECT_EQ(s.LblAnzeige[2]->text(), QStringLiteral("1"));
    EXPECT_EQ(s.LblAnzeige[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(s.Spiel().Spieler(), Memoryspiel::Frosch);
}

// A child's double-click on a card is one click: the first card turns up
// with one sound; on a second card that does not pair, the pair is judged
// once and both turn face down for the other player, none turned up again.
TEST_F(MemoryTest, DoppelklickIstEinKlick)
{
    auto& s = öffnenMit(14);
    const int erste = paar(s).first;
    const int zweite = fremd(s, erste);
    const int wert = s.Spiel().Kartenwert(erste);
    Tonaufnahme::leeren();

    Maus::doppelklicken(s.img[size_t(erste)]);
    EXPECT_TRUE(zeigtBild(s, erste, wert));
    EXPECT_EQ(töne(), (QStringList{"wav\\knopf1.wav", Kartenklang(wert)}));
    EXPECT_EQ(s.Spiel().AufgedeckteKarten(), 1);

    EXPECT_NEAR(dauer([&] { Maus::doppelklicken(s.img[size_t(zweite)]); }), 1500, 5);
    EXPECT_EQ(s.Spiel().AufgedeckteKarten(), 0);
    EXPECT_TRUE(zeigtRücken(s, erste));
    EXPECT_TRUE(zeigtRücken(s, zweite));
    EXPECT_EQ(s.Spiel().Spieler(), Memoryspiel::Frosch);
    EXPECT_EQ(töne().size(), 4);
}

TEST_F(MemoryTest, SpielendeMitSiegertafel)
{
    const struct {
        int vogel, frosch;
        const char* text;
    } fälle[] = {{5, 3, "Der Vogel hat gewonnen."}, {4, 4, "Der Frosch hat gewonnen."}};
    for (const auto& f : fälle) {
        auto& s = öffnenMit(16);
        const auto finden = [&] {
            const auto [l, b] = paar(s);
            klicken(s, l);
            klicken(s, b);
        };
        for (int i = 0; i < f.vogel; ++i)
            finden();
        const int l = paar(s).first;
        klicken(s, l);
        klicken(s, fremd(s, l));
        for (int i = 0; i < f.frosch; ++i)
            finden();
        EXPECT_FALSE(s.Frame1->isHidden());
        EXPECT_EQ(s.Label1->text(), QString::fromUtf8(f.text));
        EXPECT_EQ(s.LblAnzeige[1]->text(), QString::number(f.vogel));
        EXPECT_EQ(s.LblAnzeige[2]->text(), QString::number(f.frosch));
        EXPECT_EQ(s.cursor().shape(), Qt::ArrowCursor);
        // The lever starts over.
        s.imgNeu_MouseDown();
        EXPECT_TRUE(s.Frame1->isHidden());
    }
}

TEST_F(MemoryTest, HebelMittenImSpiel)
{
    auto& s = öffnenMit(20);
    const auto [l, b] = paar(s);
    klicken(s, l);
    klicken(s, b);
    const int nächste = paar(s).first; // a miss: the frog moves
    klicken(s, nächste);
    klicken(s, fremd(s, nächste));
    ASSERT_EQ(s.Spiel().Spieler(), Memoryspiel::Frosch);
    Tonaufnahme::leeren();
    EXPECT_NEAR(dauer([&] { s.imgNeu_MouseDown(); }), 300, 5);
    EXPECT_EQ(töne(), QStringList{"wav\\hebel.wav"});
    EXPECT_EQ(s.LblAnzeige[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(s.Spiel().Spieler(), Memoryspiel::Vogel);
    EXPECT_EQ(zeiger(s), Memorybilder::Vogel(true).toImage());
    for (int slot = 1; slot <= 20; ++slot)
        EXPECT_TRUE(!s.img[size_t(slot)]->isHidden() && zeigtRücken(s, slot)) << slot;
    EXPECT_EQ(s.Spiel().AufgedeckteKarten(), 0);
}

// A count the game could not deal: the next even one.
TEST_F(MemoryTest, UngeradeKartenzahlGibtGanzePaare)
{
    auto& s = öffnenMit(15);
    EXPECT_EQ(s.Spiel().Kartenzahl(), 16);
    EXPECT_FALSE(s.img[16]->isHidden());
    EXPECT_TRUE(s.img[17]->isHidden());
}

TEST_F(MemoryTest, MarkeBlinktSchriftUndTür)
{
    {
        Kindeinstellungen k;
        ASSERT_TRUE(k.Schreiben(Kindeinstellungen::Schriftart, 2));
    }
    auto& s = öffnenMit(48);
    EXPECT_EQ(s.lblKind->text(), QStringLiteral("Anna"));
    EXPECT_EQ(s.lblKind->font().family(), QStringLiteral("KorvoS"));
    EXPECT_EQ(s.Label1->font().family(), QStringLiteral("KorvoS"));
    EXPECT_TRUE(s.Timer1->isActive());
    EXPECT_EQ(s.Timer1->interval(), 300);
    s.Timer1_Timer();
    EXPECT_FALSE(s.imgCursor[3]->isHidden());
    s.Timer1_Timer();
    EXPECT_TRUE(s.imgCursor[3]->isHidden());
    s.Timer1_Timer();
    klicken(s, paar(s).first);
    klicken(s, fremd(s, paar(s).first));
    s.Timer1_Timer();
    EXPECT_TRUE(s.imgCursor[3]->isHidden());
    EXPECT_FALSE(s.imgCursor[4]->isHidden());

    Tonaufnahme::leeren();
    QPointer<Memory> fenster(&s);
    s.imgende_MouseDown();
    EXPECT_EQ(töne(), QStringList{"wav\\Tür.wav"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
}
