#include "frame/Globals.h"
#include "platform/Schriften.h"
#include "platform/Strichfilm.h"
#include "support/Starterordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

using namespace kh;

namespace {

using Nachspurfilme = Starterordner;

// The 59 letter names with their strokes as children write them, pen
// lifted between all ("ag") and run on where the hand stays down ("dg"),
// and what each looks like: whether it rises above the middle line or hangs
// below the base line, its dots, on which side of its longest straight down
// stroke the rest lies ('L', 'R'; 0 unchecked), and on which side of the
// letter the pen starts ('l', 'r'; 0 unchecked).
struct Buchstabe {
    const char* name;
    int ag, dg;
    bool oben, unten;
    int punkte;
    char seite, anfang;
};
const Buchstabe kBuchstaben[] = {
    {"a", 2, 1, false, false, 0, 'L', 0}, {"ä", 4, 3, false, false, 2, 'L', 0}, {"b", 2, 1, true, false, 0, 'R', 0},
    {"c", 1, 1, false, false, 0, 0, 'r'}, {"d", 2, 1, true, false, 0, 'L', 0}, {"e", 1, 1, false, false, 0, 0, 'l'},
    {"f", 2, 2, true, false, 0, 0, 0}, {"g", 2, 1, false, true, 0, 'L', 0}, {"h", 2, 1, true, false, 0, 'R', 0},
    {"i", 2, 2, false, false, 1, 0, 0}, {"j", 2, 2, false, true, 1, 'L', 0}, {"k", 2, 2, true, false, 0, 'R', 0},
    {"l", 1, 1, true, false, 0, 0, 0}, {"m", 3, 1, false, false, 0, 'R', 0}, {"n", 2, 1, false, false, 0, 'R', 0},
    {"o", 1, 1, false, false, 0, 0, 0}, {"ö", 3, 3, false, false, 2, 0, 0}, {"p", 2, 1, false, true, 0, 'R', 0},
    {"qu", 4, 2, false, true, 0, 0, 0}, {"r", 2, 1, false, false, 0, 'R', 0}, {"s", 1, 1, false, false, 0, 0, 'r'},
    {"t", 2, 2, true, false, 0, 0, 0}, {"u", 2, 1, false, false, 0, 'L', 0}, {"ü", 4, 3, false, false, 2, 'L', 0},
    {"v", 1, 1, false, false, 0, 0, 0}, {"w", 1, 1, false, false, 0, 0, 0}, {"x", 2, 2, false, false, 0, 0, 0},
    {"y", 2, 2, false, true, 0, 0, 'l'}, {"z", 1, 1, false, false, 0, 0, 'l'}, {"A", 3, 2, true, false, 0, 0, 0},
    {"Ä", 5, 4, true, false, 2, 0, 0}, {"B", 2, 1, true, false, 0, 'R', 0}, {"C", 1, 1, true, false, 0, 0, 'r'},
    {"D", 2, 1, true, false, 0, 'R', 0}, {"E", 4, 3, true, false, 0, 'R', 0}, {"F", 3, 2, true, false, 0, 'R', 0},
    {"G", 1, 1, true, false, 0, 0, 'r'}, {"H", 3, 3, true, false, 0, 0, 0}, {"I", 1, 1, true, false, 0, 0, 0},
    {"J", 1, 1, true, false, 0, 'L', 0}, {"K", 2, 2, true, false, 0, 'R', 0}, {"L", 1, 1, true, false, 0, 'R', 0},
    {"M", 2, 1, true, false, 0, 0, 0}, {"N", 2, 1, true, false, 0, 0, 0}, {"O", 1, 1, true, false, 0, 0, 0},
    {"Ö", 3, 3, true, false, 2, 0, 0}, {"P", 2, 1, true, false, 0, 'R', 0}, {"Qu", 4, 3, true, false, 0, 0, 0},
    {"R", 2, 1, true, false, 0, 'R', 0}, {"S", 1, 1, true, false, 0, 0, 'r'}, {"T", 2, 2, true, false, 0, 0, 0},
    {"U", 1, 1, true, false, 0, 0, 0}, {"Ü", 3, 3, true, false, 2, 0, 0}, {"V", 1, 1, true, false, 0, 0, 0},
    {"W", 1, 1, true, false, 0, 0, 0}, {"X", 2, 2, true, false, 0, 0, 0}, {"Y", 2, 2, true, false, 0, 0, 0},
    {"Z", 1, 1, true, false, 0, 0, 'l'}, {"Qugr", 3, 3, true, false, 0, 0, 0},
};
const char* const kSchriften[] = {"KorvoN", "KorvoS", "KorvoB"};

QString filmname(const char* schrift, bool dg, const char* name, int ziffer)
{
    const QString n = QString::fromUtf8(name);
    return QStringLiteral("swf\\%1\\%2\\%3-%4-%5.swf")
        .arg(QString::fromUtf8(schrift), dg ? QStringLiteral("dg") : QStringLiteral("ag"), n,
             n.at(0).isUpper() ? QStringLiteral("gr") : QStringLiteral("kl"))
        .arg(ziffer);
}

std::optional<Strichfilm> laden(const QString& relativ)
{
    const auto pfad = Datei(relativ);
    QFile f(pfad.value_or(QString()));
    if (!pfad || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Strichfilm::lesen(f.readAll());
}

// Hands the recognition film (no faint letter to trace over) of every letter
// in every school font and style to `prüfen`.
template <typename Prüfen>
void jederFilm(Prüfen prüfen)
{
    for (const char* schrift : kSchriften)
        for (const bool dg : {false, true})
            for (const Buchstabe& b : kBuchstaben) {
                const QString name = filmname(schrift, dg, b.name, 2);
                const auto f = laden(name);
                ASSERT_TRUE(f) << qPrintable(name);
                SCOPED_TRACE(qPrintable(name));
                prüfen(b, dg, *f);
            }
}

QImage bild(const Strichfilm& f, std::int64_t ms, QSize größe)
{
    QImage b(größe, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter p(&b);
    f.zeichnen(p, QRectF(QPointF(0, 0), QSizeF(größe)), ms);
    return b;
}

// Where a look at the films is kept: the build folder.
QString ablage(const QString& name)
{
    QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("../filmbogen"));
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../filmbogen/") + name;
}

} // namespace

TEST_F(Nachspurfilme, AlleFilmeDaUndMitIhrenStrichen)
{
    int filme = 0;
    for (const char* schrift : kSchriften)
        for (const bool dg : {false, true})
            for (const Buchstabe& b : kBuchstaben)
                for (const int ziffer : {1, 2}) {
                    const QString name = filmname(schrift, dg, b.name, ziffer);
                    const auto f = laden(name);
                    ASSERT_TRUE(f) << qPrintable(name);
                    ++filme;
                    EXPECT_EQ(int(f->striche.size()), dg ? b.dg : b.ag) << qPrintable(name);
                    // Film 1 shows the letter to trace over, film 2 lets it be guessed.
                    EXPECT_EQ(f->vorlage, ziffer == 1) << qPrintable(name);
                    EXPECT_GT(f->pauseMs, dg ? 0 : 400) << qPrintable(name);
                    EXPECT_LT(f->dauerMs(), 15000) << qPrintable(name);
                }
    EXPECT_EQ(filme, 708);
    // The folder's marker is a film now, the capital Ä.
    const auto marke = laden(QStringLiteral("swf\\ae-gr-1.swf"));
    ASSERT_TRUE(marke);
    EXPECT_EQ(marke->schreiben(), laden(QStringLiteral("swf\\KorvoN\\ag\\Ä-gr-1.swf"))->schreiben());

    // The three school fonts differ where their letters on screen differ:
    // the hooks of l and t, the middle of w.
    auto film = [](const char* schrift, const char* name) {
        return laden(filmname(schrift, false, name, 2))->schreiben();
    };
    const struct {
        const char* eine;
        const char* andere;
        const char* anders;
    } paare[] = {{"KorvoN", "KorvoS", "l"}, {"KorvoN", "KorvoB", "tw"}, {"KorvoS", "KorvoB", "ltw"}};
    for (const auto& paar : paare)
        for (const char* name : {"a", "o", "l", "t", "w", "A", "H", "M"}) {
            const bool anders = std::strchr(paar.anders, name[0]) != nullptr;
            EXPECT_EQ(film(paar.eine, name) != film(paar.andere, name), anders)
                << paar.eine << " " << paar.andere << " " << name;
        }
}

TEST_F(Nachspurfilme, SchreibrichtungWieInDerSchule)
{
    // Straight down strokes go top to bottom, straight across strokes left to
    // right, round letters start in their upper half, dots come last.
    jederFilm([](const Buchstabe& b, bool dg, const Strichfilm& f) {
        for (const QList<QPoint>& s : f.striche) {
            const bool senkrecht = std::all_of(s.begin(), s.end(), [&](QPoint q) { return q.x() == s[0].x(); });
            const bool waagerecht = std::all_of(s.begin(), s.end(), [&](QPoint q) { return q.y() == s[0].y(); });
            if (senkrecht) {
                EXPECT_LT(s.first().y(), s.last().y());
            } else if (waagerecht) {
                EXPECT_LT(s.first().x(), s.last().x());
            }
        }
        const QString n = QString::fromUtf8(b.name);
        if (!dg && QStringLiteral("cdgoqsCGOQS").contains(n)) {
            const QList<QPoint>& s = f.striche.front();
            const QRect r = QPolygon(s).boundingRect();
            EXPECT_LT(s.first().y(), r.center().y());
        }
        if (QStringLiteral("äöüÄÖÜij").contains(n.at(0))) {
            const QList<QPoint>& punkt = f.striche.back();
            EXPECT_LT(QPolygon(punkt).boundingRect().height(), 10);
            EXPECT_LT(punkt.first().y(), f.striche.front().first().y() + 5);
        }
    });
}

namespace {

// What a film's strokes show of its letter (the fields of `Buchstabe` after
// the stroke counts).
Buchstabe vermessen(const Strichfilm& f)
{
    Buchstabe g{};
    const int mitte = f.linien.value(1), grund = f.linien.value(2);
    std::vector<const QList<QPoint>*> züge;
    for (const QList<QPoint>& s : f.striche) {
        const QRect r = QPolygon(s).boundingRect();
        if (r.width() < 10 && r.height() < 10)
            ++g.punkte;
        else
            züge.push_back(&s);
    }
    QRect umriss;
    for (const auto* s : züge)
        umriss = umriss.united(QPolygon(*s).boundingRect());
    g.oben = umriss.top() < mitte - 15;
    g.unten = umriss.bottom() > grund + 15;
    // The stem: the longest run straight down or up.
    int stammX = 0, stammLänge = 0;
    for (const auto* s : züge)
        for (qsizetype i = 0; i < s->size();) {
            qsizetype j = i;
            int hoch = (*s)[i].y(), tief = hoch; // joined writing runs back up its stem
            while (j + 1 < s->size() && (*s)[j + 1].x() == (*s)[i].x()) {
                ++j;
                hoch = std::min(hoch, (*s)[j].y());
                tief = std::max(tief, (*s)[j].y());
            }
            if (const int länge = tief - hoch; länge > stammLänge) {
                stammLänge = länge;
                stammX = (*s)[i].x();
            }
            i = j + 1;
        }
    // The ink off the stem, weighed by length.
    double summe = 0, gewicht = 0;
    for (const auto* s : züge)
        for (qsizetype i = 1; i < s->size(); ++i) {
            const QPoint a = (*s)[i - 1], b = (*s)[i];
            if (a.x() == stammX && b.x() == stammX)
                continue;
            const double länge = std::hypot(b.x() - a.x(), b.y() - a.y());
            summe += länge * (a.x() + b.x()) / 2.0;
            gewicht += länge;
        }
    const double schwerpunkt = gewicht > 0 ? summe / gewicht : stammX;
    g.seite = schwerpunkt < stammX - 3 ? 'L' : schwerpunkt > stammX + 3 ? 'R' : 0;
    const int start = f.striche.front().front().x();
    g.anfang = start < umriss.center().x() - 3 ? 'l' : start > umriss.center().x() + 3 ? 'r' : 0;
    return g;
}

} // namespace

TEST_F(Nachspurfilme, GestaltPasstZumBuchstaben)
{
    // Ties every film to its letter: a b written as d, a p as q, a mirrored
    // s or a letter without its descender or dots is caught here.
    jederFilm([](const Buchstabe& soll, bool, const Strichfilm& f) {
        ASSERT_EQ(f.linien.size(), 4);
        const Buchstabe ist = vermessen(f);
        EXPECT_EQ(ist.oben, soll.oben) << "above the middle line";
        EXPECT_EQ(ist.unten, soll.unten) << "below the base line";
        EXPECT_EQ(ist.punkte, soll.punkte) << "dots";
        if (soll.seite) {
            EXPECT_EQ(ist.seite, soll.seite) << "side of the stem";
        }
        if (soll.anfang) {
            EXPECT_EQ(ist.anfang, soll.anfang) << "where the pen starts";
        }
    });
}

namespace {

// The caption letter of a school font on a film's canvas, at the size of the
// film's letters: small letters as high as the space between middle and base
// line, capitals as high as top to base line.
QImage beschriftung(const char* schrift, const QString& name, const Strichfilm& f, QSize größe)
{
    const QString text = name == QLatin1String("Qugr") ? QStringLiteral("QU") : name;
    QFont font(QString::fromUtf8(schrift));
    font.setPixelSize(200);
    const QFontMetricsF m(font);
    const bool groß = text.at(0).isUpper();
    const double höhe = f.linien[2] - (groß ? f.linien[0] : f.linien[1]);
    const double schrifthöhe = m.tightBoundingRect(groß ? QStringLiteral("H") : QStringLiteral("x")).height();
    font.setPixelSize(std::max(1, int(std::lround(200 * höhe / schrifthöhe))));
    QImage leinwand(f.leinwand, QImage::Format_RGB32);
    leinwand.fill(Qt::white);
    QPainter p(&leinwand);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(170, 185, 205), 2));
    for (const int y : f.linien)
        p.drawLine(0, y, f.leinwand.width(), y);
    p.setFont(font);
    p.setPen(QColor(20, 40, 140));
    const double breite = QFontMetricsF(font).horizontalAdvance(text);
    p.drawText(QPointF((f.leinwand.width() - breite) / 2, f.linien[2]), text);
    p.end();
    return leinwand.scaled(größe, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A sheet of one tile per letter, `spalten` across on grey, each tile drawn
// by `kachel` from the letter's recognition film.
template <typename Kachel>
QImage bogen(const char* schrift, bool dg, int spalten, QSize feld, Kachel kachel)
{
    const int zeilen = (int(std::size(kBuchstaben)) + spalten - 1) / spalten;
    QImage b(feld.width() * spalten, feld.height() * zeilen, QImage::Format_RGB32);
    b.fill(QColor(200, 200, 200));
    QPainter p(&b);
    int i = 0;
    for (const Buchstabe& bu : kBuchstaben) {
        const auto f = laden(filmname(schrift, dg, bu.name, 2));
        EXPECT_TRUE(f) << bu.name;
        if (f)
            p.drawImage(QPoint(i % spalten * feld.width() + 1, i / spalten * feld.height() + 1), kachel(bu, *f));
        ++i;
    }
    return b;
}

} // namespace

TEST_F(Nachspurfilme, Kontaktbogen)
{
    // The last frame of every film of each font and style, and the capital
    // A of the chooser's preview while it is written. Kept in the build
    // folder to be looked at; every last frame must differ from the first.
    const QSize zelle(111, 95);
    for (const char* schrift : kSchriften)
        for (const bool dg : {false, true}) {
            const QImage b = bogen(schrift, dg, 10, zelle, [&](const Buchstabe& bu, const Strichfilm& f) {
                const QImage ende = bild(f, f.dauerMs() - 1, zelle - QSize(2, 2));
                EXPECT_NE(ende, bild(f, 0, zelle - QSize(2, 2))) << bu.name;
                return ende;
            });
            EXPECT_TRUE(b.save(ablage(QStringLiteral("%1-%2.png").arg(QString::fromUtf8(schrift), dg ? "dg" : "ag"))));
        }

    // Each film's last frame beside its school font's caption letter, as
    // the screens show it, for every letter of the three school fonts.
    SchriftenEinrichten();
    const QSize hälfte(148, 126);
    for (const char* schrift : kSchriften) {
        const QSize paar(hälfte.width() * 2 + 8, hälfte.height());
        const QImage b = bogen(schrift, false, 6, paar, [&](const Buchstabe& bu, const Strichfilm& f) {
            QImage beide(hälfte.width() * 2, hälfte.height() - 2, QImage::Format_RGB32);
            beide.fill(QColor(200, 200, 200));
            QPainter p(&beide);
            p.drawImage(0, 0, bild(f, f.dauerMs() - 1, hälfte - QSize(2, 2)));
            p.drawImage(hälfte.width(), 0, beschriftung(schrift, QString::fromUtf8(bu.name), f, hälfte - QSize(2, 2)));
            return beide;
        });
        EXPECT_TRUE(b.save(ablage(QStringLiteral("%1-Schrift.png").arg(QString::fromUtf8(schrift)))));
    }

    const auto a = laden(QStringLiteral("swf\\KorvoN\\ag\\A-gr-1.swf"));
    ASSERT_TRUE(a);
    QImage verlauf(zelle.width() * 6, zelle.height(), QImage::Format_RGB32);
    verlauf.fill(QColor(200, 200, 200));
    QPainter v(&verlauf);
    for (int k = 0; k < 6; ++k)
        v.drawImage(QPoint(k * zelle.width() + 1, 1), bild(*a, (a->dauerMs() - a->haltMs) * k / 5, zelle - QSize(2, 2)));
    EXPECT_TRUE(verlauf.save(ablage(QStringLiteral("A-gr-1-Verlauf.png"))));
}
