/*
 * Works out on plain strings what a pulled switch, a check and a call for help lead to. A pull
 * gives the text to look up, the row found and the new captions; the check takes captions and a
 * row number and does no search of its own. No state is kept here: the hint state comes in as an
 * argument and goes back with the result.
 */
#include "words/Wortkettenzug.h"

namespace kh {

namespace {
const QString Leer = QStringLiteral(" ");
}

QStringList Wortkettenzellen(const QString& wort)
{
    QStringList zellen;
    for (const QChar c : wort)
        zellen << (c == QLatin1Char('*') ? Leer : QString(c));
    return zellen;
}

QString Wortkettentext(const QStringList& zellen)
{
    return zellen.join(QString());
}

QString Sprechform(const QString& wort)
{
    QString s = wort;
    s.remove(QLatin1Char('*'));
    // Blanks go after the stars, so "Hau *" also ends as "Hau".
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// `stelle` must lie between 1 and the number of cells, since it indexes them unchecked.
Wortkettenzug WortkettenzugRechnen(const Wortkettenwortschatz& wortschatz, int schreibweise,
                                   const QStringList& zellen, int stelle, const QString& buchstabe)
{
    Wortkettenzug zug;
    // Cells "H", "a", "u", blank give "Hau"; "s" at cell 4 is appended for "Haus", while "M" at
    // cell 1 replaces the "H" for "Mau".
    for (const QString& z : zellen) {
        if (z != Leer)
            zug.Kandidat += z;
    }
    // A letter under the empty last cell is added to the word's end.
    if (zug.Kandidat.size() < stelle)
        zug.Kandidat += buchstabe;
    else
        zug.Kandidat.replace(stelle - 1, 1, buchstabe);
    const Wortkettenwortschatz::Fund fund = wortschatz.WortSuchen(zug.Kandidat, schreibweise);
    zug.Fundnummer = fund.Wortnummer;

    zug.AlterBuchstabe = zellen.at(stelle - 1);
    zug.Zellen = zellen;
    zug.Zellen[stelle - 1] = buchstabe;
    // Written as in German: the first letter takes the case of the word found.
    if (schreibweise == 1 && fund.Wortnummer != 0)
        zug.Zellen[0] = QString(fund.Anfang);
    return zug;
}

Augenbefund WortkettePrüfen(const QStringList& zellen, const QString& aktuellesWort, int fundnummer,
                            int schreibweise)
{
    Augenbefund b;
    b.Text = Wortkettentext(zellen);
    QString verglichen = b.Text;
    // The current word marks its empty last cell with "*", so "Hau " must become "Hau*" before the
    // two can be equal.
    if (verglichen.endsWith(QLatin1Char(' ')))
        verglichen.replace(verglichen.size() - 1, 1, QLatin1Char('*'));
    // Tested before the row number, so putting the old letter back never counts as a find.
    if (verglichen == aktuellesWort) {
        b.Urteil = Augenurteil::Unveraendert;
        b.Gesprochen = Sprechform(b.Text) + QStringLiteral(". . .Das stand schon vorher da!");
    } else if (fundnummer != 0) {
        b.Urteil = Augenurteil::Gefunden;
        b.Gesprochen = Sprechform(b.Text);
    } else {
        b.Urteil = Augenurteil::Unbekannt;
        const QString wort = schreibweise == 2 ? b.Text.toLower() : verglichen;
        b.Gesprochen = Sprechform(wort) + QStringLiteral(". . .Dieses Wort kenne ich nicht.");
    }
    return b;
}

Roboterhinweis WortketteHinweis(bool buchstabeGesetzt, int hinweisstand)
{
    const auto datei = [](const char* name) { return QStringLiteral("wav\\verwandeln2_%1.wav").arg(QLatin1String(name)); };
    if (buchstabeGesetzt) {
        // With a letter in place the state is handed back unchanged.
        switch (hinweisstand) {
        case 1:
        case 5: return {datei("6"), hinweisstand};
        case 3: return {datei("3-1"), hinweisstand};
        default: return {datei("3-2"), hinweisstand};
        }
    }
    // Without a letter, repeated calls go from 0 to 1 and then alternate between 1 and 2; a state
    // without a sound of its own returns to 1.
    switch (hinweisstand) {
    case 0: return {datei("0"), 1};
    case 1: return {datei("1"), 2};
    case 2: return {datei("2"), 1};
    case 4: return {datei("4"), 1};
    case 5: return {datei("5"), 1};
    default: return {QString(), 1};
    }
}

} // namespace kh
