/*
 * Reads and writes numbers and texts as fixed 128-byte records, found by their number alone. A
 * write encodes the whole record first and then puts it in place; a read fetches the whole record
 * and decodes it, taking whatever is missing as zero bytes. Nothing in a record tells a number
 * from a text, so the caller must know which kind each record holds. The last error stays set
 * until the next opening, even through successful calls and closing, so it can be checked once
 * after several reads.
 */
#include "frame/Satzdatei.h"

#include "frame/Globals.h"
#include "platform/Cp1252.h"
#include "platform/Dateirechte.h"

#include <QFileInfo>
#include <QtEndian>
#include <cstring>
#include <limits>

namespace kh {

// The value is held as a double whatever its type; 16-bit, 32-bit and float values all fit into
// one without loss.
Satzzahl Satzzahl::integer(std::int16_t v) { return {Typ::Integer, double(v)}; }
Satzzahl Satzzahl::long_(std::int32_t v) { return {Typ::Long, double(v)}; }
Satzzahl Satzzahl::single(float v) { return {Typ::Single, double(v)}; }
Satzzahl Satzzahl::double_(double v) { return {Typ::Double, v}; }

// The type only ever widens: Integer 32767 plus 1 becomes Long 32768, and a Long that leaves its
// range becomes a Double. A Long never shrinks back, even if the sum would fit an Integer. A
// Single stays one and rounds, so 16777216 plus 1 remains 16777216.
Satzzahl Satzzahl::plus(long long n) const
{
    const double summe = m_wert + double(n);
    switch (m_typ) {
    case Typ::Leer:
    case Typ::Integer:
        if (summe >= std::numeric_limits<std::int16_t>::min() && summe <= std::numeric_limits<std::int16_t>::max())
            return integer(static_cast<std::int16_t>(summe));
        [[fallthrough]];
    case Typ::Long:
        if (summe >= std::numeric_limits<std::int32_t>::min() && summe <= std::numeric_limits<std::int32_t>::max())
            return long_(static_cast<std::int32_t>(summe));
        return double_(summe);
    case Typ::Single:
        return single(static_cast<float>(summe));
    case Typ::Double:
        return double_(summe);
    }
    return double_(summe);
}

// Bytes 0 and 1 hold the type tag, the value starts at byte 2, and the rest stays zero. Integer 5
// is stored as 02 00 05 00. The byte order is fixed, so machines of different kinds can share a
// file.
QByteArray Satzdatei::zahlSatz(const Satzzahl& z)
{
    QByteArray satz(Satzlänge, '\0');
    auto* p = reinterpret_cast<uchar*>(satz.data());
    qToLittleEndian<quint16>(static_cast<quint16>(z.typ()), p);
    switch (z.typ()) {
    case Satzzahl::Typ::Leer:
        break;
    case Satzzahl::Typ::Integer:
        qToLittleEndian<qint16>(static_cast<qint16>(z.wert()), p + 2);
        break;
    case Satzzahl::Typ::Long:
        qToLittleEndian<qint32>(static_cast<qint32>(z.wert()), p + 2);
        break;
    case Satzzahl::Typ::Single: {
        const float f = static_cast<float>(z.wert());
        quint32 bits;
        // Copying the bits avoids reading a float through an integer pointer, which C++ does not
        // allow.
        std::memcpy(&bits, &f, 4);
        qToLittleEndian<quint32>(bits, p + 2);
        break;
    }
    case Satzzahl::Typ::Double: {
        const double d = z.wert();
        quint64 bits;
        std::memcpy(&bits, &d, 8);
        qToLittleEndian<quint64>(bits, p + 2);
        break;
    }
    }
    return satz;
}

std::optional<QByteArray> Satzdatei::textSatz(const QString& text, Satzfehler* grund)
{
    const auto bytes = nachCp1252(text);
    if (!bytes) {
        if (grund)
            *grund = Satzfehler::ZeichenNichtDarstellbar;
        return std::nullopt;
    }
    // The limit applies to the converted bytes, where "ä" takes one; 126 is the record less its
    // two length bytes.
    if (bytes->size() > MaxTextBytes) {
        if (grund)
            *grund = Satzfehler::TextZuLang;
        return std::nullopt;
    }
    // "AB" is stored as 02 00 41 42. Read as a number, the same record would be Integer 16961,
    // because its length looks like a type tag.
    QByteArray satz(Satzlänge, '\0');
    qToLittleEndian<quint16>(static_cast<quint16>(bytes->size()), reinterpret_cast<uchar*>(satz.data()));
    std::memcpy(satz.data() + 2, bytes->constData(), size_t(bytes->size()));
    return satz;
}

bool Satzdatei::Öffnen(const QString& pfad, Anlegen anlegen)
{
    Schließen();
    m_fehler = Satzfehler::Keiner;
    m_datei.setFileName(pfad);
    m_nurLesen = false;
    // Only regular files hold records: a device or pipe in their place
    // (a link to /dev/zero, say) would never end a read.
    const QFileInfo info(pfad);
    if (info.exists() && !info.isFile()) {
        m_fehler = Satzfehler::KeinZugriff;
        return false;
    }
    // ExistingOnly opens without creating, in one step: a file deleted by
    // another machine meanwhile is not brought back.
    const QIODevice::OpenMode nurVorhandene = anlegen == Anlegen::Nein ? QIODevice::ExistingOnly : QIODevice::NotOpen;
    // ReadWrite without Truncate keeps the records already in the file.
    if (m_datei.open(QIODevice::ReadWrite | nurVorhandene)) {
        Dateirechte::freigeben(m_datei);
        return true;
    }
    // A shipped file on a read-only share can still be read; writes then fail.
    if (QFileInfo(pfad).isFile() && m_datei.open(QIODevice::ReadOnly | nurVorhandene)) {
        // The opening still counts as a success, so a caller that means to write has to ask
        // nurLesen() or check the result of each write.
        m_nurLesen = true;
        return true;
    }
    m_fehler = Satzfehler::KeinZugriff;
    return false;
}

bool Satzdatei::ÖffnenDaten(const QString& relativ, Anlegen anlegen)
{
    const auto pfad = Datei(relativ);
    if (!pfad) {
        Schließen();
        m_fehler = Satzfehler::NameAbgelehnt;
        return false;
    }
    return Öffnen(*pfad, anlegen);
}

void Satzdatei::Schließen()
{
    if (m_datei.isOpen())
        m_datei.close();
}

QByteArray Satzdatei::satzLesen(int n)
{
    QByteArray satz(Satzlänge, '\0');
    if (!m_datei.isOpen()) {
        m_fehler = Satzfehler::NichtOffen;
        return satz;
    }
    // A record number below 1 reads as empty without setting an error, whereas satzSchreiben
    // reports it as a failure.
    if (n < 1)
        return satz;
    // Record 3 starts at byte 256. Widening before the multiplication keeps offsets of 2 GB and
    // more from overflowing an int.
    const qint64 anfang = qint64(n - 1) * Satzlänge;
    if (anfang >= m_datei.size())
        return satz;
    if (!m_datei.seek(anfang)) {
        m_fehler = Satzfehler::Lesefehler;
        return satz;
    }
    const qint64 gelesen = m_datei.read(satz.data(), Satzlänge);
    if (gelesen < 0) {
        m_fehler = Satzfehler::Lesefehler;
        // Drops anything a failed read may have left in the buffer, so the caller gets an empty
        // record; only fehler() tells it from a truly empty one.
        satz.fill('\0');
    }
    // Bytes the file does not hold stay zero.
    return satz;
}

Satzzahl Satzdatei::ZahlLesen(int n)
{
    const QByteArray satz = satzLesen(n);
    const auto* p = reinterpret_cast<const uchar*>(satz.constData());
    // The numbers are the values of Satzzahl::Typ, as zahlSatz writes them.
    switch (qFromLittleEndian<quint16>(p)) {
    case 2:
        return Satzzahl::integer(qFromLittleEndian<qint16>(p + 2));
    case 3:
        return Satzzahl::long_(qFromLittleEndian<qint32>(p + 2));
    case 4: {
        const quint32 bits = qFromLittleEndian<quint32>(p + 2);
        float f;
        std::memcpy(&f, &bits, 4);
        return Satzzahl::single(f);
    }
    case 5: {
        const quint64 bits = qFromLittleEndian<quint64>(p + 2);
        double d;
        std::memcpy(&d, &bits, 8);
        return Satzzahl::double_(d);
    }
    default:
        // Empty, or a tag the program never writes: read as empty.
        return {};
    }
}

QString Satzdatei::TextLesen(int n)
{
    const QByteArray satz = satzLesen(n);
    const int länge = qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(satz.constData()));
    // A length the program never writes is cut to what the record can hold.
    return ausCp1252(satz.mid(2, qMin(länge, MaxTextBytes)));
}

bool Satzdatei::satzSchreiben(int n, const QByteArray& satz)
{
    if (!m_datei.isOpen()) {
        m_fehler = Satzfehler::NichtOffen;
        return false;
    }
    if (n < 1 || m_nurLesen) {
        m_fehler = Satzfehler::Schreibfehler;
        return false;
    }
    // Writing record 3 to an empty file first grows it to 256 bytes, then adds 128, so records 1
    // and 2 read as empty.
    const qint64 anfang = qint64(n - 1) * Satzlänge;
    // Records between the old end and n are zero bytes: grow the file first.
    if (m_datei.size() < anfang && !m_datei.resize(anfang)) {
        m_fehler = Satzfehler::Schreibfehler;
        return false;
    }
    // The flush brings a full disk or a lost share to light here; at closing the error would go
    // unnoticed, since Schließen reports nothing.
    if (!m_datei.seek(anfang) || m_datei.write(satz) != Satzlänge || !m_datei.flush()) {
        m_fehler = Satzfehler::Schreibfehler;
        return false;
    }
    return true;
}

bool Satzdatei::ZahlSchreiben(int n, const Satzzahl& z)
{
    return satzSchreiben(n, zahlSatz(z));
}

bool Satzdatei::TextSchreiben(int n, const QString& text)
{
    Satzfehler grund = Satzfehler::Keiner;
    const auto satz = textSatz(text, &grund);
    if (!satz) {
        // textSatz is static and cannot set the error itself, so its reason is carried over here.
        m_fehler = grund;
        return false;
    }
    return satzSchreiben(n, *satz);
}

} // namespace kh
