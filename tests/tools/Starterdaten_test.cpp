#include "frame/Satzdatei.h"
#include "frame/Startpruefung.h"
#include "frame/Wortlisten.h"
#include "pad/Tasten.h"
#include "platform/Aussprache.h"
#include "platform/Klang.h"
#include "platform/Strichfilm.h"
#include "platform/rtf/RtfLeser.h"
#include "support/Anlauttabelle.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtEndian>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace kh;

namespace {

QString werkzeug() { return QCoreApplication::applicationDirPath() + QStringLiteral("/kladdenhafen-daten"); }

struct Lauf {
    int code = -1;
    QString ausgabe, fehler;
};

Lauf starten(const QStringList& argumente)
{
    QProcess p;
    p.start(werkzeug(), argumente);
    Lauf l;
    if (!p.waitForFinished(120000))
        return l;
    l.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.ausgabe = QString::fromLocal8Bit(p.readAllStandardOutput());
    l.fehler = QString::fromLocal8Bit(p.readAllStandardError());
    return l;
}

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under `ordner` by relative path, with its bytes.
std::map<QString, QByteArray> inhalt(const QString& ordner)
{
    std::map<QString, QByteArray> m;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        m[p.mid(ordner.size())] = lesen(p);
    }
    return m;
}

// The starter folder is built twice, once per folder, for the whole suite.
class Starterdaten : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ordner1 = new QTemporaryDir;
        ordner2 = new QTemporaryDir;
        // The runs also list their phoneme strings and the emoji in the
        // pictures; the bytes must not change.
        lauf1 = starten({QStringLiteral("--lautschrift"), ordner1->path() + QStringLiteral("/neu/Daten")});
        lauf2 = starten({QStringLiteral("--emoji"), ordner2->path()});
    }
    static void TearDownTestSuite()
    {
        delete ordner1;
        delete ordner2;
    }
    static QString pfad(const QString& relativ)
    {
        QString r = relativ;
        r.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return ordner1->path() + QStringLiteral("/neu/Daten/") + r;
    }

    static inline QTemporaryDir* ordner1 = nullptr;
    static inline QTemporaryDir* ordner2 = nullptr;
    static inline Lauf lauf1, lauf2;
};

TEST_F(Starterdaten, OrdnerBestehtDieStartpruefung)
{
    ASSERT_TRUE(QFileInfo::exists(werkzeug())) << "kladdenhafen-daten is not built";
    ASSERT_EQ(lauf1.code, 0) << qPrintable(lauf1.fehler);
    const QString ordner = ordner1->path() + QStringLiteral("/neu/Daten/");
    EXPECT_TRUE(Startpruefung::fehlendeMarker(ordner).isEmpty())
        << qPrintable(Startpruefung::fehlendeMarker(ordner).join(QLatin1Char(' ')));
    EXPECT_TRUE(Startpruefung::ordnerZulässig(ordner));
    EXPECT_TRUE(lauf1.ausgabe.contains(QLatin1String("Fertig")));
}

TEST_F(Starterdaten, ZweiLäufeGebenDieselbenBytes)
{
    ASSERT_EQ(lauf1.code, 0);
    ASSERT_EQ(lauf2.code, 0) << qPrintable(lauf2.fehler);
    const auto a = inhalt(ordner1->path() + QStringLiteral("/neu/Daten/"));
    const auto b = inhalt(ordner2->path() + QLatin1Char('/'));
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << qPrintable(name);
        EXPECT_TRUE(b.at(name) == bytes) << qPrintable(name);
    }
    // Building over an existing folder gives the same bytes again.
    ASSERT_EQ(starten({ordner2->path()}).code, 0);
    EXPECT_TRUE(inhalt(ordner2->path() + QLatin1Char('/')) == b);
}

TEST_F(Starterdaten, BilderSindEchteBilder)
{
    ASSERT_EQ(lauf1.code, 0);
    const QString gif = pfad(QStringLiteral("bilder\\dg_amerika.gif"));
    EXPECT_EQ(QImageReader(gif).format(), "gif");
    const QImage welt(gif);
    ASSERT_FALSE(welt.isNull());
    // A rendered picture, not a blank: many colours.
    QSet<QRgb> farben;
    for (int y = 0; y < welt.height(); ++y)
        for (int x = 0; x < welt.width(); ++x)
            farben.insert(welt.pixel(x, y));
    EXPECT_GT(farben.size(), 20);

    const QString bmp = pfad(QStringLiteral("Screens\\Start.bmp"));
    EXPECT_EQ(QImageReader(bmp).format(), "bmp");
    EXPECT_EQ(QImage(bmp).size(), QSize(800, 600));
}

// No picture contains the picture of another word: a child who sees the
// pad's dinosaur on the cinema's screen says "Dino". Told by the emoji the
// builder painted: no drawing among the word and key pictures paints the
// emoji that is another word's whole picture, except where a picture is
// named by the things it is made of.
TEST_F(Starterdaten, KeinBildEnthältDasBildEinesAnderenWortes)
{
    ASSERT_EQ(lauf2.code, 0) << qPrintable(lauf2.fehler);
    QHash<QString, QString> wortDerTaste;
    for (const Anlautzeile& z : Anlauttabelle())
        wortDerTaste.insert(Tastenbild(TasteAusZweiSchreibweisen(z.taste), z.variante), z.wort.toLower());
    QHash<QString, QString> wortDesEmoji;    // emoji -> the word whose whole picture it is
    std::vector<std::pair<QString, QStringList>> zeichnungen; // word, emoji painted into its drawing
    static const QString wortbild = QStringLiteral("bilder\\dg_");
    for (const QString& zeile : lauf2.ausgabe.split(QLatin1Char('\n'))) {
        const QStringList felder = zeile.split(QLatin1Char('\t')); // file, emoji, parts
        if (felder.size() != 3)
            continue;
        const QString wort = felder[0].startsWith(wortbild) ? felder[0].mid(wortbild.size()).chopped(4)
                                                            : wortDerTaste.value(felder[0]);
        if (wort.isEmpty())
            continue;
        if (!felder[1].isEmpty())
            wortDesEmoji.insert(felder[1], wort);
        if (!felder[2].isEmpty())
            zeichnungen.push_back({wort, felder[2].split(QLatin1Char(' '))});
    }
    ASSERT_TRUE(wortDesEmoji.contains(QStringLiteral("🦕")));

    // Pictures named by the things they are made of, other words' pictures
    // among them.
    const std::set<std::pair<QString, QString>> gewollt = {
        {"obst", "apfel"},  {"obst", "banane"},  {"obst", "birne"}, {"obst", "mandarine"}, // fruit together
        {"laden", "apfel"}, {"laden", "banane"}, {"laden", "brot"}, {"laden", "käse"}, // small in its window
        {"unfall", "auto"},         // two cars run into each other
        {"überschwemmung", "haus"}, // a house standing in the flood
        {"wabe", "biene"},          // a small bee on the comb that fills the picture
        {"oase", "palme"},          // palms round a pool in the sand
        {"hafen", "schiff"},        // a ship at the quay, by the lighthouse
    };
    std::set<std::pair<QString, QString>> gefunden;
    for (const auto& [wort, teile] : zeichnungen)
        for (const QString& teil : teile)
            if (wortDesEmoji.contains(teil) && wortDesEmoji.value(teil) != wort)
                gefunden.insert({wort, wortDesEmoji.value(teil)});
    for (const auto& [wort, anderes] : gefunden)
        EXPECT_TRUE(gewollt.count({wort, anderes}))
            << qPrintable(wort) << " zeigt das Bild von " << qPrintable(anderes);
}

// No picture is drawn from an emoji a teacher would hesitate to show six-
// year-olds: the horned demons, and the person with a turban, which shows a
// people rather than a sultan or any other word.
TEST_F(Starterdaten, KeinBildAusEinemEmojiDasKinderNichtSehenSollen)
{
    ASSERT_EQ(lauf2.code, 0) << qPrintable(lauf2.fehler);
    for (const QString& zeile : lauf2.ausgabe.split(QLatin1Char('\n'))) {
        const QStringList felder = zeile.split(QLatin1Char('\t')); // file, emoji, parts
        if (felder.size() != 3)
            continue;
        for (const char* emoji : {"👹", "👺", "👳"})
            EXPECT_FALSE(felder[1].contains(QString::fromUtf8(emoji)) || felder[2].contains(QString::fromUtf8(emoji)))
                << qPrintable(felder[0]) << " zeigt " << emoji;
    }
}

TEST_F(Starterdaten, KlängeSindGesprocheneWavs)
{
    ASSERT_EQ(lauf1.code, 0);
    for (const char* name : {"wav\\A.wav", "wav2\\auge.wav", "wav3\\Amerika\\dg_amerika0.wav"}) {
        SCOPED_TRACE(name);
        const QByteArray wav = lesen(pfad(QString::fromUtf8(name)));
        ASSERT_GT(wav.size(), 44);
        EXPECT_TRUE(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ");
        EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
        const auto klang = wavDekodieren(wav);
        ASSERT_TRUE(klang);
        EXPECT_GT(klang->dauer(), 0.1);
        // Something is spoken, not silence.
        qint16 spitze = 0;
        for (qsizetype i = 44; i + 1 < wav.size(); i += 2)
            spitze = std::max<qint16>(spitze, qAbs(qFromLittleEndian<qint16>(wav.constData() + i)));
        EXPECT_GT(spitze, 1000);
    }
}

// Every phoneme string the builder speaks, and every row of the
// pronunciation table, is one the voice reads back as it stands: a name the
// voice lacks would cut the sound short, and a b, d or g it devoices would
// sound like p, t or k.
TEST_F(Starterdaten, LautschriftLiestSichUnverändert)
{
    ASSERT_EQ(lauf1.code, 0);
    QStringList lautschrift;
    QSet<QString> dateien;
    static const QRegularExpression zeile(QStringLiteral("^\\[\\[(.*)\\]\\] (.*)$"));
    for (const QString& z : lauf1.ausgabe.split(QLatin1Char('\n'))) {
        const auto treffer = zeile.match(z);
        if (!treffer.hasMatch())
            continue;
        if (!lautschrift.contains(treffer.captured(1)))
            lautschrift << treffer.captured(1);
        dateien << treffer.captured(2);
    }
    for (const char* d : {"wav3\\Kürbis\\dg_kürbis4.wav", "wav3\\Bus\\dg_bus1.wav", "Lesefibel\\1\\b.wav",
                          "wav\\A.wav"})
        EXPECT_TRUE(dateien.contains(QString::fromUtf8(d))) << d;
    ASSERT_FALSE(Aussprachetabelle().empty());
    for (const Ausspracheregel& r : Aussprachetabelle())
        if (!lautschrift.contains(r.phoneme))
            lautschrift << r.phoneme;

    // The voice reads one paragraph a line.
    QTemporaryDir tmp;
    QFile liste(tmp.filePath(QStringLiteral("lautschrift.txt")));
    ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
    for (const QString& l : lautschrift)
        liste.write("[[" + l.toUtf8() + "]]\n\n");
    liste.close();
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("de"), QStringLiteral("-q"),
                                               QStringLiteral("-x"), QStringLiteral("-f"), liste.fileName()});
    ASSERT_TRUE(espeak.waitForFinished(120000)) << "espeak-ng did not run";
    const QStringList gelesen = QString::fromUtf8(espeak.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(gelesen.size(), lautschrift.size());
    for (qsizetype i = 0; i < lautschrift.size(); ++i)
        EXPECT_EQ(gelesen[i].trimmed(), lautschrift[i]);
}

// Spoken text is listed too, with the phonemes the voice spoke: a whole
// word of the pronunciation table as the table says it, on the pad and in
// the word recordings alike, an instruction as the voice reads it.
TEST_F(Starterdaten, LautschriftNenntGesprochenenText)
{
    ASSERT_EQ(lauf1.code, 0);
    std::map<QString, std::pair<QString, QString>> gesprochen; // file -> phonemes, text
    for (const QString& z : lauf1.ausgabe.split(QLatin1Char('\n'))) {
        const QStringList felder = z.split(QLatin1Char('\t'));
        if (felder.size() == 3)
            gesprochen[felder[1]] = {felder[0], felder[2]};
    }
    const std::map<QString, QString> wörter = {
        {"wav3\\Blume\\dg_blume0.wav", "Blume"},
        {"wav3\\Kabel\\dg_kabel0.wav", "Kabel"},
        {"Lesefibel\\2\\Anlaut_i.wav", "Iglu"},
    };
    for (const auto& [datei, wort] : wörter) {
        SCOPED_TRACE(datei.toStdString());
        ASSERT_TRUE(gesprochen.count(datei));
        EXPECT_EQ(gesprochen[datei].second, wort);
        EXPECT_EQ(gesprochen[datei].first, Aussprache(wort).value_or(QString()));
    }
    const auto hinweis = gesprochen.find(QStringLiteral("wav2\\unverändert.wav"));
    ASSERT_NE(hinweis, gesprochen.end());
    EXPECT_TRUE(hinweis->second.second.startsWith(QLatin1String("Du hast noch nichts")));
    EXPECT_TRUE(hinweis->second.first.contains(QLatin1String("n'ICts")));
}

// A word's beginnings say its vowels as its whole recording does ("Blum"
// with the u of "Blume"): the vowels of its longest beginning are the whole
// word's first vowels.
TEST_F(Starterdaten, AnfängeHabenDieVokaleDesGanzenWorts)
{
    ASSERT_EQ(lauf1.code, 0);
    QHash<QString, QString> phoneme; // file -> phonemes, given or spoken
    static const QRegularExpression gegeben(QStringLiteral("^\\[\\[(.*)\\]\\] (.*)$"));
    for (const QString& z : lauf1.ausgabe.split(QLatin1Char('\n'))) {
        const QStringList felder = z.split(QLatin1Char('\t'));
        if (const auto treffer = gegeben.match(z); treffer.hasMatch())
            phoneme.insert(treffer.captured(2), treffer.captured(1));
        else if (felder.size() == 3)
            phoneme.insert(felder[1], felder[0]);
    }
    const auto vokale = [](const QString& p) { return Vokallaute(p).replaceInStrings(QStringLiteral("3"), QStringLiteral("@")); };
    for (const QString& wort : Wortschatz(false)) {
        const auto datei = [&](qsizetype n) { return QStringLiteral("wav3\\%1\\dg_%2%3.wav").arg(wort, wort.toLower()).arg(n); };
        ASSERT_TRUE(phoneme.contains(datei(0)) && phoneme.contains(datei(wort.size() - 1))) << wort.toStdString();
        const QStringList ganz = vokale(phoneme[datei(0)]), anfang = vokale(phoneme[datei(wort.size() - 1)]);
        EXPECT_EQ(anfang, ganz.mid(0, anfang.size()))
            << wort.toStdString() << " [" << phoneme[datei(0)].toStdString() << "] ["
            << phoneme[datei(wort.size() - 1)].toStdString() << "]";
    }
}

TEST_F(Starterdaten, StandardTastaturIstEinNeuesLayout)
{
    ASSERT_EQ(lauf1.code, 0);
    const QString pad = pfad(QStringLiteral("Lesefibel\\'Standard.pad"));
    EXPECT_EQ(QFileInfo(pad).size(), 45 * Satzdatei::Satzlänge);
    Satzdatei s;
    ASSERT_TRUE(s.Öffnen(pad));
    for (int r = 1; r <= 45; ++r) {
        EXPECT_EQ(s.ZahlLesen(r).typ(), Satzzahl::Typ::Integer) << r;
        EXPECT_EQ(s.ZahlLesen(r).wert(), 1) << r; // variant 1, rare sounds locked
    }
}

TEST_F(Starterdaten, LeereGeschichteUndMarken)
{
    ASSERT_EQ(lauf1.code, 0);
    const QByteArray rtf = lesen(pfad(QStringLiteral("Klassen\\Leer.rtf")));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("vorher"));
    const auto ergebnis = rtf::rtfLesen(rtf, doc);
    EXPECT_TRUE(ergebnis.ok) << qPrintable(ergebnis.fehler);
    EXPECT_TRUE(doc.toPlainText().isEmpty());
    // A new story starts at the palette's middle size, not at 12 pt.
    EXPECT_EQ(QTextCursor(&doc).charFormat().fontPointSize(), 25.0);

    EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("data\\Musterklasse\\Musterkind._"))));
    EXPECT_TRUE(Strichfilm::lesen(lesen(pfad(QStringLiteral("swf\\ae-gr-1.swf")))));
}

TEST(StarterdatenAufruf, FehlerGebenMeldungUndCode)
{
    EXPECT_EQ(starten({}).code, 2);
    // The target is a file, so no folder can be made there.
    QTemporaryDir tmp;
    QFile datei(tmp.path() + QStringLiteral("/belegt"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    const Lauf l = starten({datei.fileName()});
    EXPECT_EQ(l.code, 1);
    EXPECT_TRUE(l.fehler.contains(QLatin1String("kann nicht angelegt werden")));
}

} // namespace
