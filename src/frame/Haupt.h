#pragma once
#include "platform/Bildschirm.h"

namespace kh {

// The main screen: class, child and exercise choice.
class Haupt : public Bildschirm {
    Q_OBJECT
public:
    explicit Haupt(QWidget* eltern = nullptr);
    void Form_Activate() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

} // namespace kh
