/*
 * Decides which class and child names are acceptable, and lists the classes and children found on
 * disk. New names go through Namensprüfung, which stops at the first rule broken; names already on
 * disk face only the looser Pfadnamensprüfung, so older entries stay reachable. A class is a
 * sub-folder of "Klassen" and a child is a marker file inside it, and both lists are read from
 * disk afresh on each call. The lookups for existing names search those same lists, so an entry
 * that a list leaves out is not found by them either.
 */
#include "frame/Kontonamen.h"

#include "frame/Globals.h"
#include "platform/Cp1252.h"
#include "platform/Pfad.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace kh {
namespace {

const QString kMarke = QStringLiteral("._");

// Only the part before the first dot counts, in upper case: "lpt1.alt" gives "LPT1" and is
// refused, "Conny" gives "CONNY" and passes. COM and LPT need exactly one digit from 1 to 9, so
// "COM0" and "COM10" pass.
bool reserviert(const QString& name)
{
    // Device names are reserved with any extension ("con.txt").
    const QString stamm = name.section(QLatin1Char('.'), 0, 0).toUpper();
    static const QStringList geräte = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                       QStringLiteral("NUL")};
    if (geräte.contains(stamm))
        return true;
    return stamm.size() == 4 && (stamm.startsWith(QLatin1String("COM")) || stamm.startsWith(QLatin1String("LPT")))
        && stamm[3] >= QLatin1Char('1') && stamm[3] <= QLatin1Char('9');
}

QStringList einträge(const QString& relativ, QDir::Filters filter)
{
    const auto pfad = Datei(relativ);
    // A path that Datei refuses gives an empty list, which the callers cannot tell from an empty
    // folder.
    if (!pfad)
        return {};
    // Without Hidden, Linux would leave out names that begin with a dot, among them a marker file
    // called just "._".
    return QDir(*pfad).entryList(filter | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QStringList markenDateien(const QString& klasse)
{
    QStringList marken;
    for (const QString& d : einträge(QStringLiteral("Klassen\\") + klasse, QDir::Files))
        if (d.endsWith(kMarke))
            marken << d;
    return marken;
}

QString vorhanden(const QStringList& namen, const QString& name)
{
    for (const QString& n : namen)
        if (Pfad::gleichOhneFall(n, name))
            return n;
    // The empty string means "not there"; it cannot be a real match, since both lists drop empty
    // names.
    return {};
}

} // namespace

Namensfehler Namensprüfung(const QString& name)
{
    if (name.isEmpty())
        return Namensfehler::Leer;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return Namensfehler::Punktname;
    static const QString verboten = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return Namensfehler::Steuerzeichen;
        if (verboten.contains(c))
            return Namensfehler::Zeichen;
    }
    if (!inCp1252Darstellbar(name))
        return Namensfehler::NichtDarstellbar;
    const auto randFalsch = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.') || c.isSpace(); };
    // front() and back() rely on the empty test at the top. isSpace also catches the no-break
    // space, which Windows-1252 can hold.
    if (randFalsch(name.front()) || randFalsch(name.back()))
        return Namensfehler::Rand;
    if (reserviert(name))
        return Namensfehler::Reserviert;
    return Namensfehler::Keiner;
}

Namensfehler Pfadnamensprüfung(const QString& name)
{
    if (name.isEmpty())
        return Namensfehler::Leer;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return Namensfehler::Punktname;
    return Pfad::komponenteZulässig(name) ? Namensfehler::Keiner : Namensfehler::Zeichen;
}

Namensfehler Kindnamensprüfung(const QString& klasse, const QString& kind)
{
    const Namensfehler f = Namensprüfung(kind);
    if (f != Namensfehler::Keiner)
        return f;
    // The fixed parts of Absendertext take 20 + 11 = 31 characters, so 95 for both names fills the
    // 126 bytes of a text record exactly.
    if (klasse.size() + kind.size() > MaxNamenZusammen)
        return Namensfehler::ZuLang;
    return Namensfehler::Keiner;
}

QString Namenshinweis(Namensfehler fehler)
{
    switch (fehler) {
    case Namensfehler::Keiner:
    case Namensfehler::Leer:
        // Both cases leave the switch and end in the empty hint below.
        break;
    case Namensfehler::Zeichen:
        return QStringLiteral("Der Name darf keines der Zeichen \\ / : * ? \" < > | enthalten.");
    case Namensfehler::Punktname:
        return QStringLiteral("Der Name darf nicht nur aus einem oder zwei Punkten bestehen.");
    case Namensfehler::Rand:
        return QStringLiteral("Der Name darf nicht mit einem Leerzeichen oder einem Punkt beginnen oder enden.");
    case Namensfehler::Steuerzeichen:
        return QStringLiteral("Der Name darf keine Steuerzeichen enthalten.");
    case Namensfehler::NichtDarstellbar:
        return QStringLiteral("Der Name enthält Zeichen, die das Programm nicht speichern kann.");
    case Namensfehler::Reserviert:
        return QStringLiteral("Dieser Name ist für Geräte reserviert und kann nicht verwendet werden.");
    case Namensfehler::ZuLang:
        return QStringLiteral("Name des Kindes und Name der Klasse dürfen zusammen höchstens %1 Zeichen lang sein.")
            .arg(MaxNamenZusammen);
    }
    return {};
}

bool KindzeichenErlaubt(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
        return true;
    // Backspace is let through so that typing can be corrected; KindzeichenFiltern takes it out of
    // whole texts again.
    static const QString weitere = QStringLiteral("äöüÄÖÜß -_\b");
    return weitere.contains(c);
}

QString KindzeichenFiltern(const QString& text)
{
    QString r;
    for (const QChar c : text)
        if (KindzeichenErlaubt(c) && c != QLatin1Char('\b'))
            r += c;
    return r;
}

QString Absendertext(const QString& kind, const QString& klasse)
{
    return QStringLiteral("Diese Mail ist von: ") + kind + QStringLiteral(" / Klasse: ") + klasse;
}

void OhneFallSortieren(QStringList& namen)
{
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        // Composing first makes both Unicode spellings of "ä" compare alike. The order goes by
        // character code, not by dictionary: "Zoe" comes before "Ärger", and "Anna" before "anna"
        // when only the case differs.
        const QString fa = a.normalized(QString::NormalizationForm_C).toCaseFolded();
        const QString fb = b.normalized(QString::NormalizationForm_C).toCaseFolded();
        return fa != fb ? fa < fb : a < b;
    });
}

QStringList Klassenliste()
{
    QStringList klassen;
    for (const QString& d : einträge(QStringLiteral("Klassen"), QDir::Dirs))
        if (Pfadnamensprüfung(d) == Namensfehler::Keiner)
            klassen << d;
    OhneFallSortieren(klassen);
    return klassen;
}

QStringList Kinderliste(const QString& klasse)
{
    QStringList kinder;
    // Tested before the name becomes part of a path, so a class called ".." lists nothing.
    if (Pfadnamensprüfung(klasse) != Namensfehler::Keiner)
        return kinder;
    for (const QString& m : markenDateien(klasse)) {
        const QString name = m.chopped(kMarke.size());
        // "Anna._" gives "Anna". A file named just "._" leaves an empty name and is skipped here,
        // yet HatKontomarken still counts it.
        if (Pfadnamensprüfung(name) == Namensfehler::Keiner)
            kinder << name;
    }
    OhneFallSortieren(kinder);
    return kinder;
}

bool HatKontomarken(const QString& klasse) { return !markenDateien(klasse).isEmpty(); }

QString VorhandeneKlasse(const QString& name) { return vorhanden(Klassenliste(), name); }

QString VorhandenesKind(const QString& klasse, const QString& name) { return vorhanden(Kinderliste(klasse), name); }

} // namespace kh
