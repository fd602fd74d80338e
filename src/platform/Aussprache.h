#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kh {

// How the German voice is to say the words it reads wrongly. One table for
// the program and the data builder, applied where text becomes speech, so
// no caller needs to know it.
struct Ausspracheregel {
    QString wort;    // as written
    QString phoneme; // espeak-ng mnemonics, written as the voice reads them back
    QString grund;   // why the voice's own reading is wrong
    bool nomen;      // a noun the German dictionary lacks ("Nomen")
};

// The rows of the table (Aussprache.csv), in its order.
const std::vector<Ausspracheregel>& Aussprachetabelle();

// The phonemes for a whole word in any letter case; nullopt where the
// voice's own reading stands.
std::optional<QString> Aussprache(const QString& wort);

// The row of `wort` (any letter case) marks it as a noun the dictionary
// lacks.
bool Tabellennomen(const QString& wort);

// The pad's letter sounds (Buchstabenlaute.csv), in its order: the key's
// name ("m", "sch") and its sound as phonemes.
struct Padlaut {
    QString taste;
    QString phoneme;
};
const std::vector<Padlaut>& Padlaute();

// The sound of what one pad key types ("b", "sch", "ch", in any case),
// standing alone: the key's sound, q on the qu key; nullopt for letters no
// key types.
std::optional<QString> Tastenlaut(const QString& buchstaben);

// The same for a single letter.
std::optional<QString> Einzelbuchstabenlaut(QChar buchstabe);

// `text` ready for the voice with phoneme input on. Each word of the table
// (letters, or letters joined by hyphens) becomes "[[phonemes]]", and so
// do its inflected forms and compounds (Wortzerlegung.h) and what a pad
// key types standing alone (its pad sound); punctuation around them stays, apart
// from a blank the voice needs before "[[". Brackets in the text itself
// are turned into parentheses, so typed text never opens phoneme input.
QString Sprechtext(const QString& text);

// The vowel sounds of an espeak-ng phoneme string in order, one per
// syllable: the vowel's name with its length mark ("u:", "U", "@", "3"),
// a diphthong ("aI", "aU", "OY") as one.
QStringList Vokallaute(const QString& phoneme);

} // namespace kh
