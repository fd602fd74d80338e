#pragma once
#include "platform/Sprachsynthese.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

class QPainter;

namespace kh {
class Satzdatei;
}

namespace kh::daten {

// A failure while building: the step stops, the builder reports the text.
class Baufehler : public std::runtime_error {
public:
    explicit Baufehler(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// The builder's context: the target folder and the writers for each kind of
// file. Every writer takes a Windows-style relative name ("wav2\auge.wav"),
// creates the folders on the way and replaces a file of the same name
// (matched case-blind, as the program looks it up). Output depends only on
// the input: no time stamps, nothing random.
class Datenbau {
public:
    // `ziel` is the target folder; it is created when missing.
    explicit Datenbau(const QString& ziel);

    const QString& ziel() const { return m_ziel; } // ends in "/"
    // Full path of a relative name; refused names throw.
    QString pfad(const QString& relativ) const;

    // Whole files, written atomically.
    void datei(const QString& relativ, const QByteArray& inhalt);
    // A record file, filled through the program's own accessor; a file left
    // from an earlier run is removed first so no old records remain.
    void satzdatei(const QString& relativ, const std::function<bool(Satzdatei&)>& füllen);

    // Sounds as WAV (PCM, 16 bit, mono), without what lies below the voice
    // (Ton::ohneTiefen), faded in (Ton::eingeblendet) and out where they
    // stop (Ton::ausgeblendet). Noises keep their level, turned down only
    // where they would rise above -1.1 dBFS (Ton::unterDerDecke).
    void wav(const QString& relativ, const Pcm& klang);
    // German text spoken by espeak-ng, words of the pronunciation table
    // (src/platform/Aussprache.csv) as it says, brought to the voice's one
    // loudness (Ton::angeglichen) like everything the voice speaks.
    void wavSprache(const QString& relativ, const QString& text);
    // espeak-ng phoneme mnemonics ("'A:", "b'@-"), for sounds no word
    // spells; brought to that loudness too. Each string must be one the
    // voice reads back unchanged; a silent result throws.
    void wavPhoneme(const QString& relativ, const QString& phoneme);

    // Pictures. A GIF gets a palette of at most 256 colours; with
    // `transparent`, pixels that are mostly see-through become the
    // transparent colour and the rest is laid on white.
    void gif(const QString& relativ, const QImage& bild, bool transparent = false);
    void bmp(const QString& relativ, const QImage& bild);

    // The files written so far, in order (relative names as given).
    const QStringList& geschrieben() const { return m_geschrieben; }
    // Every sound spoken so far, with the file it went into: the phonemes
    // the voice spoke and, for spoken text, the text (empty where the
    // phonemes were given).
    struct Lautschrift {
        QString datei, phoneme, text;
    };
    const std::vector<Lautschrift>& lautschrift() const { return m_lautschrift; }
    // Every picture written so far that has emoji in it: the emoji the
    // whole picture is, or those painted into a drawing (emojiMalen), so
    // that what a picture shows can be checked.
    struct Bildinhalt {
        QString datei, emoji;
        QStringList teile;
    };
    const std::vector<Bildinhalt>& bildinhalt() const { return m_bildinhalt; }

private:
    void wavStimme(const QString& relativ, const Pcm& klang);
    void wavSchreiben(const QString& relativ, const Pcm& klang, bool angleichen);
    void bildinhaltMerken(const QString& relativ);

    QString m_ziel;
    QStringList m_geschrieben;
    std::vector<Lautschrift> m_lautschrift;
    std::vector<Bildinhalt> m_bildinhalt;
};

// Picture helpers for the steps.
namespace Bild {
// A canvas of the given size filled with one colour (transparent allowed).
QImage leinwand(QSize größe, QColor farbe = Qt::transparent);
// What was drawn on `gross` (its non-transparent part), scaled to fit
// `größe` and centred on `hintergrund`; a null image when nothing was drawn.
QImage einpassen(const QImage& gross, QSize größe, QColor hintergrund);
// One emoji, or a few side by side, from Noto Color Emoji, scaled to fit
// `größe` and centred.
QImage emoji(const QString& zeichen, QSize größe, QColor hintergrund = Qt::transparent);
// The emoji painted since the last call (`emoji`, emojiMalen): what went
// into the picture being made. Datenbau::gif and bmp take them.
Datenbau::Bildinhalt gemaltesNehmen();
// A plate with a dark outline and bold centred text (wrapped where it is
// too long); `pixel` 0 sizes the text to the plate's height.
void schild(QPainter& p, const QRectF& ort, const QString& text, QColor grund, QColor schrift, int pixel = 0);
// The machines' cream plate with dark text.
void schild(QPainter& p, const QRectF& ort, const QString& text, int pixel);
// A screen's 800 x 600 wall, shaded from `oben` to `unten`.
QImage wand(QColor oben, QColor unten);
// Bold lettering painted on a picture, such as a screen's name: left-aligned
// in `ort` unless told otherwise.
void titel(QPainter& p, const QRectF& ort, const QString& text, int pixel, QColor farbe,
           Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter);
// A word machine's metal body at `körper`, outlined in `umriss`, with
// rivets along its top and bottom edge.
void maschine(QPainter& p, const QRectF& körper, QColor blechOben, QColor blechUnten, QColor umriss);
// A word's picture for "bilder\dg_<wort>.gif", 200 x 140: its drawing
// (Wortzeichnung.h) or its emoji from the "wortbild-*.csv" tables. A word
// with neither is a Baufehler, so no word goes without a picture.
QImage wortbild(const QString& wort);
// The GIF encoding of a picture (see Datenbau::gif).
QByteArray gifDaten(const QImage& bild, bool transparent);
} // namespace Bild

// Sound helpers for the steps.
namespace Ton {
QByteArray wavDaten(const Pcm& klang);
// The sound brought to the loudness of the pad's vowels, measured over its
// sounding part, with as much less gain as keeps it below -1.1 dBFS, between
// the samples too (eight times oversampled by its spectrum).
Pcm angeglichen(Pcm klang);
// The sound turned down as a whole just so far that it stays below
// -1.1 dBFS between the samples too; unchanged where it already does.
Pcm unterDerDecke(Pcm klang);
// The sound without its offset and rumble: a high-pass, 3 dB down at 60 Hz,
// that rings only after a sound starts, never in the silence before it; the
// silence after it stops stays silent.
Pcm ohneTiefen(Pcm klang);
// The sound faded to silence over the last 10 ms before it stops (its last
// sample that is not zero), so it never ends on a click.
Pcm ausgeblendet(Pcm klang);
// The sound raised from silence over its first 1 ms, so it never starts on
// a click.
Pcm eingeblendet(Pcm klang);
// Synthesised noises of the screens' machines.
Pcm klick();
Pcm tür();
Pcm hebel();
Pcm hebelkaputt(); // a lever that refuses
Pcm auge();        // the checking eye blinks
Pcm punkt();       // a point lamp lights
Pcm stufe();       // the level number blinks
} // namespace Ton

// Content tables: plain-text files under tools/daten/inhalt/, compiled into
// the builder. Lines are split at ";"; empty lines and lines starting with
// "#" are skipped.
namespace Inhalt {
// The names of the tables whose name starts with `anfang`, sorted.
QStringList tabellen(const QString& anfang);
std::vector<QStringList> tabelle(const QString& name);
} // namespace Inhalt

// One build step. Declare one as a static object in any tools/daten/*.cpp:
//   static const Schritt s{"Name", 100, [](Datenbau& b) { ... }};
// Steps run ordered by `reihenfolge`, then by name.
class Schritt {
public:
    Schritt(const char* name, int reihenfolge, std::function<void(Datenbau&)> bauen);
    Schritt(const Schritt&) = delete;
    Schritt& operator=(const Schritt&) = delete;

    const char* name() const { return m_name; }
    int reihenfolge() const { return m_reihenfolge; }
    void bauen(Datenbau& b) const { m_bauen(b); }

    // Every registered step in running order.
    static std::vector<const Schritt*> alle();

private:
    const char* m_name;
    int m_reihenfolge;
    std::function<void(Datenbau&)> m_bauen;
};

} // namespace kh::daten
