#include "platform/Pfad.h"
#include "support/Klanganalyse.h"
#include "support/Starterordner.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>

namespace kh {
namespace {

class Hörlautstärke : public Starterordner {};

// The spoken instructions: every row of the builder's "sprache-*.csv" tables
// whose text is German, not [[phonemes]].
QStringList anweisungen()
{
    QStringList namen;
    const QDir inhalt(QStringLiteral(KH_FIXTURES "/../../tools/daten/inhalt"));
    for (const QString& tabelle : inhalt.entryList({QStringLiteral("sprache-*.csv")}, QDir::Files)) {
        QFile f(inhalt.filePath(tabelle));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << tabelle.toStdString();
        for (const QString& z : QString::fromUtf8(f.readAll()).split(u'\n')) {
            const QStringList felder = z.split(u';');
            if (!z.startsWith(u'#') && felder.size() == 2 && !felder[1].trimmed().startsWith(QLatin1String("[[")))
                namen << felder[0].trimmed();
        }
    }
    return namen;
}

// Every letter sound, initial-sound word and word recording is about as loud
// as the pad's vowels, so a volume that suits "a" suits "h" and "p" too, and
// none of them is clipped.
TEST_F(Hörlautstärke, LauteUndAufnahmenSoLautWieDieVokale)
{
    double vokale = 0;
    for (const char* v : {"a", "e", "i", "o", "u"}) {
        const auto klang = pcmLaden(pfad() + QStringLiteral("Lesefibel/1/%1.wav").arg(QLatin1String(v)));
        ASSERT_TRUE(klang) << v;
        vokale += lautheit(*klang) / 5;
    }
    EXPECT_GT(vokale, -25.0);

    QStringList dateien;
    for (const QString& ordner : {QStringLiteral("Lesefibel"), QStringLiteral("wav3")}) {
        QDirIterator it(pfad() + ordner, {QStringLiteral("*.wav")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            dateien << it.next();
    }
    // The word machines' letter sounds: one letter before ".wav".
    QDirIterator wav(pfad() + QStringLiteral("wav"), {QStringLiteral("?.wav")}, QDir::Files);
    while (wav.hasNext())
        dateien << wav.next();
    EXPECT_GT(dateien.size(), 1000);

    for (const QString& datei : dateien) {
        SCOPED_TRACE(datei.mid(pfad().size()).toStdString());
        const auto klang = pcmLaden(datei);
        ASSERT_TRUE(klang);
        const double l = lautheit(*klang);
        EXPECT_GT(l, vokale - 12);
        EXPECT_LT(l, vokale + 12);
        const auto [leisester, lautester] = std::minmax_element(klang->samples.begin(), klang->samples.end());
        EXPECT_GT(*leisester, -32768);
        EXPECT_LT(*lautester, 32767);
    }
}

// The word machines' words and every spoken instruction are as loud as the
// word recordings, so a sentence and the word it leads to need one volume.
// Each lies within 2 dB of the recordings' mean (measured: 0.3 dB at most;
// without the peak limiter long sentences were 4 dB below, unlevelled up to
// 6.8 dB). The same word spoken for the word machine
// and recorded for the word list differs by at most 0.8 dB (unlevelled, the
// machine's was 1.6 to 6.2 dB quieter).
TEST_F(Hörlautstärke, AnweisungenUndMaschinenwörterSoLautWieDieAufnahmen)
{
    std::map<QString, double> aufnahmen; // "dg_oma0" -> loudness
    double mittel = 0;
    QDirIterator wav3(pfad() + QStringLiteral("wav3"), {QStringLiteral("dg_*0.wav")}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (wav3.hasNext()) {
        const QString datei = wav3.next();
        const auto klang = pcmLaden(datei);
        ASSERT_TRUE(klang) << datei.toStdString();
        mittel += aufnahmen[QFileInfo(datei).completeBaseName()] = lautheit(*klang);
    }
    ASSERT_GT(aufnahmen.size(), 100u);
    mittel /= double(aufnahmen.size());

    QStringList dateien;
    QDirIterator wav2(pfad() + QStringLiteral("wav2"), {QStringLiteral("*.wav")}, QDir::Files);
    while (wav2.hasNext())
        dateien << wav2.next();
    const QStringList namen = anweisungen();
    EXPECT_GT(namen.size(), 50);
    for (const QString& name : namen) {
        const auto datei = Pfad::auflösen(pfad(), name);
        ASSERT_TRUE(datei && QFileInfo::exists(*datei)) << name.toStdString();
        dateien << *datei;
    }
    dateien.removeDuplicates();

    int paare = 0;
    for (const QString& datei : dateien) {
        SCOPED_TRACE(datei.mid(pfad().size()).toStdString());
        const auto klang = pcmLaden(datei);
        ASSERT_TRUE(klang);
        const double l = lautheit(*klang);
        EXPECT_NEAR(l, mittel, 2.0);
        const QString wort = QFileInfo(datei).completeBaseName().toLower();
        const auto aufnahme = aufnahmen.find(QStringLiteral("dg_") + wort + QLatin1Char('0'));
        if (datei.contains(QLatin1String("/wav2/")) && aufnahme != aufnahmen.end()) {
            ++paare;
            EXPECT_NEAR(l, aufnahme->second, 1.5);
        }
    }
    EXPECT_GT(paare, 40);
}

} // namespace
} // namespace kh
