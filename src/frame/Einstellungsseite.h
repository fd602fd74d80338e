#pragma once
#include <QWidget>
#include <functional>

namespace kh {

class Lehrkraftrahmen;

// A settings window of the teacher mode. The teacher window hands itself
// over when it opens the window; this is the one way a settings window
// reaches it (wait window, other settings windows).
class Einstellungsseite : public QWidget {
public:
    // Builds the window, filled from the current child's files.
    using Lader = std::function<Einstellungsseite*()>;

    explicit Einstellungsseite(QWidget* eltern = nullptr, Lehrkraftrahmen* rahmen = nullptr)
        : QWidget(eltern), m_rahmen(rahmen)
    {
    }

    // nullptr while the window is shown on its own.
    Lehrkraftrahmen* lehrkraftrahmen() const { return m_rahmen; }
    void lehrkraftrahmenSetzen(Lehrkraftrahmen* rahmen) { m_rahmen = rahmen; }

private:
    Lehrkraftrahmen* m_rahmen;
};

} // namespace kh
