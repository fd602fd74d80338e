#include "platform/Schriften.h"
#include "support/Testumgebung.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <fontconfig/fontconfig.h>
#include <set>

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
