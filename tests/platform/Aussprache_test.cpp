#include "platform/Aussprache.h"
#include "platform/Sprachsynthese.h"
#include "texts/TextVorlesen.h"
#include "words/Wortkettenzug.h"

#include <QSet>
#include <gtest/gtest.h>

namespace kh {
namespace {

QString inKlammern(const char* wort) { return QStringLiteral("[[%1]]").arg(Aussprache(QString::fromUtf8(wort)).value_or(QString())); }

TEST(Aussprache, TabelleHatGrundUndKeinWortDoppelt)
{
    ASSERT_GT(Aussprachetabelle().size(), size_t(30));
    QSet<QString> gesehen;
    for (const Ausspracheregel& r : Aussprachetabelle()) {
        SCOPED_TRACE(r.wort.toStdString());
        EXPECT_FALSE(r.phoneme.isEmpty());
        EXPECT_FALSE(r.grund.isEmpty());
        EXPECT_FALSE(r.phoneme.contains(QLatin1Char(' ')) || r.phoneme.contains(QLatin1String("]]")));
        EXPECT_FALSE(gesehen.contains(r.wort.toLower()));
        gesehen << r.wort.toLower();
    }
}

// Stories are read lower-cased, the word chain may show capitals: a word is
// found in any case, whole, with the punctuation around it left in place.
TEST(Aussprache, SprechtextErsetztGanzeWörterJederSchreibung)
{
    ASSERT_TRUE(Aussprache(QStringLiteral("Blume")));
    const struct {
        const char* text;
        QString erwartet;
    } fälle[] = {
        {"Die Blume blüht.", "Die " + inKlammern("Blume") + " blüht."},
        {"blume", inKlammern("Blume")},
        {"BLUME", inKlammern("Blume")},
        {"Gans.", inKlammern("Gans") + "."},
        {"Hotel!", inKlammern("Hotel") + "!"},
        {"Kabel, Zebra", inKlammern("Kabel") + ", " + inKlammern("Zebra")},
        {"\"Iglu\"", "\"" + inKlammern("Iglu") + "\""},
        // Hyphenated: whole where the table has it, else part by part.
        {"U-Boot", inKlammern("U-Boot")},
        {"Nashorn-Baby", inKlammern("Nashorn") + "-Baby"},
        // Only whole words: longer words and single letters stay as written.
        {"Blumen Gänse Mh A", "Blumen Gänse Mh A"},
        {"Hallo, wie heißt du?", "Hallo, wie heißt du?"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(Sprechtext(QString::fromUtf8(f.text)), f.erwartet) << f.text;
}

// A child's story or name must not smuggle in phonemes.
TEST(Aussprache, GetippteKlammernÖffnenKeineLautschrift)
{
    for (const char* text : {"[[x]]", "a[[b", "]]Blume[[", "[[[haUs]]]", "[Blume]"}) {
        const QString s = Sprechtext(QString::fromUtf8(text));
        const QString ohneTabelle = QString(s).remove(inKlammern("Blume"));
        EXPECT_FALSE(ohneTabelle.contains(u'[') || ohneTabelle.contains(u']')) << text << " -> " << s.toStdString();
    }
}

// What the voice really speaks: a story's word and a word-chain word as the
// table says, typed brackets read as text.
TEST(Aussprache, DieStimmeSprichtWasDieTabelleSagt)
{
    const auto gesprochen = [](const QString& text) {
        QString lautschrift;
        EXPECT_TRUE(synthetisieren(text, Sprachart::Text, StandardTempo, &lautschrift)) << text.toStdString();
        return lautschrift;
    };
    QString satz;
    for (const Vorlesewort& w : Vorlesewörter(QStringLiteral("Die Blume blüht."), 0))
        if (w.sprechtext.startsWith(QLatin1String("blume")))
            satz = gesprochen(w.sprechtext);
    EXPECT_EQ(satz, *Aussprache(QStringLiteral("Blume")));
    EXPECT_TRUE(gesprochen(QStringLiteral("Die Blume blüht.")).contains(*Aussprache(QStringLiteral("Blume"))));
    EXPECT_EQ(gesprochen(Sprechform(QStringLiteral("ZEBRA**"))), *Aussprache(QStringLiteral("Zebra")));
    // As phonemes "x" would be the ach sound; as text it is the letter's name.
    EXPECT_TRUE(gesprochen(QStringLiteral("[[x]]")).contains(QLatin1String("Iks")));
}

} // namespace
} // namespace kh
