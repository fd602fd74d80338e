#include "frame/Globals.h"
#include "platform/Strichfilm.h"
#include "support/Starterordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace kh;

namespace {

using Nachspurfilme = Starterordner;

// The 59 letter names with their strokes as children write them, pen
// lifted between all ("ag") and run on where the hand stays down ("dg").
struct Striche {
    const char* name;
    int ag, dg;
};
const Striche kBuchstaben[] = {
    {"a", 2, 1},    {"ä", 4, 3}, {"b", 2, 1}, {"c", 1, 1}, {"d", 2, 1}, {"e", 1, 1}, {"f", 2, 2}, {"g", 2, 1},
    {"h", 2, 1},    {"i", 2, 2}, {"j", 2, 2}, {"k", 2, 2}, {"l", 1, 1}, {"m", 3, 1}, {"n", 2, 1}, {"o", 1, 1},
    {"ö", 3, 3},    {"p", 2, 1}, {"qu", 4, 2}, {"r", 2, 1}, {"s", 1, 1}, {"t", 2, 2}, {"u", 2, 1}, {"ü", 4, 3},
    {"v", 1, 1},    {"w", 1, 1}, {"x", 2, 2}, {"y", 2, 2}, {"z", 1, 1}, {"A", 3, 2}, {"Ä", 5, 4}, {"B", 2, 1},
    {"C", 1, 1},    {"D", 2, 1}, {"E", 4, 3}, {"F", 3, 2}, {"G", 1, 1}, {"H", 3, 3}, {"I", 1, 1}, {"J", 1, 1},
    {"K", 2, 2},    {"L", 1, 1}, {"M", 2, 1}, {"N", 2, 1}, {"O", 1, 1}, {"Ö", 3, 3}, {"P", 2, 1}, {"Qu", 4, 3},
    {"R", 2, 1},    {"S", 1, 1}, {"T", 2, 2}, {"U", 1, 1}, {"Ü", 3, 3}, {"V", 1, 1}, {"W", 1, 1}, {"X", 2, 2},
    {"Y", 2, 2},    {"Z", 1, 1}, {"Qugr", 3, 3},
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
            for (const Striche& b : kBuchstaben)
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

    // The three school fonts differ where their letters differ.
    auto film = [](const char* schrift, const char* name) {
        return laden(filmname(schrift, false, name, 2))->schreiben();
    };
    for (const char* gleich : {"a", "o", "A", "H"})
        EXPECT_EQ(film("KorvoN", gleich), film("KorvoS", gleich)) << gleich;
    for (const char* anders : {"l", "t", "k", "M"})
        EXPECT_NE(film("KorvoN", anders), film("KorvoS", anders)) << anders;
}

TEST_F(Nachspurfilme, SchreibrichtungWieInDerSchule)
{
    // Straight down strokes go top to bottom, straight across strokes left to
    // right, round letters start in their upper half, dots come last.
    for (const char* schrift : kSchriften)
        for (const bool dg : {false, true})
            for (const Striche& b : kBuchstaben) {
                const QString name = filmname(schrift, dg, b.name, 2);
                const auto f = laden(name);
                ASSERT_TRUE(f) << qPrintable(name);
                for (const QList<QPoint>& s : f->striche) {
                    const bool senkrecht = std::all_of(s.begin(), s.end(), [&](QPoint q) { return q.x() == s[0].x(); });
                    const bool waagerecht = std::all_of(s.begin(), s.end(), [&](QPoint q) { return q.y() == s[0].y(); });
                    if (senkrecht) {
                        EXPECT_LT(s.first().y(), s.last().y()) << qPrintable(name);
                    } else if (waagerecht) {
                        EXPECT_LT(s.first().x(), s.last().x()) << qPrintable(name);
                    }
                }
                const QString n = QString::fromUtf8(b.name);
                if (!dg && QStringLiteral("cdgoqsCGOQS").contains(n)) {
                    const QList<QPoint>& s = f->striche.front();
                    const QRect r = QPolygon(s).boundingRect();
                    EXPECT_LT(s.first().y(), r.center().y()) << qPrintable(name);
                }
                if (QStringLiteral("äöüÄÖÜij").contains(n.at(0))) {
                    const QList<QPoint>& punkt = f->striche.back();
                    EXPECT_LT(QPolygon(punkt).boundingRect().height(), 10) << qPrintable(name);
                    EXPECT_LT(punkt.first().y(), f->striche.front().first().y() + 5) << qPrintable(name);
                }
            }
}

TEST_F(Nachspurfilme, Kontaktbogen)
{
    // The last frame of every film of each font and style, and the capital
    // A of the chooser's preview while it is written. Kept in the build
    // folder to be looked at; every last frame must differ from the first.
    const QSize zelle(111, 95);
    for (const char* schrift : kSchriften)
        for (const bool dg : {false, true}) {
            QImage bogen(zelle.width() * 10, zelle.height() * 6, QImage::Format_RGB32);
            bogen.fill(QColor(200, 200, 200));
            QPainter p(&bogen);
            int i = 0;
            for (const Striche& b : kBuchstaben) {
                const auto f = laden(filmname(schrift, dg, b.name, 2));
                ASSERT_TRUE(f);
                const QImage ende = bild(*f, f->dauerMs() - 1, zelle - QSize(2, 2));
                EXPECT_NE(ende, bild(*f, 0, zelle - QSize(2, 2))) << b.name;
                p.drawImage(QPoint(i % 10 * zelle.width() + 1, i / 10 * zelle.height() + 1), ende);
                ++i;
            }
            EXPECT_TRUE(bogen.save(ablage(QStringLiteral("%1-%2.png").arg(QString::fromUtf8(schrift), dg ? "dg" : "ag"))));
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
