#pragma once
#include <QWidget>

namespace kh {

// "Bitte warten...": shown and painted at once by whoever starts a long
// step in the teacher window, and closed afterwards. No behaviour of its own.
class einstWarten : public QWidget {
    Q_OBJECT
public:
    explicit einstWarten(QWidget* eltern = nullptr);
};

} // namespace kh
