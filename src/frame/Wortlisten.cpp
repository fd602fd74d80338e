#include "frame/Wortlisten.h"

#include "frame/Globals.h"
#include "frame/Satzdatei.h"
#include "platform/Dateirechte.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kh {
namespace {

// Level s is words 10*s-9 .. 10*s, the easiest level first.
const char* const wörter[170] = {
    "Oma", "Opa", "Öl", "Tal", "Wal", "Bus", "Los", "Mama", "Papa", "Mofa",
    "Sofa", "Foto", "Kino", "Dino", "Popo", "Judo", "Karo", "Kanu", "Dame", "Dose",
    "Löwe", "Note", "Rose", "Hose", "Rute", "Hüte", "Lupe", "Luke", "Wabe", "Tüte",
    "Rabe", "Hupe", "Nase", "Hase", "Esel", "Igel", "Ofen", "Datum", "Kamin", "Fasan",
    "Pokal", "Pedal", "Ananas", "Kamera", "Salami", "Amerika", "Pelikan", "Telefon", "Medizin", "Kamel",
    "Regal", "Lawine", "Kanone", "Rakete", "Kapuze", "Tapete", "Karate", "Melone", "Tomate", "Banane",
    "Rosine", "Karawane", "Limonade", "Faden", "Kugel", "Laden", "Nagel", "Nadel", "Nudel", "Regen",
    "Tafel", "Wagen", "Besen", "Haken", "Nebel", "Hügel", "Kegel", "Kabel", "Hebel", "Pudel",
    "Hotel", "Hobel", "Bogen", "Gabel", "Hafen", "Segel", "Bügel", "Küken", "Iglu", "Pilze",
    "Halma", "Zebra", "Tante", "Balkon", "Zirkus", "Sultan", "Kürbis", "Samson", "Tandem", "Fotograf",
    "Mikrofon", "Sense", "Tulpe", "Salbe", "Birne", "Kiste", "Lampe", "Palme", "Weste", "Wunde",
    "Wüste", "Hunde", "Taste", "Maske", "Bombe", "Falke", "Ente", "Tinte", "Perle", "Flinte",
    "Wolke", "Bürste", "Matrose", "Sandale", "Zitrone", "Mandarine", "Pampelmuse", "Laterne", "Ampel", "Insel",
    "Distel", "Pinsel", "Tempel", "Nudeln", "Felsen", "Windel", "Mantel", "Balken", "Ferkel", "Gürtel",
    "Korken", "Kurbel", "Kordel", "Lastwagen", "Regenbogen", "Film", "Salz", "Dorf", "Herz", "Holz",
    "Golf", "Polizist", "Glas", "Klo", "Gras", "Kran", "Oase", "Bluse", "Kröte", "Blume",
    "Grube", "Krone", "Brezel", "Kragen", "Knoten", "Knospe", "Krokus", "Praline", "Krokodil", "Trampolin",
};

// By sound number: a ä au b c ch d e ei eu f g h i j k l m n o ö p pf qu r s sch t u ü v w x y z.
const char* const anlaute[35] = {
    "AMEISE", "ÄPFEL", "AUTO", "BÄR", "COMPUTER", "CHINESE", "DOSE", "ELEFANT", "EIS", "EULE",
    "FISCH", "GIRAFFE", "HUT", "IGEL", "JACKE", "KERZE", "LUPE", "MAUS", "NADEL", "OHR",
    "ÖL", "PAPAGEI", "PFERD", "QUARTETT", "ROLLER", "SONNE", "SCHIFF", "TIGER", "UHR", "ÜBERFALL",
    "VOGEL", "WAL", "XYLOPHON", "YPSILON", "ZAHN",
};

constexpr int WortschatzSätze = 200;

// Writes the texts as records 1..n into the file under the data folder, all
// at once: a crash leaves the old list or the new one, never half of it.
bool listeSchreiben(const QString& relativ, const QStringList& texte)
{
    const auto pfad = Datei(relativ);
    if (!pfad || !QDir().mkpath(QFileInfo(*pfad).path()))
        return false;
    QByteArray inhalt;
    for (const QString& t : texte) {
        const auto satz = Satzdatei::textSatz(t);
        if (!satz)
            return false;
        inhalt += *satz;
    }
    QSaveFile datei(*pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        return false;
    Dateirechte::freigeben(datei);
    return datei.commit();
}

QStringList mitFüller(QStringList texte)
{
    while (texte.size() < WortschatzSätze)
        texte << QStringLiteral("*");
    return texte;
}

} // namespace

QStringList Wortschatz(bool großbuchstaben)
{
    QStringList liste;
    for (const char* w : wörter) {
        const QString wort = QString::fromUtf8(w);
        liste << (großbuchstaben ? wort.toUpper() : wort);
    }
    return liste;
}

QStringList Anlautwörter()
{
    QStringList liste;
    for (const char* w : anlaute)
        liste << QString::fromUtf8(w);
    return liste;
}

bool WortschatzErstellen1()
{
    return listeSchreiben(QStringLiteral("data\\wortschatz.dg1"), mitFüller(Wortschatz(false)));
}

bool WortschatzErstellen2()
{
    return listeSchreiben(QStringLiteral("data\\wortschatz.dg2"), mitFüller(Wortschatz(true)));
}

bool AnlautwörterErstellen()
{
    return listeSchreiben(QStringLiteral("data\\anlautwörter.dg1"), Anlautwörter());
}

} // namespace kh
