/*
 * Cuts the text at line breaks, then each kept line at semicolons, with no quoting or escaping.
 */
#include "platform/Tabellenzeilen.h"

namespace kh {

std::vector<QStringList> Tabellenzeilen(const QString& text)
{
    std::vector<QStringList> zeilen;
    for (const QString& zeile : text.split(u'\n')) {
        const QString z = zeile.trimmed();
        if (z.isEmpty() || z.startsWith(u'#'))
            continue;
        // Empty fields stay, so "a;;b" gives three fields.
        QStringList felder = z.split(u';');
        for (QString& feld : felder)
            feld = feld.trimmed();
        zeilen.push_back(std::move(felder));
    }
    return zeilen;
}

} // namespace kh
