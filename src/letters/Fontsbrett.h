#pragma once
#include <QString>
#include <QStringList>
#include <array>

class QRandomGenerator;

namespace kh {

// The eleven typefaces the letters are drawn in, by number 1..11. A face
// the machine lacks is mapped onto an installed one at start-up.
inline constexpr int Fontszahl = 11;
QString Fontsname(int nummer);

// How a letter of the board looks: not marked, marked by the child, a
// wrong mark while the check speaks, a found target after solving.
enum class Fontsfarbe { Schwarz, Blau, Rot, Gruen };

struct Fontsbuchstabe {
    QString text;
    int schrift = 1;
    Fontsfarbe farbe = Fontsfarbe::Schwarz;
};

// What a check found: letters in the right state, and whether any letter
// was marked that is not the target.
struct Fontsbefund {
    int Richtige = 0;
    bool falscheMarke = false;
    bool gelöst() const { return Richtige == 25; }
};

// The board of "Buchstaben unterscheiden": one target letter and 25
// letters, each with its face and colour. Letters are numbered 1..25.
class Fontsbrett {
public:
    static constexpr int Buchstabenzahl = 25;

    // A new task: the target (never f or a two-letter sound; never c, v, x
    // or y while the rare letters are locked) fills all 25 places, twenty
    // draws put other letters a..y (no q) on random places, and every
    // letter gets a random face.
    void Ziehen(QRandomGenerator& zufall, bool groß, bool giftschrankZu);
    // A board given letter by letter (tests, screenshots).
    void Setzen(int zielnummer, bool groß, const QString& buchstaben25);

    int Zielnummer() const { return m_zielnummer; }
    const QString& Zielbuchstabe() const { return m_ziel; }
    const Fontsbuchstabe& Buchstabe(int i) const { return m_lbl[size_t(i)]; }

    // Blue turns black, any other colour blue.
    void Markieren(int i);
    // Compares every letter with the target, exactly; wrongly marked
    // letters turn red.
    Fontsbefund Prüfen();
    // Red letters stay marked: blue again.
    void RoteZurücksetzen();
    // The found letters turn green.
    void Lösen();
    // All letters and the target to capitals or to lower case.
    void Schreibweise(bool groß);

    // The letter of a target sound in the case shown ("a" or "A").
    static QString Zielform(int lautNr, bool groß);
    // The sound numbers a target may have.
    static QList<int> Zielnummern(bool giftschrankZu);

private:
    int m_zielnummer = 1;
    QString m_ziel = QStringLiteral("a");
    std::array<Fontsbuchstabe, Buchstabenzahl + 1> m_lbl{}; // index 0 unused
};

// The number word of m missing letters ("wav\dik_ein.wav"); empty above 20.
QString Zahlwort(int m);
// What a check that did not solve the task says before the letter sound.
QStringList Fehlansage(const Fontsbefund& befund);

} // namespace kh
