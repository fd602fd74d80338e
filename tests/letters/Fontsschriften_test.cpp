#include "letters/Fontsbrett.h"
#include "platform/Schriften.h"

#include <QFontInfo>
#include <gtest/gtest.h>
#include <set>

using namespace kh;

// The eleven faces of the letter board are each an installed face of their
// own, none of them the general fallback: a child sees eleven different
// looks of one letter.
TEST(Fontsschriften, ElfVerschiedeneInstallierteSchriften)
{
    SchriftenEinrichten();
    std::set<QString> familien;
    for (int n = 1; n <= Fontszahl; ++n) {
        QFont f(Fontsname(n));
        f.setPixelSize(48);
        const QString familie = QFontInfo(f).family();
        EXPECT_FALSE(familie.startsWith(QStringLiteral("DejaVu"))) << Fontsname(n).toStdString();
        familien.insert(familie);
    }
    EXPECT_EQ(familien.size(), size_t(Fontszahl));
}
