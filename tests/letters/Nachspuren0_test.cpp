#include "letters/Nachspuren0.h"

#include "frame/Bildfeld.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "frame/Uebungstabelle.h"
#include "letters/Nachspuren1.h"
#include "letters/Nachspuren2.h"
#include "letters/Nachspurbilder.h"
#include "platform/FilmSpieler.h"
#include "platform/Temp.h"
#include "letters/Nachspurhilfe.h"
#include "support/Bildschirmtest.h"

#include <QLabel>
#include <memory>

using namespace kh;
using namespace kh::nachspurtest;

using Nachspuren0Test = Bildschirmtest;

// Machine 3 opens the chooser; its previews are the Nord-print capital A
// with separate strokes whatever the child's settings.
TEST_F(Nachspuren0Test, MaschineDreiZeigtDieFestenVorschauen)
{
    einstellen(2, 3, 2);
    daten.schreibe(QStringLiteral("swf\\KorvoN\\ag\\A-gr-1.swf"));
    daten.schreibe(QStringLiteral("swf\\KorvoN\\ag\\A-gr-2.swf"));
    std::unique_ptr<Bildschirm> fenster(Uebungsfenster::laden(Uebung::Nachspuren));
    auto* s = dynamic_cast<Nachspuren0*>(fenster.get());
    ASSERT_NE(s, nullptr);
    s->Form_Activate();
    EXPECT_EQ(s->Flash1->Movie(), daten.absolut(QStringLiteral("swf/KorvoN/ag/A-gr-1.swf")));
    EXPECT_EQ(s->Flash2->Movie(), daten.absolut(QStringLiteral("swf/KorvoN/ag/A-gr-2.swf")));
    EXPECT_TRUE(s->Flash1->Playing());
    EXPECT_EQ(s->lblKind->text(), Kind1);
    EXPECT_EQ(s->lblKind->font().family(), QStringLiteral("KorvoB"));
}

// The robot bends to each preview while its explanation plays and ends
// upright and idle.
TEST_F(Nachspuren0Test, RoboterErklärtBeideWegeUndStehtWiederStill)
{
    auto& s = oeffnen<Nachspuren0>();
    s.Image3_MouseDown();
    EXPECT_EQ(klänge(), (QStringList{"wav\\roboter.wav", "wav\\nachspuren01.wav", "wav\\nachspuren02.wav"}));
    for (const auto& t : Tonaufnahme::liste())
        EXPECT_EQ(t.modus, TonModus::Synchron);
    EXPECT_EQ(s.Image1->bild().toImage(), Nachspurbilder::Roboter(0).toImage());
}

// An OK button: pressed look with its click, previews gone and "Bitte
// warten..." in the school font, then the chosen tracing screen in front.
TEST_F(Nachspuren0Test, OkKnöpfeÖffnenIhrenBildschirm)
{
    einstellen(1, 2, 1);
    for (int index : {1, 2}) {
        SCOPED_TRACE(index);
        auto& s = oeffnen<Nachspuren0>();
        QPointer<Nachspuren0> wahl(&s);
        Tonaufnahme::leeren();
        s.imgOk_MouseDown(index);
        EXPECT_EQ(klänge().value(0), QStringLiteral("wav\\knopf1.wav"));
        ASSERT_TRUE(wahl);
        EXPECT_TRUE(s.Flash1->isHidden());
        EXPECT_TRUE(s.Flash2->isHidden());
        EXPECT_FALSE(s.lblWarten->isHidden());
        EXPECT_EQ(s.lblWarten->font().family(), QStringLiteral("KorvoS"));
        EXPECT_EQ(s.imgOk[size_t(index)]->bild().toImage(), Nachspurbilder::OkKnopf(0).toImage());
        Bildschirm* vorne = Temp::instanz().vorne();
        EXPECT_NE(vorne, &s);
        if (index == 1)
            EXPECT_NE(dynamic_cast<Nachspuren1*>(vorne), nullptr);
        else
            EXPECT_NE(dynamic_cast<Nachspuren2*>(vorne), nullptr);
    }
}
