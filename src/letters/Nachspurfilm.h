#pragma once
#include "pad/Schreibpadtexte.h"

#include <QString>
#include <functional>

namespace kh {

class FilmSpieler;

// The tracing films under "swf\": one per school font, stroke style, letter,
// case and tracing screen, named
//   swf\<font folder><style folder><letter>-<kl|gr>-<screen digit>.swf

// The screen digit in a film's name.
enum class Nachspurbildschirm { Freiwahl = 1, Erkennen = 2 };

// The font and style folders of the current child, each ending in "\". A
// record outside its range gives the first font or style, so a film name
// never lacks a folder.
struct Filmordner {
    QString schrift = QStringLiteral("KorvoN\\");
    QString duktus = QStringLiteral("ag\\");

    static QString Schriftordner(int schriftart);     // 1 KorvoN, 2 KorvoS, 3 KorvoB
    static QString Duktusordner(int schreibduktus);   // 1 ag (separate strokes), 2 dg (joined)
    // Records 14 and 15 of the current child's settings.
    static Filmordner lesen();
};

// The letter name a screen's film uses: on the free-choice screen a
// short-vowel key shows its vowel's film ("Ek" -> "E"); on the recognition
// screen "Qu" in capitals only is "Qugr".
QString Filmbuchstabe(const QString& buchstabe, Großstellung g, Nachspurbildschirm b);

// The relative name of a film; `buchstabe` as Filmbuchstabe gives it. The
// case mark follows the case state alone: lower case "-kl-", else "-gr-".
QString Nachspurfilm(const Filmordner& ordner, const QString& buchstabe, Großstellung g, Nachspurbildschirm b);

// The fixed films: the chooser's two previews and the teacher's two styles.
inline const QString VorschauFreiwahl = QStringLiteral("swf\\KorvoN\\ag\\A-gr-1.swf");
inline const QString VorschauErkennen = QStringLiteral("swf\\KorvoN\\ag\\A-gr-2.swf");
inline const QString DuktusAbgesetzt = QStringLiteral("swf\\KorvoN\\ag\\n-kl-1.swf");
inline const QString DuktusDurchgehend = QStringLiteral("swf\\KorvoN\\dg\\n-kl-1.swf");

// Loads film `relativ` (found case-blind under the data folder) into a film
// area and starts it; a missing film leaves the area empty.
void FilmLaden(FilmSpieler& f, const QString& relativ);

// Letters on the tracing screens' pads.

// The pad keys both tracing screens hide: sp, st, pf, au, ei, eu, ch, sch.
bool NachspurtasteVerborgen(int tastenNr);

// The first letter in capitals or small letters (a-z and ä ö ü move by 32
// in Windows-1252); the rest stays.
QString Großanfang(const QString& text);
QString Kleinanfang(const QString& text);

// The letter name of pad key `tastenNr` on the free-choice screen: the pad
// name, capitalised in capitals, and "Qugr" for qu in capitals only.
QString Tastenbuchstabe(int tastenNr, Großstellung g);

// The caption over key `tastenNr`: the pad name, its capital in capitals;
// qu reads "qu", "Qu" or "QU".
QString Nachspurbeschriftung(int tastenNr, Großstellung g);

// The name of sound `laut` as a target of the recognition screen: small
// letters in lower case, else capitalised ("qu" / "Qu").
QString Zielbuchstabe(int laut, Großstellung g);

// The key whose sound a letter name plays, and the spelling of its files:
// "Qugr" is the qu key's "Qu". 0 for a name no key has.
int Lauttaste(const QString& buchstabe);
QString Lautdateiname(const QString& buchstabe);

// A target of the recognition screen: a sound number 1..35 drawn evenly from
// `zufall` (values in [0, 1)), never au, ch, ei, eu, pf or sch and, while the
// rare keys are locked, never c, v, x or y.
int NachspurzielZiehen(const std::function<double()>& zufall, bool giftschrank);

} // namespace kh
