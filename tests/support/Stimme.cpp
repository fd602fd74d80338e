/*
 * Runs espeak-ng once for the whole list, one text per input line, and takes the trimmed output
 * lines as the readings; a failed start or a timeout gives an empty list.
 */
#include "support/Stimme.h"

#include "platform/Aussprache.h"

#include <QProcess>

namespace kh {

QStringList Stimmlesung(const QStringList& texte)
{
    QByteArray eingabe;
    for (const QString& t : texte)
        eingabe += Sprechtext(t).toUtf8() + ".\n";
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-q"), QStringLiteral("-x"), QStringLiteral("-v"), QStringLiteral("de")});
    if (!espeak.waitForStarted())
        return {};
    espeak.write(eingabe);
    // Ends the input, so that espeak-ng can finish.
    espeak.closeWriteChannel();
    if (!espeak.waitForFinished(60000))
        return {};
    QStringList zeilen = QString::fromUtf8(espeak.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (QString& z : zeilen)
        z = z.trimmed();
    return zeilen;
}

} // namespace kh
