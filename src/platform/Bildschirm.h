#pragma once
#include <QPixmap>
#include <QWidget>

namespace kh {

// One screen of the program: a fixed 800 x 600 widget shown inside the
// backdrop `Temp`. Load = construct, Show = Temp::zeigen, Unload = Temp::entladen.
class Bildschirm : public QWidget {
    Q_OBJECT
public:
    explicit Bildschirm(QWidget* eltern = nullptr);

    // Called by the host each time it hands this screen the front; never by
    // a window-system focus event.
    virtual void Form_Activate() {}

protected:
    // The screen's background picture, drawn over the window grey; a
    // picture that could not be loaded leaves the grey.
    void Hintergrund(const QString& datei);
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_mitHintergrund = false;
    QPixmap m_hintergrund;
};

} // namespace kh
