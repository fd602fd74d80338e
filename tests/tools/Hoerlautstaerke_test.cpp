#include "support/Klanganalyse.h"
#include "support/Starterordner.h"

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace kh {
namespace {

class Hörlautstärke : public Starterordner {};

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

} // namespace
} // namespace kh
