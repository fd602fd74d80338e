/*
 * Reads, writes, times and paints films in which a pen draws strokes on a canvas. The reader
 * accepts a strict line format and gives up on the first error, so a caller gets a complete film
 * or nothing; the writer produces the same format. For painting, a time is wrapped into the film's
 * length, turned into a count of finished strokes plus a fraction of the next, and drawn from
 * that, so the film repeats without end and keeps no playing state.
 */
#include "platform/Strichfilm.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kh {
namespace {

constexpr char kKopf[] = "KHSTRICHFILM";
constexpr int kVersion = 1;

double strecke(QPoint a, QPoint b)
{
    return std::hypot(double(b.x() - a.x()), double(b.y() - a.y()));
}

double länge(const QList<QPoint>& strich)
{
    double summe = 0;
    for (qsizetype i = 1; i < strich.size(); ++i)
        summe += strecke(strich[i - 1], strich[i]);
    return summe;
}

// A whole number of at most 6 digits, nothing else.
std::optional<int> zahl(const QByteArray& wort)
{
    // Six digits end at 999999, so the sum below cannot overflow an int. A sign is refused like
    // any other character that is not a digit.
    if (wort.isEmpty() || wort.size() > 6)
        return std::nullopt;
    int wert = 0;
    for (const char c : wort) {
        if (c < '0' || c > '9')
            return std::nullopt;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

std::optional<int> zahlIn(const QByteArray& wort, int von, int bis)
{
    const auto wert = zahl(wort);
    if (!wert || *wert < von || *wert > bis)
        return std::nullopt;
    return wert;
}

// Splits at runs of spaces; tabs count as spaces.
QList<QByteArray> wörter(const QByteArray& zeile)
{
    QList<QByteArray> teile;
    for (const QByteArray& teil : QByteArray(zeile).replace('\t', ' ').split(' '))
        if (!teil.isEmpty())
            teile.append(teil);
    return teile;
}

bool textZulässig(const QByteArray& daten)
{
    return std::all_of(daten.begin(), daten.end(), [](char c) {
        return (c >= 0x20 && c < 0x7f) || c == '\n' || c == '\r' || c == '\t';
    });
}

} // namespace

std::optional<Strichfilm> Strichfilm::lesen(const QByteArray& daten)
{
    if (daten.size() > maxBytes || !textZulässig(daten))
        return std::nullopt;
    QList<QByteArray> zeilen = daten.split('\n');
    for (QByteArray& z : zeilen)
        if (z.endsWith('\r'))
            z.chop(1);

    const QList<QByteArray> kopf = wörter(zeilen.value(0));
    // An unreadable version gives an empty optional, which is unequal to any number and so is
    // refused as well.
    if (kopf.size() != 2 || kopf[0] != kKopf || zahl(kopf[1]) != kVersion)
        return std::nullopt;

    Strichfilm f;
    // A film without a "linien" line has no writing lines, whatever a fresh object starts with.
    f.linien.clear();
    // Every setting exactly once, "linien" optional, all before the strokes.
    bool gesehen[6] = {};
    bool linienGesehen = false;
    int punkte = 0;
    for (qsizetype n = 1; n < zeilen.size(); ++n) {
        const QList<QByteArray> w = wörter(zeilen[n]);
        if (w.isEmpty() || w[0].startsWith('#'))
            continue;
        const QByteArray& wort = w[0];
        if (wort == "strich") {
            // The points below are checked against the canvas size, so it must have been read by
            // now.
            if (!std::all_of(std::begin(gesehen), std::end(gesehen), [](bool b) { return b; }))
                return std::nullopt;
            if (w.size() < 2 || w.size() - 1 > maxPunkteJeStrich || int(f.striche.size()) >= maxStriche)
                return std::nullopt;
            punkte += int(w.size() - 1);
            if (punkte > maxPunkte)
                return std::nullopt;
            QList<QPoint> strich;
            strich.reserve(w.size() - 1);
            for (qsizetype i = 1; i < w.size(); ++i) {
                const QList<QByteArray> xy = w[i].split(',');
                if (xy.size() != 2)
                    return std::nullopt;
                // Both bounds are included: on a canvas 400 wide, x may run from 0 to 400, the
                // right edge itself.
                const auto x = zahlIn(xy[0], 0, f.leinwand.width());
                const auto y = zahlIn(xy[1], 0, f.leinwand.height());
                if (!x || !y)
                    return std::nullopt;
                strich.append(QPoint(*x, *y));
            }
            f.striche.push_back(std::move(strich));
            continue;
        }
        if (!f.striche.empty())
            return std::nullopt;
        if (wort == "linien") {
            if (linienGesehen || w.size() - 1 > maxLinien)
                return std::nullopt;
            linienGesehen = true;
            for (qsizetype i = 1; i < w.size(); ++i) {
                // The canvas height may not be known yet, so only the general limit applies here;
                // the test after the loop compares each line with the real height.
                const auto y = zahlIn(w[i], 0, maxLeinwand);
                if (!y)
                    return std::nullopt;
                f.linien.append(*y);
            }
            continue;
        }
        static const char* const namen[6] = {"leinwand", "stift", "tempo", "pause", "halt", "vorlage"};
        // An unknown word gives k = 6. Only "leinwand" takes two values, hence three words instead
        // of two.
        const int k = int(std::find_if(std::begin(namen), std::end(namen), [&](const char* s) { return wort == s; })
                          - std::begin(namen));
        if (k == 6 || gesehen[k] || w.size() != (k == 0 ? 3 : 2))
            return std::nullopt;
        gesehen[k] = true;
        std::optional<int> a;
        switch (k) {
        case 0: {
            a = zahlIn(w[1], 1, maxLeinwand);
            const auto b = zahlIn(w[2], 1, maxLeinwand);
            if (!a || !b)
                return std::nullopt;
            f.leinwand = QSize(*a, *b);
            // This continues the loop over the lines, not the switch, and so skips the test of a
            // below.
            continue;
        }
        case 1: a = zahlIn(w[1], 1, maxLeinwand); if (a) f.stift = *a; break;
        case 2: a = zahlIn(w[1], 1, 100000); if (a) f.tempo = *a; break;
        case 3: a = zahlIn(w[1], 0, maxMs); if (a) f.pauseMs = *a; break;
        case 4: a = zahlIn(w[1], 0, maxMs); if (a) f.haltMs = *a; break;
        default:
            if (w[1] != "ja" && w[1] != "nein")
                return std::nullopt;
            f.vorlage = w[1] == "ja";
            // There is no number to read here; any value marks the line as accepted for the test
            // below.
            a = 0;
        }
        if (!a)
            return std::nullopt;
    }
    if (f.striche.empty()
        || std::any_of(f.linien.begin(), f.linien.end(), [&](int y) { return y > f.leinwand.height(); }))
        return std::nullopt;
    return f;
}

// Header and settings come before the strokes because lesen() refuses any setting after the first
// stroke. An empty list of writing lines is left out, which reads back as empty.
QByteArray Strichfilm::schreiben() const
{
    QByteArray t;
    t += QByteArray(kKopf) + ' ' + QByteArray::number(kVersion) + '\n';
    t += "leinwand " + QByteArray::number(leinwand.width()) + ' ' + QByteArray::number(leinwand.height()) + '\n';
    t += "stift " + QByteArray::number(stift) + '\n';
    t += "tempo " + QByteArray::number(tempo) + '\n';
    t += "pause " + QByteArray::number(pauseMs) + '\n';
    t += "halt " + QByteArray::number(haltMs) + '\n';
    t += QByteArray("vorlage ") + (vorlage ? "ja" : "nein") + '\n';
    if (!linien.isEmpty()) {
        t += "linien";
        for (const int y : linien)
            t += ' ' + QByteArray::number(y);
        t += '\n';
    }
    for (const QList<QPoint>& strich : striche) {
        t += "strich";
        for (const QPoint& q : strich)
            t += ' ' + QByteArray::number(q.x()) + ',' + QByteArray::number(q.y());
        t += '\n';
    }
    return t;
}

std::int64_t Strichfilm::strichMs(int i) const
{
    // The pace is in canvas units a second: a stroke 300 long at tempo 150 takes 2000 ms. A single
    // dot has length 0 and still gets 1 ms. The pace must not be 0; lesen() accepts 1 and up.
    return std::max<std::int64_t>(1, std::llround(länge(striche[size_t(i)]) * 1000.0 / tempo));
}

// Pauses lie between strokes only, and the final hold follows the last one. Strokes of 2000 and
// 1000 ms with a pause of 500 and a hold of 1500 make 5000 ms. The minimum of 1 keeps the
// remainder in standBei() defined.
std::int64_t Strichfilm::dauerMs() const
{
    std::int64_t summe = haltMs;
    for (int i = 0; i < int(striche.size()); ++i)
        summe += strichMs(i) + (i > 0 ? pauseMs : 0);
    return std::max<std::int64_t>(1, summe);
}

// Walks through the strokes, using up the time. In the 5000 ms film above, 7750 wraps to 2750; the
// first stroke leaves 750, the pause 250, so one stroke is finished and the second is at 0.25. A
// negative time counts back from the end: -1 becomes 4999, in the final hold with all strokes
// finished.
Strichfilm::Stand Strichfilm::standBei(std::int64_t ms) const
{
    std::int64_t t = ms % dauerMs();
    if (t < 0)
        t += dauerMs();
    Stand s;
    for (int i = 0; i < int(striche.size()); ++i) {
        if (i > 0) {
            if (t < pauseMs)
                return s;
            t -= pauseMs;
        }
        const std::int64_t d = strichMs(i);
        if (t < d) {
            s.anteil = double(t) / double(d);
            return s;
        }
        t -= d;
        s.fertig = i + 1;
    }
    return s;
}

void Strichfilm::zeichnen(QPainter& p, const QRectF& ziel, std::int64_t ms) const
{
    if (leinwand.isEmpty() || ziel.isEmpty())
        return;
    // The smaller scale lets the whole canvas fit, centred. A 400 by 200 canvas in an 800 by 600
    // target is scaled by 2 and leaves 100 free above and below.
    const double mass = std::min(ziel.width() / leinwand.width(), ziel.height() / leinwand.height());
    const QSizeF größe(leinwand.width() * mass, leinwand.height() * mass);
    const QPointF ecke(ziel.center().x() - größe.width() / 2, ziel.center().y() - größe.height() / 2);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(ecke);
    p.scale(mass, mass);
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(leinwand)), Qt::white);
    // The writing lines stay thin at any size.
    QPen linie(QColor(150, 170, 200), 0);
    p.setPen(linie);
    for (const int y : linien)
        p.drawLine(QPointF(0, y), QPointF(leinwand.width(), y));

    QPen feder(QColor(20, 40, 140), stift, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (vorlage) {
        QPen blass = feder;
        blass.setColor(QColor(215, 220, 230));
        p.setPen(blass);
        // A polyline through one point draws nothing, so a dot is drawn as a point, which the
        // round cap makes a disc of the pen's width.
        for (const QList<QPoint>& strich : striche)
            strich.size() == 1 ? p.drawPoint(strich[0]) : p.drawPolyline(strich.data(), int(strich.size()));
    }

    const Stand s = standBei(ms);
    p.setPen(feder);
    for (int i = 0; i < s.fertig; ++i) {
        const QList<QPoint>& strich = striche[size_t(i)];
        strich.size() == 1 ? p.drawPoint(strich[0]) : p.drawPolyline(strich.data(), int(strich.size()));
    }
    if (s.fertig < int(striche.size()) && s.anteil > 0) {
        // The stroke under way, up to where the pen is now, and the pen tip.
        const QList<QPoint>& strich = striche[size_t(s.fertig)];
        // The distance the pen has covered, used up segment by segment. For (0,0), (30,0), (30,40)
        // at half way it is 35: the first segment takes 30, and the remaining 5 of 40 put the tip
        // at (30,5).
        double rest = länge(strich) * s.anteil;
        QPolygonF teil;
        teil << QPointF(strich[0]);
        for (qsizetype i = 1; i < strich.size(); ++i) {
            const double d = strecke(strich[i - 1], strich[i]);
            if (d >= rest) {
                const double f = d > 0 ? rest / d : 0;
                teil << QPointF(strich[i - 1]) + (QPointF(strich[i]) - QPointF(strich[i - 1])) * f;
                break;
            }
            rest -= d;
            teil << QPointF(strich[i]);
        }
        p.drawPolyline(teil);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 40, 40));
        // For a dot the list holds just its one point, so the tip sits there. The radius of 0.45
        // pen widths keeps the tip slightly narrower than the stroke.
        p.drawEllipse(teil.last(), stift * 0.45, stift * 0.45);
    }
    p.restore();
}

} // namespace kh
