#pragma once
#include <QPixmap>
#include <QString>
#include <functional>
#include <vector>

namespace kh {

class Bildfeld;
class RichTextBox;

// One word of a marked text as the read-aloud robot takes it: the range
// highlighted in the box and the text handed to the speech output.
struct Vorlesewort {
    int start = 0;
    int länge = 0;
    QString sprechtext;
    bool operator==(const Vorlesewort&) const = default;
};

// Splits a marked text that starts at box offset `start` into the words
// read one by one: capitals A..Z spoken small except a noun's first (Weg),
// a line feed as a blank, a word ended by a blank or carriage return and
// spoken with it. Pictures in the marking keep their place but are not
// spoken.
std::vector<Vorlesewort> Vorlesewörter(const QString& markiert, int start);

// How long the robot waits at most for one word to be spoken: a few
// seconds plus an allowance per character, so a silent or broken speech
// engine never holds the screen.
double Wortwartezeit(const QString& sprechtext);

// Where the caret goes after the last word.
enum class NachDemVorlesen { LetztesWortMarkiert, HinterDieMarkierung };

// The robot's blink: eyes shut for 0.1 s.
void LesebotBlinzeln(Bildfeld& cmdGliedern, const QPixmap& LesebotAuf, const QPixmap& LesebotZu);

// The read-aloud robot of the text screens: blinks, then highlights and
// speaks the marked words one by one, each after the previous one has been
// spoken (or its wait ran out). Nothing marked: a spoken hint, the box
// untouched. `sprichtNoch` is the speech engine's busy flag.
void TextVorlesen(RichTextBox& rtfText, Bildfeld& cmdGliedern, const QPixmap& LesebotAuf,
                  const QPixmap& LesebotZu, NachDemVorlesen nachher,
                  const std::function<bool()>& sprichtNoch = {});

} // namespace kh
