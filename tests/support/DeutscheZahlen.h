#pragma once
#include <QLocale>

namespace kh {

// German number format (decimal comma) while the object lives.
class DeutscheZahlen {
public:
    DeutscheZahlen() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~DeutscheZahlen() { QLocale::setDefault(m_vorher); }
    DeutscheZahlen(const DeutscheZahlen&) = delete;
    DeutscheZahlen& operator=(const DeutscheZahlen&) = delete;

private:
    QLocale m_vorher;
};

} // namespace kh
