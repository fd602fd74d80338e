/*
 * Reads layout files as numbered records and turns what they hold into values a key pad can use. A
 * layout name is first narrowed to one that can be loaded, the model supplies the variant count of
 * each key, and each stored variant is then checked against its count. A file that is missing or
 * cannot be opened gives default values instead of an error.
 */
#include "pad/Anlauttastatur.h"

#include "frame/Globals.h"
#include "frame/Kontonamen.h"
#include "frame/mdlDir.h"
#include "platform/Cp1252.h"
#include "platform/Pfad.h"

#include <QDir>
#include <cmath>

namespace kh {

Giftschrank GiftschrankAusSatz(const Satzzahl& z)
{
    if (z.istLeer())
        return Giftschrank::Unverändert;
    if (z.wert() == 1)
        return Giftschrank::Gesperrt;
    if (z.wert() == 2)
        return Giftschrank::Erlaubt;
    return Giftschrank::Unverändert;
}

QString Anlauttastaturdatei(const QString& dateiname) { return QStringLiteral("Lesefibel\\") + dateiname; }

bool PadnameZulässig(const QString& n)
{
    // The ending may be in any case, so "A.PAD" passes, while a bare ".pad" has no name in front
    // and is refused.
    if (!Pfad::komponenteZulässig(n) || !n.endsWith(QStringLiteral(".pad"), Qt::CaseInsensitive)
        || n.size() <= 4 || n.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : n)
        if (c.category() == QChar::Other_Control || c == u':' || c == u'*' || c == u'?' || c == u'"'
            || c == u'<' || c == u'>' || c == u'|')
            return false;
    // A text record limits bytes, not characters, so the name is measured as Windows-1252; one
    // that cannot be converted is refused.
    const auto bytes = nachCp1252(n);
    return bytes && bytes->size() <= Satzdatei::MaxTextBytes;
}

QString LadbarerPadname(const QString& padname)
{
    if (PadnameZulässig(padname) && DateiVorhanden(Anlauttastaturdatei(padname)))
        return padname;
    return Standardpad;
}

// Gives 0 for "no usable number", which callers can test because real values start at 1. 2.5 fails
// the floor comparison, and so does NaN, being unequal to itself.
static int ganzeZahlAb1(const Satzzahl& z)
{
    const double w = z.wert();
    if (z.istLeer() || w < 1 || w > 32767 || std::floor(w) != w)
        return 0;
    return int(w);
}

Tastenwerte PadmodellLesen()
{
    Tastenwerte zahlen{};
    // Opening a record file creates it; the model is shipped data, so a
    // missing one stays missing.
    if (!DateiVorhanden(Padmodell))
        return zahlen;
    Satzdatei d;
    if (!d.ÖffnenDaten(Padmodell))
        return zahlen;
    for (int k = 1; k <= Tastenzahl; ++k)
        zahlen[size_t(k)] = ganzeZahlAb1(d.ZahlLesen(k));
    return zahlen;
}

// With a count of 8, a stored 8 stays and 9 becomes 1; with a count of 0 the 9 stays.
int ZulässigeVariante(const Satzzahl& wert, int variantenzahl)
{
    const int v = ganzeZahlAb1(wert);
    if (v == 0 || (variantenzahl > 0 && v > variantenzahl))
        return 1;
    return v;
}

// With a count of 3, 2 steps to 3, and 3 gives 4, which wraps to 1.
int NächsteVariante(const Satzzahl& wert, int variantenzahl)
{
    const int v = ganzeZahlAb1(wert) + 1;
    return v > variantenzahl ? 1 : v;
}

Padinhalt AnlauttastaturLesen(const QString& dateiname, const Tastenwerte& variantenzahlen)
{
    Padinhalt p;
    // Set before the checks below, so that each early return already hands back a complete layout.
    p.Tastenvarianten.fill(1);
    p.Tastenvarianten[0] = 0;
    const QString datei = Anlauttastaturdatei(dateiname);
    // Checked before opening: loading never creates a layout file.
    if (!PadnameZulässig(dateiname) || !DateiVorhanden(datei))
        return p;
    Satzdatei d;
    if (!d.ÖffnenDaten(datei))
        return p;
    for (int k = 1; k <= Tastenzahl; ++k)
        p.Tastenvarianten[size_t(k)] = ZulässigeVariante(d.ZahlLesen(k), variantenzahlen[size_t(k)]);
    p.giftschrank = GiftschrankAusSatz(d.ZahlLesen(GiftschrankSatz));
    return p;
}

QStringList Anlauttastaturen()
{
    const auto ordner = Datei(QStringLiteral("Lesefibel"));
    if (!ordner)
        return {};
    QStringList liste;
    const QStringList dateien = QDir(*ordner).entryList(QDir::Files | QDir::Readable, QDir::NoSort);
    for (const QString& n : dateien)
        if (PadnameZulässig(n))
            liste << n;
    OhneFallSortieren(liste);
    return liste;
}

} // namespace kh
