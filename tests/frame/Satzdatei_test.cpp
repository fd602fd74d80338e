#include "frame/Satzdatei.h"
#include "support/Testumgebung.h"

#include <QFile>

using namespace kh;

TEST(Satzdatei, IntegerEinsIstVierBytesUndPolster)
{
    TestDatenordner d;
    Satzdatei s;
    ASSERT_TRUE(s.ÖffnenDaten("x.lg0"));
    ASSERT_TRUE(s.ZahlSchreiben(1, Satzzahl::integer(1)));
    s.Schließen();
    QFile f(d.absolut("x.lg0"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_EQ(b.size(), 128);
    EXPECT_EQ(b.left(4), QByteArray::fromHex("02000100"));
}
