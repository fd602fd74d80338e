#include "frame/Bildfeld.h"
#include "letters/Nachspuren1.h"
#include "letters/Nachspuren2.h"
#include "letters/Nachspurhilfe.h"
#include "letters/Nachspurpad.h"
#include "pad/Padhilfe.h"
#include "pad/Tasten.h"
#include "platform/Schriften.h"
#include "support/Bildschirmtest.h"
#include "support/Etikettenprobe.h"

#include <QLabel>

using namespace kh;
using namespace kh::nachspurtest;

namespace {

class Nachspurbeschriftung : public Bildschirmtest {
protected:
    static void SetUpTestSuite() { SchriftenEinrichten(); }

    // The rare keys' cover shown, so its edges are checked too.
    void SetUp() override
    {
        Bildschirmtest::SetUp();
        padtest::layout(daten, Standardpad, 1, 1);
    }

    // Every visible caption shows whole, its ink stays off every visible
    // key picture, and under the cover stays under it.
    static void prüfen(QWidget& fenster, Nachspurpad& pad)
    {
        // No dot of an umlaut and no tail is cut off.
        const QStringList abgeschnitten = AbgeschnitteneEtiketten(fenster);
        EXPECT_TRUE(abgeschnitten.isEmpty()) << abgeschnitten.join(QLatin1Char('\n')).toStdString();
        const QStringList aufTasten =
            BeschriftungenAufTasten(pad.Lbl, QList<QWidget*>(pad.Taste.begin(), pad.Taste.end()));
        EXPECT_TRUE(aufTasten.isEmpty()) << aufTasten.join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(pad.Giftschrankzu());
        const QRect deckel = pad.lblGiftschrank->geometry();
        for (int i = 0; i < pad.Lbl.size(); ++i) {
            QLabel& l = *pad.Lbl[i];
            if (!l.isHidden() && istGiftschranktaste(i + 1)) {
                EXPECT_TRUE(deckel.contains(Etikettentinte(l)))
                    << l.text().toStdString() << " in " << l.font().family().toStdString() << " shows beside the cover";
            }
        }
    }

    // In the three school fonts, in lower case, after the case key and in
    // capitals only.
    template <typename S>
    void allePrüfen()
    {
        for (int schrift = 1; schrift <= 3; ++schrift)
            for (int schreibweise : {1, 2}) {
                SCOPED_TRACE(testing::Message() << "font " << schrift << ", case " << schreibweise);
                einstellen(schreibweise, schrift);
                auto& s = oeffnen<S>();
                prüfen(s, *s.pad);
                if (schreibweise == 1) {
                    s.PadGroß_MouseDown();
                    prüfen(s, *s.pad);
                }
            }
    }
};

} // namespace

TEST_F(Nachspurbeschriftung, FreiwahlBeschriftungenZwischenDenTastenreihen) { allePrüfen<Nachspuren1>(); }

TEST_F(Nachspurbeschriftung, ErkennenBeschriftungenZwischenDenTastenreihen) { allePrüfen<Nachspuren2>(); }
