/*
 * Checks loading shared libraries at run time: single functions through Nachladen, whole function
 * tables through einmalLaden, and finally the real SDL and eSpeak tables. Success shows in the
 * returned pointers, failure in a null result and in the warnings that Warnungen collects through
 * Qt's message handler.
 */
#include "platform/EspeakBibliothek.h"
#include "platform/Nachladen.h"
#include "platform/SdlBibliothek.h"

#include <gtest/gtest.h>

namespace kh {
namespace {

// Collects Qt's warnings while it lives.
class Warnungen {
public:
    // Qt's handler is a plain function without a context argument, so the list is reached through
    // a static pointer. Only one object may therefore live at a time. Messages are collected
    // whatever their type, so debug output would count as well.
    Warnungen() : m_alt(qInstallMessageHandler(&sammeln)) { s_liste = &m_liste; }
    ~Warnungen()
    {
        // The old handler goes back first. Clearing the pointer earlier would let a message reach
        // sammeln with no list to write to.
        qInstallMessageHandler(m_alt);
        s_liste = nullptr;
    }
    const QStringList& liste() const { return m_liste; }

private:
    static void sammeln(QtMsgType, const QMessageLogContext&, const QString& text) { s_liste->append(text); }
    static inline QStringList* s_liste = nullptr;
    QStringList m_liste;
    QtMessageHandler m_alt;
};

using Funktion = double (*)(double);

TEST(Nachladen, AMissingLibraryOrFunctionGivesNullAndOneWarning)
{
    const struct {
        const char* soname;
        const char* name;
        bool gefunden;
    } fälle[] = {
        {"libm.so.6", "cos", true},
        {"libm.so.6", "kh_keine_solche_funktion", false},
        {"libkh-keine-solche-bibliothek.so.0", "cos", false},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::string(f.soname) + " " + f.name);
        // A fresh collector for each case starts with an empty list, so the count of one below
        // belongs to this case alone.
        Warnungen warnungen;
        Nachladen lader(f.soname);
        const auto funktion = lader.hole<Funktion>(f.name);
        // abschließen gives the overall verdict after the functions have been fetched. With the
        // library itself missing, the failed lookup of cos must not add a second warning.
        EXPECT_EQ(lader.abschließen(), f.gefunden);
        if (f.gefunden) {
            ASSERT_TRUE(funktion);
            EXPECT_EQ(funktion(0.0), 1.0);
            EXPECT_TRUE(warnungen.liste().isEmpty());
        } else {
            EXPECT_FALSE(funktion);
            ASSERT_EQ(warnungen.liste().size(), 1);
            EXPECT_TRUE(warnungen.liste().front().contains(QLatin1String(f.soname)));
        }
    }
}

TEST(Nachladen, ATableIsFilledOnceAndOnlyWhenComplete)
{
    // The type is local to this test, so no other code can share this instantiation of einmalLaden
    // or have filled its table before.
    struct Mathe {
        Funktion cos;
        Funktion fehlt;
    };
    Warnungen warnungen;
    int füllungen = 0;
    const auto laden = [&] {
        return einmalLaden<Mathe>("libm.so.6", [&](Nachladen& l) {
            ++füllungen;
            // cos is found and the other is not. One gap is enough to make the whole table null,
            // so callers need to check a single pointer and not each function.
            return Mathe{l.hole<Funktion>("cos"), l.hole<Funktion>("kh_keine_solche_funktion")};
        });
    };
    EXPECT_EQ(laden(), nullptr);
    // The failure is remembered too: the second call neither runs the fill function again nor
    // repeats the warning.
    EXPECT_EQ(laden(), nullptr);
    EXPECT_EQ(füllungen, 1);
    ASSERT_EQ(warnungen.liste().size(), 1);
    EXPECT_TRUE(warnungen.liste().front().contains(QLatin1String("kh_keine_solche_funktion")));
}

TEST(Nachladen, TheInstalledSoundAndSpeechLibrariesHaveEveryFunction)
{
    ASSERT_TRUE(sdlBibliothek());
    // Equal pointers show that both calls hand out the same table. The test needs SDL and eSpeak
    // installed on the machine.
    EXPECT_EQ(sdlBibliothek(), sdlBibliothek());
    ASSERT_TRUE(espeakBibliothek());
    EXPECT_EQ(espeakBibliothek(), espeakBibliothek());
}

} // namespace
} // namespace kh
