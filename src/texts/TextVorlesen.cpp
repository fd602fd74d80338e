/*
 * Reads marked text aloud while the box highlights the word being spoken. Vorlesewörter cuts the
 * marking into ranges and spoken texts; TextVorlesen selects each range, starts the speech and
 * polls until the engine is silent or the time from Wortwartezeit is up. The highlighting
 * overwrites the child's marking, so its text, start and length are read before the loop.
 */
#include "texts/TextVorlesen.h"

#include "frame/Bildfeld.h"
#include "frame/Globals.h"
#include "frame/Sprachausgabe.h"
#include "frame/Warten.h"
#include "platform/RichTextBox.h"
#include "platform/Uhr.h"

#include <algorithm>

namespace kh {
namespace {

// The object replacement character, which stands in Qt's text for an embedded picture.
constexpr QChar Bildzeichen(0xFFFC);
constexpr double Grundwartezeit = 3.0;
constexpr double ZeitJeZeichen = 0.3;
constexpr double Abfragetakt = 0.02;

void aufSchweigenWarten(const QString& sprechtext, const std::function<bool()>& sprichtNoch)
{
    const std::int64_t ende = Uhr::jetztMs() + std::int64_t(Wortwartezeit(sprechtext) * 1000);
    while (sprichtNoch() && Uhr::jetztMs() < ende)
        Uhr::schlafen(Abfragetakt);
}

// Capitals A..Z are spoken small, so that a word in capitals and a letter
// alone are read as a word and a sound, not spelled. A word written as a
// noun, a capital and small letters after it, keeps its capital: the voice
// reads a few nouns by it (der Weg, but weg).
void kleinGesprochen(QString& w)
{
    qsizetype i = 0;
    while (i < w.size()) {
        if (!w[i].isLetter()) {
            ++i;
            continue;
        }
        qsizetype ende = i + 1;
        while (ende < w.size() && w[ende].isLetter())
            ++ende;
        const bool nomen = ende - i >= 2 && w[i].isUpper()
                           && std::all_of(w.cbegin() + i + 1, w.cbegin() + ende, [](QChar c) { return c.isLower(); });
        // Adding 32 turns A (65) into a (97). Ä, Ö and Ü lie outside A..Z and stay as they are.
        for (qsizetype j = i; !nomen && j < ende; ++j)
            if (w[j] >= u'A' && w[j] <= u'Z')
                w[j] = QChar(w[j].unicode() + 32);
        i = ende;
    }
}

} // namespace

std::vector<Vorlesewort> Vorlesewörter(const QString& markiert, int start)
{
    // The added blank ends the last word, which the loop would otherwise never store.
    QString w = markiert + QLatin1Char(' ');
    w.replace(u'\n', u' ');
    std::vector<Vorlesewort> wörter;
    int pos = start, erstes = 0, n = 0;
    for (int i = 0; i < w.size(); ++i) {
        ++n;
        if (w[i] != u'\r' && w[i] != u' ')
            continue;
        QString sprechtext = w.mid(erstes, n);
        sprechtext.remove(Bildzeichen);
        kleinGesprochen(sprechtext);
        // With start 10, "der Weg" gives {10, 3, "der "} and {14, 3, "Weg "}: the length leaves
        // out the separator, the spoken text keeps it. Picture characters go from the spoken copy
        // only, so the positions still fit the box. Two blanks in a row give an entry of length 0.
        wörter.push_back({pos, n - 1, sprechtext});
        erstes += n;
        pos += n;
        n = 0;
    }
    return wörter;
}

// "Haus " with its blank has 5 characters and gets 3.0 + 5 * 0.3 = 4.5 seconds.
double Wortwartezeit(const QString& sprechtext)
{
    return Grundwartezeit + ZeitJeZeichen * double(sprechtext.size());
}

void LesebotBlinzeln(Bildfeld& cmdGliedern, const QPixmap& LesebotAuf, const QPixmap& LesebotZu)
{
    cmdGliedern.setBild(LesebotZu);
    // Draws at once instead of waiting for the event loop, so the shut eyes are seen during the
    // pause.
    cmdGliedern.repaint();
    Warten(0.1);
    cmdGliedern.setBild(LesebotAuf);
    cmdGliedern.repaint();
}

void TextVorlesen(RichTextBox& rtfText, Bildfeld& cmdGliedern, const QPixmap& LesebotAuf,
                  const QPixmap& LesebotZu, NachDemVorlesen nachher, const std::function<bool()>& sprichtNoch)
{
    LesebotBlinzeln(cmdGliedern, LesebotAuf, LesebotZu);
    const QString markiert = rtfText.SelText();
    if (markiert.isEmpty()) {
        Sprachausgabe(QStringLiteral("Du hast keinen Text markiert."));
        return;
    }
    const int s0 = rtfText.SelStart(), l0 = rtfText.SelLength();
    const std::function<bool()> beschäftigt = sprichtNoch ? sprichtNoch : std::function<bool()>(SprichtNoch);
    for (const Vorlesewort& wort : Vorlesewörter(markiert, s0)) {
        rtfText.setSelStart(wort.start);
        rtfText.setSelLength(wort.länge);
        rtfText.Refresh();
        Sprachausgabe(wort.sprechtext);
        aufSchweigenWarten(wort.sprechtext, beschäftigt);
    }
    if (nachher == NachDemVorlesen::HinterDieMarkierung)
        rtfText.setSelStart(s0 + l0);
}

} // namespace kh
