/*
 * Holds the board of 25 letters and turns a check into the list of sounds to play. Ziehen or
 * Setzen fills the board, Markieren switches marks, and Prüfen compares them with the target and
 * colours wrong ones red. RoteZurücksetzen then has to run before the next Prüfen, which takes
 * only blue as marked. Fehlansage works on the finding alone, without the board.
 */
#include "letters/Fontsbrett.h"

#include "pad/Tasten.h"

#include <QRandomGenerator>
#include <algorithm>

namespace kh {
namespace {

// Sounds that are never the target: the umlauts, the two- and three-letter
// sounds, and f.
constexpr std::array<int, 11> KeinZiel = {2, 3, 6, 9, 10, 11, 21, 23, 24, 27, 30};
// c, v, x, y while the rare letters are locked.
constexpr std::array<int, 4> Giftschranklaute = {5, 31, 33, 34};
// The other letters: a to y without q.
const QString Andere = QStringLiteral("abcdefghijklmnoprstuvwxy");

template <class Liste>
bool enthält(const Liste& l, int n)
{
    return std::find(l.begin(), l.end(), n) != l.end();
}

QString inSchreibweise(const QString& s, bool groß) { return groß ? s.toUpper() : s.toLower(); }

} // namespace

QString Fontsname(int nummer)
{
    static const std::array<const char*, Fontszahl> namen = {
        "Arial", "Times New Roman", "Courier New", "Comic Sans MS", "Cantabile", "Koch Plain",
        "Cacophony Loud", "Almonte Woodgrain", "fontformerlyknownasFONT", "Callistroke", "Hot Pizza",
    };
    return nummer >= 1 && nummer <= Fontszahl ? QString::fromLatin1(namen[size_t(nummer - 1)]) : QString();
}

QString Fontsbrett::Zielform(int lautNr, bool groß) { return inSchreibweise(Lautname(lautNr), groß); }

QList<int> Fontsbrett::Zielnummern(bool giftschrankZu)
{
    QList<int> r;
    for (int s = 1; s <= Lautzahl; ++s)
        if (!enthält(KeinZiel, s) && !(giftschrankZu && enthält(Giftschranklaute, s)))
            r << s;
    return r;
}

void Fontsbrett::Ziehen(QRandomGenerator& zufall, bool groß, bool giftschrankZu)
{
    // Drawn straight from the allowed ones: as uniform as drawing again
    // until one fits, and never longer.
    const QList<int> ziele = Zielnummern(giftschrankZu);
    // at needs a non-empty list; the excluded numbers must therefore leave at least one sound.
    m_zielnummer = ziele.at(int(zufall.bounded(qint32(ziele.size()))));
    m_ziel = Zielform(m_zielnummer, groß);
    for (int i = 1; i <= Buchstabenzahl; ++i)
        m_lbl[size_t(i)] = {m_ziel, 1, Fontsfarbe::Schwarz};
    // The draws may hit a place twice or pick the target letter itself, so at least 25 - 20 = 5
    // targets remain, often more.
    for (int n = 0; n < 20; ++n) {
        const QString anderer = inSchreibweise(Andere.at(int(zufall.bounded(qint32(Andere.size())))), groß);
        m_lbl[size_t(1 + zufall.bounded(Buchstabenzahl))].text = anderer;
    }
    for (int i = 1; i <= Buchstabenzahl; ++i)
        m_lbl[size_t(i)].schrift = 1 + int(zufall.bounded(Fontszahl));
}

void Fontsbrett::Setzen(int zielnummer, bool groß, const QString& buchstaben25)
{
    m_zielnummer = zielnummer;
    m_ziel = Zielform(zielnummer, groß);
    // Faces repeat in order: place 11 gets face 11, place 12 face 1 and place 25 face 3. A string
    // shorter than 25 leaves the remaining places with empty text.
    for (int i = 1; i <= Buchstabenzahl; ++i)
        m_lbl[size_t(i)] = {inSchreibweise(buchstaben25.mid(i - 1, 1), groß), 1 + (i - 1) % Fontszahl,
                            Fontsfarbe::Schwarz};
}

void Fontsbrett::Markieren(int i)
{
    Fontsfarbe& f = m_lbl[size_t(i)].farbe;
    f = f == Fontsfarbe::Blau ? Fontsfarbe::Schwarz : Fontsfarbe::Blau;
}

Fontsbefund Fontsbrett::Prüfen()
{
    Fontsbefund b;
    for (int i = 1; i <= Buchstabenzahl; ++i) {
        Fontsbuchstabe& l = m_lbl[size_t(i)];
        const bool markiert = l.farbe == Fontsfarbe::Blau;
        const bool ziel = l.text == m_ziel;
        // Right means a marked target or an unmarked other letter. An unmarked target is not
        // counted but keeps its colour, so the board does not give it away.
        if (markiert == ziel) {
            ++b.Richtige;
        } else if (markiert) {
            l.farbe = Fontsfarbe::Rot;
            b.falscheMarke = true;
        }
    }
    return b;
}

void Fontsbrett::RoteZurücksetzen()
{
    for (Fontsbuchstabe& l : m_lbl)
        if (l.farbe == Fontsfarbe::Rot)
            l.farbe = Fontsfarbe::Blau;
}

// Turns every blue letter green without comparing it, so it belongs after a check that found the
// board solved.
void Fontsbrett::Lösen()
{
    for (Fontsbuchstabe& l : m_lbl)
        if (l.farbe == Fontsfarbe::Blau)
            l.farbe = Fontsfarbe::Gruen;
}

void Fontsbrett::Schreibweise(bool groß)
{
    // Target and letters change together, because Prüfen compares the texts exactly and "a" would
    // not match "A".
    m_ziel = inSchreibweise(m_ziel, groß);
    for (Fontsbuchstabe& l : m_lbl)
        l.text = inSchreibweise(l.text, groß);
}

QString Zahlwort(int m)
{
    static const std::array<const char*, 20> wörter = {
        "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn",
        "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn", "zwanzig",
    };
    if (m < 1 || m > 20)
        return QString();
    return QStringLiteral("wav\\dik_%1.wav").arg(QString::fromUtf8(wörter[size_t(m - 1)]));
}

QStringList Fehlansage(const Fontsbefund& befund)
{
    if (befund.falscheMarke)
        return {QStringLiteral("wav\\Keiner der roten Buchstaben ist ein.wav")};
    // Without a wrong mark, the letters not counted as right are exactly the unmarked targets: 22
    // right ones give 3 missing, hence "Es fehlen noch" and "drei". Above 20 the number is left
    // out.
    const int fehlend = Fontsbrett::Buchstabenzahl - befund.Richtige;
    QStringList r{fehlend == 1 ? QStringLiteral("wav\\Es fehlt noch.wav") : QStringLiteral("wav\\Es fehlen noch.wav")};
    if (const QString zahl = Zahlwort(fehlend); !zahl.isEmpty())
        r << zahl;
    return r;
}

} // namespace kh
