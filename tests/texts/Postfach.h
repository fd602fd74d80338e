#pragma once
// Small builders for mail and gallery tests: classes with accounts, letters
// and stories as RTF bytes, and the bytes of a child's folder.
#include "frame/Globals.h"
#include "frame/Kinderkonto.h"
#include "support/Testumgebung.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <utility>
#include <vector>

namespace kh::Postfach {

inline QByteArray Rtf(const QString& text) { return "{\\rtf1\\ansi " + text.toLatin1() + "\\par}"; }

// Relative name of a file in a child's folder.
inline QString Datei(const QString& klasse, const QString& kind, const QString& datei)
{
    return QStringLiteral("Klassen\\") + klasse + '\\' + kind + '\\' + datei;
}

// Classes and accounts as the teacher creates them; stories and letters
// start as the empty template.
inline void KlassenUndKinder(TestDatenordner& daten, const std::vector<std::pair<QString, QString>>& kinder)
{
    daten.schreibe(QStringLiteral("Klassen\\Leer.rtf"), Rtf(QString()));
    for (const auto& [klasse, kind] : kinder) {
        const auto k = KlasseAnlegen(klasse);
        ASSERT_TRUE(k == Kontoergebnis::Erledigt || k == Kontoergebnis::Vorhanden);
        ASSERT_EQ(KontoAnlegen(klasse, kind), Kontoergebnis::Erledigt);
    }
}

inline void Entwurf(TestDatenordner& daten, const QString& klasse, const QString& kind, const QString& text)
{
    daten.schreibe(Datei(klasse, kind, QStringLiteral("Mail0.rtf")), Rtf(text));
}

inline QByteArray Lesen(TestDatenordner& daten, const QString& klasse, const QString& kind, const QString& datei)
{
    QFile f(daten.absolut(Datei(klasse, kind, datei)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Every file of the child's folder (hidden ones too) with its bytes.
inline QMap<QString, QByteArray> Ordnerinhalt(TestDatenordner& daten, const QString& klasse, const QString& kind)
{
    QMap<QString, QByteArray> inhalt;
    QDir ordner(daten.absolut(Datei(klasse, kind, QString()).chopped(1)));
    for (const QString& name : ordner.entryList(QDir::Files | QDir::Hidden)) {
        QFile f(ordner.filePath(name));
        inhalt[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unlesbar>");
    }
    return inhalt;
}

} // namespace kh::Postfach
