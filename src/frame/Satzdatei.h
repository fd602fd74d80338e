#pragma once
#include <QFile>
#include <QString>
#include <cstdint>

namespace kh {

// The value of a number record: its type and the value of that type. Empty
// counts as 0; comparisons and sums use the numeric value whatever the type.
class Satzzahl {
public:
    enum class Typ : std::uint16_t { Leer = 0, Integer = 2, Long = 3, Single = 4, Double = 5 };

    Satzzahl() = default;
    static Satzzahl integer(std::int16_t v);
    static Satzzahl long_(std::int32_t v);
    static Satzzahl single(float v);
    static Satzzahl double_(double v);

    Typ typ() const { return m_typ; }
    double wert() const { return m_wert; }
    // The value cut to a whole number (the records the program counts in).
    long long ganz() const { return static_cast<long long>(m_wert); }
    bool istLeer() const { return m_typ == Typ::Leer; }

    // Counter update: keeps the type read; an Integer leaving -32768..32767
    // becomes a Long; empty + n is the Integer n.
    Satzzahl plus(long long n) const;

    friend bool operator==(const Satzzahl& a, const Satzzahl& b) { return a.m_wert == b.m_wert; }

private:
    Satzzahl(Typ t, double w) : m_typ(t), m_wert(w) {}
    Typ m_typ = Typ::Leer;
    double m_wert = 0;
};

// Why a record file call failed. (Enumerators stay ASCII: moc reads this
// header through the widgets and cannot take umlauts there.)
enum class Satzfehler {
    Keiner,
    NichtOffen,         // call without a successful Öffnen
    KeinZugriff,        // folder missing, no right to create or open
    TextZuLang,         // more than 126 bytes
    ZeichenNichtDarstellbar, // a character outside Windows-1252
    NameAbgelehnt,      // the relative name would leave the data folder
    Schreibfehler,
    Lesefehler,
};

// One record file: 128-byte records numbered from 1, each a number with its
// type tag or a text with its length. Opened, used for a few records and
// closed inside one handler; nothing is cached.
class Satzdatei {
public:
    static constexpr int Satzlänge = 128;
    static constexpr int MaxTextBytes = 126;

    Satzdatei() = default;
    ~Satzdatei() { Schließen(); }
    Satzdatei(const Satzdatei&) = delete;
    Satzdatei& operator=(const Satzdatei&) = delete;

    enum class Anlegen { Ja, Nein };

    // Opens the file at its full path; a missing file is created empty
    // unless `anlegen` is Nein (then opening it fails).
    [[nodiscard]] bool Öffnen(const QString& pfad, Anlegen anlegen = Anlegen::Ja);
    // Opens the relative name under the data folder.
    [[nodiscard]] bool ÖffnenDaten(const QString& relativ, Anlegen anlegen = Anlegen::Ja);

    // Records beyond the end read as zero bytes: the empty value.
    Satzzahl ZahlLesen(int n);
    QString TextLesen(int n);

    [[nodiscard]] bool ZahlSchreiben(int n, const Satzzahl& z);
    // Refused, with the file unchanged, for a text over 126 bytes or a
    // character Windows-1252 cannot hold.
    [[nodiscard]] bool TextSchreiben(int n, const QString& text);

    void Schließen();

    bool offen() const { return m_datei.isOpen(); }
    bool nurLesen() const { return m_nurLesen; }
    Satzfehler fehler() const { return m_fehler; }

    // The encoding of one record, for writers that build whole files.
    static QByteArray zahlSatz(const Satzzahl& z);
    static std::optional<QByteArray> textSatz(const QString& text, Satzfehler* grund = nullptr);

private:
    QByteArray satzLesen(int n);
    bool satzSchreiben(int n, const QByteArray& satz);

    QFile m_datei;
    bool m_nurLesen = false;
    Satzfehler m_fehler = Satzfehler::Keiner;
};

} // namespace kh
