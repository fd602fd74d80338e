/*
 * Keeps the state of one task of changing a word: it judges each check, chooses the robot's hint
 * and books points, skips and statistics. Laden brings in the child's level, Beginnen starts each
 * task with zeroed counters, and Verlassen writes what is still open. Prüfen only reports that a
 * point is due; PunktEintragen has to be called to book it. m_hinweiszustand links checks and
 * hints: 1 after a wrong place, 2 after a wrong letter, 0 when neither is pending.
 */
#include "words/Verwandelnaufgabe.h"

#include "frame/Kinderdateien.h"

#include <algorithm>
#include <cmath>

namespace kh {
namespace {

// Rounds to the nearest whole number, so a stored 2.6 becomes 3.
int ganzzahl(const Satzzahl& z) { return int(std::lround(z.wert())); }

} // namespace

void Verwandelnaufgabe::Laden()
{
    LernstandVerwandeln1 datei;
    // A stored level of 0 becomes 1 and one of 9 becomes 6; points and skips are taken without
    // limits.
    m_stufe = std::clamp(ganzzahl(datei.Zahl(LernstandVerwandeln1::Stufe)), 1, Aufgabentabelle::HöchsteStufe);
    m_punkte = ganzzahl(datei.Zahl(LernstandVerwandeln1::Stufenpunkte));
    m_übersprungen = ganzzahl(datei.Zahl(LernstandVerwandeln1::Übersprungen));
    m_sprungOffen = false;
}

void Verwandelnaufgabe::Beginnen(const Aufgabenwörter& wörter)
{
    // Figures of the previous task must be written before its counters are zeroed below. An open
    // skip is not reset here and waits for the next save.
    if (m_statistikFällig)
        StatistikSpeichern();
    m_wörter = wörter;
    m_gelöst = m_statistikFällig = m_aufgabeGesprochen = false;
    m_fehlprüfungen = m_stellenfehler = m_buchstabenfehler = 0;
    m_hinweiszustand = m_sperrhinweis = 0;
}

void Verwandelnaufgabe::Verschoben()
{
    // Moving the word answers only the wrong-place hint; a pending wrong-letter hint stays until a
    // letter falls.
    if (m_hinweiszustand == 1)
        m_hinweiszustand = 0;
}

void Verwandelnaufgabe::Gefallen()
{
    if (m_hinweiszustand == 2)
        m_hinweiszustand = 0;
}

void Verwandelnaufgabe::Zurückgenommen() { m_hinweiszustand = m_sperrhinweis = 0; }

QStringList Verwandelnaufgabe::AufgabeVorsprechen()
{
    m_aufgabeGesprochen = true;
    return {QStringLiteral("verwandle"), m_wörter.Startwort, QStringLiteral("in"), m_wörter.Zielwort};
}

Pruefung Verwandelnaufgabe::Prüfen(bool gesetzt, int stelle, const QString& aktuellesWort)
{
    const Aufgabenwörter& w = m_wörter;
    Pruefung p;
    if (!gesetzt) {
        p.Bausteine = AufgabeVorsprechen();
        return p;
    }
    // From the first check with a set letter the task has statistics to save, even if it is never
    // solved.
    m_statistikFällig = true;
    if (stelle != w.Lücke) {
        m_hinweiszustand = 1;
        p.Urteil = Pruefurteil::FalscheStelle;
        // Once the task is solved, further wrong checks no longer count as errors.
        if (!m_gelöst) {
            ++m_fehlprüfungen;
            ++m_stellenfehler;
        }
        p.Bausteine = {QStringLiteral("kenneichnicht"), QStringLiteral("welchestelleindemwort"), w.Startwort,
                       QStringLiteral("andersklingtalsin"), w.Zielwort};
        return p;
    }
    if (aktuellesWort != w.Zielwort) {
        p.Urteil = Pruefurteil::FalscherBuchstabe;
        if (!m_gelöst) {
            ++m_fehlprüfungen;
            ++m_buchstabenfehler;
        }
        p.Bausteine = {QStringLiteral("duhastdaswort"), w.Startwort, QStringLiteral("nichtin"), w.Zielwort,
                       QStringLiteral("verwandeltsondernin"), aktuellesWort, QStringLiteral("stelleschongefunden")};
        m_hinweiszustand = 2;
        return p;
    }
    p.Urteil = Pruefurteil::Richtig;
    p.Bausteine = {w.Zielwort};
    // Must be worked out before m_gelöst is set. A second check of the solved word gives no
    // further point, nor does a solution after an error.
    p.Punkt = !m_gelöst && m_fehlprüfungen == 0;
    m_gelöst = true;
    m_hinweiszustand = 0;
    return p;
}

Roboterhinweis Verwandelnaufgabe::Hinweis(bool gesetzt, int stelle, const QString& aktuellesWort)
{
    const Aufgabenwörter& w = m_wörter;
    Roboterhinweis h;
    // The order of the cases matters: the finished word comes first unless m_sperrhinweis is
    // pending, then a task not yet spoken, and only then the hints about place and letter.
    if (aktuellesWort == w.Zielwort && m_sperrhinweis == 0) {
        if (m_gelöst)
            h.Bausteine = {QStringLiteral("lilahebel")};
        else
            h.Bausteine = {QStringLiteral("hastdu"), w.Startwort, QStringLiteral("in"), w.Zielwort,
                           QStringLiteral("verwandelt"), QStringLiteral("auge")};
    } else if (!m_aufgabeGesprochen && !gesetzt) {
        h.Bausteine = AufgabeVorsprechen();
    } else if (m_sperrhinweis == 1 && gesetzt) {
        h.Bausteine = {QStringLiteral("wortzurückin"), w.Startwort};
        // Used up once given, so the next click goes back to the ordinary hints.
        m_sperrhinweis = 0;
    } else if (m_hinweiszustand == 0 && stelle == w.Lücke) {
        h.Gelb = {QStringLiteral("welcherbuchstabe"), w.Zielwort, QStringLiteral("heißt")};
        h.Bausteine = {QStringLiteral("sucherichtigenbuchstaben")};
    } else if (m_hinweiszustand == 0) {
        h.Bausteine = {QStringLiteral("welchestelleindemwort"), w.Zielwort, QStringLiteral("andersklingtalsin"),
                       w.Startwort, QStringLiteral("verschiebedaswort")};
    } else if (m_hinweiszustand == 1) {
        h.Bausteine = {QStringLiteral("wortzurückin"), w.Startwort};
    } else {
        h.Bausteine = {QStringLiteral("wortzurückin"), w.Startwort, QStringLiteral("dannsucherichtigenbuchstaben")};
    }
    return h;
}

bool Verwandelnaufgabe::PunktEintragen()
{
    LernstandVerwandeln1 datei;
    (void)datei.FehlerfreiEintragen();
    if (m_stufe >= Aufgabentabelle::HöchsteStufe)
        return false;
    // With 9 points the next one makes 10: level 3 becomes 4 and the points start again at 0. True
    // is returned only for such a rise.
    if (++m_punkte < 10)
        return false;
    ++m_stufe;
    m_punkte = 0;
    return true;
}

void Verwandelnaufgabe::Überspringen()
{
    if (m_gelöst)
        return;
    // Counted in memory only; the total is written with the next statistics or, failing those, by
    // Verlassen.
    ++m_übersprungen;
    m_sprungOffen = true;
}

void Verwandelnaufgabe::Verlassen()
{
    // Saving the statistics writes the skip total as well, so the separate write is needed only
    // when no statistics are due.
    if (m_statistikFällig) {
        StatistikSpeichern();
    } else if (m_sprungOffen) {
        LernstandVerwandeln1 datei;
        (void)datei.ÜbersprungenSchreiben(m_übersprungen);
        m_sprungOffen = false;
    }
}

// The solving check counts as a try too: two errors and then the right word give 3 tries, two
// errors without a solution give 2.
void Verwandelnaufgabe::StatistikSpeichern()
{
    LernstandVerwandeln1 datei;
    (void)datei.AufgabeEintragen(m_gelöst, m_gelöst ? m_fehlprüfungen + 1 : m_fehlprüfungen, m_stellenfehler,
                                 m_buchstabenfehler, m_übersprungen);
    m_statistikFällig = false;
    m_sprungOffen = false;
}

} // namespace kh
