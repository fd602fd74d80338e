#pragma once
#include <QString>
#include <gtest/gtest.h>

namespace kh {

// A test suite on the complete starter data folder; `Datenpfad` points at
// it during each test. Under ctest the folder is written once per run by the
// fixture test `Starterordner_bauen`; a test binary started on its own
// writes one for itself with the data builder that sits beside it.
class Starterordner : public testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
    static QString pfad(); // ends in "/"

private:
    QString m_alterPfad;
};

} // namespace kh
