/*
 * Reads a semicolon-separated table into Anlautzeile records, skipping blank lines and those that
 * begin with '#'; a failed expectation is recorded in the running test but does not stop the
 * reading.
 */
#include "support/Anlauttabelle.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace kh {

std::vector<Anlautzeile> Anlauttabelle()
{
    const QString pfad = QStringLiteral(KH_FIXTURES "/../../tools/daten/inhalt/pad-anlautwoerter.csv");
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    std::vector<Anlautzeile> zeilen;
    for (const QString& z : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (z.trimmed().isEmpty() || z.startsWith(u'#'))
            continue;
        QStringList felder = z.split(u';');
        for (QString& feld : felder)
            feld = feld.trimmed();
        EXPECT_GE(felder.size(), 4) << z.toStdString();
        // value() gives an empty string past the last field.
        zeilen.push_back({felder.value(0), felder.value(2), felder.value(1).toInt()});
    }
    return zeilen;
}

} // namespace kh
