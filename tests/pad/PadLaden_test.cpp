/*
 * Checks how a child's stored layout name turns into key variants, key pictures and a lock state,
 * and how letter sounds are then picked from those variants. The fixture writes a variant model
 * and a default layout and builds one label per key. A loading test then adds its own layouts,
 * stores a layout name in the child's account and calls PadLaden on a fresh Padstand. Klasse and
 * Kind are globals that select the account, so they are set before loading and cleared afterwards.
 * The sound tests work without the fixture: they fill a Padstand by hand and compare the recorded
 * sounds.
 */
#include "frame/Tonausgabe.h"
#include "pad/Anlauttastatur.h"
#include "pad/Lautausgabe.h"
#include "pad/PadLaden.h"
#include "pad/Tastenbelegung.h"
#include "pad/Padhilfe.h"

#include <QDir>
#include <QLabel>
#include <memory>

namespace kh {
namespace {

using namespace padtest;

class PadLadenTest : public testing::Test {
protected:
    // The default layout gets variant 1 for its keys and lock value 1. A test can therefore tell
    // its own file from the default by storing variant 2 in it.
    void SetUp() override
    {
        Klasse = QStringLiteral("1a");
        Kind = QStringLiteral("Ida");
        padmodell(o);
        layout(o, Standardpad, 1, 1);
        Tonaufnahme::leeren();
        for (int i = 0; i < Tastenzahl; ++i) {
            labels.push_back(std::make_unique<QLabel>());
            Taste << labels.back().get();
        }
    }
    void TearDown() override { Klasse.clear(), Kind.clear(); }

    QStringList dateien() const
    {
        return QDir(o.absolut(QStringLiteral("Lesefibel"))).entryList(QDir::Files, QDir::Name);
    }
    QColor bildfarbe(int k) const
    {
        // One pixel is enough because bild fills the picture with a single colour. Key 42 in
        // variant 3 gives (210, 45, 200). A label without picture yields an invalid colour, which
        // equals no colour from farbe.
        const QPixmap p = Taste[k - 1]->pixmap();
        return p.isNull() ? QColor() : p.toImage().pixelColor(0, 0);
    }

    TestDatenordner o;
    // The labels own the widgets and Taste borrows raw pointers to them, so both lists must keep
    // the same order: key k sits at index k - 1.
    std::vector<std::unique_ptr<QLabel>> labels;
    QList<QLabel*> Taste;
};

// Records 44 and 45 follow the 42 key records and the lock in record 43. With them the file has
// the 45 records of a newly created layout.
TEST_F(PadLadenTest, NeueAnlauttastaturAllesVariante1UndGesperrt)
{
    layout(o, QStringLiteral("Neu.pad"));
    satzdatei(QStringLiteral("Lesefibel\\Neu.pad"), {{44, Satzzahl::integer(1)}, {45, Satzzahl::integer(1)}});
    kind(o, Klasse, Kind, QStringLiteral("Neu.pad"));
    alleBilder(o);
    Padstand stand;
    EXPECT_EQ(PadLaden(stand, Taste), Giftschrank::Gesperrt);
    EXPECT_TRUE(stand.GiftschrankGesperrt);
    EXPECT_EQ(stand.TastenNr, 42);
    // Tastenvarianten is indexed by the key number itself, unlike the zero-based Taste list that
    // bildfarbe translates for.
    for (int k = 1; k <= Tastenzahl; ++k) {
        EXPECT_EQ(stand.Tastenvarianten[size_t(k)], 1);
        EXPECT_EQ(bildfarbe(k), farbe(k, 1)) << k;
    }
}

// The default layout holds variant 1 and both Eigen files in the Lesefibel folder hold 2, so key 7
// tells which file was read: 2 means the stored name was taken, 1 means the default stepped in. A
// name with a path, another extension, a trailing tab or nothing before the dot falls back to the
// default.
TEST_F(PadLadenTest, PadnameWirdNurAlsVorhandeneEinfachePadDateiGenommen)
{
    layout(o, QStringLiteral("Eigen.pad"), 2, 2);
    layout(o, QStringLiteral("Eigen.txt"), 2, 2);
    o.schreibe(QStringLiteral("Klassen\\Eigen.pad"), QByteArray(128 * 43, '\0'));
    struct Fall {
        QString padname;
        int variante;
    };
    const Fall fälle[] = {
        {QStringLiteral("Eigen.pad"), 2},
        {QStringLiteral("eigen.PAD"), 2}, // the file store is case-blind
        {QString(), 1},
        {QStringLiteral("Gelöscht.pad"), 1},
        {QStringLiteral("Eigen.txt"), 1},
        {QStringLiteral("..\\Klassen\\Eigen.pad"), 1},
        {QStringLiteral("../Klassen/Eigen.pad"), 1},
        {QStringLiteral("Eigen.pad\t"), 1},
        {QStringLiteral(".pad"), 1},
    };
    for (const Fall& f : fälle) {
        kind(o, Klasse, Kind, f.padname);
        Padstand stand;
        PadLaden(stand);
        EXPECT_EQ(stand.Tastenvarianten[7], f.variante) << f.padname.toStdString();
        EXPECT_EQ(padnameVon(o, Klasse, Kind), f.padname) << "loading never writes Padname";
    }
    // The deleted name in the table must not leave a new file behind, so the folder holds just
    // what the fixture and this test wrote.
    EXPECT_EQ(dateien(), QStringList({"'Standard.pad", "Eigen.pad", "Eigen.txt", "Padmod.mdl"}));
}

// Lock values other than 1 and 2 must leave both the state and the cover as they were. Each value
// therefore runs from both starting states: a loader that forced either state would fail in one of
// them.
TEST_F(PadLadenTest, GiftschrankNurBei1Oder2)
{
    QWidget deckel;
    for (int wert : {0, 3, -1, 7})
        for (bool vorher : {false, true}) {
            layout(o, QStringLiteral("G.pad"), 1, wert);
            kind(o, Klasse, Kind, QStringLiteral("G.pad"));
            Padstand stand;
            stand.GiftschrankGesperrt = vorher;
            deckel.setVisible(vorher);
            GiftschrankZeigen(PadLaden(stand), {&deckel});
            EXPECT_EQ(stand.GiftschrankGesperrt, vorher) << wert;
            EXPECT_EQ(deckel.isVisibleTo(nullptr), vorher) << wert;
        }
    // A Single 2.0 counts as 2.
    layout(o, QStringLiteral("G.pad"), 1, 0);
    // The account still names G.pad from the loop above, so rewriting record 43 is enough.
    // Starting from locked and visible proves that the value really opens the cover.
    satzdatei(QStringLiteral("Lesefibel\\G.pad"), {{43, Satzzahl::single(2.0f)}});
    Padstand stand;
    stand.GiftschrankGesperrt = true;
    deckel.show();
    GiftschrankZeigen(PadLaden(stand), {&deckel});
    EXPECT_FALSE(stand.GiftschrankGesperrt);
    EXPECT_TRUE(deckel.isHidden());
}

// A stored variant counts when it is a whole number from 1 up to the key's own count. Key 1 with 4
// exceeds its 3 variants and becomes 1, as do 0, -2 and the fraction 1.5. A Long 2 on key 6 is
// accepted, since the number type does not matter. Key 5 keeps 11 because that lies within its
// count.
TEST_F(PadLadenTest, UngültigeVariantenZeigenVariante1)
{
    alleBilder(o);
    // Key 1 has 3 variants, key 2 has 8.
    layout(o, QStringLiteral("Kaputt.pad"), 2, 0, {{1, 4}, {2, 0}, {3, -2}, {5, 11}});
    satzdatei(QStringLiteral("Lesefibel\\Kaputt.pad"), {{4, Satzzahl::single(1.5f)}, {6, Satzzahl::long_(2)}});
    kind(o, Klasse, Kind, QStringLiteral("Kaputt.pad"));
    Padstand stand;
    PadLaden(stand, Taste);
    const std::map<int, int> erwartet = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 11}, {6, 2}, {7, 2}};
    for (const auto& [k, v] : erwartet)
        EXPECT_EQ(stand.Tastenvarianten[size_t(k)], v) << k;
    // Variant 11 of key 5 has no picture: the key shows variant 1.
    EXPECT_EQ(bildfarbe(5), farbe(5, 1));
    EXPECT_EQ(bildfarbe(7), farbe(7, 2));
}

// The file holds a single record, so key 1 reads 2 while the missing key records read as variant
// 1. The missing lock record gives Unverändert, and a state locked beforehand stays locked.
TEST_F(PadLadenTest, KurzeAnlauttastaturUndFehlendeBilder)
{
    o.schreibe(QStringLiteral("Lesefibel\\Kurz.pad"), Satzdatei::zahlSatz(Satzzahl::integer(2)));
    kind(o, Klasse, Kind, QStringLiteral("Kurz.pad"));
    bild(o, 1, 2);
    // Key 2 starts with a picture so that the last check can show loading removes an old picture
    // when there is no new one.
    Taste[1]->setPixmap(QPixmap(2, 2));
    Padstand stand;
    stand.GiftschrankGesperrt = true;
    EXPECT_EQ(PadLaden(stand, Taste), Giftschrank::Unverändert);
    EXPECT_TRUE(stand.GiftschrankGesperrt);
    EXPECT_EQ(stand.Tastenvarianten[1], 2);
    EXPECT_EQ(stand.Tastenvarianten[42], 1);
    EXPECT_EQ(bildfarbe(1), farbe(1, 2));
    EXPECT_TRUE(Taste[1]->pixmap().isNull()) << "a key without picture is shown empty";
}

// Neither the child's layout nor the default exists here. Loading must still deliver usable
// variants, and opening files for reading must not create them.
TEST_F(PadLadenTest, OhneStandardpadUndPadmodellWirdNichtsAngelegt)
{
    QFile::remove(o.absolut(QStringLiteral("Lesefibel/'Standard.pad")));
    QFile::remove(o.absolut(QStringLiteral("Lesefibel/Padmod.mdl")));
    kind(o, Klasse, Kind, QStringLiteral("Weg.pad"));
    Padstand stand;
    EXPECT_EQ(PadLaden(stand, Taste), Giftschrank::Unverändert);
    EXPECT_EQ(stand.Tastenvarianten[24], 1);
    EXPECT_TRUE(dateien().isEmpty());
}

TEST_F(PadLadenTest, TastenbelegungNurFürTasten1Bis42)
{
    bild(o, 1, 2);
    bild(o, 42, 3);
    bild(o, 42, 1);
    Tastenbelegung(Taste, 1, 2);
    EXPECT_EQ(bildfarbe(1), farbe(1, 2));
    // Variant 3 is shown first so that the second call has something to replace.
    Tastenbelegung(Taste, 42, 3);
    Tastenbelegung(Taste, 42, 1);
    EXPECT_EQ(bildfarbe(42), farbe(42, 1));
    for (int k : {0, 43, -1})
        Tastenbelegung(Taste, k, 1); // nothing to see, nothing breaks
    // Key 42 is a valid key number but lies beyond this two-label list, so the list length has to
    // be checked as well as the key range.
    QList<QLabel*> kurz = Taste.mid(0, 2);
    Tastenbelegung(kurz, 42, 1);
}

// The remembered key starts at 9, which no matching text in the table leads to. A 9 afterwards
// means the text matched no key and the old value was kept.
TEST(Lautausgabe, MerktasteReinholen)
{
    const std::pair<const char16_t*, int> fälle[] = {
        {u"A", 17}, {u"a", 17}, {u"Sch", 42}, {u"sch", 42}, {u"Ek", 3}, {u"ek", 3}, {u"Qu", 1},
        {u"qu", 1}, {u"SP", 28}, {u"sp", 28}, {u"Sp", 9}, {u"QU", 9}, {u"SCH", 9}, {u"Q", 9},
        {u"Qugr", 9}, {u"", 9},
    };
    for (const auto& [text, taste] : fälle) {
        Padstand stand;
        stand.TastenNr = 9;
        MerktasteReinholen(stand, QString::fromUtf16(text));
        EXPECT_EQ(stand.TastenNr, taste) << QString::fromUtf16(text).toStdString();
    }
}

TEST(Lautausgabe, VierMitglieder)
{
    enum class Art { Bibu, AnlautVgl, durchgliedern2, fonts };
    // Bibu and AnlautVgl take a letter number, the other two take a text; the unused input stays 0
    // or nullptr.
    struct Fall {
        Art art;
        int lautNr;
        const char16_t* text;
        const char16_t* datei; // nullptr: nothing plays
        int tasteDanach;
    };
    // Variants: key k is in variant k % 5 + 1 (sch: 3, qu: 2, ek: 4, b: 5,
    // the current key 20: 1).
    const Fall fälle[] = {
        {Art::Bibu, 27, nullptr, u"Lesefibel\\3\\Sch.wav", 20},
        {Art::Bibu, 1, nullptr, u"Lesefibel\\3\\A.wav", 20},
        {Art::Bibu, 0, nullptr, nullptr, 20},
        {Art::Bibu, 36, nullptr, nullptr, 20},
        {Art::AnlautVgl, 24, nullptr, u"Lesefibel\\2\\Anlaut_Qu.wav", 20},
        {Art::AnlautVgl, 3, nullptr, u"Lesefibel\\4\\Anlaut_Au.wav", 20},
        {Art::AnlautVgl, 0, nullptr, nullptr, 20},
        {Art::durchgliedern2, 0, u"Ek", u"Lesefibel\\4\\Ek.wav", 3},
        {Art::durchgliedern2, 0, u"ek", u"Lesefibel\\4\\ek.wav", 3},
        {Art::durchgliedern2, 0, u"SP", u"Lesefibel\\4\\SP.wav", 28},
        {Art::durchgliedern2, 0, u"Sp", u"Lesefibel\\1\\Sp.wav", 20},
        {Art::fonts, 0, u"B", u"Lesefibel\\5\\B.wav", 34},
        {Art::fonts, 0, u"b", u"Lesefibel\\1\\b.wav", 20},
        {Art::fonts, 0, u"Sch", u"Lesefibel\\3\\Sch.wav", 42},
        {Art::fonts, 0, u"sch", u"Lesefibel\\1\\sch.wav", 20},
    };
    for (const Fall& f : fälle) {
        Padstand stand;
        for (int k = 1; k <= Tastenzahl; ++k)
            stand.Tastenvarianten[size_t(k)] = k % 5 + 1;
        // Key 20 stands for the key remembered from before. A text without a match plays under its
        // own spelling in that key's variant: 20 % 5 + 1 = 1, so "Sp" gives folder 1 and the key
        // stays 20. With "SP" key 28 is found, 28 % 5 + 1 = 4 gives folder 4, and 28 is
        // remembered. fonts matches capitalised spellings alone, so "b" also falls back to folder
        // 1.
        stand.TastenNr = 20;
        Tonaufnahme::leeren();
        const QString text = f.text ? QString::fromUtf16(f.text) : QString();
        switch (f.art) {
        case Art::Bibu: lautausgabe::Bibu(stand, f.lautNr); break;
        case Art::AnlautVgl: lautausgabe::AnlautVgl(stand, f.lautNr); break;
        case Art::durchgliedern2: lautausgabe::durchgliedern2(stand, text); break;
        case Art::fonts: lautausgabe::fonts(stand, text); break;
        }
        std::vector<Tonaufnahme::Eintrag> erwartet;
        if (f.datei)
            erwartet.push_back({QString::fromUtf16(f.datei), TonModus::Synchron});
        EXPECT_EQ(Tonaufnahme::liste(), erwartet) << int(f.art) << " " << f.lautNr << " " << text.toStdString();
        // No media here: a letter sound that is missing still gives the
        // child the default sound, never silence.
        for (const auto& e : Tonaufnahme::liste()) {
            const auto klang = TonLaden(e.datei, e.modus);
            EXPECT_TRUE(klang && klang->daten == standardklang().daten) << e.datei.toStdString();
        }
        EXPECT_EQ(stand.TastenNr, f.tasteDanach) << int(f.art) << " " << text.toStdString();
    }
}

} // namespace
} // namespace kh
