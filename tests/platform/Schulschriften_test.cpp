#include "platform/Schriften.h"
#include "support/Testumgebung.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <fontconfig/fontconfig.h>
#include <set>
#include <string>

using namespace kh;

// Read ahead at start-up, the font configuration leaves out the Type 1
// copies of faces that are also installed as OpenType; the faces stay.
TEST(Schulschriften, KonfigurationOhneType1Kopien)
{
    SchriftenVorladen();
    SchriftenEinrichten();
    FcPattern* alle = FcPatternCreate();
    FcObjectSet* felder = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, nullptr);
    FcFontSet* liste = FcFontList(nullptr, alle, felder);
    ASSERT_NE(liste, nullptr);
    std::set<QString> familien;
    for (int i = 0; i < liste->nfont; ++i) {
        FcChar8* wert = nullptr;
        if (FcPatternGetString(liste->fonts[i], FC_FONTFORMAT, 0, &wert) == FcResultMatch) {
            EXPECT_STRNE(reinterpret_cast<const char*>(wert), "Type 1");
        }
        if (FcPatternGetString(liste->fonts[i], FC_FAMILY, 0, &wert) == FcResultMatch)
            familien.insert(QString::fromUtf8(reinterpret_cast<const char*>(wert)));
    }
    FcFontSetDestroy(liste);
    FcObjectSetDestroy(felder);
    FcPatternDestroy(alle);
    EXPECT_TRUE(familien.count(QStringLiteral("URW Gothic")));
    EXPECT_TRUE(familien.count(QStringLiteral("Z003")));
}

// The configuration read ahead applies the system's rules as the library's
// own loading does: the same faces and the same rendering for the names the
// screens and dialogs ask for.
TEST(Schulschriften, KonfigurationWieDieDesSystems)
{
    SchriftenVorladen();
    SchriftenEinrichten();
    FcConfig* system = FcInitLoadConfigAndFonts();
    ASSERT_NE(system, nullptr);
    const auto treffer = [](FcConfig* k, const char* name) {
        FcPattern* muster = FcNameParse(reinterpret_cast<const FcChar8*>(name));
        FcConfigSubstitute(k, muster, FcMatchPattern);
        FcDefaultSubstitute(muster);
        FcResult r;
        FcPattern* t = FcFontMatch(k, muster, &r);
        FcPatternDestroy(muster);
        if (!t)
            return std::string("nothing");
        FcChar8* datei = nullptr;
        int stil = -1;
        FcBool glatt = FcFalse, hinting = FcFalse;
        FcPatternGetString(t, FC_FILE, 0, &datei);
        FcPatternGetInteger(t, FC_HINT_STYLE, 0, &stil);
        FcPatternGetBool(t, FC_ANTIALIAS, 0, &glatt);
        FcPatternGetBool(t, FC_HINTING, 0, &hinting);
        const QString s = QStringLiteral("%1 hintstyle %2 antialias %3 hinting %4")
                              .arg(QString::fromUtf8(reinterpret_cast<const char*>(datei)))
                              .arg(stil)
                              .arg(glatt)
                              .arg(hinting);
        FcPatternDestroy(t);
        return s.toStdString();
    };
    for (const char* name : {"Sans Serif", "sans-serif", "serif", "monospace", "Arial", "Arial:bold",
                             "Times New Roman", "Courier New", "Andika:bold", "DejaVu Sans:pixelsize=7",
                             "Liberation Sans:italic:pixelsize=20"})
        EXPECT_EQ(treffer(nullptr, name), treffer(system, name)) << name;
    FcConfigDestroy(system);
}

// The school fonts are print faces a child learns to write: each is its own
// installed face, none with serifs, and the three look different.
TEST(Schulschriften, DreiVerschiedeneDruckschriftenOhneSerifen)
{
    SchriftenEinrichten();
    std::set<QString> familien;
    for (const char* name : {"KorvoN", "KorvoS", "KorvoB"}) {
        QFont f(QString::fromLatin1(name));
        f.setPixelSize(40);
        const QString familie = QFontInfo(f).family();
        EXPECT_FALSE(familie.contains(QStringLiteral("Bookman")) || familie.contains(QStringLiteral("Serif"))
                     || familie.contains(QStringLiteral("Roman")))
            << name << " is " << familie.toStdString();
        familien.insert(familie);
    }
    EXPECT_EQ(familien.size(), 3u);
}
