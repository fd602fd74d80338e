#pragma once
#include "frame/Einstellungsseite.h"
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kh {

class Lehrkraftrahmen;
enum class Namensfehler;

// "Konten der Kinder": the panel at the left of the teacher window in which
// the teacher creates and deletes classes and accounts and picks the class
// and child the settings windows show. Its two labels are its announcement
// of what is picked; the teacher window reads their texts.
class einstKonten : public Einstellungsseite {
    Q_OBJECT
public:
    static inline const QString KeineKlasse = QStringLiteral("keine Klasse ausgewählt...");
    static inline const QString KeinKind = QStringLiteral("kein Kind ausgewählt...");

    // Form_Load. Without a teacher window there is no wait window and
    // nothing to reload.
    explicit einstKonten(Lehrkraftrahmen* rahmen = nullptr, QWidget* eltern = nullptr);

    void Aktualisieren();
    void KinderKontoAnlegen();
    bool IsFormLoaded(const QString& fenster) const;

    void List1_Click();
    void cmdNeueKlasse_Click();
    void cmdOK_Click();
    void cmdKlasseLöschen_Click();
    void FileKind_Click();
    void cmdNeuesKind_Click();
    void cmdOkKind_Click();
    void cmdOkKind_MouseDown();
    void cmdKindLöschen_Click();
    // Whether a typed character reaches the box; Enter runs "Ok".
    bool txtKlasse_KeyPress(QChar zeichen);
    bool txtKind_KeyPress(QChar zeichen);

    QGroupBox* Frame2;
    QLabel* lblKlasse;
    QListWidget* List1;
    QPushButton* cmdNeueKlasse;
    QPushButton* cmdKlasseLöschen;
    QGroupBox* frmNeueKlasse;
    QLineEdit* txtKlasse;
    QPushButton* cmdOk;
    QGroupBox* Frame1;
    QLabel* lblKind;
    QListWidget* FileKind;
    QPushButton* cmdNeuesKind;
    QPushButton* cmdKindLöschen;
    QGroupBox* frmKind;
    QLineEdit* txtKind;
    QPushButton* cmdOkKind;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void FileKindFüllen();
    // Selects a row as a click would, running the list's handler even when
    // the row was selected already.
    static void wählen(QListWidget* liste, int zeile);
    void kindAuswählen(const QString& name);
    bool nameAbgelehnt(const QString& name, Namensfehler fehler);
    void kinderNochDa();
    QString gewählteKlasse() const;

};

} // namespace kh
