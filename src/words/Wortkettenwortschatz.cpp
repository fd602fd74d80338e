/*
 * Builds the vocabulary rows from the constant tables in one of two spellings and searches them
 * from the top. Row numbers count from 1, which leaves 0 free for "not found". A search compares
 * with the rows as they were last built, so it needs the same spelling number as that build.
 */
#include "words/Wortkettenwortschatz.h"

#include "words/Wortkettentabelle.h"

namespace kh {

QString Wortkettenwortschatz::Großschreibung(const QString& text)
{
    QString groß = text;
    // Going character by character keeps the length, and so the number of cells; QString::toUpper
    // would make "SS" of "ß".
    for (QChar& c : groß) {
        if (c != QChar(u'ß'))
            c = c.toUpper();
    }
    return groß;
}

void Wortkettenwortschatz::WortlisteErstellen(int schreibweise)
{
    if (schreibweise != 1 && schreibweise != 2)
        return;
    const bool groß = schreibweise == 2;
    const auto fassung = [groß](const char* text) {
        const QString s = QString::fromUtf8(text);
        return groß ? Großschreibung(s) : s;
    };
    m_zeilen.clear();
    for (const Wortkettenroh& roh : Wortkettentabelle)
        m_zeilen.push_back({fassung(roh.wort), fassung(roh.schalter), fassung(roh.erklärung)});
    m_startwörter.clear();
    for (const char* wort : Wortkettenstartwörter)
        m_startwörter << fassung(wort);
}

int Wortkettenwortschatz::ZeileVon(const QString& wort) const
{
    for (int i = 0; i < Zeilen(); ++i) {
        if (m_zeilen[std::size_t(i)].Wort == wort)
            return i + 1;
    }
    return 0;
}

namespace {

// The word with its empty last cell marked: a trailing blank becomes "*",
// any other word gets "*" added.
QString Gesternt(const QString& wort)
{
    // "Hau " becomes "Hau*", "Hau" becomes "Hau*" as well.
    if (wort.endsWith(QLatin1Char(' ')))
        return wort.left(wort.size() - 1) + QLatin1Char('*');
    return wort + QLatin1Char('*');
}

} // namespace

Wortkettenwortschatz::Fund Wortkettenwortschatz::WortSuchen(const QString& kandidat, int schreibweise) const
{
    if (kandidat.isEmpty())
        return {};
    QStringList formen;
    if (schreibweise == 1) {
        const QString rest = kandidat.mid(1);
        // "haus" is tried as "Haus", "Haus*", "haus" and "haus*".
        for (const QString& f : {kandidat.at(0).toUpper() + rest, kandidat.at(0).toLower() + rest})
            formen << f << Gesternt(f);
    } else {
        formen << kandidat << Gesternt(kandidat);
    }
    for (int i = 0; i < Zeilen(); ++i) {
        const QString& wort = m_zeilen[std::size_t(i)].Wort;
        // The order of the rows decides between several matches, not the order of the forms.
        if (formen.contains(wort))
            return {i + 1, wort.at(0)};
    }
    return {};
}

} // namespace kh
