#pragma once
#include <QObject>
#include <QtGlobal>

class QWidget;

namespace kh {

// The mouse events of a picture control or label as the screens' handlers
// expect them: a press is `MouseDown` (any button), a release `MouseUp`,
// followed by `Click` when the left button comes up inside. A double-click
// is one press: the events run MouseDown, MouseUp, Click, MouseUp, so a
// child who double-clicks out of habit presses once. Whether two presses
// make a double-click is the desktop's judgement (its double-click time and
// distance), which Qt passes on as its double-click event.
//
// Command buttons are not watched: a double-click on one stays two clicks.
class Mausfolge : public QObject {
    Q_OBJECT
public:
    // Takes over the mouse buttons of `feld` and lives as long as it.
    explicit Mausfolge(QWidget* feld);

signals:
    void MouseDown(Qt::MouseButton taste);
    void MouseUp(Qt::MouseButton taste);
    void Click();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The button of the last click whose press and release both came here,
    // and when it went down: a double-click of it is that click's second half.
    Qt::MouseButton m_geklickt = Qt::NoButton;
    quint64 m_druckzeit = 0;
    // The button of a press made here whose release is still to come.
    Qt::MouseButton m_gedrückt = Qt::NoButton;
    // The pending release closes a double-click: no second click.
    bool m_zweiteHälfte = false;
};

} // namespace kh
