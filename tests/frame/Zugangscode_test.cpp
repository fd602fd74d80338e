#include "frame/Codebefehl.h"
#include "frame/Zugangscode.h"
#include "frame/mdlRegistry.h"
#include "platform/Einstellungsspeicher.h"
#include "support/Testumgebung.h"

#include <QFile>

using namespace kh;

namespace {

// Each case starts from an installation without any stored value.
class ZugangscodeTest : public testing::Test {
protected:
    void SetUp() override { QFile::remove(Einstellungsspeicher::dateipfad()); }
    void TearDown() override { QFile::remove(Einstellungsspeicher::dateipfad()); }
    static void setze(const QString& name, const QVariant& wert)
    {
        ASSERT_EQ(RegWertSchreiben(name, wert, true, true), RegOk);
    }
};

} // namespace

TEST(Pbkdf2, BekannteWerte)
{
    EXPECT_EQ(Zugangscode::pbkdf2("passwd", "salt", 1).toHex(),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    EXPECT_EQ(Zugangscode::pbkdf2("Password", "NaCl", 80000).toHex(),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56");
}

TEST_F(ZugangscodeTest, CodeInKraftNachGespeichertemWert)
{
    struct Fall {
        const char* name;
        std::optional<QString> pin;
        std::optional<QString> werkscode;
        QStringList angenommen;
        QStringList abgelehnt;
    };
    const QString mitNul = QStringLiteral("2468") + QChar(0);
    const std::vector<Fall> fälle = {
        {"nichts gespeichert", std::nullopt, std::nullopt, {"7364"}, {"", "7365", "736", "73645"}},
        {"Werkscode der Installation", std::nullopt, "2580", {"2580"}, {"7364", ""}},
        {"Werkscode unbrauchbar", std::nullopt, "12a4", {"7364"}, {"12a4"}},
        {"Pin leer", "", "2580", {"2580"}, {""}},
        {"Pin von Hand", "1234", std::nullopt, {"1234"}, {"7364", "4321", "123", ""}},
        {"Pin mit NUL", mitNul, std::nullopt, {"2468"}, {"7364", mitNul}},
        {"Pin sechsstellig", "135790", std::nullopt, {"1357"}, {"135790", "7364"}},
        {"Pin klein und groß", "abCD", std::nullopt, {"abCD"}, {"ABCD", "abcd"}},
        {"Pin kaputter Hash", "pbkdf2-sha256$x$$", std::nullopt, {"7364"}, {"pbkd"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        QFile::remove(Einstellungsspeicher::dateipfad());
        if (f.pin)
            setze(QStringLiteral("Pin"), *f.pin);
        if (f.werkscode)
            setze(QStringLiteral("Werkscode"), *f.werkscode);
        const QString code = Zugangscode::inKraft();
        EXPECT_FALSE(code.isEmpty());
        for (const QString& e : f.angenommen)
            EXPECT_TRUE(Zugangscode::prüfen(e, code)) << e.toStdString();
        for (const QString& e : f.abgelehnt)
            EXPECT_FALSE(Zugangscode::prüfen(e, code)) << e.toStdString();
    }
}

TEST_F(ZugangscodeTest, NeuerCodeNurAlsGesalzenerHash)
{
    ASSERT_TRUE(Zugangscode::speichern(QStringLiteral("4711")));
    QVariant gespeichert;
    ASSERT_EQ(RegWertLesen(QStringLiteral("Pin"), gespeichert), RegOk);
    EXPECT_TRUE(gespeichert.toString().startsWith(QStringLiteral("pbkdf2-sha256$100000$")));
    QFile datei(Einstellungsspeicher::dateipfad());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_FALSE(datei.readAll().contains("4711"));

    const QString code = Zugangscode::inKraft();
    EXPECT_TRUE(Zugangscode::istVerschlüsselt(code));
    EXPECT_TRUE(Zugangscode::prüfen(QStringLiteral("4711"), code));
    EXPECT_FALSE(Zugangscode::prüfen(QStringLiteral("7364"), code));
    EXPECT_FALSE(Zugangscode::prüfen(QString(), code));

    // A fresh salt each time: the same code never gives the same record.
    EXPECT_NE(Zugangscode::verschlüsseln(QStringLiteral("4711")), Zugangscode::verschlüsseln(QStringLiteral("4711")));
    EXPECT_FALSE(Zugangscode::speichern(QString()));
}

// `kladdenhafen --zugangscode`: the code typed twice is stored as the
// teacher window stores it; a mistyped or empty one changes nothing.
TEST_F(ZugangscodeTest, BefehlSetztDenCodeNurBeiGleicherEingabe)
{
    const struct {
        const char* eingabe;
        int ausgang;
        const char* gilt;
    } fälle[] = {
        {"4711\n4712\n", 1, "7364"},
        {"\n\n", 1, "7364"},
        {"", 1, "7364"},
        {"47110\n47110\n", 1, "7364"},
        {"4711\n4711\n", 0, "4711"},
        {"0815\n0815", 0, "0815"},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.eingabe);
        std::string eingabe = f.eingabe;
        std::FILE* ein = fmemopen(eingabe.data(), eingabe.size() + 1, "r");
        char* text = nullptr;
        size_t länge = 0;
        std::FILE* aus = open_memstream(&text, &länge);
        EXPECT_EQ(ZugangscodeBefehl(ein, aus), f.ausgang);
        std::fclose(ein);
        std::fclose(aus);
        EXPECT_GT(länge, 0u);
        std::free(text);
        EXPECT_TRUE(Zugangscode::prüfen(QString::fromLatin1(f.gilt), Zugangscode::inKraft()));
    }
}
