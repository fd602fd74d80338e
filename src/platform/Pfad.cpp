/*
 * Turns a relative name into a path under a base folder, matching it against the disk without
 * regard to case. The name is split and its components checked before the disk is consulted, then
 * each level is looked up in turn. The result is a path even where nothing exists yet.
 */
#include "platform/Pfad.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kh::Pfad {
namespace {

QString gefaltet(const QString& s)
{
    // Normalizing makes "ä" as one code point equal to "a" with combining dots.
    return s.normalized(QString::NormalizationForm_C).toCaseFolded();
}

} // namespace

bool komponenteZulässig(const QString& k)
{
    return !k.isEmpty() && k != QLatin1String(".") && k != QLatin1String("..")
        && !k.contains(QLatin1Char('/')) && !k.contains(QLatin1Char('\\'))
        && !k.contains(QChar(0));
}

std::optional<QStringList> zerlegen(const QString& relativ)
{
    static const QRegularExpression trenner(QStringLiteral("[\\\\/]"));
    QStringList teile = relativ.split(trenner);
    // A trailing separator names the folder itself ("Klassen\").
    if (teile.size() > 1 && teile.last().isEmpty())
        teile.removeLast();
    // An empty `relativ` arrives here as one empty component and is refused, as are a leading or a
    // doubled separator.
    for (const QString& k : teile)
        if (!komponenteZulässig(k))
            return std::nullopt;
    return teile;
}

bool gleichOhneFall(const QString& a, const QString& b)
{
    return a == b || gefaltet(a) == gefaltet(b);
}

std::optional<QString> auflösen(const QString& basis, const QString& relativ)
{
    const auto teile = zerlegen(relativ);
    if (!teile)
        return std::nullopt;
    QString pfad = basis;
    if (!pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    // Once a component is not found, nothing below it can exist, so the remaining names are
    // appended as given.
    bool vorhanden = true;
    for (int i = 0; i < teile->size(); ++i) {
        QString name = teile->at(i);
        if (vorhanden) {
            QDir dir(pfad);
            if (!QFileInfo::exists(pfad + name)) {
                const QString ziel = gefaltet(name);
                QString treffer;
                const QStringList eintraege = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QString& e : eintraege)
                    if (gefaltet(e) == ziel) {
                        treffer = e;
                        break;
                    }
                if (treffer.isEmpty())
                    vorhanden = false;
                else
                    name = treffer;
            }
        }
        pfad += name;
        if (i + 1 < teile->size())
            pfad += QLatin1Char('/');
    }
    return pfad;
}

} // namespace kh::Pfad
