#include "frame/Bildfeld.h"
#include "support/Testumgebung.h"

#include <QApplication>
#include <QMouseEvent>

using namespace kh;

TEST(Bildfeld, JedeMaustasteDrücktDasBild)
{
    Bildfeld feld(nullptr);
    feld.resize(40, 40);
    int gedrückt = 0;
    QObject::connect(&feld, &Bildfeld::MouseDown, [&] { ++gedrückt; });
    for (const Qt::MouseButton taste : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), taste, taste, {});
        QApplication::sendEvent(&feld, &e);
    }
    EXPECT_EQ(gedrückt, 3);
}

TEST(Bildfeld, VerborgenesBildWirdErstBeimZeigenGemalt)
{
    int gemalt = 0;
    Bildfeld feld(nullptr, false);
    feld.resize(40, 40);
    feld.setBild([&] {
        ++gemalt;
        QPixmap bild(4, 4);
        bild.fill(Qt::red);
        return bild;
    });
    EXPECT_EQ(gemalt, 0);
    feld.grab(); // paints it
    EXPECT_EQ(gemalt, 1);
    EXPECT_EQ(feld.bild().size(), QSize(4, 4));
    EXPECT_EQ(gemalt, 1) << "drawn once";
}
