#pragma once
#include <QString>
#include <QStringList>

namespace kh {

// Class and child names are folder and file names under the data folder and
// go into the sender line of a mail, so only names that every machine on a
// shared folder can hold, and that the record files can store, are taken.
enum class Namensfehler {
    Keiner,
    Leer,
    Zeichen,       // a separator or another character a file name cannot hold
    Punktname,     // "." or ".."
    Rand,          // begins or ends with a blank or a dot
    Steuerzeichen,
    NichtDarstellbar, // outside Windows-1252
    Reserviert,    // a device name such as "CON" or "LPT1"
    ZuLang,        // class and child together longer than the sender line allows
};

inline constexpr int MaxKlassenname = 12;
// "Diese Mail ist von: <child> / Klasse: <class>" must fit one text record.
inline constexpr int MaxNamenZusammen = 95;

// The character rules, for a new class or child name.
Namensfehler Namensprüfung(const QString& name);
// The rule for a name that exists already (made by hand or by an older
// version): it must name one entry of its folder and nothing beyond it.
// Listing, choosing and deleting go by this rule; only new names by the one
// above.
Namensfehler Pfadnamensprüfung(const QString& name);
// The character rules plus the length the sender line allows.
Namensfehler Kindnamensprüfung(const QString& klasse, const QString& kind);

// One sentence for the teacher about why a name was refused.
QString Namenshinweis(Namensfehler fehler);

// A typed character the child-name box lets through.
bool KindzeichenErlaubt(QChar c);
// `text` without the characters the child-name box would have swallowed.
QString KindzeichenFiltern(const QString& text);

// The sender line of a mail from `kind` of `klasse`.
QString Absendertext(const QString& kind, const QString& klasse);

// Sorts case-blind (ties by the exact spelling, so the order is stable).
void OhneFallSortieren(QStringList& namen);

// The classes: the sub-folders of "Klassen\" that a path can name, sorted.
QStringList Klassenliste();
// The children of a class: "*._" files of its folder, the name less "._",
// names that a path can name, sorted.
QStringList Kinderliste(const QString& klasse);
// Whether the class folder holds any account marker, whatever its name.
bool HatKontomarken(const QString& klasse);

// The spelling on disk of a class or child that exists, compared case-blind.
QString VorhandeneKlasse(const QString& name);
QString VorhandenesKind(const QString& klasse, const QString& name);

} // namespace kh
