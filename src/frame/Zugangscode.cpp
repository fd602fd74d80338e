/*
 * Finds the access code in force, checks entries against it and stores new ones. inKraft returns
 * the stored form, which prüfen takes along with the entry; zerlegen decides there whether it is a
 * hash or a plain code. speichern writes to "Pin" what verschlüsseln makes, in the same form that
 * zerlegen takes apart.
 */
#include "frame/Zugangscode.h"

#include "frame/mdlRegistry.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace kh {
namespace {

const QString Kennung = QStringLiteral("pbkdf2-sha256");
constexpr int MaxRunden = 10'000'000; // a hand-edited setting must not hang the prompt
constexpr int Salzlänge = 16;

struct Hashform {
    int runden = 0;
    QByteArray salz;
    QByteArray hash;
};

// Accepts exactly four parts split at "$": the mark, the rounds, the salt and a 32-byte hash.
// Anything else gives nullopt, so callers never see a half-filled Hashform.
std::optional<Hashform> zerlegen(const QString& gespeichert)
{
    const QStringList teile = gespeichert.split(QLatin1Char('$'));
    if (teile.size() != 4 || teile[0] != Kennung)
        return std::nullopt;
    bool ok = false;
    Hashform h;
    h.runden = teile[1].toInt(&ok);
    h.salz = QByteArray::fromBase64(teile[2].toLatin1());
    h.hash = QByteArray::fromBase64(teile[3].toLatin1());
    if (!ok || h.runden < 1 || h.runden > MaxRunden || h.salz.isEmpty() || h.hash.size() != 32)
        return std::nullopt;
    return h;
}

// Gathers the differences of all bytes instead of stopping at the first. Both calls in prüfen pass
// two 32-byte values, so the early exit for unequal lengths is not taken there.
bool gleich(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char unterschied = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}

// Plain codes are compared through a keyed hash so the comparison does not
// depend on where the texts first differ, nor on their lengths.
QByteArray schlüsselhash(const QString& text)
{
    // The key is drawn once per program run, so these hashes can be compared only within it and
    // must not be stored.
    static const QByteArray schlüssel = [] {
        QByteArray k(32, '\0');
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(k.data()), k.size() / 4);
        return k;
    }();
    return QMessageAuthenticationCode::hash(text.toUtf8(), schlüssel, QCryptographicHash::Sha256);
}

} // namespace

QString Zugangscode::Werkscode()
{
    QVariant wert;
    if (RegWertLesen(QStringLiteral("Werkscode"), wert) != RegOk)
        return Lieferwert;
    const QString code = wert.toString().trimmed();
    const bool vierZiffern =
        code.size() == Länge && std::all_of(code.begin(), code.end(), [](QChar c) { return c.isDigit(); });
    return vierZiffern ? code : Lieferwert;
}

QString Zugangscode::inKraft()
{
    QVariant wert;
    if (RegWertLesen(QStringLiteral("Pin"), wert) != RegOk)
        return Werkscode();
    QString gespeichert = wert.toString();
    // Everything from the first NUL on is dropped before the form is judged.
    const qsizetype nul = gespeichert.indexOf(QChar(0));
    if (nul >= 0)
        gespeichert.truncate(nul);
    // A damaged hash must not fall through to the plain case, where its first four characters,
    // "pbkd", would become the code.
    if (gespeichert.startsWith(Kennung + QLatin1Char('$')))
        return zerlegen(gespeichert) ? gespeichert : Werkscode();
    gespeichert.truncate(Länge);
    return gespeichert.isEmpty() ? Werkscode() : gespeichert;
}

bool Zugangscode::istVerschlüsselt(const QString& gespeichert) { return zerlegen(gespeichert).has_value(); }

bool Zugangscode::prüfen(const QString& eingabe, const QString& code)
{
    if (eingabe.isEmpty())
        return false;
    if (const auto h = zerlegen(code))
        return gleich(pbkdf2(eingabe.toUtf8(), h->salz, h->runden), h->hash);
    // The entry is compared at full length: against the plain code "1234" an entry of "12345"
    // fails.
    return gleich(schlüsselhash(eingabe), schlüsselhash(code));
}

QString Zugangscode::verschlüsseln(const QString& code)
{
    QByteArray salz(Salzlänge, '\0');
    // The 16 bytes are filled as four 32-bit numbers, so Salzlänge must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salz.data()), Salzlänge / 4);
    // The round count is written into the text next to the hash, so changing Runden leaves codes
    // stored earlier readable.
    const QByteArray hash = pbkdf2(code.left(Länge).toUtf8(), salz, Runden);
    return Kennung + QLatin1Char('$') + QString::number(Runden) + QLatin1Char('$') +
           QString::fromLatin1(salz.toBase64()) + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

bool Zugangscode::speichern(const QString& code)
{
    if (code.isEmpty())
        return false;
    return RegWertSchreiben(QStringLiteral("Pin"), verschlüsseln(code), true, true) == RegOk;
}

QByteArray Zugangscode::pbkdf2(const QByteArray& passwort, const QByteArray& salz, int runden)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, passwort);
    mac.addData(salz);
    mac.addData("\0\0\0\1", 4); // block index 1, big-endian
    QByteArray u = mac.result();
    QByteArray t = u;
    // The first round is already in `t`, so the loop adds runden - 1 more; with runden = 1 it does
    // not run. reset clears the data but keeps the password as key.
    for (int i = 1; i < runden; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype j = 0; j < t.size(); ++j)
            t[j] = static_cast<char>(t[j] ^ u[j]);
    }
    return t;
}

} // namespace kh
