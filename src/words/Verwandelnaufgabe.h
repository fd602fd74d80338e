#pragma once
#include "words/Aufgabentabelle.h"

#include <QStringList>

namespace kh {

// What the eye finds.
enum class Pruefurteil { NichtsGesetzt, FalscheStelle, FalscherBuchstabe, Richtig };

struct Pruefung {
    Pruefurteil Urteil = Pruefurteil::NichtsGesetzt;
    QStringList Bausteine; // speech fragments, played one after the other
    bool Punkt = false;    // solved at the first check with a letter dropped
};

// What the help robot says. `Gelb` is said while the gap glows yellow,
// `Bausteine` after it.
struct Roboterhinweis {
    QStringList Gelb;
    QStringList Bausteine;
};

// One task of "Wörter verwandeln" and the child's standing in the machine:
// the hint state, the counts of the task, the level and its points, the
// skipped tasks. Reads and writes the child's LernstandVerwandeln1; knows
// nothing of the window.
class Verwandelnaufgabe {
public:
    // Reads the level, its points and the skipped tasks (screen load).
    void Laden();

    // A new task: writes the counts of the one before if it saw a check,
    // then starts from nothing. The hints start afresh too, so the robot
    // never speaks of a letter or a word of the task before.
    void Beginnen(const Aufgabenwörter& wörter);

    // The word levers and switches while a letter sits in the word: refused,
    // and the robot's next hint asks for the word back.
    void Gesperrt() { m_sperrhinweis = 1; }
    // The frame moved; a switch dropped a letter; the undo lever.
    void Verschoben();
    void Gefallen();
    void Zurückgenommen();

    // The eye. `aktuellesWort` is what the boxes show.
    Pruefung Prüfen(bool gesetzt, int stelle, const QString& aktuellesWort);
    // The help robot.
    Roboterhinweis Hinweis(bool gesetzt, int stelle, const QString& aktuellesWort);

    // A point for a task solved at the first check: true when it raised the
    // level. Written to the file at once.
    bool PunktEintragen();
    // The new-task lever: an unsolved task counts as skipped.
    void Überspringen();
    // The door: the counts of the task if it saw a check, and skips not yet
    // written.
    void Verlassen();

    const Aufgabenwörter& Wörter() const { return m_wörter; }
    int Stufe() const { return m_stufe; }
    int Stufenpunkte() const { return m_punkte; }
    int Übersprungen() const { return m_übersprungen; }
    bool Gelöst() const { return m_gelöst; }
    bool StatistikFällig() const { return m_statistikFällig; }
    int Fehlprüfungen() const { return m_fehlprüfungen; }
    int Hinweiszustand() const { return m_hinweiszustand; }
    int Sperrhinweis() const { return m_sperrhinweis; }

private:
    QStringList AufgabeVorsprechen();
    void StatistikSpeichern();

    Aufgabenwörter m_wörter;
    int m_stufe = 1;
    int m_punkte = 0;
    int m_übersprungen = 0;
    bool m_sprungOffen = false; // skips not yet in the file
    bool m_gelöst = false;
    bool m_statistikFällig = false;
    bool m_aufgabeGesprochen = false;
    int m_fehlprüfungen = 0;
    int m_stellenfehler = 0;
    int m_buchstabenfehler = 0;
    int m_hinweiszustand = 0;
    int m_sperrhinweis = 0;
};

} // namespace kh
