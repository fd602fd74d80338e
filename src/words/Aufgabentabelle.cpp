/*
 * Supplies exercises in which exchanging one letter turns a word into another. AufgabenErstellen
 * fills the rows in the wanted letter case, AufgabeZiehen picks a row number from a level's range,
 * and WörterBilden makes the two words and the wrong letters from that row.
 */
#include "words/Aufgabentabelle.h"

#include <QRandomGenerator>
#include <algorithm>

namespace kh {
namespace {

// Each row holds a word with & for the gap and five letters: the first two each complete the word,
// the other three are distractors. The order of rows matters, since the levels refer to row
// numbers.
const char* const Gemischt[Aufgabentabelle::Zeilenzahl][2] = {
    {"O&a", "pmrxw"},    {"&ofa", "MSWJB"},  {"&ino", "KDVNS"},  {"&al", "WTGHL"},   {"&ase", "NHBGR"},
    {"H&se", "aoiuü"},   {"&upe", "HLPNR"},  {"Lu&e", "pkrmt"},  {"&abe", "RWGNH"},  {"&ose", "DRLHK"},
    {"&ose", "DHLRK"},   {"&ose", "HRDKL"},  {"&üte", "HTGPW"},  {"&ügel", "BHTVZ"}, {"&aden", "FLKMW"},
    {"&abel", "GKNBZ"},  {"Ha&en", "fksxb"}, {"H&bel", "eoüia"}, {"&ebel", "HNWRP"}, {"Ho&el", "btsxr"},
    {"Ka&el", "bmfrg"},  {"K&gel", "euaoi"}, {"&egel", "KSRPT"}, {"Na&el", "dgsbx"}, {"&udel", "NPRGS"},
    {"&abel", "NGZBK"},  {"&abel", "KNBZG"}, {"N&bel", "aeoüi"}, {"Na&el", "bgsdx"}, {"Na&el", "bdxsg"},
    {"N&del", "aueio"},  {"Balk&n", "eoüia"}, {"Blu&e", "msptr"}, {"G&as", "rlnsp"}, {"&unde", "HWKRB"},
    {"T&nte", "aiöeo"},  {"Ta&te", "nsrlf"}, {"W&ste", "eüoau"},
};

// First and last row of levels 1 to 6; neighbouring levels share a row.
constexpr Stufenbereich Bereiche[Aufgabentabelle::HöchsteStufe] = {
    {1, 8}, {9, 16}, {16, 23}, {24, 31}, {31, 38}, {1, 38},
};

} // namespace

void Aufgabentabelle::AufgabenErstellen(int schreibweise)
{
    for (int n = 0; n < Zeilenzahl; ++n) {
        QString muster = QString::fromUtf8(Gemischt[n][0]);
        QString satz = QString::fromUtf8(Gemischt[n][1]);
        if (schreibweise == 2) {
            muster = muster.toUpper();
            satz = satz.toUpper();
        }
        m_zeilen[size_t(n)] = {muster, satz};
    }
}

Stufenbereich Aufgabentabelle::StufeEinstellen(int stufe)
{
    // Levels out of range are pulled in: 0 counts as 1 and 9 as 6.
    return Bereiche[std::clamp(stufe, 1, HöchsteStufe) - 1];
}

// Row 1, "O&a" with "pmrxw", leads from Opa to Oma, and with richtung 2 from Oma to Opa. The
// distractors are r, x, w; Lücke is 2, counted from 1.
Aufgabenwörter Aufgabentabelle::WörterBilden(int zeile, int richtung) const
{
    const Aufgabenzeile& z = Zeile(zeile);
    Aufgabenwörter w;
    const int lücke = int(z.Wortmuster.indexOf(QLatin1Char('&')));
    w.Lücke = lücke + 1;
    w.Startbuchstabe = z.Buchstabensatz.mid(richtung == 2 ? 1 : 0, 1);
    w.Zielbuchstabe = z.Buchstabensatz.mid(richtung == 2 ? 0 : 1, 1);
    w.Startwort = QString(z.Wortmuster).replace(lücke, 1, w.Startbuchstabe);
    w.Zielwort = QString(z.Wortmuster).replace(lücke, 1, w.Zielbuchstabe);
    for (int a = 0; a < 3; ++a)
        w.Ablenker[size_t(a)] = z.Buchstabensatz.mid(2 + a, 1);
    w.Wortlänge = int(z.Wortmuster.size());
    return w;
}

int Aufgabentabelle::AufgabeZiehen(int stufe, int vorige, QRandomGenerator& zufall)
{
    const Stufenbereich b = StufeEinstellen(stufe);
    // Levels 1 to 5 span eight rows each. For level 6 the last row number equals the count only
    // because its range starts at 1.
    const int anzahl = std::clamp(stufe, 1, HöchsteStufe) < HöchsteStufe ? 8 : b.letzte;
    int n = 0;
    // Draws again until the row differs from the previous one; this ends because every range has
    // at least eight rows. Level 2 gives 9 + 0..7, so rows 9 to 16.
    do
        n = b.erste + int(zufall.bounded(anzahl));
    while (n == vorige);
    return n;
}

} // namespace kh
