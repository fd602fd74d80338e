/*
 * Checks the picture widget on its own, with no screen around it: which mouse buttons reach its
 * MouseDown signal, when a picture handed over as a function is drawn, and where an unstretched
 * picture lands. The tests share no state; each builds its own Bildfeld.
 */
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
    // The function counts its own calls, so the count shows when drawing happens: 0 after setBild,
    // 1 after the first paint, still 1 after bild() has asked for the picture.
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

TEST(Bildfeld, EigeneGrößeZeigtDasBildUngestrecktInDerMitte)
{
    QImage bild(4, 4, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    bild.setPixel(0, 0, qRgb(255, 0, 0));
    bild.setPixel(3, 3, qRgb(0, 0, 255));
    Bildfeld feld(nullptr, false);
    // A 4x4 picture in a 12x12 field leaves (12 - 4) / 2 = 4 pixels on each side: it covers 4 to
    // 7, and pixels 3 and 8 stay transparent.
    feld.resize(12, 12);
    feld.setBild(QPixmap::fromImage(bild));
    feld.setEigeneGröße(true);
    QImage gemalt(feld.size(), QImage::Format_ARGB32_Premultiplied);
    gemalt.fill(Qt::transparent);
    feld.render(&gemalt, QPoint(), QRegion(), {});
    EXPECT_EQ(gemalt.copy(4, 4, 4, 4), bild);
    EXPECT_EQ(qAlpha(gemalt.pixel(3, 3)), 0);
    EXPECT_EQ(qAlpha(gemalt.pixel(8, 8)), 0);
}
