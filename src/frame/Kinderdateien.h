#pragma once
#include "frame/Globals.h"
#include "frame/Satzdatei.h"

#include <QString>
#include <array>

namespace kh {

// Relative name of a file in a child's folder: "Klassen\<Klasse>\<Kind>\<datei>".
QString Kinddatei(const QString& datei, const QString& klasse = Klasse, const QString& kind = Kind);
// Relative name of a child's record file "<Kind>.lg<n>".
QString Kindsatzdatei(int n, const QString& klasse = Klasse, const QString& kind = Kind);

// One record file of a child, opened on construction and closed with the
// object, so a handler keeps it open no longer than its own scope. A missing
// file is created empty (its records then read as empty); a missing account
// leaves it closed, and every read gives the empty value.
class Kindsatz {
public:
    bool offen() const { return m_datei.offen(); }
    Satzzahl Zahl(int satz) { return m_datei.ZahlLesen(satz); }
    [[nodiscard]] bool ZahlSchreiben(int satz, const Satzzahl& z) { return m_datei.ZahlSchreiben(satz, z); }
    // Adds `n`, keeping the type the record holds.
    [[nodiscard]] bool Zählen(int satz, long long n = 1) { return ZahlSchreiben(satz, Zahl(satz).plus(n)); }

    // A whole number as Integer, or as Long where it does not fit.
    static Satzzahl Ganzzahl(long long n) { return Satzzahl().plus(n); }

protected:
    explicit Kindsatz(const QString& relativ);
    // One more point below the top level; the tenth point raises the level
    // (keeping its type) and starts the points anew.
    [[nodiscard]] bool Stufenpunkt(int stufeSatz, int punkteSatz, int höchsteStufe);
    Satzdatei m_datei;
};

// .lg0: which exercises the child is offered, and its pad layout.
class Freigaben : public Kindsatz {
public:
    static constexpr int Padname = 12;
    explicit Freigaben(const QString& klasse = Klasse, const QString& kind = Kind);
    // Exercise `übungsnummer` (1..11) is offered when its record is not 0.
    bool Übungsfreigabe(int übungsnummer) { return Zahl(übungsnummer).wert() != 0; }
    // All eleven at once, as the settings window writes them.
    [[nodiscard]] bool ÜbungsfreigabenSchreiben(const std::array<bool, 11>& frei);
    QString PadnameLesen() { return m_datei.TextLesen(Padname); }
    [[nodiscard]] bool PadnameSchreiben(const QString& name) { return m_datei.TextSchreiben(Padname, name); }
};

// .lg1: publish marks, current story, read-aloud switches, case, font, style.
class Kindeinstellungen : public Kindsatz {
public:
    static constexpr int AktuellerText = 11;
    static constexpr int LeserobotSchreiben = 12;
    static constexpr int Schreibweise = 13;
    static constexpr int Schriftart = 14;
    static constexpr int Schreibduktus = 15;
    static constexpr int LeserobotMail = 16;
    static constexpr int LeserobotLesen = 17;
    static constexpr int Veröffentlicht(int slot) { return slot; } // story slots 1..10

    explicit Kindeinstellungen(const QString& klasse = Klasse, const QString& kind = Kind);
    int Lesen(int satz) { return static_cast<int>(Zahl(satz).ganz()); }
    [[nodiscard]] bool Schreiben(int satz, int wert)
    {
        return ZahlSchreiben(satz, Ganzzahl(wert));
    }
};

// .lg2: the word machine's counters and level.
class LernstandWörterSchreiben : public Kindsatz {
public:
    static constexpr int Stufe = 201;
    static constexpr int Stufenpunkte = 202;

    explicit LernstandWörterSchreiben(const QString& klasse = Klasse, const QString& kind = Kind);
};

// .lg3, .lg4, .lg6, .lg8: per-sound statistics of one letter exercise,
// indexed by sound number 1..35.
class Lautstatistik : public Kindsatz {
public:
    enum class Übung { Unterscheiden = 3, Lernen = 4, Nachspuren = 6, Vergleichen = 8 };
    static constexpr int Lautzahl = 35;

    explicit Lautstatistik(Übung übung, const QString& klasse = Klasse, const QString& kind = Kind);
    double Lösungsversuche(int laut) { return Zahl(laut).wert(); }
    long long RichtigGelöst(int laut) { return Zahl(Lautzahl + laut).ganz(); }
    // A task of `laut` solved after `versuche` attempts: the count goes up by
    // one and the mean is taken again, cut to one decimal.
    [[nodiscard]] bool Eintragen(int laut, int versuche);

    // The new mean in tenths: whole numbers, so the cut is exact.
    static long long MittelInZehnteln(double altesMittel, long long anzahl, int versuche);
};

// .lg5: the word-changing machine's level and counters.
class LernstandVerwandeln1 : public Kindsatz {
public:
    enum Satz {
        Stufe = 1, Stufenpunkte, LetztlichGelöst, VersucheBisLösung, Durchgliederungsfehler, Lautfehler,
        NichtGelöst, VersucheOhneLösung, Bearbeitet, Übersprungen, FehlerfreiGelöst
    };
    static constexpr int HöchsteStufe = 6;

    explicit LernstandVerwandeln1(const QString& klasse = Klasse, const QString& kind = Kind);
    // Solved at the first check: a point below the top level; the tenth
    // raises the level (keeping its type) and starts anew.
    [[nodiscard]] bool FehlerfreiEintragen();
    // A task with at least one check is over (next task or door).
    [[nodiscard]] bool AufgabeEintragen(bool gelöst, int prüfungen, int falschePlatz, int falscherLaut,
                                        int übersprungen);
    // The skipped tasks as the screen counts them, in the type the record holds.
    [[nodiscard]] bool ÜbersprungenSchreiben(int übersprungen);
    // The teacher's level: level and points as Singles.
    [[nodiscard]] bool StufeZuweisen(int stufe);
};

// .lg7: the number of memory cards, even, 14..48.
class MemoryGröße : public Kindsatz {
public:
    static constexpr int Kleinste = 14;
    static constexpr int Größte = 48;

    explicit MemoryGröße(const QString& klasse = Klasse, const QString& kind = Kind);
    // The count a stored record stands for, so that a game always deals
    // whole pairs on the board: an odd count goes up to the next even one,
    // one outside 14..48 to the nearest end, an empty or unreadable record
    // is 48, as a new account has it.
    static int Kartenzahl(const Satzzahl& satz);
    int Kartenzahl() { return Kartenzahl(Zahl(1)); }
    Satzzahl Gespeichert() { return Zahl(1); }
    [[nodiscard]] bool KartenzahlSchreiben(int karten)
    {
        return ZahlSchreiben(1, Ganzzahl(karten));
    }
};

// .lg9: the word chain's statistics.
class Wortkettenstatistik : public Kindsatz {
public:
    enum Satz { KettenBegonnen = 1, KettenErfolgreich, MaxKettenlänge, SummeKettenlängen, Fehlversuche };

    explicit Wortkettenstatistik(const QString& klasse = Klasse, const QString& kind = Kind);
    // One visit's counts, added at the door; longest chain and the sum of
    // lengths are the totals the screen has kept since it opened.
    [[nodiscard]] bool BesuchEintragen(int begonnen, int erfolgreich, int maxLänge, int summeLängen,
                                       int fehlversuche);
};

// Absender.abs: the sender lines of the ten mailbox slots and the new-mail mark.
class Absenderliste : public Kindsatz {
public:
    static constexpr int NeueMailMarke = 11;
    explicit Absenderliste(const QString& klasse = Klasse, const QString& kind = Kind);
    QString Text(int satz) { return m_datei.TextLesen(satz); }
    [[nodiscard]] bool TextSchreiben(int satz, const QString& text) { return m_datei.TextSchreiben(satz, text); }
};

} // namespace kh
