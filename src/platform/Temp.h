#pragma once
#include <QPointer>
#include <QWidget>

#include <future>

namespace kh {

class Bildschirm;

// The black backdrop: the program's one top-level window. Every screen is a
// child of it, centred, one over the other.
class Temp : public QWidget {
    Q_OBJECT
public:
    static Temp& instanz();

    // Shows the backdrop itself (full screen, or a plain window in tests).
    void zeigeHintergrund();

    // Makes `b` the visible, raised screen and hands it the front.
    void zeigen(Bildschirm* b);

    // Unload: hides and deletes the screen. The screen below is not
    // activated; the caller shows the next one.
    void entladen(Bildschirm* b);

    Bildschirm* vorne() const { return m_vorne; }

    // Places a child of the backdrop in its middle.
    void zentrieren(QWidget* w);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Temp();
    std::future<void> bildspeicherVorbereiten();
    QPointer<Bildschirm> m_vorne;
    bool m_aktivierenNachBild = false;
};

} // namespace kh
