#pragma once
// The world every screen test starts from: a data folder, a class with two
// children made the program's own way, the standard pad layout, empty
// recorders and fresh screen state. A test opens its screen with
// oeffnen<S>() and finds it closed again at its end.
#include "platform/Bildschirm.h"
#include "platform/Temp.h"
#include "support/Testumgebung.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace kh {

class Bildschirmtest : public testing::Test {
protected:
    static inline const QString Klasse1 = QStringLiteral("1a");
    static inline const QString Kind1 = QStringLiteral("Anna");
    static inline const QString Kind2 = QStringLiteral("Ben");

    // Klasse and Kind are the first child's.
    void SetUp() override;
    void TearDown() override;

    // Builds the screen, shows it on the backdrop and hands it the front
    // (its Form_Activate runs). A screen still open is closed first.
    template <class S>
    S& oeffnen()
    {
        schliessen();
        auto* s = new S;
        m_bildschirm = s;
        Temp::instanz().zeigen(s);
        return *s;
    }
    // Unloads the open screen (and whatever it showed in its place).
    void schliessen();

    TestDatenordner daten;

private:
    QPointer<Bildschirm> m_bildschirm;
};

} // namespace kh
