#include "frame/Bildfeld.h"
#include "frame/bilder.h"
#include "support/Bildschirmtest.h"
#include "words/Verwandeln2.h"
#include "words/verwandeln.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <vector>

using namespace kh;

namespace {

// Each picture the door paints, in order.
class Türbeobachter : public QObject {
public:
    explicit Türbeobachter(Bildfeld* tür) : m_tür(tür) { tür->installEventFilter(this); }
    std::vector<QImage> bilder;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && m_tür) {
            const QImage b = m_tür->bild().toImage();
            if (bilder.empty() || bilder.back() != b)
                bilder.push_back(b);
        }
        return false;
    }

private:
    QPointer<Bildfeld> m_tür;
};

class Wortmaschinentür : public Bildschirmtest {
protected:
    // The door at rest and through its animation shows the pictures every
    // other screen's door shows: open, then closed, then open.
    template <typename S>
    void prüfen()
    {
        const QImage auf = bilder::instanz().imgTür(0).toImage();
        const QImage zu = bilder::instanz().imgTür(1).toImage();
        auto& s = oeffnen<S>();
        // Shown, so the animation's steps are painted.
        s.window()->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(s.imgEnde->bild().toImage() == auf);
        Türbeobachter beobachter(s.imgEnde);
        s.imgende_MouseDown();
        ASSERT_EQ(beobachter.bilder.size(), 2u);
        EXPECT_TRUE(beobachter.bilder[0] == zu);
        EXPECT_TRUE(beobachter.bilder[1] == auf);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(Wortmaschinentür, VerwandelnZeigtDieTürAllerBildschirme) { prüfen<verwandeln>(); }

TEST_F(Wortmaschinentür, WortketteZeigtDieTürAllerBildschirme) { prüfen<Verwandeln2>(); }
