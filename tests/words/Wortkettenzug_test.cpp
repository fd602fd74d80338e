/*
 * Runs single moves of the word chain without a screen. WortkettenzugRechnen puts a letter into
 * one cell and looks the result up; WortkettePrüfen then takes the new cells, the old word and the
 * row found, and gives the text to show, the verdict and the sentence to speak. The second test
 * covers the robot's hints, where the answer also carries the state to pass in next time.
 */
#include "words/Wortkettenzug.h"

#include <gtest/gtest.h>

using namespace kh;

// A switch pulled under a cell, then the eye: what is looked up, what the
// eye decides and what the machine says.
TEST(Wortkettenzug, SchalterUndAuge)
{
    const char* const Unveraendert = ". . .Das stand schon vorher da!";
    const char* const Unbekannt = ". . .Dieses Wort kenne ich nicht.";
    // The candidate drops an empty last cell unless the switch itself made it blank: "Bar*" with u
    // in cell 3 looks up "Bau", but "Bart" with a blank in cell 4 looks up "Bar " with it. The
    // shown text keeps the cell either way. A found word takes its capitals from the list, so
    // "hart" with b shows "Bart". An unknown one keeps its letters on the screen, but is spoken in
    // small letters even in the capitals version.
    const struct {
        int schreibweise;
        const char* wort;
        int stelle;
        const char* buchstabe;
        const char* kandidat;
        const char* alt;
        const char* text;
        Augenurteil urteil;
        QString gesprochen;
    } fälle[] = {
        {1, "Bart", 4, " ", "Bar ", "t", "Bar ", Augenurteil::Gefunden, "Bar"},
        {1, "Bar*", 4, "t", "Bart", " ", "Bart", Augenurteil::Gefunden, "Bart"},
        {1, "Bar*", 3, "u", "Bau", "r", "Bau ", Augenurteil::Gefunden, "Bau"},
        {1, "hart", 1, "b", "bart", "h", "Bart", Augenurteil::Gefunden, "Bart"},
        {1, "Bund", 1, "r", "rund", "B", "rund", Augenurteil::Gefunden, "rund"},
        {1, "Runde", 5, " ", "Rund ", "e", "rund ", Augenurteil::Gefunden, "rund"},
        {1, "Hase*", 5, "n", "Hasen", " ", "Hasen", Augenurteil::Gefunden, "Hasen"},
        {1, "Hase*", 4, "t", "Hast", "e", "Hast ", Augenurteil::Gefunden, "Hast"},
        {1, "Besen", 1, "b", "besen", "B", "Besen", Augenurteil::Unveraendert, QString("Besen") + Unveraendert},
        {1, "Bar*", 4, " ", "Bar ", " ", "Bar ", Augenurteil::Unveraendert, QString("Bar") + Unveraendert},
        {1, "Bar*", 1, "t", "tar", "B", "tar ", Augenurteil::Unbekannt, QString("tar") + Unbekannt},
        {1, "rote", 4, " ", "rot ", "e", "rot ", Augenurteil::Unbekannt, QString("rot") + Unbekannt},
        {1, "Bart", 2, "x", "Bxrt", "a", "Bxrt", Augenurteil::Unbekannt, QString("Bxrt") + Unbekannt},
        {2, "BAR*", 1, "T", "TAR", "B", "TAR ", Augenurteil::Unbekannt, QString("tar") + Unbekannt},
        {2, "BUND", 1, "R", "RUND", "B", "RUND", Augenurteil::Gefunden, "RUND"},
        {2, "BÜGEL", 2, "H", "BHGEL", "Ü", "BHGEL", Augenurteil::Unbekannt, QString("bhgel") + Unbekannt},
    };
    Wortkettenwortschatz klein, groß;
    klein.WortlisteErstellen(1);
    groß.WortlisteErstellen(2);
    for (const auto& f : fälle) {
        const QString wort = QString::fromUtf8(f.wort);
        SCOPED_TRACE(wort.toStdString() + " " + std::to_string(f.stelle) + " " + f.buchstabe);
        const Wortkettenwortschatz& w = f.schreibweise == 1 ? klein : groß;
        const Wortkettenzug zug =
            WortkettenzugRechnen(w, f.schreibweise, Wortkettenzellen(wort), f.stelle, QString::fromUtf8(f.buchstabe));
        EXPECT_EQ(zug.Kandidat, QString::fromUtf8(f.kandidat));
        EXPECT_EQ(zug.AlterBuchstabe, QString::fromUtf8(f.alt));
        const Augenbefund b = WortkettePrüfen(zug.Zellen, wort, zug.Fundnummer, f.schreibweise);
        EXPECT_EQ(b.Text, QString::fromUtf8(f.text));
        EXPECT_EQ(b.Urteil, f.urteil);
        EXPECT_EQ(b.Gesprochen, f.gesprochen);
        // An unchanged word has a row number too, since the search finds the old word again; only
        // an unknown one gives 0.
        EXPECT_EQ(zug.Fundnummer != 0, f.urteil != Augenurteil::Unbekannt);
    }
}

TEST(Wortkettenzug, HinweiseDesRoboters)
{
    // While gesetzt is false, hints 1 and 2 take turns: state 0 leads to 1, 1 to 2 and 2 back to
    // 1; state 3 is silent and also leads to 1. Once it is true the state stays as it was and only
    // picks the file: 0, 2 and 4 share one, 1 and 5 another, and 3 has its own.
    const struct {
        bool gesetzt;
        int stand;
        const char* datei;
        int danach;
    } zeilen[] = {
        {false, 0, "wav\\verwandeln2_0.wav", 1},   {false, 1, "wav\\verwandeln2_1.wav", 2},
        {false, 2, "wav\\verwandeln2_2.wav", 1},   {false, 3, "", 1},
        {false, 4, "wav\\verwandeln2_4.wav", 1},   {false, 5, "wav\\verwandeln2_5.wav", 1},
        {true, 0, "wav\\verwandeln2_3-2.wav", 0},  {true, 2, "wav\\verwandeln2_3-2.wav", 2},
        {true, 4, "wav\\verwandeln2_3-2.wav", 4},  {true, 1, "wav\\verwandeln2_6.wav", 1},
        {true, 3, "wav\\verwandeln2_3-1.wav", 3},  {true, 5, "wav\\verwandeln2_6.wav", 5},
    };
    for (const auto& z : zeilen) {
        const Roboterhinweis h = WortketteHinweis(z.gesetzt, z.stand);
        EXPECT_EQ(h.Datei, QString::fromUtf8(z.datei)) << z.gesetzt << z.stand;
        EXPECT_EQ(h.Hinweisstand, z.danach) << z.gesetzt << z.stand;
    }
}
