/*
 * Turns each table row into one sound or picture through Datenbau; a row that fails its check
 * throws Baufehler with the table name and the row's text from ort, and no later row of that step
 * is built.
 */
#include "Datenbau.h"

// The generic steps fed by content tables: every "sprache-*.csv" and
// "bilder-*.csv" in inhalt/ is built, table by table in name order.

namespace kh::daten {
namespace {

QString ort(const QString& tabelle, const QStringList& zeile)
{
    return tabelle + QStringLiteral(": ") + zeile.join(QLatin1Char(';'));
}

const Schritt gesprochenes{"Gesprochene Klänge", 500, [](Datenbau& b) {
    for (const QString& name : Inhalt::tabellen(QStringLiteral("sprache-")))
        for (const QStringList& z : Inhalt::tabelle(name)) {
            // The size is tested first, so z[1] is read only if it exists.
            if (z.size() != 2 || z[1].isEmpty())
                throw Baufehler(QStringLiteral("Zeile nicht lesbar: ") + ort(name, z));
            const QString& text = z[1];
            // Double brackets mark phonemes and are cut off: "[[abc]]" has 7 characters, so mid(2,
            // 3) passes "abc".
            if (text.startsWith(QLatin1String("[[")) && text.endsWith(QLatin1String("]]")))
                b.wavPhoneme(z[0], text.mid(2, text.size() - 4));
            else
                b.wavSprache(z[0], text);
        }
}};

const Schritt bilder{"Emoji-Bilder", 500, [](Datenbau& b) {
    for (const QString& name : Inhalt::tabellen(QStringLiteral("bilder-")))
        for (const QStringList& z : Inhalt::tabelle(name)) {
            bool okB = false, okH = false;
            // value() gives an empty string past the row's end, so a missing size leaves its flag
            // false instead of reading out of range.
            const int breite = z.value(2).toInt(&okB), höhe = z.value(3).toInt(&okH);
            const bool transparent = z.value(4) == QLatin1String("transparent");
            // The fifth column may be absent, but a misspelt one throws rather than silently
            // giving a white ground.
            if (z.size() < 4 || z.size() > 5 || !okB || !okH || breite <= 0 || höhe <= 0
                || (z.size() == 5 && !transparent))
                throw Baufehler(QStringLiteral("Zeile nicht lesbar: ") + ort(name, z));
            const QColor grund = transparent ? QColor(Qt::transparent) : QColor(Qt::white);
            b.gif(z[0], Bild::emoji(z[1], {breite, höhe}, grund), transparent);
        }
}};

} // namespace
} // namespace kh::daten
