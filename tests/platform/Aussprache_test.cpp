#include "frame/Sprachausgabe.h"
#include "platform/Aussprache.h"
#include "platform/Sprachsynthese.h"
#include "platform/Wortzerlegung.h"
#include "texts/TextVorlesen.h"
#include "words/Wortkettenzug.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace kh {
namespace {

QString inKlammern(const char* wort) { return QStringLiteral("[[%1]]").arg(Aussprache(QString::fromUtf8(wort)).value_or(QString())); }

// The phonemes the voice speaks for `text`, through the real synthesis.
QString gesprochen(const QString& text)
{
    QString lautschrift;
    EXPECT_TRUE(synthetisieren(text, Sprachart::Text, StandardTempo, &lautschrift)) << text.toStdString();
    return lautschrift;
}

// What the voice speaks for one text through the speech output (its
// rewrite of a letter alone included), one trace per utterance.
QStringList ausgesprochen(const QString& text)
{
    QStringList spuren;
    Sprachaufnahme::leeren();
    Sprachausgabe(text);
    for (const Stimmauftrag& a : Sprachaufnahme::stimme()) {
        QString lautschrift;
        EXPECT_TRUE(synthetisieren(a.text, a.art, StandardTempo, &lautschrift)) << a.text.toStdString();
        spuren << lautschrift;
    }
    return spuren;
}

// A story read aloud as the robot reads it: each word through the speech
// output to the voice.
QStringList vorgelesen(const QString& markiert)
{
    QStringList spuren;
    for (const Vorlesewort& w : Vorlesewörter(markiert, 0))
        spuren << ausgesprochen(w.sprechtext);
    return spuren;
}

// A word spoken on its own among the trace's words, a pause beside it
// left aside.
bool gehört(const QString& spur, const QString& phoneme)
{
    for (QString wort : spur.split(u' '))
        if (wort.remove(QLatin1String("_:")) == phoneme)
            return true;
    return false;
}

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

// Stories and the word chain may reach the voice in any letter case: a
// word is found in any case, whole, with the punctuation around it left in place.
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
        // The voice needs a blank between most marks and phoneme input.
        {"\"Iglu\"", "\" " + inKlammern("Iglu") + "\""},
        {"(Zebra", "( " + inKlammern("Zebra")},
        // Hyphenated: whole where the table has it, else part by part.
        {"U-Boot", inKlammern("U-Boot")},
        {"Nashorn-Kind", inKlammern("Nashorn") + "-Kind"},
        // Whole words and their forms; a letter alone as the pad says it.
        {"Blumen Gänse Mh A", "[[bl'u:m@n]] Gänse Mh [['A:]]"},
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
        // Only the table's phonemes and a letter's pad sound are ours.
        QString ohneTabelle = QString(s).remove(inKlammern("Blume"));
        for (const Padlaut& l : Padlaute())
            ohneTabelle.remove(QStringLiteral("[[%1]]").arg(l.phoneme));
        EXPECT_FALSE(ohneTabelle.contains(u'[') || ohneTabelle.contains(u']')) << text << " -> " << s.toStdString();
    }
}

// What the voice really speaks: a story's word and a word-chain word as the
// table says, typed brackets read as text.
TEST(Aussprache, DieStimmeSprichtWasDieTabelleSagt)
{
    QString satz;
    for (const Vorlesewort& w : Vorlesewörter(QStringLiteral("Die Blume blüht."), 0))
        if (w.sprechtext.startsWith(QLatin1String("Blume")))
            satz = gesprochen(w.sprechtext);
    EXPECT_EQ(satz, *Aussprache(QStringLiteral("Blume")));
    EXPECT_TRUE(gesprochen(QStringLiteral("Die Blume blüht.")).contains(*Aussprache(QStringLiteral("Blume"))));
    EXPECT_EQ(gesprochen(Sprechform(QStringLiteral("ZEBRA**"))), *Aussprache(QStringLiteral("Zebra")));
    // As phonemes "x" would be the ach sound; as text it is a letter alone,
    // said as the pad says it.
    EXPECT_TRUE(gehört(gesprochen(QStringLiteral("[[x]]")), *Einzelbuchstabenlaut(u'x')));
}

// Children write speech in quotes and brackets: a table word beside any
// mark they can type is heard as its row, in a story read aloud word by
// word as in a sentence, and the marks around it still make the pauses
// they make around any other word.
TEST(Aussprache, TabellenwortNebenJedemSatzzeichenWirdGehört)
{
    const QString marken = QStringLiteral("()[]{}\"„“”‚‘'’»«›‹-–—/\\…#&+*:;,.!?¡¿%$€§=<>|~^°_@`´");
    const QString hund = QStringLiteral("h'Unt");
    for (const char* w : {"Blume", "Iglu", "Rakete"}) {
        const QString wort = QString::fromUtf8(w);
        const QString phoneme = *Aussprache(wort);
        for (const QChar m : marken) {
            SCOPED_TRACE(QString(m).toStdString() + " " + w);
            for (const QString& text : {m + wort, wort + m, m + wort + m}) {
                const QStringList spuren = vorgelesen(text);
                EXPECT_TRUE(spuren.size() == 1 && gehört(spuren[0], phoneme)) << text.toStdString() << " -> " << spuren.join(u'|').toStdString();
            }
            const QString satz = QStringLiteral("Sie rief: %1%2%1 Dann");
            EXPECT_EQ(gesprochen(satz.arg(m, wort)).toStdString(),
                      gesprochen(satz.arg(m, QStringLiteral("hund"))).replace(hund, phoneme).toStdString());
        }
    }
    EXPECT_EQ(gesprochen(QStringLiteral("hotel/iglu")).toStdString(),
              (*Aussprache(QStringLiteral("Hotel")) + " " + *Aussprache(QStringLiteral("Iglu"))).toStdString());
}

// A letter typed alone keeps the speech output's rewrite ("b" + "h "), and
// what is heard is the pad's sound of its key, never the letter's name:
// in a story, after a mark, in the word chain's answer. A letter joined to
// letters or digits keeps its name.
TEST(Aussprache, EinzelnerBuchstabeKlingtWieSeinePadtaste)
{
    QHash<QString, QString> padlaut;
    for (const Padlaut& l : Padlaute())
        padlaut.insert(l.taste, l.phoneme);
    for (char c = 'a'; c <= 'z'; ++c) {
        const QString buchstabe(QChar::fromLatin1(c));
        const QString laut = padlaut.value(c == 'q' ? QStringLiteral("qu") : buchstabe);
        SCOPED_TRACE(buchstabe.toStdString());
        ASSERT_FALSE(laut.isEmpty());
        EXPECT_EQ(ausgesprochen(Vorlesewörter(buchstabe.toUpper(), 0).at(0).sprechtext), QStringList{laut});
        EXPECT_EQ(Sprachaufnahme::liste(), QStringList{buchstabe + QStringLiteral("h ")});
        EXPECT_TRUE(gehört(vorgelesen(QStringLiteral("(%1.").arg(buchstabe)).value(0), laut));
        const Augenbefund befund = WortkettePrüfen({buchstabe}, QStringLiteral("ab"), 0, 1);
        EXPECT_TRUE(gesprochen(befund.Gesprochen).startsWith(laut + QLatin1Char(' '))) << gesprochen(befund.Gesprochen).toStdString();
    }
    EXPECT_TRUE(gesprochen(QStringLiteral("Klasse 1b")).endsWith(QLatin1String("b'e:")));
    EXPECT_EQ(gesprochen(QStringLiteral("geht's")), Eigenlesung(QStringLiteral("geht's")));
}

// What one pad key types, typed alone, is heard as that key: the keys of
// two and three letters, the ch key apart from the c that the speech
// output rewrites to "ch ", and a letter after a dash with no letter
// before it.
TEST(Aussprache, TastenAlleinKlingenWieDieTaste)
{
    const auto laut = [](const char* taste) { return *Tastenlaut(QString::fromUtf8(taste)); };
    const struct {
        const char* text;
        QString phoneme;
    } fälle[] = {
        {"ch", laut("ch")},   {"Ch", laut("ch")},    {"sch", laut("sch")}, {"SCH", laut("sch")},
        {"sp", laut("sp")},   {"st", laut("st")},    {"pf", laut("pf")},   {"qu", laut("qu")},
        {"au", laut("au")},   {"ei", laut("ei")},    {"eu", laut("eu")},   {"c", laut("c")},
        {"(sch.", laut("sch")}, {"„pf“", laut("pf")}, {"-b", laut("b")},   {"– m", laut("m")},
        {"b-", laut("b")},
    };
    for (const auto& f : fälle) {
        const QStringList spuren = vorgelesen(QString::fromUtf8(f.text));
        EXPECT_TRUE(!spuren.isEmpty() && gehört(spuren.back(), f.phoneme))
            << f.text << " -> " << spuren.join(u'|').toStdString();
    }
    EXPECT_TRUE(gehört(gesprochen(QStringLiteral("Ich sage -m")), laut("m")));
    EXPECT_TRUE(gehört(gesprochen(QStringLiteral("Ich sage sch.")), laut("sch")));
    // Joined to a letter or digit they keep the voice's reading; a short
    // vowel key's name is no text of its own.
    for (const char* text : {"Klasse 1-b", "Tasch", "ok"})
        EXPECT_EQ(gesprochen(QString::fromUtf8(text)), Eigenlesung(QString::fromUtf8(text))) << text;
}

// The voice reads a few nouns by their capital (der Weg, die Art, die
// Bucht): a story read aloud keeps a noun's capital, also in the part of
// a compound that the voice reads, while a word in capitals only is read
// small, as a word and not spelled.
TEST(Aussprache, VorlesenBehältDenGroßbuchstabenDesNomens)
{
    const struct {
        const char* markiert;
        qsizetype wort;
        const char* phoneme;
    } fälle[] = {
        {"Der Weg ist weit.", 1, "v'e:k"}, {"Zwei Wege", 1, "v'e:g@"},       {"Der Schulweg", 1, "S'u:lv,e:k"},
        {"Eine Art Hund", 1, "_!'A:rt"},   {"Viele Arten", 1, "_!'A:rt@n"},  {"Die Buchten", 1, "b'Uxt@n"},
        {"Der Hamsterweg", 1, "h'amst3v,e:k"},
        {"Mein Hund läuft weg.", 3, "v'Ek"}, {"ICH GEHE WEG.", 2, "v'Ek"},
    };
    for (const auto& f : fälle) {
        const QStringList spuren = vorgelesen(QString::fromUtf8(f.markiert));
        EXPECT_TRUE(gehört(spuren.value(f.wort), QString::fromUtf8(f.phoneme))) << f.markiert << " -> " << spuren.join(u'|').toStdString();
    }
}

// Forms and compounds of table nouns follow the row where the German
// dictionary has the form or the cut, or lacks the noun, its form or its
// compound flags: the link stays on the first part, the other part (from
// two letters) is read by the voice with a secondary stress. Words that
// only contain a table word, and verb and adjective forms, keep the
// voice's own reading (nullopt).
TEST(Aussprache, FormenUndZusammensetzungenFolgenDerZeile)
{
    const struct {
        const char* wort;
        std::optional<QString> phoneme;
    } fälle[] = {
        // Forms.
        {"Blumen", "bl'u:m@n"},          {"Raketen", "Rak'e:t@n"},          {"Tapeten", "tap'e:t@n"},
        {"Laternen", "lat'ERn@n"},       {"Ochsen", "_!'Oks@n"},            {"Monde", "m'o:nd@"},
        {"Hotels", "hot'Els"},           {"Felsen", "f'Elz@n"},             {"Fuchses", "f'Uks@s"},
        {"Flugzeuge", "fl'u:kts,OYg@"},  {"U-Boote", "_!'u:b,o:t@"},         {"Adlern", "_!'A:dl3n"},
        {"Ostereier", "_!'o:st3_!,aI3"}, {"Amerika", "_!am'e:Rika"},         {"Amerikas", "_!am'e:Rikas"},
        // Forms of nouns the dictionary lacks, or has without that form:
        // the ending German gives the noun's own ending.
        {"Iglus", "_!'i:glus"},          {"Koalas", "ko:'A:lA:s"},          {"Salamis", "zal'A:mis"},
        {"Chilis", "tS'i:li:s"},         {"Inlinern", "_!'InlaIn3n"},       {"Quietscheenten", "kv'i:tS@_!,Ent@n"},
        // Compounds, with short and long parts.
        {"Blumenfee", "bl'u:m@nf,e:"},   {"Ameisenbär", "_!'A:maIz@nb,E:r"}, {"Raketenbau", "Rak'e:t@nb,aU"},
        {"Laternenzug", "lat'ERn@nts,u:k"}, {"Tapetentür", "tap'e:t@nt,y:r"}, {"Adlernasen", "_!'A:dl3n,A:z@n"},
        {"Kabelnetze", "k'A:b@ln,Ets@"}, {"Clownsfigur", "kl'aUnsfi:g,u:r"}, {"Halsentzündung", "h'als_|Entts,yndUN"},
        {"Hotelbar", "hot'Elb,A:r"},     {"Fuchsbau", "f'Uksb,aU"},         {"Seeadler", "z'e:_!,A:dl3"},
        {"Laternenumzug", "lat'ERn@n_!,Umts,u:k"}, {"Raketenwissenschaft", "Rak'e:t@nv,Is@nS,aft"},
        {"Hotelzimmer", "hot'Elts,Im3"}, {"Blumentopf", "bl'u:m@nt,Opf"},   {"Zeitungsente", "ts'aItUNs_!,Ent@"},
        {"Raketenstart", "Rak'e:t@nSt,art"}, {"Wiesenblumen", "v'i:z@nbl,u:m@n"}, {"Halbmond", "h'alpm,o:nt"},
        {"Mondrakete", "m'o:ntRak,e:t@"}, {"Kanufahrer", "k'A:nu:f,A:R3"}, {"Photonenrakete", "f'o:to:n@nRak,e:t@"},
        // Compounds of nouns the dictionary has no compound flags for.
        {"Igluhaus", "_!'i:gluh,aUs"},   {"Koalabär", "ko:'A:lA:b,E:r"},    {"Zebrafell", "ts'e:bRaf,El"},
        {"Pinguinhaus", "p'INgui:nh,aUs"},
        // The bare first part wins over one with a link; Ei is a part.
        {"Kuchenstücke", "k'u:x@nSt,yk@"}, {"Kabelstücke", "k'A:b@lSt,yk@"}, {"Radiosendung", "r'A:di:o:z,EndUN"},
        {"Ameisenei", "_!'A:maIz@n_!,aI"},
        // A noun the voice reads with its capital, as the rest of a cut.
        {"Hamsterwege", "h'amst3v,e:g@"},
        // Cuts where the dictionary merely accepts the word without its
        // last letters (Hubschrauberbei, Ananasse).
        {"Hubschrauberbein", "h'u:pSr,aUb3b,aIn"}, {"Hubschrauberstein", "h'u:pSr,aUb3St,aIn"},
        {"Hubschrauberbecken", "h'u:pSr,aUb3b,Ek@n"}, {"Hubschrauberbesen", "h'u:pSr,aUb3b,e:z@n"},
        {"Skifahrerstein", "S'i:f,A:R3St,aIn"}, {"Ananassee", "_!'ananasz,e:"},
        // Loan words as German says them, in their forms and with German
        // words; English words that join none keep the voice's reading.
        {"Party", "p'A:rti:"},           {"Jeans", "dZ'i:ns"},              {"Comic", "k'OmIk"},
        {"Teddys", "t'Edi:s"},           {"Ponys", "p'Oni:s"},              {"Partys", "p'A:rti:s"},
        {"Comics", "k'OmIks"},           {"Babys", "b'e:bi:s"},             {"Shows", "S'o:s"},
        {"Geburtstagsparty", "g@b'URtstA:ksp,A:rti:"}, {"Kinderparty", "k'Ind3p,A:rti:"},
        {"Hasenbaby", "h'A:z@nb,e:bi:"}, {"Babyschuhe", "b'e:bi:S,u:@"},    {"Zaubershow", "ts'aUb3S,o:"},
        {"Spielzeugshop", "Sp'i:ltsOYkS,Op"}, {"Jeansjacke", "dZ'i:nsj,ak@"}, {"Partyhut", "p'A:rti:h,u:t"},
        {"Teddybär", "t'Edi:b,E:r"},     {"Ponyhof", "p'Oni:h,o:f"},        {"Fußballteam", "f'Usbalt,i:m"},
        {"Skateboard", std::nullopt},    {"Babysitter", std::nullopt},
        // Only containing a table word; verb and adjective forms.
        {"vorbei", std::nullopt},        {"vorn", std::nullopt},            {"Cappuccino", std::nullopt},
        {"Cape", std::nullopt},          {"Malte", std::nullopt},           {"Kabeljau", std::nullopt},
        {"Kameraden", std::nullopt},     {"Hotelier", std::nullopt},        {"Monat", std::nullopt},
        {"fotografiert", std::nullopt},  {"überfallen", std::nullopt},      {"amerikanisch", std::nullopt},
        {"Amerikanerin", std::nullopt},  {"gebettelt", std::nullopt},       {"Teufels", std::nullopt},
        {"Löffels", std::nullopt},       {"Würfels", std::nullopt},         {"Stiefels", std::nullopt},
        {"Hoteliers", std::nullopt},     {"Hansestadt", std::nullopt},      {"Kameradschaft", std::nullopt},
        {"Bartholomäus", std::nullopt},  {"unsereiner", std::nullopt},      {"Försterinnen", std::nullopt},
        {"Fotografinnen", std::nullopt}, {"Blumeeeen", std::nullopt},     {"Zweifels", std::nullopt},
        {"Gewissenszweifels", std::nullopt}, {"Försterei", std::nullopt},
        // The word machines' made-up words are no nouns.
        {"Zabels", std::nullopt},        {"Kafeln", std::nullopt},          {"Lumes", std::nullopt},
    };
    for (const auto& f : fälle) {
        const QString wort = QString::fromUtf8(f.wort);
        EXPECT_EQ(gesprochen(wort).toStdString(), f.phoneme.value_or(Eigenlesung(wort)).toStdString()) << f.wort;
    }
    // In a story and in the word chain alike.
    const QStringList geschichte = vorgelesen(QStringLiteral("Die Blumen, „Monde“"));
    ASSERT_EQ(geschichte.size(), 3);
    EXPECT_TRUE(gehört(geschichte[1], QStringLiteral("bl'u:m@n")) && gehört(geschichte[2], QStringLiteral("m'o:nd@")))
        << geschichte.join(u'|').toStdString();
    const QStringList fest = vorgelesen(QStringLiteral("Teddys Geburtstagsparty am Ananassee"));
    ASSERT_EQ(fest.size(), 4);
    EXPECT_TRUE(gehört(fest[0], QStringLiteral("t'Edi:s")) && gehört(fest[1], QStringLiteral("g@b'URtstA:ksp,A:rti:"))
                && gehört(fest[3], QStringLiteral("_!'ananasz,e:")))
        << fest.join(u'|').toStdString();
    const QStringList zellen = Wortkettenzellen(QStringLiteral("Hotels"));
    EXPECT_TRUE(gesprochen(WortkettePrüfen(zellen, QStringLiteral("Hotel"), 0, 1).Gesprochen).startsWith(QLatin1String("hot'Els ")));
}

// Without the German dictionary no form is guessed and nothing is cut;
// the rows themselves still hold. Found again, it is read once, also when
// the first words come from several threads at once.
TEST(Aussprache, OhneWörterbuchBleibtDieEigenlesung)
{
    const QTemporaryDir leer;
    WörterbuchordnerSetzen(leer.path());
    for (const char* wort : {"Blumen", "Blumenfee", "Halbmond", "Hotels", "Iglus", "Igluhaus"})
        EXPECT_EQ(Sprechtext(QString::fromUtf8(wort)).toStdString(), wort);
    EXPECT_EQ(Sprechtext(QStringLiteral("Blume")), inKlammern("Blume"));

    WörterbuchordnerSetzen({});
    std::array<QString, 4> gelesen;
    std::vector<std::thread> fäden;
    for (QString& g : gelesen)
        fäden.emplace_back([&g] { g = Sprechtext(QStringLiteral("Blumenfee")); });
    for (std::thread& f : fäden)
        f.join();
    for (const QString& g : gelesen)
        EXPECT_EQ(g, QStringLiteral("[[bl'u:m@nf,e:]]"));
}

} // namespace
} // namespace kh
