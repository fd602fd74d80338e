#include "pad/Anlauttastatur.h"
#include "pad/Tasten.h"
#include "support/Anlauttabelle.h"
#include "support/Stimme.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

using namespace kh;

namespace {

QString ohneZeichen(QString phoneme)
{
    static const QRegularExpression sprache(QStringLiteral("\\([a-z]+\\)")), zeichen(QStringLiteral("[_!|',%=\\s]"));
    return phoneme.remove(sprache).remove(zeichen);
}

// How the voice that records the words says each of them, the
// pronunciation table applied: stress and word-boundary marks removed.
QStringList gesprochen(const QStringList& wörter)
{
    QStringList zeilen = Stimmlesung(wörter);
    for (QString& z : zeilen)
        z = ohneZeichen(z);
    return zeilen;
}

} // namespace

// Every word on the pad begins with its key's sound as the child hears it
// spoken: a short-vowel key's word with the short vowel, a vowel key's with
// the long one, the letter groups with their own sound. ch is left out: no
// word a child knows begins with its sound.
TEST(Anlautwoerter, JedesWortBeginntMitDemLautSeinerTaste)
{
    const std::map<QString, QStringList> anfang = {
        {"qu", {"kv"}}, {"w", {"v"}},   {"ek", {"E"}},   {"e", {"e:"}},  {"r", {"R", "r"}}, {"t", {"t"}},
        {"z", {"ts"}},  {"uk", {"U"}},  {"u", {"u:"}},   {"ik", {"I"}},  {"i", {"i:"}},     {"ok", {"O"}},
        {"o", {"o:"}},  {"p", {"p"}},   {"ü", {"y:"}},   {"ak", {"a"}},  {"a", {"A:"}},     {"s", {"z"}},
        {"d", {"d"}},   {"f", {"f"}},   {"g", {"g"}},    {"h", {"h"}},   {"j", {"j"}},      {"k", {"k"}},
        {"l", {"l"}},   {"ö", {"Y:"}},  {"ä", {"E:", "E"}}, {"sp", {"Sp"}}, {"st", {"St"}},  {"y", {"j"}},
        {"x", {"ks"}},  {"c", {"k"}},   {"v", {"f"}},    {"b", {"b"}},   {"n", {"n"}},      {"m", {"m"}},
        {"pf", {"pF"}}, {"au", {"aU"}}, {"ei", {"aI"}},  {"eu", {"OY"}}, {"sch", {"S"}},
    };
    const std::vector<Anlautzeile> zeilen = Anlauttabelle();
    QStringList wörter;
    for (const Anlautzeile& z : zeilen)
        wörter << z.wort;
    const QStringList stimme = gesprochen(wörter);
    ASSERT_EQ(stimme.size(), wörter.size());

    Tastenwerte gezählt{};
    int n = 0;
    for (const Anlautzeile& z : zeilen) {
        const int k = TasteAusZweiSchreibweisen(z.taste);
        ASSERT_GE(k, 1) << z.taste.toStdString();
        ++gezählt[size_t(k)];
        const QString laut = stimme[n++];
        if (z.taste == QLatin1String("ch"))
            continue;
        bool passt = false;
        for (const QString& a : anfang.at(z.taste))
            // A short vowel must not be the long one written with ':'.
            passt = passt || (laut.startsWith(a) && laut.mid(a.size(), 1) != QLatin1String(":"));
        EXPECT_TRUE(passt) << z.taste.toStdString() << " " << z.variante << ": " << z.wort.toStdString() << " ["
                           << laut.toStdString() << "]";
    }
    EXPECT_EQ(gezählt, StandardVariantenzahlen);
}
