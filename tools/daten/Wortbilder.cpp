/*
 * Looks a word up first among the painted drawings, which Wortzeichnungen objects in other files
 * enter into one shared table as they are constructed, then among the emoji tables. A drawing is
 * painted at 480 x 480 and then fitted to the frame. A word found in neither place ends in a
 * Baufehler.
 */
#include "Datenbau.h"
#include "Wortzeichnung.h"

#include <QHash>
#include <QPainter>

// Where a word's picture comes from: a drawing, else its emoji.

namespace kh::daten {
namespace {

// The screens stretch a word picture over a 200 x 140 frame: drawn in that
// shape, nothing is distorted.
constexpr QSize Wortbildgröße(200, 140);
constexpr int Feld = 240; // a drawing's field, painted at twice the size

QHash<QString, Maler>& zeichnungen()
{
    // A local static is built at first use, so Wortzeichnungen objects at namespace scope can
    // enter their words whatever order the files are initialised in.
    static QHash<QString, Maler> alle;
    return alle;
}

} // namespace

Wortzeichnungen::Wortzeichnungen(std::initializer_list<std::pair<const char*, Maler>> maler)
{
    for (const auto& [wort, m] : maler)
        zeichnungen().insert(QString::fromUtf8(wort), m);
}

Maler Wortzeichnungen::zu(const QString& wort) { return zeichnungen().value(wort, nullptr); }

QPen umriss(qreal breite, QColor farbe) { return QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Strokes the line twice, first 5 wider, so that 2.5 of outline shows on either side; leaves the
// pen at umriss() and no brush set.
void glied(QPainter& p, const QPolygonF& punkte, QColor farbe, qreal breite)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(umriss(breite + 5));
    p.drawPolyline(punkte);
    p.setPen(umriss(breite, farbe));
    p.drawPolyline(punkte);
    p.setPen(umriss());
}

QImage Bild::wortbild(const QString& wort)
{
    if (const Maler malen = Wortzeichnungen::zu(wort)) {
        QImage gross = leinwand({2 * Feld, 2 * Feld});
        {
            // The inner block ends the painter before the image is read.
            QPainter p(&gross);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.scale(2, 2);
            p.setPen(Qt::NoPen);
            malen(p);
        }
        const QImage bild = einpassen(gross, Wortbildgröße, Qt::white);
        if (bild.isNull())
            throw Baufehler(QStringLiteral("Das Bild zu \"%1\" ist leer.").arg(wort));
        return bild;
    }
    // Every "wortbild-*.csv" table: word ; emoji.
    static const QHash<QString, QString> emoji = [] {
        // Rows with fewer than two cells are skipped; a repeated word keeps its last emoji.
        QHash<QString, QString> h;
        for (const QString& tabelle : Inhalt::tabellen(QStringLiteral("wortbild-")))
            for (const QStringList& zeile : Inhalt::tabelle(tabelle))
                if (zeile.size() >= 2)
                    h.insert(zeile[0].trimmed(), zeile[1].trimmed());
        return h;
    }();
    if (!emoji.contains(wort))
        throw Baufehler(QStringLiteral("Das Wort \"%1\" hat kein Bild: eine Zeichnung oder ein Emoji in "
                                       "wortbild-emoji.csv fehlt.")
                            .arg(wort));
    return Bild::emoji(emoji.value(wort), Wortbildgröße, Qt::white);
}

} // namespace kh::daten
