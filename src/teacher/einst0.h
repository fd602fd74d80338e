#pragma once
#include "frame/Lehrkraftrahmen.h"
#include "platform/Bildschirm.h"
#include "teacher/Einstellungstabelle.h"

#include <QPointer>
#include <map>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTimer;
class QToolBar;

namespace kh {

class einstKonten;

// "Lehrkraft-Modus": the teacher window. The accounts panel sits at its
// left; one settings window at a time opens to its right from the toolbar.
// While no class or child is picked a 200 ms timer makes the panel's labels
// blink and keeps the settings windows closed.
class einst0 : public Bildschirm, public Lehrkraftrahmen {
    Q_OBJECT
public:
    // MDIForm_Load: empties Klasse and Kind and shows the accounts panel.
    explicit einst0(QWidget* eltern = nullptr);

    void Toolbar1_ButtonClick(Einstellung taste);
    void Timer1_Timer();
    // Closes every settings window but the access-code window.
    void unloaden();
    // Closing: the backdrop, then a fresh main screen in class choice.
    void MDIForm_Unload();

    einstKonten* Konten() const { return m_konten; }

    bool IsFormLoaded(const QString& fenster) const override;
    void Laden(const QString& fenster) override;
    void Entladen(const QString& fenster) override;
    void WartenZeigen() override;
    void WartenSchließen() override;
    QStringList Neuladereihenfolge() const override;

    QToolBar* Toolbar1;
    QTimer* Timer1;
    QMdiArea* Bereich;

private:
    QWidget* titelleiste();
    void werkzeugleiste();
    void unterfenster(const QString& fenster, QWidget* inhalt);

    einstKonten* m_konten;
    std::map<QString, QPointer<QMdiSubWindow>> m_offen;
};

} // namespace kh
