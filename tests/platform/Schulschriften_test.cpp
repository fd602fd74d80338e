#include "platform/Schriften.h"
#include "support/Testumgebung.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <set>

using namespace kh;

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
