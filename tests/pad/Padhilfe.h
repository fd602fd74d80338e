#pragma once
// Small builders for pad tests: layouts, the variant model, children and
// key pictures whose colour tells key and variant apart.
#include "frame/Globals.h"
#include "frame/Satzdatei.h"
#include "pad/Anlauttastatur.h"
#include "support/Testumgebung.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <map>

namespace kh::padtest {

inline void satzdatei(const QString& relativ, const std::map<int, Satzzahl>& sätze)
{
    Satzdatei d;
    ASSERT_TRUE(d.Öffnen(QString(Datenpfad + relativ).replace(u'\\', u'/')));
    for (const auto& [n, z] : sätze)
        ASSERT_TRUE(d.ZahlSchreiben(n, z));
}

// A layout with every key at `variante` and record 43 = `gift` (0: none).
inline void layout(TestDatenordner& o, const QString& name, int variante = 1, int gift = 1,
                   const std::map<int, int>& abweichend = {})
{
    o.schreibe(QStringLiteral("Lesefibel\\") + name);
    std::map<int, Satzzahl> s;
    for (int k = 1; k <= Tastenzahl; ++k)
        s[k] = Satzzahl::integer(std::int16_t(variante));
    for (const auto& [k, v] : abweichend)
        s[k] = Satzzahl::integer(std::int16_t(v));
    if (gift)
        s[GiftschrankSatz] = Satzzahl::integer(std::int16_t(gift));
    satzdatei(QStringLiteral("Lesefibel\\") + name, s);
}

inline void padmodell(TestDatenordner& o, const Tastenwerte& zahlen = StandardVariantenzahlen)
{
    o.schreibe(Padmodell);
    std::map<int, Satzzahl> s;
    for (int k = 1; k <= Tastenzahl; ++k)
        s[k] = Satzzahl::integer(std::int16_t(zahlen[size_t(k)]));
    satzdatei(Padmodell, s);
}

// An account: marker, folder and .lg0 with record 12.
inline void kind(TestDatenordner& o, const QString& klasse, const QString& name, const QString& padname)
{
    o.schreibe(QStringLiteral("Klassen\\%1\\%2._").arg(klasse, name));
    o.schreibe(QStringLiteral("Klassen\\%1\\%2\\%2.lg0").arg(klasse, name));
    Satzdatei d;
    ASSERT_TRUE(d.Öffnen(o.absolut(QStringLiteral("Klassen/%1/%2/%2.lg0").arg(klasse, name))));
    ASSERT_TRUE(d.TextSchreiben(12, padname));
}

inline QString padnameVon(TestDatenordner& o, const QString& klasse, const QString& name)
{
    Satzdatei d;
    if (!d.Öffnen(o.absolut(QStringLiteral("Klassen/%1/%2/%2.lg0").arg(klasse, name))))
        return QStringLiteral("<fehlt>");
    return d.TextLesen(12);
}

// The colour of key k's picture in variant v.
inline QColor farbe(int k, int v) { return QColor(k * 5, v * 15, 200); }

// A picture file (PNG bytes; pictures are read by content) for key k, variant v.
inline void bild(TestDatenordner& o, int k, int v)
{
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(farbe(k, v));
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    img.save(&puffer, "PNG");
    o.schreibe(QStringLiteral("Lesefibel\\%1\\%2.gif").arg(v).arg(Tastenname(k)), bytes);
}

inline void alleBilder(TestDatenordner& o, int bisVariante = 2)
{
    for (int k = 1; k <= Tastenzahl; ++k)
        for (int v = 1; v <= std::min(bisVariante, StandardVariantenzahlen[size_t(k)]); ++v)
            bild(o, k, v);
}

} // namespace kh::padtest
