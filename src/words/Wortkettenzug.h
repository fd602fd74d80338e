#pragma once
#include "words/Wortkettenwortschatz.h"

#include <QString>
#include <QStringList>

namespace kh {

// What the word chain machine does with a word, apart from its window:
// the cells show captions, a "*" of the word as a blank cell.

// The captions of a word's cells, one per character.
QStringList Wortkettenzellen(const QString& wort);

// The cells read as one text, a blank cell as a blank.
QString Wortkettentext(const QStringList& zellen);

// A word as it is spoken: without the mark of an empty cell, without a
// trailing blank.
QString Sprechform(const QString& wort);

// A switch pulled with cell `stelle` (1-based) under the chute; a blank
// `buchstabe` is the deleting switch.
struct Wortkettenzug {
    QString Kandidat;       // what the vocabulary is asked
    int Fundnummer = 0;     // the row found, 0 for none
    QString AlterBuchstabe; // the caption that drops into the out-box
    QStringList Zellen;     // the captions once the letter has landed
};
Wortkettenzug WortkettenzugRechnen(const Wortkettenwortschatz& wortschatz, int schreibweise,
                                   const QStringList& zellen, int stelle, const QString& buchstabe);

enum class Augenurteil { Unveraendert, Gefunden, Unbekannt };
struct Augenbefund {
    Augenurteil Urteil;
    QString Text;       // the cells read, as the chain list takes it
    QString Gesprochen; // what the machine says
};
// The eye's verdict while a letter is placed in `zellen`.
Augenbefund WortkettePrüfen(const QStringList& zellen, const QString& aktuellesWort, int fundnummer,
                            int schreibweise);

// The help robot: the hint sound ("wav\…") for the state, and the state it
// leaves; an empty name when it has nothing to say.
struct Roboterhinweis {
    QString Datei;
    int Hinweisstand;
};
Roboterhinweis WortketteHinweis(bool buchstabeGesetzt, int hinweisstand);

} // namespace kh
