#include "platform/Temp.h"

#include "platform/Bildschirm.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include <cstring>

namespace kh {

Temp& Temp::instanz()
{
    static Temp* t = new Temp; // lives until the program ends
    return *t;
}

Temp::Temp() : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Kladdenhafen"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    resize(800, 600);
}

void Temp::zeigeHintergrund()
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) {
        show();
        return;
    }
    // Covers the screen also where no window manager honours full screen
    // (a bare X server): the screens are then centred, not in a corner.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        setGeometry(s->geometry());
    // Activated once its first picture is painted: activating it at once
    // restyles and repaints every control before anything is seen.
    setWindowState(windowState() | Qt::WindowFullScreen);
    m_aktivierenNachBild = true;
    const auto vorbereitet = isVisible() ? std::future<void>() : bildspeicherVorbereiten();
    show();
    if (vorbereitet.valid())
        vorbereitet.wait();
}

std::future<void> Temp::bildspeicherVorbereiten()
{
    // The memory of a full-screen picture (3 MB at 1024 x 768) is claimed
    // from the system page by page as it is first painted. A worker claims
    // it while the window system maps the window, so that the first picture
    // is only painted.
    create();
    QBackingStore* speicher = backingStore();
    if (!speicher)
        return {};
    speicher->resize(size());
    const QPaintDevice* gerät = speicher->paintDevice();
    if (!gerät || gerät->devType() != QInternal::Image)
        return {};
    const auto* bild = static_cast<const QImage*>(gerät);
    auto* anfang = const_cast<uchar*>(bild->constBits());
    const auto länge = static_cast<std::size_t>(bild->sizeInBytes());
    return std::async(std::launch::async, [anfang, länge] { std::memset(anfang, 0, länge); });
}

void Temp::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    if (m_aktivierenNachBild) {
        m_aktivierenNachBild = false;
        QTimer::singleShot(0, this, [this] { activateWindow(); });
    }
}

void Temp::zentrieren(QWidget* w)
{
    w->move((width() - w->width()) / 2, (height() - w->height()) / 2);
}

void Temp::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o))
            zentrieren(w);
}

void Temp::zeigen(Bildschirm* b)
{
    if (b->parentWidget() != this)
        b->setParent(this);
    zentrieren(b);
    b->show();
    b->raise();
    m_vorne = b;
    b->Form_Activate();
}

void Temp::entladen(Bildschirm* b)
{
    if (!b)
        return;
    if (m_vorne == b)
        m_vorne = nullptr;
    b->hide();
    b->deleteLater();
}

} // namespace kh
