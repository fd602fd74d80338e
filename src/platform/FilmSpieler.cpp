/*
 * Plays a film by repainting on a timer and computing the frame from the clock at each paint. The
 * timer only asks for repaints and carries no position: film time is the clock minus a start time
 * while playing, and a stored value while stopped. Loading, starting, stopping, showing and hiding
 * all end in the same check of whether the timer should run.
 */
#include "platform/FilmSpieler.h"

#include "platform/Uhr.h"

#include <QFile>
#include <QPainter>

namespace kh {
namespace {

std::optional<Strichfilm> filmLaden(const QString& pfad)
{
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly) || datei.size() > Strichfilm::maxBytes)
        return std::nullopt;
    // Reading one byte past the limit lets a file that grew after the size check reach the parser
    // as too long, not silently cut.
    return Strichfilm::lesen(datei.read(Strichfilm::maxBytes + 1));
}

} // namespace

FilmSpieler::FilmSpieler(QWidget* eltern) : QWidget(eltern)
{
    // About the refresh rate of a screen; painting a frame takes well under that.
    m_takt.setInterval(16);
    connect(&m_takt, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void FilmSpieler::setMovie(const QString& pfad)
{
    m_pfad = pfad;
    m_film = filmLaden(pfad);
    m_startMs = Uhr::jetztMs();
    m_angehaltenMs = 0;
    // Also set when loading failed, so Playing() can be true over an empty area.
    m_spielt = true;
    taktPrüfen();
    update();
}

void FilmSpieler::setPlaying(bool an)
{
    if (an == m_spielt)
        return;
    // Moving the start keeps the film time: started at 1000 and stopped at 4000 stores 3000; going
    // on at 10000 sets the start to 7000, which gives 3000 again.
    if (an)
        m_startMs = Uhr::jetztMs() - m_angehaltenMs;
    else
        m_angehaltenMs = Uhr::jetztMs() - m_startMs;
    m_spielt = an;
    taktPrüfen();
    update();
}

std::int64_t FilmSpieler::filmzeitMs() const
{
    return m_spielt ? Uhr::jetztMs() - m_startMs : m_angehaltenMs;
}

// A hidden area stops repainting, but its film time runs on, so it reappears further along.
void FilmSpieler::taktPrüfen()
{
    if (m_film && m_spielt && isVisible())
        m_takt.start();
    else
        m_takt.stop();
}

void FilmSpieler::paintEvent(QPaintEvent*)
{
    if (!m_film)
        return;
    QPainter p(this);
    m_film->zeichnen(p, rect(), filmzeitMs());
}

void FilmSpieler::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    taktPrüfen();
}

void FilmSpieler::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    taktPrüfen();
}

} // namespace kh
