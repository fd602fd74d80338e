#pragma once
#include "platform/Strichfilm.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>

namespace kh {

// A film area: plays a tracing film (Strichfilm) in place of a Flash player.
// Setting a film loads it and starts it; it loops, draws antialiased and is
// scaled to fit with its proportions kept. The frame comes from the time
// elapsed on the program's clock, so a blocked GUI thread only pauses the
// picture. A missing, unreadable or foreign file leaves the area empty.
class FilmSpieler : public QWidget {
    Q_OBJECT
public:
    explicit FilmSpieler(QWidget* eltern = nullptr);

    // Full path of the film (already resolved by the caller); empty = none.
    // Setting the same film again loads and restarts it.
    void setMovie(const QString& pfad);
    const QString& Movie() const { return m_pfad; }

    // Stopping keeps the frame shown; starting again goes on from there.
    void setPlaying(bool an);
    bool Playing() const { return m_spielt; }

    // The film shown, nullptr while the area is empty.
    const Strichfilm* film() const { return m_film ? &*m_film : nullptr; }
    // Film time since the film was set, pauses left out.
    std::int64_t filmzeitMs() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void taktPrüfen();

    QString m_pfad;
    std::optional<Strichfilm> m_film;
    bool m_spielt = false;
    std::int64_t m_startMs = 0;
    std::int64_t m_angehaltenMs = 0; // film time while stopped
    QTimer m_takt;
};

} // namespace kh
