/*
 * Holds the editor's key places and paints the board behind them. Tastenplatz gives a key in
 * twips, Tastenfeld turns it into a framed pixel field with a letter band, and Tastaturbrett
 * paints these fields shifted to its own corner. A vowel and its short-vowel key are merged into
 * one field on the way.
 */
#include "pad/Tastaturbrett.h"

#include "pad/Tasten.h"
#include "platform/Twips.h"

#include <QPainter>
#include <array>

namespace kh {

namespace {

constexpr int Tastengröße = 540;
// Pixels of a field around its key, and of the letter band above the key.
constexpr int Feldrand = 3;
// Has to hold the 13-pixel capitals that Tastaturbrett writes into it.
constexpr int Schriftband = 19;

// Left edge and top of each key, in key order.
constexpr std::array<std::pair<int, int>, Tastenzahl + 1> plätze = {{
    {0, 0},
    {180, 585}, {780, 585}, {1365, 585}, {1890, 585}, {2490, 585}, {3045, 585}, {3645, 585},
    {4215, 585}, {4770, 585}, {5370, 585}, {5925, 585}, {6525, 585}, {7080, 585}, {7680, 585},
    {7080, 1560}, // ü
    {195, 1560}, {750, 1560}, {1335, 1560}, {1905, 1560}, {2475, 1560}, {3075, 1560},
    {3630, 1560}, {4215, 1560}, {4785, 1560}, {5355, 1560}, {5940, 1560}, {6525, 1560},
    {7680, 1560}, {8265, 1560}, // sp, st
    {765, 2580}, {1335, 2580}, {1920, 2580}, {2475, 2580}, {3075, 2580}, {3645, 2580},
    {4215, 2580}, {4800, 2580}, {5385, 2580}, {5955, 2580}, {6540, 2580},
    {7665, 2580}, // ch
    {7110, 2580}, // sch
}};

// The short-vowel key sits in the field of the vowel to its right.
int feldpartner(int k)
{
    switch (k) {
    case 3: return 4;
    case 8: return 9;
    case 10: return 11;
    case 12: return 13;
    case 16: return 17;
    default: return 0;
    }
}

bool kurzvokal(int k) { return k == 3 || k == 8 || k == 10 || k == 12 || k == 16; }

} // namespace

QRect Tastenplatz(int k)
{
    if (k < 1 || k > Tastenzahl)
        return {};
    return QRect(plätze[size_t(k)].first, plätze[size_t(k)].second, Tastengröße, Tastengröße);
}

QRect Tastenfeld(int k)
{
    // Both keys of a pair lead to the vowel, so they get the same field. For 3 or 4 it spans 1365
    // to 1890 + 540 = 2430 twips.
    const int vokal = feldpartner(k) ? feldpartner(k) : k;
    QRect feld = Tastenplatz(vokal);
    for (int kurz = 1; kurz <= Tastenzahl; ++kurz)
        if (feldpartner(kurz) == vokal)
            feld = feld.united(Tastenplatz(kurz));
    if (feld.isEmpty())
        return {};
    // The band lies above the key only, so the top moves up by 3 + 19 = 22 pixels and the height
    // grows by 25.
    return QRect(twips(feld.left()) - Feldrand, twips(feld.top()) - Feldrand - Schriftband, twips(feld.width()) + 2 * Feldrand,
                 twips(feld.height()) + 2 * Feldrand + Schriftband);
}

QPixmap Tastaturbrett(QPoint ursprung, QSize größeTwips)
{
    QPixmap bild(twips(größeTwips.width()), twips(größeTwips.height()));
    bild.fill(QColor(40, 80, 190));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(13);
    schrift.setBold(true);
    p.setFont(schrift);
    for (int k = 1; k <= Tastenzahl; ++k) {
        // The double field is painted on its vowel's turn and carries the vowel's letter alone,
        // "E" and not "EK".
        if (kurzvokal(k))
            continue;
        const QRect px = Tastenfeld(k).translated(-twips(ursprung.x()), -twips(ursprung.y()));
        p.setPen(QPen(QColor(230, 235, 255), 2));
        p.setBrush(QColor(60, 110, 220));
        p.drawRoundedRect(px, 4, 4);
        p.setPen(Qt::white);
        p.drawText(QRect(px.left(), px.top() + 1, px.width(), Schriftband), Qt::AlignCenter, Tastenname(k).toUpper());
    }
    return bild;
}

} // namespace kh
