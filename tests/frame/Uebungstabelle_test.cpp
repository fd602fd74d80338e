/*
 * Checks that the exercise table is in number order, that names and windows are unique, and that a
 * number leads back to its row.
 */
#include "frame/Uebungstabelle.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace kh;

namespace {

TEST(Uebungstabelle, ElfZeilenInNummernfolgeMitEigenemFenster)
{
    QSet<QString> namen, fenster;
    for (int n = 1; n <= Uebungszahl; ++n) {
        const Uebungszeile& z = Uebungstabelle()[size_t(n - 1)];
        SCOPED_TRACE(z.name.toStdString());
        EXPECT_EQ(z.nummer(), n);
        Uebung u{};
        ASSERT_TRUE(UebungZuNummer(n, u));
        // Compares addresses, so an equal copy would not do.
        EXPECT_EQ(&Zeile(u), &z);
        namen << z.name;
        fenster << z.fenster;
    }
    // A set drops duplicates, so a repeated name makes it too small.
    EXPECT_EQ(namen.size(), Uebungszahl);
    EXPECT_EQ(fenster.size(), Uebungszahl);
    Uebung u{};
    EXPECT_FALSE(UebungZuNummer(0, u));
    EXPECT_FALSE(UebungZuNummer(12, u));
}

} // namespace
