#include "frame/Globals.h"
#include "frame/Einstellungsseite.h"
#include "platform/Temp.h"
#include "support/Bildschirmtest.h"
#include "teacher/Einstellungstabelle.h"
#include "teacher/einst0.h"

#include <QAction>
#include <QSet>
#include <QToolBar>

using namespace kh;

namespace {

// Every toolbar key and every window name the teacher window works with is
// a row of the table, under its own typed key.
TEST(Einstellungstabelle, JedeTasteUndJedesFensterHatSeineZeile)
{
    const auto& tabelle = Einstellungstabelle();
    QSet<QString> tasten, fenster;
    for (int i = 0; i < Einstellungszahl; ++i) {
        const Einstellungszeile& z = tabelle[size_t(i)];
        SCOPED_TRACE(z.taste.toStdString());
        EXPECT_EQ(static_cast<int>(z.schluessel), i);
        EXPECT_EQ(&Zeile(z.schluessel), &z);
        EXPECT_EQ(EinstellungZu(z.taste), &z);
        EXPECT_EQ(EinstellungZu(z.fenster), &z);
        EXPECT_TRUE(z.fenster.startsWith(QLatin1String("einst")));
        EXPECT_FALSE(z.tooltip.isEmpty());
        tasten << z.taste;
        fenster << z.fenster;
    }
    EXPECT_EQ(tasten.size(), Einstellungszahl);
    EXPECT_EQ(fenster.size(), Einstellungszahl);
    EXPECT_EQ(EinstellungZu(QStringLiteral("einstMemroy")), nullptr);
    EXPECT_FALSE(Zeile(Einstellung::Code).brauchtKind);
}

TEST(Einstellungstabelle, ReihenfolgenNennenJedesFensterEinmal)
{
    QList<int> entladen, neuladen;
    for (const Einstellungszeile& z : Einstellungstabelle()) {
        if (z.entladen)
            entladen << z.entladen;
        neuladen << z.neuladen;
    }
    std::sort(entladen.begin(), entladen.end());
    std::sort(neuladen.begin(), neuladen.end());
    for (int i = 0; i < neuladen.size(); ++i)
        EXPECT_EQ(neuladen[i], i + 1);
    for (int i = 0; i < entladen.size(); ++i)
        EXPECT_EQ(entladen[i], i + 1);
    // Only the access-code window stays open while no child is picked.
    EXPECT_EQ(entladen.size(), Einstellungszahl - 1);
    EXPECT_EQ(Zeile(Einstellung::Code).entladen, 0);
}

class EinstellungsseiteTest : public Bildschirmtest {};

// A settings window built from its row sits in the teacher window and
// reaches it through its frame.
TEST_F(EinstellungsseiteTest, GeöffnetesFensterKenntDasLehrkraftfenster)
{
    Einstellungsseite* gebaut = nullptr;
    Einstellungsfenster::ersetzen(Einstellung::Memory, [&gebaut] { return gebaut = new Einstellungsseite; });
    auto& lehrkraft = oeffnen<einst0>();
    Klasse = Klasse1;
    Kind = Kind1;
    for (QAction* a : lehrkraft.Toolbar1->actions())
        if (a->data().toString() == QLatin1String("Memory"))
            a->trigger();
    Einstellungsfenster::ersetzen(Einstellung::Memory, {});
    ASSERT_NE(gebaut, nullptr);
    EXPECT_EQ(gebaut->lehrkraftrahmen(), static_cast<Lehrkraftrahmen*>(&lehrkraft));
    EXPECT_TRUE(lehrkraft.IsFormLoaded(QStringLiteral("einstMemory")));
    EXPECT_EQ(gebaut->windowTitle(), Zeile(Einstellung::Memory).tooltip);
}

} // namespace
