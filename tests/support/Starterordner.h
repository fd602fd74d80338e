#pragma once
#include <QString>
#include <gtest/gtest.h>

namespace kh {

// A test suite on the complete starter data folder, written once per test
// binary by the data builder that sits beside it; `Datenpfad` points at it
// during each test.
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
