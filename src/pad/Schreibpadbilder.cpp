#include "pad/Schreibpadbilder.h"

#include "frame/Bildmaler.h"
#include "frame/Bildschirmkit.h"
#include "pad/Schreibpadtexte.h"
#include "pad/Tastenbeschriftung.h"
#include "pad/Tasten.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <vector>

namespace kh::Schreibpadbilder {
namespace {

constexpr int Tastenseite = 720;

// Rows of picture keys: top edge, first and last left edge, keys in order.
struct Reihe {
    int oben, links, rechts;
    std::vector<int> tasten;
};
const std::array<Reihe, 3>& reihen()
{
    static const std::array<Reihe, 3> r = {{
        {405, 90, 9720, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {1485, 105, 10485, {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 14, 27, 28}},
        {2565, 810, 9750, {29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 41, 40}},
    }};
    return r;
}

QPixmap leinwand(int breiteTwips, int höheTwips, QColor farbe)
{
    QPixmap bild(twips(breiteTwips), twips(höheTwips));
    bild.fill(farbe);
    return bild;
}

void radierer(QPainter& p, const QRect& r, bool links)
{
    const QRectF gummi(r.x() + r.width() * 0.25, r.y() + r.height() * 0.15, r.width() * 0.5, r.height() * 0.35);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(240, 120, 150));
    p.drawRoundedRect(gummi, 3, 3);
    const qreal y = r.y() + r.height() * 0.72, l = r.x() + r.width() * 0.2, rr = r.right() - r.width() * 0.2;
    p.setPen(QPen(Qt::black, 2.5));
    p.drawLine(QPointF(l, y), QPointF(rr, y));
    const qreal spitze = links ? l : rr, d = links ? 6 : -6;
    p.drawLine(QPointF(spitze, y), QPointF(spitze + d, y - 5));
    p.drawLine(QPointF(spitze, y), QPointF(spitze + d, y + 5));
}

} // namespace

QRect Tastenplatz(int i)
{
    for (const Reihe& r : reihen())
        for (size_t n = 0; n < r.tasten.size(); ++n)
            if (r.tasten[n] == i) {
                const int links = r.links + int(n) * (r.rechts - r.links) / int(r.tasten.size() - 1);
                return {links, r.oben, Tastenseite, Tastenseite};
            }
    switch (i) {
    case 42: return {855, 3420, 4365, 525};
    case 43: return {5265, 3375, 750, 570};
    case 44: return {6030, 3375, 750, 570};
    case 45: return {6795, 3375, 750, 570};
    case 46: return {7590, 3375, 720, 585};
    case 47: return {10485, 45, 720, 585};
    case 48: return {10485, 630, 720, 525};
    default: return {};
    }
}

QRect Beschriftungsplatz(int j)
{
    const int taste = BeschriftungÜberTaste(j);
    if (taste < 0) {
        // Labels 37..40 lie over ".", "!", "?" and the space bar.
        static const std::array<int, 4> unter = {43, 44, 45, 42};
        const QRect t = j >= 37 && j <= 40 ? Tastenplatz(unter[size_t(j - 37)]) : QRect();
        return {t.x(), t.y() - 300, t.width(), 300};
    }
    std::array<QPoint, 43> orte{};
    for (int k = 1; k <= Tastenzahl; ++k)
        orte[size_t(k)] = Tastenplatz(k - 1).topLeft();
    // A pair's label is given with its short-vowel key; the gap is the vowel's.
    return Beschriftungsstreifen(orte, Tastenseite, istKurzvokaltaste(taste) ? taste + 2 : taste + 1);
}

QPixmap Hintergrund()
{
    QPixmap bild = leinwand(11310, 4050, QColor(40, 90, 200));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    static const std::array<QColor, 4> ränder = {QColor(230, 60, 60), QColor(60, 170, 60), QColor(240, 180, 0),
                                                 QColor(150, 80, 200)};
    for (int i = 0; i < Schreibtastenzahl; ++i) {
        // Frame line (3 px) centred 2 px outside the key: it ends within Rahmenrand.
        const QRect r = Platz(Tastenplatz(i)).adjusted(-2, -2, 2, 2);
        p.setPen(QPen(ränder[size_t(i % 4)], 3));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r, 4, 4);
    }
    QFont f = p.font();
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    for (int i : {43, 44, 45})
        p.drawText(Platz(Tastenplatz(i)), Qt::AlignCenter, Tastentext(i, Großstellung::Klein));
    // New line: an arrow down and to the left.
    const QRect z = Platz(Tastenplatz(ZeilenTaste));
    p.setPen(QPen(Qt::black, 3));
    const QPointF oben(z.center().x() + 10, z.top() + 8), knick(z.center().x() + 10, z.bottom() - 10),
        spitze(z.left() + 12, z.bottom() - 10);
    p.drawPolyline(std::array<QPointF, 3>{oben, knick, spitze}.data(), 3);
    p.drawLine(spitze, spitze + QPointF(7, -6));
    p.drawLine(spitze, spitze + QPointF(7, 6));
    radierer(p, Platz(Tastenplatz(LöschenLinks)), true);
    radierer(p, Platz(Tastenplatz(LöschenRechts)), false);
    return bild;
}

QPixmap Schalterbrett()
{
    QPixmap bild = leinwand(2595, 1215, QColor(250, 220, 60));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const int b = bild.width() / 3;
    const int h = bild.height() / 2;
    Bildmaler::emoji(p, QRectF(4, 2, b - 8, h), QStringLiteral("✏️"));
    Bildmaler::emoji(p, QRectF(b + 2, 2, b / 2, h), QStringLiteral("👂"));
    Bildmaler::emoji(p, QRectF(b + b / 2, 2, b / 2 - 2, h), QStringLiteral("✏️"));
    Bildmaler::emoji(p, QRectF(2 * b + 4, 2, b - 8, h), QStringLiteral("👂"));
    return bild;
}

QPixmap Schalter(int stellung)
{
    QPixmap bild = leinwand(750, 255, Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = bild.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(QRectF(2, h * 0.35, bild.width() - 4, h * 0.3), 3, 3);
    const qreal x = 2 + (bild.width() - h - 4) * (std::clamp(stellung, 1, 3) - 1) / 2.0;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 210, 0));
    p.drawEllipse(QRectF(x, 1, h - 2, h - 2));
    return bild;
}

QPixmap Großtaste(int n)
{
    QPixmap bild = leinwand(2880, 450, QColor(220, 235, 255));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = bild.width(), h = bild.height();
    QFont f = p.font();
    f.setPixelSize(h - 8);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, w / 4, h), Qt::AlignCenter, QStringLiteral("abc"));
    p.drawText(QRect(3 * w / 4, 0, w / 4, h), Qt::AlignCenter, QStringLiteral("ABC"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 200));
    p.drawRoundedRect(QRectF(w / 4 + 4, h * 0.35, w / 2 - 8, h * 0.3), 3, 3);
    p.setBrush(QColor(20, 50, 150));
    const qreal x = n == 2 ? 3 * w / 4 - h - 4 : w / 4 + 4;
    p.drawEllipse(QRectF(x, 2, h - 4, h - 4));
    return bild;
}

QPixmap Drehknopf(int n)
{
    QPixmap bild = leinwand(465, 885, Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = bild.width(), h = bild.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 110, 110));
    p.drawRoundedRect(QRectF(w * 0.4, 4, w * 0.2, h - 8), 3, 3);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(220, 30, 30));
    const qreal d = w - 4;
    p.drawEllipse(QRectF(2, n == 2 ? 2 : h - d - 2, d, d));
    return bild;
}

} // namespace kh::Schreibpadbilder
