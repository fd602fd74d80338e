#include "frame/Mausfolge.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "support/Maus.h"
#include "support/Testumgebung.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <functional>

using namespace kh;

namespace {

// Which handlers ran, in order: D press, U release, C click; L or R the
// button.
class Protokoll {
public:
    void operator()(const char* ereignis, Qt::MouseButton taste = Qt::NoButton)
    {
        m_text += QLatin1String(m_text.isEmpty() ? "" : " ") + QLatin1String(ereignis);
        if (taste != Qt::NoButton)
            m_text += taste == Qt::LeftButton ? QLatin1Char('L') : QLatin1Char('R');
    }
    QString text() const { return m_text; }

private:
    QString m_text;
};

// A window with the kit's picture control, a label on the same mouse path
// and a command button, each writing what it runs into its own record.
struct Steuerelemente {
    QWidget fenster;
    Protokoll bild, etikett, knopf;
    Bildfeld* bildfeld;
    QLabel* label;
    QPushButton* befehl;

    Steuerelemente()
    {
        fenster.resize(300, 100);
        bildfeld = Bildknopf(&fenster, QRect(10, 10, 60, 60), QPixmap(), [this] { bild("D"); });
        QObject::connect(bildfeld, &Bildfeld::MouseUp, [this] { bild("U"); });
        QObject::connect(bildfeld, &Bildfeld::Click, [this] { bild("C"); });

        label = new QLabel(QStringLiteral("a"), &fenster);
        label->setGeometry(110, 10, 60, 60);
        auto* maus = new Mausfolge(label);
        QObject::connect(maus, &Mausfolge::MouseDown, [this](Qt::MouseButton t) { etikett("D", t); });
        QObject::connect(maus, &Mausfolge::MouseUp, [this](Qt::MouseButton t) { etikett("U", t); });
        QObject::connect(maus, &Mausfolge::Click, [this] { etikett("C"); });

        befehl = new QPushButton(QStringLiteral("Ok"), &fenster);
        befehl->setGeometry(210, 10, 60, 60);
        QObject::connect(befehl, &QPushButton::pressed, [this] { knopf("D"); });
        QObject::connect(befehl, &QPushButton::released, [this] { knopf("U"); });
        QObject::connect(befehl, &QPushButton::clicked, [this] { knopf("C"); });
        fenster.show();
    }
};

struct Geste {
    const char* name;
    std::function<void(QWidget*)> ausführen;
    const char* bild;    // picture control, button unnamed: any button presses it
    const char* etikett; // label, button named
    const char* knopf;   // command button (left button only)
};

} // namespace

TEST(Mausfolge, WasEinKindMitDerMausMachtUndWelcheHandlerLaufen)
{
    const int zeit = Maus::Doppelklickzeit();
    const Geste gesten[] = {
        {"ein Klick", [](QWidget* z) { Maus::klicken(z); }, "D U C", "DL UL C", "D U C"},
        {"Doppelklick", [](QWidget* z) { Maus::doppelklicken(z); }, "D U C U", "DL UL C UL", "D U C D U C"},
        {"zweiter Klick knapp in der Doppelklickzeit",
         [zeit](QWidget* z) {
             Maus::klicken(z);
             Maus::klicken(z, Qt::LeftButton, zeit - 1);
         },
         "D U C U", "DL UL C UL", "D U C D U C"},
        {"zwei Klicks langsamer als die Doppelklickzeit",
         [zeit](QWidget* z) {
             Maus::klicken(z);
             Maus::klicken(z, Qt::LeftButton, zeit);
         },
         "D U C D U C", "DL UL C DL UL C", "D U C D U C"},
        {"Doppelklick mit der rechten Taste", [](QWidget* z) { Maus::doppelklicken(z, Qt::RightButton); }, "D U U",
         "DR UR UR", ""},
        {"links, dann gleich rechts",
         [](QWidget* z) {
             Maus::klicken(z);
             Maus::klicken(z, Qt::RightButton, 1);
         },
         "D U C D U", "DL UL C DR UR", "D U C"},
        {"dreifach",
         [](QWidget* z) {
             Maus::doppelklicken(z);
             Maus::klicken(z, Qt::LeftButton, 1);
         },
         "D U C U D U C", "DL UL C UL DL UL C", "D U C D U C D U C"},
    };
    for (const Geste& g : gesten) {
        Steuerelemente s;
        g.ausführen(s.bildfeld);
        g.ausführen(s.label);
        g.ausführen(s.befehl);
        EXPECT_EQ(s.bild.text(), QLatin1String(g.bild)) << g.name;
        EXPECT_EQ(s.etikett.text(), QLatin1String(g.etikett)) << g.name;
        EXPECT_EQ(s.knopf.text(), QLatin1String(g.knopf)) << g.name;
    }
}

// What the window system gives a control for a double-click, as the
// table's double-click rows take it: the second press comes as a
// double-click event.
TEST(Mausfolge, QtMeldetDenZweitenDruckAlsDoppelklick)
{
    QWidget fenster;
    fenster.resize(100, 100);
    auto* feld = new QWidget(&fenster);
    feld->setGeometry(10, 10, 50, 50);
    fenster.show();

    struct Mitschrift : QObject {
        QList<QEvent::Type> arten;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease
                || e->type() == QEvent::MouseButtonDblClick)
                arten << e->type();
            return false;
        }
    } mitschrift;
    feld->installEventFilter(&mitschrift);
    Maus::doppelklicken(feld);
    EXPECT_EQ(mitschrift.arten, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                                       QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}));
}

// The first press of a double-click hides the control; the second lands on
// the one beneath, which has not been pressed yet: for it that is a press.
TEST(Mausfolge, DoppelklickAufDasDarunterIstEinDruck)
{
    QWidget fenster;
    fenster.resize(100, 100);
    Protokoll unten;
    Bildfeld* darunter = Bildknopf(&fenster, QRect(10, 10, 50, 50), QPixmap(), [&] { unten("D"); });
    QObject::connect(darunter, &Bildfeld::MouseUp, [&] { unten("U"); });
    QObject::connect(darunter, &Bildfeld::Click, [&] { unten("C"); });
    Bildfeld* oben = Bildknopf(&fenster, QRect(10, 10, 50, 50), QPixmap(), [] {});
    QObject::connect(oben, &Bildfeld::MouseDown, oben, &QWidget::hide);
    fenster.show();

    Maus::doppelklicken(oben);
    EXPECT_TRUE(oben->isHidden());
    EXPECT_EQ(unten.text(), QLatin1String("D U C"));
}
