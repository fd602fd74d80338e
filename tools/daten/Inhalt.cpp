#include "Datenbau.h"

#include "platform/Aussprache.h"

#include <QDir>
#include <QFile>

namespace kh::daten::Inhalt {

QStringList tabellen(const QString& anfang)
{
    QStringList namen = QDir(QStringLiteral(":/inhalt")).entryList(QDir::Files, QDir::Name);
    namen.removeIf([&anfang](const QString& n) { return !n.startsWith(anfang); });
    return namen;
}

std::vector<QStringList> tabelle(const QString& name)
{
    QFile f(QStringLiteral(":/inhalt/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw Baufehler(QStringLiteral("Die Inhaltstabelle '%1' fehlt.").arg(name));
    std::vector<QStringList> zeilen;
    for (const QString& zeile : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString z = zeile.trimmed();
        if (z.isEmpty() || z.startsWith(QLatin1Char('#')))
            continue;
        QStringList felder = z.split(QLatin1Char(';'));
        for (QString& feld : felder)
            feld = feld.trimmed();
        zeilen.push_back(felder);
    }
    return zeilen;
}

const QHash<QString, QString>& padlaute()
{
    static const QHash<QString, QString> laute = [] {
        QHash<QString, QString> l;
        for (const Padlaut& p : Padlaute()) {
            if (p.taste.isEmpty() || p.phoneme.isEmpty() || l.contains(p.taste))
                throw Baufehler(QStringLiteral("Buchstabenlaute: Zeile '%1 ; %2' passt nicht.").arg(p.taste, p.phoneme));
            l.insert(p.taste, p.phoneme);
        }
        return l;
    }();
    return laute;
}

} // namespace kh::daten::Inhalt
