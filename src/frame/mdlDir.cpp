/*
 * Answers whether a visible file exists, refusing unsuitable names before Pfad resolves the rest
 * under the base folder.
 */
#include "frame/mdlDir.h"

#include "frame/Globals.h"
#include "platform/Pfad.h"

#include <QFileInfo>

namespace kh {

QString DateinameAusPfad(const QString& pfad)
{
    const qsizetype i = qMax(pfad.lastIndexOf(QLatin1Char('\\')), pfad.lastIndexOf(QLatin1Char('/')));
    // Without a separator lastIndexOf gives -1, so mid(0) returns the whole text; "a\b/c" gives
    // "c" and "a\" an empty name.
    return pfad.mid(i + 1);
}

bool DateiVorhanden(const QString& basis, const QString& relativ)
{
    const QString name = DateinameAusPfad(relativ);
    if (name.isEmpty() || name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))
        || name.startsWith(QLatin1Char('.')) || basis.isEmpty())
        return false;
    const auto pfad = Pfad::auflösen(basis, relativ);
    if (!pfad)
        return false;
    const QFileInfo info(*pfad);
    return info.isFile() && !info.isHidden();
}

bool DateiVorhanden(const QString& relativ)
{
    return DateiVorhanden(Datenpfad, relativ);
}

} // namespace kh
