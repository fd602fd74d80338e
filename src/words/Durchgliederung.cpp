/*
 * Reads the child's stored level, turns it into a word number, judges a pressed key against that
 * word and books the finished word. The functions share no state: the Lernstand from
 * LernstandLesen feeds Wortnummer and WortAbschliessen, and the ending from Listenendung must go
 * to both WortLesen and Tastentext so that list and key texts match. Places in a word are 1-based
 * throughout.
 */
#include "words/Durchgliederung.h"

#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "pad/Tasten.h"

namespace kh::Durchgliederung {
namespace {

// A whole number in the numeric type `typ`.
Satzzahl mitTyp(Satzzahl::Typ typ, int wert)
{
    switch (typ) {
    case Satzzahl::Typ::Long:
        return Satzzahl::long_(wert);
    case Satzzahl::Typ::Single:
        return Satzzahl::single(float(wert));
    case Satzzahl::Typ::Double:
        return Satzzahl::double_(wert);
    default:
        return Satzzahl::integer(std::int16_t(wert));
    }
}

// A stored 2.5 fails here, because it differs from the whole number ganz() gives for it.
bool ganzIn(const Satzzahl& z, int von, int bis)
{
    return z.wert() == double(z.ganz()) && z.ganz() >= von && z.ganz() <= bis;
}

} // namespace

QString Listenendung(int schreibweise) { return schreibweise == 2 ? QStringLiteral("dg2") : QStringLiteral("dg1"); }

Lernstand LernstandLesen()
{
    Lernstand stand;
    Satzdatei datei;
    if (!datei.ÖffnenDaten(Kindsatzdatei(2), Satzdatei::Anlegen::Nein))
        return stand;
    const Satzzahl stufe = datei.ZahlLesen(LernstandWörterSchreiben::Stufe);
    const Satzzahl punkte = datei.ZahlLesen(LernstandWörterSchreiben::Stufenpunkte);
    // The type is kept even if the value is out of range: a Double 40 counts as level 1 but is
    // later written back as a Double.
    if (!stufe.istLeer())
        stand.Stufentyp = stufe.typ();
    if (ganzIn(stufe, 1, Stufenzahl))
        stand.Stufe = int(stufe.ganz());
    if (ganzIn(punkte, 0, 9))
        stand.Stufenpunkte = int(punkte.ganz());
    return stand;
}

int Wortnummer(const Lernstand& stand, int zufall)
{
    if (stand.Stufe >= Stufenzahl)
        return zufall;
    // Level 3 with 4 points gives 10 * 2 + 4 + 1 = 25; level 17 with 9 points gives 170, the last
    // word.
    return 10 * (stand.Stufe - 1) + stand.Stufenpunkte + 1;
}

bool HatPartner(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'Ä' || u == u'ä' || u == u'Ö' || u == u'ö' ||
           u == u'Ü' || u == u'ü';
}

// Both need a partner, so two equal digits or hyphens do not match.
bool GleicherBuchstabe(QChar a, QChar b) { return HatPartner(a) && HatPartner(b) && a.toLower() == b.toLower(); }

QString WortLesen(int nummer, const QString& endung)
{
    Satzdatei datei;
    if (nummer < 1 || nummer > Wortzahl ||
        !datei.ÖffnenDaten(QStringLiteral("data\\wortschatz.") + endung, Satzdatei::Anlegen::Nein))
        return {};
    const QString wort = datei.TextLesen(nummer);
    if (wort.isEmpty() || wort.size() > MaxBuchstaben)
        return {};
    // A character without a partner could never be matched by BuchstabePruefen, so the word could
    // not be finished.
    for (QChar c : wort)
        if (!HatPartner(c))
            return {};
    return wort;
}

QString Tastentext(int tastenNr, int stelle, const QString& endung)
{
    return stelle == 1 || endung == QStringLiteral("dg2") ? TastennameGroß(tastenNr) : Tastenname(tastenNr);
}

Pruefung BuchstabePruefen(const QString& wort, int stelle, const QString& tastentext)
{
    Pruefung p;
    if (tastentext.isEmpty() || !HatPartner(tastentext[0]) || stelle < 1 || stelle > wort.size())
        return p;
    const QChar taste = tastentext[0];
    if (GleicherBuchstabe(wort[stelle - 1], taste)) {
        p.befund = Befund::Richtig;
        p.Position = stelle;
        p.Buchstabe = wort[stelle - 1];
        return p;
    }
    // Later places win over earlier ones: in "Banane" at place 3 the key "a" is reported as
    // Spaeter at 4, although it also stands at 2.
    for (int i = stelle + 1; i <= wort.size(); ++i)
        if (GleicherBuchstabe(wort[i - 1], taste)) {
            p.befund = Befund::Spaeter;
            p.Position = i;
            p.Buchstabe = wort[i - 1];
            return p;
        }
    p.befund = wort.contains(taste, Qt::CaseInsensitive) ? Befund::SchonDa : Befund::Fehlt;
    p.Buchstabe = taste;
    return p;
}

Abschluss WortAbschliessen(int wortnummer, const Lernstand& stand)
{
    Abschluss a;
    a.neu = stand;
    LernstandWörterSchreiben datei;
    bool gut = datei.Zählen(wortnummer);
    if (stand.Stufe < Stufenzahl) {
        a.neu.Stufenpunkte = stand.Stufenpunkte + 1;
        // The tenth point at level 17 leads to level 18, where no more points are kept.
        if (a.neu.Stufenpunkte >= 10) {
            a.Aufgestiegen = true;
            a.neu.Stufe = stand.Stufe + 1;
            a.neu.Stufenpunkte = 0;
            gut = datei.ZahlSchreiben(LernstandWörterSchreiben::Stufe, mitTyp(stand.Stufentyp, a.neu.Stufe)) && gut;
        }
        // `gut` stands last so that the write still runs after an earlier failure.
        gut = datei.ZahlSchreiben(LernstandWörterSchreiben::Stufenpunkte, Satzzahl::integer(std::int16_t(a.neu.Stufenpunkte))) && gut;
    }
    a.gespeichert = gut;
    return a;
}

} // namespace kh::Durchgliederung
