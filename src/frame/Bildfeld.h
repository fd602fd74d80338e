#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace kh {

// A picture control: shows a picture (scaled to its own size) and, when
// clickable, shows the program's pointer and reports any mouse button going
// down (`MouseDown`) and the left click (`Click`, on release inside).
class Bildfeld : public QWidget {
    Q_OBJECT
public:
    explicit Bildfeld(QWidget* eltern, bool klickbar = true);

    void setBild(const QPixmap& bild);
    // A picture drawn only when it is first shown or asked for: a screen
    // need not draw what it keeps hidden.
    void setBild(std::function<QPixmap()> maler);
    const QPixmap& bild() const;

signals:
    void MouseDown();
    void Click();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    mutable QPixmap m_bild;
    mutable std::function<QPixmap()> m_maler;
    bool m_klickbar;
};

} // namespace kh
