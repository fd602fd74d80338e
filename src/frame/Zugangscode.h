#pragma once
#include <QByteArray>
#include <QString>

namespace kh {

// The teacher-mode access code. "Pin" holds it as a salted, slow hash
// ("pbkdf2-sha256$<rounds>$<salt>$<hash>", salt and hash in Base64); a plain
// code written into "Pin" by hand is still accepted (its first four
// characters). Without a stored code the installation's factory code
// "Werkscode" is in force. Comparisons take the same time whatever matches.
class Zugangscode {
public:
    static constexpr int Länge = 4;
    static constexpr int Runden = 100000;
    static inline const QString Lieferwert = QStringLiteral("7364");

    // The installation's factory code: the setting "Werkscode" (four digits);
    // the delivered value when it is missing or malformed.
    static QString Werkscode();

    // The code in force in its stored form: the hash from "Pin", a plain code
    // from "Pin" cut to four characters, or the factory code. Never empty.
    static QString inKraft();

    // True when `eingabe` matches the code in force `code` (stored form).
    // An empty entry never matches.
    static bool prüfen(const QString& eingabe, const QString& code);

    // The stored form of a new code (its first four characters), with a
    // fresh salt from the system's random source.
    static QString verschlüsseln(const QString& code);

    // Stores a new code as "Pin". False for an empty code or a refused write.
    [[nodiscard]] static bool speichern(const QString& code);

    static bool istVerschlüsselt(const QString& gespeichert);

    // PBKDF2-HMAC-SHA256, one 32-byte block.
    static QByteArray pbkdf2(const QByteArray& passwort, const QByteArray& salz, int runden);
};

} // namespace kh
