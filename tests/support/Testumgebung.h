#pragma once
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kh {

// Global set-up of every test binary: instant clock, recorded sounds, speech
// and message boxes, the settings store in a temporary folder.
class Testumgebung : public testing::Environment {
public:
    void SetUp() override;
};

// While it lives, the settings store's first folder cannot be made (its
// parent is a file, which holds even for root); the folders named before
// follow it and are still read.
class GesperrterSpeicher {
public:
    GesperrterSpeicher();
    ~GesperrterSpeicher();
    QString ordner() const; // the first folder

private:
    QTemporaryDir m_wurzel;
    QByteArray m_alt;
};

// A temporary data folder that passes the start-up checks: the nine markers
// as small files, and `Datenpfad` pointing at it while the object lives.
class TestDatenordner {
public:
    TestDatenordner();
    ~TestDatenordner();
    QString pfad() const; // ends in "/"
    // Writes a file (relative name with "\" or "/"), creating folders.
    void schreibe(const QString& relativ, const QByteArray& inhalt = {});
    QString absolut(const QString& relativ) const;

private:
    QTemporaryDir m_dir;
    QString m_alterPfad;
};

} // namespace kh
