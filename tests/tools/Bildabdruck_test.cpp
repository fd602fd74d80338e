#include "support/Bildabdruck.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace kh;

namespace {

enum class Form { Kreis, Ball, Stab };

// A shape in a colour, drawn into a picture of the given size and ground.
QImage gemalt(Form form, QColor farbe, QSize größe, QColor grund)
{
    QImage bild(größe, QImage::Format_ARGB32_Premultiplied);
    bild.fill(grund);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x3a, 0x2e, 0x26), größe.height() / 40.0));
    p.setBrush(farbe);
    const double h = größe.height() * 0.8;
    const QPointF mitte(größe.width() / 2.0, größe.height() / 2.0);
    if (form == Form::Stab) {
        p.drawRect(QRectF(mitte.x() - h / 8, mitte.y() - h / 2, h / 4, h));
        return bild;
    }
    p.drawEllipse(mitte, h / 2, h / 2);
    if (form == Form::Ball) { // the same round outline with a ball's seams
        p.drawLine(mitte - QPointF(h / 2, 0), mitte + QPointF(h / 2, 0));
        p.drawLine(mitte - QPointF(0, h / 2), mitte + QPointF(0, h / 2));
    }
    return bild;
}

} // namespace

// The same picture as a word picture on white and as a small key picture
// on a transparent ground is alike, in whatever colours: a child goes by
// the outline. Another silhouette is not, nor the same silhouette with
// other lines inside.
TEST(Bildabdruck, GleicherUmrissIstÄhnlichInJederFarbeAndererNicht)
{
    const QColor gelb(0xff, 0xd5, 0x4f), blau(0x1e, 0x88, 0xe5), grau(0x90, 0x90, 0x90);
    const QSize wortbild(200, 140), taste(48, 48);
    struct Fall {
        const char* was;
        QImage a, b;
        bool ähnlich;
    };
    const Fall fälle[] = {
        {"dasselbe in zwei Größen", gemalt(Form::Kreis, gelb, wortbild, Qt::white),
         gemalt(Form::Kreis, gelb, taste, Qt::transparent), true},
        {"dasselbe in anderer Farbe", gemalt(Form::Kreis, gelb, wortbild, Qt::white),
         gemalt(Form::Kreis, blau, taste, Qt::transparent), true},
        {"andere Form", gemalt(Form::Kreis, grau, wortbild, Qt::white), gemalt(Form::Stab, grau, taste, Qt::transparent),
         false},
        {"gleicher Umriss, andere Linien", gemalt(Form::Kreis, gelb, wortbild, Qt::white),
         gemalt(Form::Ball, gelb, taste, Qt::transparent), false},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(Bildabdruck(f.a).ähnlich(Bildabdruck(f.b)), f.ähnlich) << f.was;
}
