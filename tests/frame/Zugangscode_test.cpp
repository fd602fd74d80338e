/*
 * Checks the access code from the key derivation up to the command that sets a new one. What is
 * stored decides through inKraft() which code counts, and prüfen() compares an entry with it, so
 * most cases end by asking which code is accepted. The settings file is the state they share; the
 * fixture removes it before and after each case, which brings the built-in code back into force.
 * The command gets its input from memory streams and, once, from a pseudo-terminal while it runs
 * in a second thread.
 */
#include "frame/Codebefehl.h"
#include "frame/Zugangscode.h"
#include "frame/mdlRegistry.h"
#include "platform/Einstellungsspeicher.h"
#include "support/Testumgebung.h"

#include <QFile>

#include <chrono>
#include <future>
#include <poll.h>
#include <pty.h>
#include <thread>
#include <unistd.h>

using namespace kh;

namespace {

// Each case starts from an installation without any stored value.
class ZugangscodeTest : public testing::Test {
protected:
    // Removed beforehand as well, because a run that broke off may have left a value behind.
    void SetUp() override { QFile::remove(Einstellungsspeicher::dateipfad()); }
    void TearDown() override { QFile::remove(Einstellungsspeicher::dateipfad()); }
    static void setze(const QString& name, const QVariant& wert)
    {
        // A failed assertion leaves only this helper and not the case that called it, though the
        // case still counts as failed.
        ASSERT_EQ(RegWertSchreiben(name, wert, true, true), RegOk);
    }
};

} // namespace

TEST(Pbkdf2, BekannteWerte)
{
    // One round tests the first step alone, 80000 the chaining of the rounds. The 64 hex digits
    // are a key of 32 bytes.
    EXPECT_EQ(Zugangscode::pbkdf2("passwd", "salt", 1).toHex(),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    EXPECT_EQ(Zugangscode::pbkdf2("Password", "NaCl", 80000).toHex(),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56");
}

TEST_F(ZugangscodeTest, CodeInKraftNachGespeichertemWert)
{
    struct Fall {
        const char* name;
        // Without a value nothing is written, whereas an empty string is stored as such; the two
        // are different cases.
        std::optional<QString> pin;
        std::optional<QString> werkscode;
        QStringList angenommen;
        QStringList abgelehnt;
    };
    const QString mitNul = QStringLiteral("2468") + QChar(0);
    // A usable Pin goes before the Werkscode, and the built-in code applies when neither can be
    // used. A plain Pin counts with its first four characters, so "135790" is in force as "1357"
    // and typing all six is refused. Letters are allowed in a Pin and their case matters, while a
    // Werkscode with a letter is passed over. A damaged hash record is not taken for a plain Pin,
    // or "pbkd" would be accepted.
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
        // SetUp() runs once for the whole loop, so a Pin from the row before would still be there
        // and take precedence.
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
    // After saving, inKraft() hands back the hash record instead of a plain code, and prüfen() has
    // to accept either kind.
    EXPECT_TRUE(Zugangscode::istVerschlüsselt(code));
    EXPECT_TRUE(Zugangscode::prüfen(QStringLiteral("4711"), code));
    EXPECT_FALSE(Zugangscode::prüfen(QStringLiteral("7364"), code));
    EXPECT_FALSE(Zugangscode::prüfen(QString(), code));

    // A fresh salt each time: the same code never gives the same record.
    EXPECT_NE(Zugangscode::verschlüsseln(QStringLiteral("4711")), Zugangscode::verschlüsseln(QStringLiteral("4711")));
    // An empty code cannot be saved at all.
    EXPECT_FALSE(Zugangscode::speichern(QString()));
}

// `kladdenhafen --zugangscode`: the code typed twice is stored as the
// teacher window stores it; a mistyped or empty one changes nothing.
TEST_F(ZugangscodeTest, BefehlSetztDenCodeNurBeiGleicherEingabe)
{
    // Refused are a different repeat, empty lines, no input and a code of five digits; a last line
    // without its line feed still counts. The order matters, as nothing is removed between the
    // rows: the refused ones come first and must leave the built-in code in force, then "0815" has
    // to replace the "4711" just stored.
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
        // The extra byte is the string's closing NUL; it keeps the size above zero for the empty
        // input, which some C libraries would refuse.
        std::FILE* ein = fmemopen(eingabe.data(), eingabe.size() + 1, "r");
        char* text = nullptr;
        size_t länge = 0;
        std::FILE* aus = open_memstream(&text, &länge);
        EXPECT_EQ(ZugangscodeBefehl(ein, aus), f.ausgang);
        std::fclose(ein);
        // Closing the memory stream is what makes `text` and `länge` final, so they are read only
        // afterwards. The buffer then belongs to the caller, who has to free it.
        std::fclose(aus);
        EXPECT_GT(länge, 0u);
        std::free(text);
        EXPECT_TRUE(Zugangscode::prüfen(QString::fromLatin1(f.gilt), Zugangscode::inKraft()));
    }
}

// On a terminal: the code and its repeat pasted at once at the first prompt
// both count, neither shows on the screen, and the echo comes back after.
TEST_F(ZugangscodeTest, BefehlAmTerminalBehältDieEingefügteWiederholung)
{
    using namespace std::chrono_literals;
    int master = -1;
    int slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    std::FILE* ein = ::fdopen(slave, "r");
    // Output gets a descriptor of its own, so that each stream can be closed without closing the
    // other's.
    std::FILE* aus = ::fdopen(::dup(slave), "w");
    // The command blocks while it waits for a line, so it runs beside this thread, which does the
    // typing.
    auto befehl = std::async(std::launch::async, [&] { return ZugangscodeBefehl(ein, aus); });
    // Pasted once the echo is off, as it is while the first prompt waits.
    termios t{};
    // Gives up after 30 s or when the terminal can no longer be asked. Text sent while the echo is
    // on would appear on the screen and spoil the check for it below.
    for (const auto frist = std::chrono::steady_clock::now() + 30s;
         ::tcgetattr(slave, &t) == 0 && (t.c_lflag & ECHO) && std::chrono::steady_clock::now() < frist;)
        std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(t.c_lflag & ECHO);
    const std::string eingabe = "4711\n4711\n";
    // Sent in one piece, so the repeat is already waiting when the first line is read. A change of
    // the terminal's settings that discards pending input would lose it.
    ASSERT_EQ(::write(master, eingabe.data(), eingabe.size()), ssize_t(eingabe.size()));

    const bool fertig = befehl.wait_for(30s) == std::future_status::ready;
    // The future's destructor waits for the thread to end. Leaving through the assertion below
    // would therefore hang for good if the command were not released first.
    if (!fertig)
        ::close(master); // hangs up: a command still waiting for a line gets none
    ASSERT_TRUE(fertig) << "waits for a line already typed";
    EXPECT_EQ(befehl.get(), 0);
    EXPECT_TRUE(::tcgetattr(slave, &t) == 0 && (t.c_lflag & ECHO));
    std::string bildschirm;
    char puffer[256];
    // A read may end in the middle of a sentence, so the search runs over all the text gathered so
    // far. The loop also ends when nothing arrives for 5 s or the read fails.
    while (bildschirm.find("gilt ab sofort") == std::string::npos) {
        pollfd p{master, POLLIN, 0};
        const ssize_t n = ::poll(&p, 1, 5000) == 1 ? ::read(master, puffer, sizeof puffer) : 0;
        if (n <= 0)
            break;
        bildschirm.append(puffer, size_t(n));
    }
    ::close(master);
    std::fclose(ein);
    std::fclose(aus);
    // The terminal puts a carriage return before the line feed on output, hence "\r\n".
    EXPECT_NE(bildschirm.find("Noch einmal: \r\n"), std::string::npos) << bildschirm;
    EXPECT_EQ(bildschirm.find("4711"), std::string::npos) << bildschirm;
    EXPECT_TRUE(Zugangscode::prüfen(QStringLiteral("4711"), Zugangscode::inKraft()));
}

// Without the right to write the settings file it says so at once: nothing
// is asked, nothing read, the code in force stays.
TEST_F(ZugangscodeTest, BefehlOhneSchreibrechtFragtNicht)
{
    std::string eingabe = "4711\n4711\n";
    std::FILE* ein = fmemopen(eingabe.data(), eingabe.size(), "r");
    char* text = nullptr;
    size_t länge = 0;
    std::FILE* aus = open_memstream(&text, &länge);
    int ausgang = 0;
    QString datei;
    {
        // The store is locked only within this block; the path is asked for while the lock exists,
        // and the code in force is checked after it has ended.
        GesperrterSpeicher gesperrt;
        ausgang = ZugangscodeBefehl(ein, aus);
        datei = gesperrt.ordner() + QStringLiteral("/Kladdenhafen 2/Kladdenhafen.conf");
    }
    // Taken before the stream is closed. Even a buffered read of a single line would have moved
    // the position away from zero.
    const long gelesen = std::ftell(ein);
    std::fclose(ein);
    std::fclose(aus);
    const QString ausgabe = QString::fromUtf8(text, qsizetype(länge));
    std::free(text);

    EXPECT_EQ(ausgang, 1);
    EXPECT_EQ(gelesen, 0);
    EXPECT_FALSE(ausgabe.contains(QStringLiteral("Zugangscode (bis"))) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(datei + QStringLiteral(" ist nicht beschreibbar"))) << ausgabe.toStdString();
    EXPECT_TRUE(Zugangscode::prüfen(QStringLiteral("7364"), Zugangscode::inKraft()));
}
