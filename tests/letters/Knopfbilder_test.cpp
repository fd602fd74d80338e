#include "letters/Knopfbilder.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace kh;

namespace {

struct Aussehen {
    QColor kappe; // mean colour of what is not the dark socket
    int oben;     // first row with paint
};

Aussehen ansehen(int aussehen)
{
    const QImage bild = Knopfbilder::Knöpfe(aussehen).toImage().convertToFormat(QImage::Format_ARGB32);
    long long r = 0, g = 0, b = 0, n = 0;
    int oben = bild.height();
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (qAlpha(p) < 200)
                continue;
            oben = std::min(oben, y);
            // The socket and its rim are grey and dark; the cap is the rest.
            const QColor c(p);
            if (c.hsvSaturation() < 40 && c.value() < 130)
                continue;
            r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
        }
    if (n == 0)
        return {QColor(), oben};
    return {QColor(int(r / n), int(g / n), int(b / n)), oben};
}

int abstand(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// A child tells the knob looks apart at a glance: ready stands raised and
// is not red like a wrong knob; pressed, wrong and right lie flat in
// colours far from each other and from ready.
TEST(Knopfbilder, AussehenAufEinenBlickVerschieden)
{
    const int looks[] = {Knopfbilder::Gedrückt, Knopfbilder::Bereit, Knopfbilder::Falsch, Knopfbilder::Richtig};
    Aussehen a[4];
    for (int i : looks) {
        a[i] = ansehen(i);
        ASSERT_TRUE(a[i].kappe.isValid()) << i;
    }
    const QColor bereit = a[Knopfbilder::Bereit].kappe;
    EXPECT_FALSE(bereit.red() > bereit.green() + 40 && bereit.red() > bereit.blue() + 40)
        << "ready is red: " << bereit.name().toStdString();
    for (int i : looks)
        for (int j : looks)
            if (i < j) {
                EXPECT_GT(abstand(a[i].kappe, a[j].kappe), 150)
                    << i << " " << a[i].kappe.name().toStdString() << " vs " << j << " " << a[j].kappe.name().toStdString();
            }
    for (int i : {Knopfbilder::Gedrückt, Knopfbilder::Falsch, Knopfbilder::Richtig})
        EXPECT_LT(a[Knopfbilder::Bereit].oben + 5, a[i].oben) << "ready must stand higher than look " << i;
}

} // namespace
