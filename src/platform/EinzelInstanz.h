#pragma once
#include <QString>

namespace kh {

// One running program per machine: an advisory lock on a file outside the
// data folder. The kernel drops the lock when the process ends, so a crash
// leaves nothing that blocks the next start.
class EinzelInstanz {
public:
    explicit EinzelInstanz(QString sperrdatei = standardSperrdatei());
    ~EinzelInstanz();
    EinzelInstanz(const EinzelInstanz&) = delete;
    EinzelInstanz& operator=(const EinzelInstanz&) = delete;

    // True when this process now holds the lock (or held it already).
    bool sperren();

    static QString standardSperrdatei();

private:
    QString m_datei;
    int m_fd = -1;
};

} // namespace kh
