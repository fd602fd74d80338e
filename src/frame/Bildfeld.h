#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace kh {

// A picture control: shows a picture (scaled to the control's size, or at
// the picture's own size centred in it) and, when clickable, shows the
// program's pointer and reports its mouse buttons as `Mausfolge` orders
// them: any button going down (`MouseDown`) and up (`MouseUp`), and the left
// click (`Click`, on release inside). A double-click is one press.
class Bildfeld : public QWidget {
    Q_OBJECT
public:
    explicit Bildfeld(QWidget* eltern, bool klickbar = true);

    void setBild(const QPixmap& bild);
    // A picture drawn only when it is first shown or asked for: a screen
    // need not draw what it keeps hidden.
    void setBild(std::function<QPixmap()> maler);
    const QPixmap& bild() const;
    // Unscaled pictures stay sharp; the control's place only centres them.
    void setEigeneGröße(bool eigene);

signals:
    void MouseDown();
    void MouseUp();
    void Click();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    mutable QPixmap m_bild;
    mutable std::function<QPixmap()> m_maler;
    bool m_eigeneGröße = false;
};

} // namespace kh
