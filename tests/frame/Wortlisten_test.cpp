/*
 * Checks the word list files in two ways: byte for byte against records built here from separate
 * tables, and record by record through Satzdatei. The tables pass through wörter(), which puts
 * them in file order and fills them up, and datei(), which turns them into records of 128 bytes.
 * The writers find their place through the global Datenpfad, so a data folder has to be set up
 * before they are called. The last two cases start from an older, longer list and from a folder
 * that cannot be made.
 */
#include "frame/Globals.h"
#include "frame/Satzdatei.h"
#include "frame/Wortlisten.h"
#include "support/Testumgebung.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

using namespace kh;

namespace {

// The words of "Wörter schreiben", level by level.
const char* const stufen[17] = {
    "Oma Opa Öl Tal Wal Bus Los Mama Papa Mofa",
    "Sofa Foto Kino Dino Popo Judo Karo Kanu Dame Dose",
    "Löwe Note Rose Hose Rute Hüte Lupe Luke Wabe Tüte",
    "Rabe Hupe Nase Hase Esel Igel Ofen Datum Kamin Fasan",
    "Pokal Pedal Ananas Kamera Salami Amerika Pelikan Telefon Medizin Kamel",
    "Regal Lawine Kanone Rakete Kapuze Tapete Karate Melone Tomate Banane",
    "Rosine Karawane Limonade Faden Kugel Laden Nagel Nadel Nudel Regen",
    "Tafel Wagen Besen Haken Nebel Hügel Kegel Kabel Hebel Pudel",
    "Hotel Hobel Bogen Gabel Hafen Segel Bügel Küken Iglu Pilze",
    "Halma Zebra Tante Balkon Zirkus Sultan Kürbis Samson Tandem Fotograf",
    "Mikrofon Sense Tulpe Salbe Birne Kiste Lampe Palme Weste Wunde",
    "Wüste Hunde Taste Maske Bombe Falke Ente Tinte Perle Flinte",
    "Wolke Bürste Matrose Sandale Zitrone Mandarine Pampelmuse Laterne Ampel Insel",
    "Distel Pinsel Tempel Nudeln Felsen Windel Mantel Balken Ferkel Gürtel",
    "Korken Kurbel Kordel Lastwagen Regenbogen Film Salz Dorf Herz Holz",
    "Golf Polizist Glas Klo Gras Kran Oase Bluse Kröte Blume",
    "Grube Krone Brezel Kragen Knoten Knospe Krokus Praline Krokodil Trampolin",
};

// The pieces are joined into one string, so each but the last ends with a space; without it "LUPE"
// and "MAUS" would become one word. The 35 words are not filled up with "*" as the other lists
// are.
const char* const anlautwörter =
    "AMEISE ÄPFEL AUTO BÄR COMPUTER CHINESE DOSE ELEFANT EIS EULE FISCH GIRAFFE HUT IGEL JACKE KERZE LUPE "
    "MAUS NADEL OHR ÖL PAPAGEI PFERD QUARTETT ROLLER SONNE SCHIFF TIGER UHR ÜBERFALL VOGEL WAL XYLOPHON "
    "YPSILON ZAHN";

QStringList wörter(bool groß)
{
    QStringList liste;
    for (const char* s : stufen)
        liste += QString::fromUtf8(s).split(QLatin1Char(' '));
    // Works on Unicode text, so "Öl" becomes "ÖL" and "Hüte" becomes "HÜTE".
    if (groß)
        for (QString& w : liste)
            w = w.toUpper();
    // The 17 levels of ten words give 170 entries, so 30 asterisks follow as records 171 to 200.
    while (liste.size() < 200)
        liste << QStringLiteral("*");
    return liste;
}

// A text record written by hand: length, Windows-1252 bytes, zero fill.
QByteArray datei(const QStringList& texte)
{
    QByteArray b;
    for (const QString& t : texte) {
        QByteArray satz(128, '\0');
        const QByteArray text = t.toLatin1(); // the words hold no character beyond Latin-1
        // The length counts the text's bytes, low byte first. "Öl" gives 02 00 D6 6C, followed by
        // 124 zero bytes.
        qToLittleEndian<quint16>(quint16(text.size()), satz.data());
        // Replaces as many bytes as it puts in, so the record keeps its 128 bytes.
        satz.replace(2, text.size(), text);
        b += satz;
    }
    return b;
}

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    // A file that cannot be opened reads as empty, which the comparisons then report as a
    // difference.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::string sha256(const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex().toStdString(); }

} // namespace

TEST(Wortlisten, DreiListenByteGenauWieDieTabellen)
{
    TestDatenordner d;
    ASSERT_TRUE(WortschatzErstellen1());
    ASSERT_TRUE(WortschatzErstellen2());
    ASSERT_TRUE(AnlautwörterErstellen());

    struct Fall {
        const char* datei;
        QStringList texte;
        const char* hash;
    };
    // The hash holds the content fixed even if a word were changed both here and in the writers,
    // which the comparison by bytes alone would let pass.
    const std::vector<Fall> fälle = {
        {"data/wortschatz.dg1", wörter(false), "6719a9893f240a5fe9eecd2d768552a019648e2a1ace0e6bd4fd8a232a0f7e80"},
        {"data/wortschatz.dg2", wörter(true), "883a2a457375212aa18bca44783b43d2c6cd5f0bb96a482daf4149c8e7473e26"},
        {"data/anlautwörter.dg1", QString::fromUtf8(anlautwörter).split(QLatin1Char(' ')),
         "46fae4a05cc8964adc4988e953e6026eed0e732e394524c1aa4627578675dc0c"},
    };
    for (const Fall& f : fälle) {
        const QByteArray inhalt = lies(d.absolut(QString::fromUtf8(f.datei)));
        // Tells a wrong number of records apart from wrong content: 200 entries make 25600 bytes,
        // 35 make 4480. The content is compared inside EXPECT_TRUE, so a failure does not print
        // the whole file.
        EXPECT_EQ(inhalt.size(), f.texte.size() * 128) << f.datei;
        EXPECT_TRUE(inhalt == datei(f.texte)) << f.datei;
        EXPECT_EQ(sha256(inhalt), f.hash) << f.datei;
    }
}

TEST(Wortlisten, RandsätzeLesenSichZurück)
{
    TestDatenordner d;
    ASSERT_TRUE(WortschatzErstellen1());
    ASSERT_TRUE(WortschatzErstellen2());
    ASSERT_TRUE(AnlautwörterErstellen());
    struct Fall {
        const char* datei;
        int satz;
        const char* text;
    };
    // Level n starts at record (n - 1) * 10 + 1, so 21 opens the third level and 161 the last.
    // Record 170 is the last word, 171 the first asterisk and 200 the last one. A record past the
    // end, 201 or 36, reads as empty text.
    const Fall fälle[] = {
        {"data\\wortschatz.dg1", 3, "Öl"},        {"data\\wortschatz.dg2", 3, "ÖL"},
        {"data\\wortschatz.dg1", 21, "Löwe"},     {"data\\wortschatz.dg2", 26, "HÜTE"},
        {"data\\wortschatz.dg1", 161, "Grube"},   {"data\\wortschatz.dg2", 161, "GRUBE"},
        {"data\\wortschatz.dg1", 170, "Trampolin"}, {"data\\wortschatz.dg2", 170, "TRAMPOLIN"},
        {"data\\wortschatz.dg1", 171, "*"},       {"data\\wortschatz.dg2", 171, "*"},
        {"data\\wortschatz.dg1", 200, "*"},       {"data\\wortschatz.dg2", 200, "*"},
        {"data\\wortschatz.dg1", 201, ""},        {"data\\anlautwörter.dg1", 1, "AMEISE"},
        {"data\\anlautwörter.dg1", 21, "ÖL"},     {"data\\anlautwörter.dg1", 35, "ZAHN"},
        {"data\\anlautwörter.dg1", 36, ""},
    };
    for (const Fall& f : fälle) {
        Satzdatei s;
        ASSERT_TRUE(s.ÖffnenDaten(QString::fromUtf8(f.datei)));
        EXPECT_EQ(s.TextLesen(f.satz), QString::fromUtf8(f.text)) << f.datei << " " << f.satz;
    }
}

TEST(Wortlisten, ErsetztEineAlteListeGanz)
{
    TestDatenordner d;
    // This is 100 records more than the new list has, so writing over the old file without cutting
    // it would leave a tail of "x".
    d.schreibe(QStringLiteral("data\\wortschatz.dg1"), QByteArray(300 * 128, 'x'));
    ASSERT_TRUE(WortschatzErstellen1());
    EXPECT_EQ(lies(d.absolut(QStringLiteral("data\\wortschatz.dg1"))), datei(wörter(false)));
}

TEST(Wortlisten, OhneSchreibbarenOrdnerKeineListe)
{
    // A file stands where the folder "data" belongs.
    QTemporaryDir ordner;
    // A file of that name stops the folder from being made even for root, whom missing permissions
    // would not stop.
    QFile sperre(ordner.filePath(QStringLiteral("data")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.write("kein Ordner");
    sperre.close();
    // Set by hand with its closing slash, since names are appended to it. It is global and is
    // cleared again below, before the temporary folder disappears.
    Datenpfad = ordner.path() + QLatin1Char('/');
    EXPECT_FALSE(WortschatzErstellen1());
    EXPECT_FALSE(AnlautwörterErstellen());
    Datenpfad.clear();
    // The failed attempts must not have replaced or emptied the file in the way.
    EXPECT_EQ(lies(sperre.fileName()), QByteArray("kein Ordner"));
}
