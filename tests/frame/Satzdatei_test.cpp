/*
 * Checks the record file byte by byte and through its own readers. A file is a row of 128-byte
 * records numbered from 1, so record n starts at (n - 1) * 128. A number is stored as a two-byte
 * type tag followed by its value, a text as a two-byte length followed by one byte per character,
 * both low byte first. Nothing in a record says which of the two it holds, so the caller must read
 * it the way it was written. Tests that inspect raw bytes close the file first and then read it
 * from disk.
 */
#include "frame/Satzdatei.h"
#include "support/Testumgebung.h"

#include <QFile>

using namespace kh;

namespace {

// A file that can't be opened gives the same empty array as an empty file, so callers that expect
// zero bytes have to check existence separately.
QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The encoded examples: each value written alone starts its record with these bytes.
TEST(Satzdatei, KodierungDerBeispiele)
{
    struct Fall {
        const char* name;
        std::function<bool(Satzdatei&)> schreiben;
        const char* hex;
    };
    // In "Long 18", 0300 is the tag 3 and 12000000 is 18 in four bytes. In "ja", 0200 is the
    // length 2, the same bytes that tag an Integer. The euro sign takes the single byte 80, so the
    // length counts encoded bytes.
    const std::vector<Fall> fälle = {
        {"Integer 1", [](Satzdatei& s) { return s.ZahlSchreiben(1, Satzzahl::integer(1)); }, "02000100"},
        {"Integer 48", [](Satzdatei& s) { return s.ZahlSchreiben(1, Satzzahl::integer(48)); }, "02003000"},
        {"Long 18", [](Satzdatei& s) { return s.ZahlSchreiben(1, Satzzahl::long_(18)); }, "030012000000"},
        {"Single 3.0", [](Satzdatei& s) { return s.ZahlSchreiben(1, Satzzahl::single(3.0f)); }, "040000004040"},
        {"Double 1.5", [](Satzdatei& s) { return s.ZahlSchreiben(1, Satzzahl::double_(1.5)); }, "0500000000000000f83f"},
        {"'Standard.pad", [](Satzdatei& s) { return s.TextSchreiben(1, "'Standard.pad"); },
         "0d00275374616e646172642e706164"},
        {"ja", [](Satzdatei& s) { return s.TextSchreiben(1, "ja"); }, "02006a61"},
        {"leerer Text", [](Satzdatei& s) { return s.TextSchreiben(1, ""); }, "0000"},
        {"Umlaute", [](Satzdatei& s) { return s.TextSchreiben(1, QStringLiteral("Öl€")); }, "0300d66c80"},
    };
    for (const Fall& f : fälle) {
        TestDatenordner d;
        Satzdatei s;
        ASSERT_TRUE(s.ÖffnenDaten("x.lg0")) << f.name;
        ASSERT_TRUE(f.schreiben(s)) << f.name;
        s.Schließen();
        const QByteArray b = lies(d.absolut("x.lg0"));
        const QByteArray erwartet = QByteArray::fromHex(f.hex);
        // Stops here on a wrong size, because the padding comparison below relies on a full
        // record.
        ASSERT_EQ(b.size(), 128) << f.name;
        EXPECT_EQ(b.left(erwartet.size()).toHex(), erwartet.toHex()) << f.name;
        // The unused rest of a new record must be zero.
        EXPECT_EQ(b.mid(erwartet.size()), QByteArray(128 - erwartet.size(), '\0')) << f.name;
    }
}

TEST(Satzdatei, WerteKommenMitIhremTypZurück)
{
    TestDatenordner d;
    Satzdatei s;
    ASSERT_TRUE(s.ÖffnenDaten("x.lg1"));
    // -32768 is the lowest value that fits an Integer, and -70000 below needs the four bytes of a
    // Long.
    ASSERT_TRUE(s.ZahlSchreiben(1, Satzzahl::integer(-32768)));
    ASSERT_TRUE(s.ZahlSchreiben(2, Satzzahl::long_(-70000)));
    ASSERT_TRUE(s.ZahlSchreiben(3, Satzzahl::single(2.5f)));
    ASSERT_TRUE(s.ZahlSchreiben(4, Satzzahl::double_(2.3)));
    ASSERT_TRUE(s.TextSchreiben(5, QStringLiteral("Grüße ")));
    EXPECT_EQ(s.ZahlLesen(1).typ(), Satzzahl::Typ::Integer);
    EXPECT_EQ(s.ZahlLesen(1).wert(), -32768);
    EXPECT_EQ(s.ZahlLesen(2).typ(), Satzzahl::Typ::Long);
    EXPECT_EQ(s.ZahlLesen(2).wert(), -70000);
    EXPECT_EQ(s.ZahlLesen(3).typ(), Satzzahl::Typ::Single);
    // 2.5 is exact in single precision, so it can be compared with a double literal; 2.3 would
    // differ after the detour through Single.
    EXPECT_EQ(s.ZahlLesen(3).wert(), 2.5);
    EXPECT_EQ(s.ZahlLesen(4).typ(), Satzzahl::Typ::Double);
    EXPECT_EQ(s.ZahlLesen(4).wert(), 2.3);
    // A reader neither trims nor pads.
    EXPECT_EQ(s.TextLesen(5), QStringLiteral("Grüße "));
}

TEST(Satzdatei, LesenHinterDemEndeIstLeerUndÄndertNichts)
{
    TestDatenordner d;
    {
        // The block ends the writer's life before the raw bytes are read, so the snapshot holds
        // all eleven records.
        Satzdatei s;
        ASSERT_TRUE(s.ÖffnenDaten("elf.lg0"));
        for (int n = 1; n <= 11; ++n)
            ASSERT_TRUE(s.ZahlSchreiben(n, Satzzahl::integer(1)));
    }
    const QByteArray vorher = lies(d.absolut("elf.lg0"));
    Satzdatei s;
    ASSERT_TRUE(s.ÖffnenDaten("elf.lg0"));
    EXPECT_EQ(s.TextLesen(12), QString());
    EXPECT_TRUE(s.ZahlLesen(12).istLeer());
    // Empty and zero are equal by value; istLeer is what tells a missing record from a stored 0.
    EXPECT_EQ(s.ZahlLesen(12), Satzzahl::integer(0));
    s.Schließen();
    // Reading record 12 must not lengthen the file.
    EXPECT_EQ(lies(d.absolut("elf.lg0")), vorher);
}

TEST(Satzdatei, ÖffnenLegtFehlendeDateiLeerAn)
{
    TestDatenordner d;
    Satzdatei s;
    ASSERT_TRUE(s.ÖffnenDaten("neu.lg3"));
    EXPECT_TRUE(s.ZahlLesen(7).istLeer());
    EXPECT_EQ(s.TextLesen(7), QString());
    s.Schließen();
    EXPECT_TRUE(QFile::exists(d.absolut("neu.lg3")));
    EXPECT_EQ(lies(d.absolut("neu.lg3")).size(), 0);
}

TEST(Satzdatei, SchreibenHinterDemEndeVerlängertMitLeerenSätzen)
{
    TestDatenordner d;
    Satzdatei s;
    ASSERT_TRUE(s.ÖffnenDaten("fünf.lg2"));
    ASSERT_TRUE(s.ZahlSchreiben(5, Satzzahl::integer(9)));
    s.Schließen();
    // Five records of 128 bytes: writing record 5 first also creates the four before it.
    EXPECT_EQ(lies(d.absolut("fünf.lg2")).size(), 640);
    ASSERT_TRUE(s.ÖffnenDaten("fünf.lg2"));
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(s.ZahlLesen(n).istLeer()) << n;
    EXPECT_EQ(s.ZahlLesen(5).wert(), 9);
}

TEST(Satzdatei, UngültigeTexteWerdenAbgewiesenUndDateiBleibt)
{
    struct Fall {
        QString text;
        bool gespeichert;
        Satzfehler fehler;
    };
    // Two length bytes leave 126 for the text. The limit applies to encoded bytes: 126 times ä
    // fits, though it would take 252 bytes in UTF-8.
    const std::vector<Fall> fälle = {
        {QString(126, QLatin1Char('a')), true, Satzfehler::Keiner},
        {QString(127, QLatin1Char('a')), false, Satzfehler::TextZuLang},
        {QString(126, QChar(0x00E4)), true, Satzfehler::Keiner},         // ä is one byte
        {QString(127, QChar(0x20AC)), false, Satzfehler::TextZuLang}, // € is one byte too
        {QStringLiteral("Ω"), false, Satzfehler::ZeichenNichtDarstellbar},
    };
    for (const Fall& f : fälle) {
        TestDatenordner d;
        Satzdatei s;
        ASSERT_TRUE(s.ÖffnenDaten("t.abs"));
        // The old text gives a refused write something to damage; it must still be there
        // afterwards, so a text has to be checked before the record is touched.
        ASSERT_TRUE(s.TextSchreiben(1, "alt"));
        const bool ok = s.TextSchreiben(1, f.text);
        EXPECT_EQ(ok, f.gespeichert) << f.text.size();
        EXPECT_EQ(s.fehler(), f.fehler);
        EXPECT_EQ(s.TextLesen(1), f.gespeichert ? f.text : QStringLiteral("alt"));
    }
}

TEST(Satzzahl, VergleichNachWert)
{
    // Equality ignores the type, which is why tests that care about storage check typ() as well.
    EXPECT_EQ(Satzzahl::double_(2.0), Satzzahl::integer(2));
    EXPECT_EQ(Satzzahl::single(2.0f), Satzzahl::long_(2));
    EXPECT_EQ(Satzzahl(), Satzzahl::integer(0));
    EXPECT_FALSE(Satzzahl::double_(2.5) == Satzzahl::integer(2));
}

TEST(Satzzahl, ZählerBehaltenIhrenTyp)
{
    struct Fall {
        Satzzahl alt;
        Satzzahl::Typ typ;
        double wert;
    };
    // Adding keeps the type, and an empty number counts as Integer 0. Integer is the exception at
    // its edge: 32767 + 1 no longer fits 16 bits and moves to Long instead of wrapping round.
    const std::vector<Fall> fälle = {
        {Satzzahl(), Satzzahl::Typ::Integer, 1},
        {Satzzahl::integer(5), Satzzahl::Typ::Integer, 6},
        {Satzzahl::integer(32767), Satzzahl::Typ::Long, 32768},
        {Satzzahl::long_(7), Satzzahl::Typ::Long, 8},
        {Satzzahl::single(3.0f), Satzzahl::Typ::Single, 4},
        {Satzzahl::double_(2.0), Satzzahl::Typ::Double, 3},
    };
    for (const Fall& f : fälle) {
        const Satzzahl neu = f.alt.plus(1);
        EXPECT_EQ(neu.typ(), f.typ) << f.wert;
        EXPECT_EQ(neu.wert(), f.wert);
    }
    // The lower edge widens too: -32769 does not fit an Integer.
    EXPECT_EQ(Satzzahl::integer(-32768).plus(-1).typ(), Satzzahl::Typ::Long);
}

TEST(Satzdatei, ZählerÜber32767WirdAlsLongGelesen)
{
    TestDatenordner d;
    Satzdatei s;
    ASSERT_TRUE(s.ÖffnenDaten("z.lg9"));
    ASSERT_TRUE(s.ZahlSchreiben(1, Satzzahl::integer(32767)));
    // The wider value replaces the Integer in the same record, six bytes where four were used. The
    // tag must change with it, or the reader would take just the low half.
    ASSERT_TRUE(s.ZahlSchreiben(1, s.ZahlLesen(1).plus(1)));
    s.Schließen();
    ASSERT_TRUE(s.ÖffnenDaten("z.lg9"));
    EXPECT_EQ(s.ZahlLesen(1).typ(), Satzzahl::Typ::Long);
    EXPECT_EQ(s.ZahlLesen(1).wert(), 32768);
}

TEST(Satzdatei, TeilweiseGeschriebenerLetzterSatz)
{
    TestDatenordner d;
    // Another writer stopped right after the value: 128 + 6 bytes.
    QByteArray b(128, '\0');
    b += QByteArray::fromHex("030012000000");
    d.schreibe("kurz.lg4", b);
    // The length promises six bytes but the file ends after two. The missing four read as zero and
    // come back as NUL characters, so the text keeps its stated length.
    d.schreibe("halb.lg4", QByteArray(128, '\0') + QByteArray::fromHex("0600") + "ab");
    Satzdatei s;
    ASSERT_TRUE(s.ÖffnenDaten("kurz.lg4"));
    EXPECT_EQ(s.ZahlLesen(2), Satzzahl::long_(18));
    // Opening a second file on the same object switches over to it without a Schließen in between.
    ASSERT_TRUE(s.ÖffnenDaten("halb.lg4"));
    EXPECT_EQ(s.TextLesen(2), QStringLiteral("ab") + QString(4, QChar(0)));
}

TEST(Satzdatei, FehlerWerdenGemeldet)
{
    TestDatenordner d;
    Satzdatei s;
    // Opening creates a missing file, but not a missing folder.
    EXPECT_FALSE(s.ÖffnenDaten("fehlt\\x.lg0")); // folder missing
    EXPECT_EQ(s.fehler(), Satzfehler::KeinZugriff);
    // After a failed open the object stays closed, and the write reports that instead of repeating
    // the earlier error.
    EXPECT_FALSE(s.ZahlSchreiben(1, Satzzahl::integer(1)));
    EXPECT_EQ(s.fehler(), Satzfehler::NichtOffen);
    EXPECT_FALSE(s.ÖffnenDaten("..\\x.lg0"));
    EXPECT_EQ(s.fehler(), Satzfehler::NameAbgelehnt);
    // Unknown tags and oversized lengths read as empty or cut, never beyond the record.
    d.schreibe("kaputt.lg0", QByteArray::fromHex("0900") + QByteArray(126, 'x') + QByteArray::fromHex("ffff") + QByteArray(126, 'y'));
    ASSERT_TRUE(s.ÖffnenDaten("kaputt.lg0"));
    EXPECT_TRUE(s.ZahlLesen(1).istLeer());
    // The length ffff means 65535 and is cut to the 126 bytes that a record can hold.
    EXPECT_EQ(s.TextLesen(2), QString(126, QLatin1Char('y')));
}

TEST(Satzdatei, ÖffnenOhneAnlegenBringtKeineDateiZurück)
{
    TestDatenordner d;
    Satzdatei s;
    EXPECT_FALSE(s.ÖffnenDaten("weg.pad", Satzdatei::Anlegen::Nein));
    EXPECT_EQ(s.fehler(), Satzfehler::KeinZugriff);
    EXPECT_FALSE(QFile::exists(d.absolut("weg.pad")));
    d.schreibe("da.pad", QByteArray(128, '\0'));
    ASSERT_TRUE(s.ÖffnenDaten("da.pad", Satzdatei::Anlegen::Nein));
    // Anlegen::Nein forbids creating the file, not growing it: record 2 is appended to a file of
    // one record.
    EXPECT_TRUE(s.ZahlSchreiben(2, Satzzahl::integer(3)));
}

TEST(Satzdatei, NurGewöhnlicheDateienWerdenGeöffnet)
{
    TestDatenordner d;
    // The link leads to a device that delivers zeros without end, so the check has to look at the
    // link's target before anything is read.
    ASSERT_TRUE(QFile::link("/dev/zero", d.absolut("null.lg0")));
    // Writing a file below it turns ordner.lg0 into a folder that carries a record file's name.
    d.schreibe("ordner.lg0\\x");
    Satzdatei s;
    EXPECT_FALSE(s.ÖffnenDaten("null.lg0"));
    EXPECT_FALSE(s.ÖffnenDaten("ordner.lg0"));
    EXPECT_EQ(s.fehler(), Satzfehler::KeinZugriff);
}
