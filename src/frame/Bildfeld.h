#pragma once
#include <QPixmap>
#include <QWidget>

namespace kh {

// A picture control: shows a picture (scaled to its own size) and, when
// clickable, shows the program's pointer and reports the mouse button going
// down (`MouseDown`) and the click (`Click`, on release inside).
class Bildfeld : public QWidget {
    Q_OBJECT
public:
    explicit Bildfeld(QWidget* eltern, bool klickbar = true);

    void setBild(const QPixmap& bild);
    const QPixmap& bild() const { return m_bild; }

signals:
    void MouseDown();
    void Click();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPixmap m_bild;
    bool m_klickbar;
};

} // namespace kh
