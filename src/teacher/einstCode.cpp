/*
 * Lets the teacher replace the access code and open the dialog for the data location. The window
 * names the kind of code in force and takes the new one twice. Form_Load reads the stored code and
 * empties both entry fields; it runs at construction and again after each attempt that gets past
 * the empty check, so the display follows what is stored. cmdPin_Click compares the two entries
 * and saves only if they match.
 */
#include "teacher/einstCode.h"

#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Zugangscode.h"
#include "frame/frmPfad.h"
#include "platform/Einstellungsspeicher.h"
#include "platform/Meldung.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kh {

const QString einstCode::TextEigenerCode = QStringLiteral("eigener Code");
const QString einstCode::TextWerkscode = QStringLiteral("Werkscode");
const QString einstCode::TitelNichtGespeichert = QStringLiteral("Code nicht gespeichert");
const QString einstCode::TitelVerschieden = QStringLiteral("Codes verschieden");
const QString einstCode::TextVerschieden =
    QStringLiteral("Die beiden Eingaben des neuen Codes sind verschieden. Der bisherige Code gilt weiter.\n\n"
                   "Bitte geben Sie den neuen Code in beide Felder gleich ein.");

// A function and not a constant like the other texts, so that the file path is fetched when the
// message is needed.
QString einstCode::textNichtGespeichert()
{
    return QStringLiteral("Der neue Code konnte nicht gespeichert werden, weil die Einstellungsdatei \"%1\" nicht "
                          "beschrieben werden darf. Es gilt weiterhin der bisherige Code. Ändern Sie den Code als "
                          "Administrator.")
        .arg(Einstellungsspeicher::dateipfad());
}

namespace {

QGroupBox* rahmen(const QString& titel, const QRect& platz, QWidget* eltern)
{
    auto* g = new QGroupBox(titel, eltern);
    g->setGeometry(platz);
    g->setFont(Schrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    return g;
}

// The label belongs to its parent, which deletes it, so callers may ignore the returned pointer.
QLabel* hinweis(const QString& text, const QRect& platz, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setGeometry(platz);
    l->setFont(Schrift(QStringLiteral("MS Sans Serif"), 8.25));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

QLineEdit* feld(const QRect& platz, QWidget* eltern)
{
    auto* t = new QLineEdit(eltern);
    t->setGeometry(platz);
    t->setFont(Schrift(QStringLiteral("Arial"), 15.75));
    t->setAlignment(Qt::AlignCenter);
    return t;
}

} // namespace

einstCode::einstCode(QWidget* eltern) : Einstellungsseite(eltern)
{
    setWindowTitle(QStringLiteral("Zugangscode und Datenablage"));
    setFixedSize(Platz(0, 0, 5190, 5355).size());
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);

    Frame1 = rahmen(QStringLiteral("Lehrkraft-Code"), Platz(105, 105, 4950, 3480), this);
    hinweis(QStringLiteral("Für den Zugang zum Lehrkraft-Modus gilt:"), Platz(105, 315, 4695, 240), Frame1);
    // Says which code is in force, never the code itself.
    txtPinAlt = feld(Platz(630, 630, 3645, 420), Frame1);
    txtPinAlt->setReadOnly(true);
    // Takes the field out of the tab order and keeps clicks from focusing it, so typing goes to
    // the fields for the new code.
    txtPinAlt->setFocusPolicy(Qt::NoFocus);
    txtPinAlt->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128); background: white;"));
    hinweis(QStringLiteral("Geben Sie hier den neuen Code für den Zugang zum Lehrkraft-Modus ein:"),
            Platz(105, 1125, 4695, 480), Frame1);
    txtPinNeu = feld(Platz(1905, 1605, 1095, 420), Frame1);
    // Both entry fields need the same limit. If just one cut off a long input, two identical
    // entries would end up different and be refused.
    txtPinNeu->setMaxLength(Zugangscode::Länge);
    // The code is never shown again, so a typing slip would lock the teacher
    // out: it is typed a second time.
    hinweis(QStringLiteral("Und zur Bestätigung noch einmal:"), Platz(105, 2100, 4695, 240), Frame1);
    txtPinNeu2 = feld(Platz(1905, 2370, 1095, 420), Frame1);
    txtPinNeu2->setMaxLength(Zugangscode::Länge);
    cmdPin = new QPushButton(QStringLiteral("Neuen Code übernehmen"), Frame1);
    cmdPin->setGeometry(Platz(1365, 2910, 2115, 480));
    connect(cmdPin, &QPushButton::clicked, this, [this] { cmdPin_Click(); });
    // Return leads through the form: from the first field to the second, and from there to the
    // same handler as the button.
    connect(txtPinNeu, &QLineEdit::returnPressed, this, [this] { txtPinNeu2->setFocus(); });
    connect(txtPinNeu2, &QLineEdit::returnPressed, this, [this] { cmdPin_Click(); });

    Frame2 = rahmen(QStringLiteral("Datenablage"), Platz(105, 3885, 4950, 1275), this);
    cmdDatenablage = new QPushButton(QStringLiteral("Datenablage einstellen..."), Frame2);
    cmdDatenablage->setGeometry(Platz(1365, 315, 2115, 855));
    connect(cmdDatenablage, &QPushButton::clicked, this, [this] { cmdDatenablage_Click(); });

    // Comes last because it fills or clears three of the fields built above.
    Form_Load();
}

// Brings the shared LehrkraftCode and the window in line with the stored code. It also serves as
// the reset after an attempt.
void einstCode::Form_Load()
{
    LehrkraftCode = Zugangscode::inKraft();
    // A stored code in encrypted form counts as the teacher's own without being compared. The
    // other text appears only for an unencrypted value equal to Werkscode().
    const bool werkscode = !Zugangscode::istVerschlüsselt(LehrkraftCode) && LehrkraftCode == Zugangscode::Werkscode();
    txtPinAlt->setText(werkscode ? TextWerkscode : TextEigenerCode);
    txtPinNeu->clear();
    txtPinNeu2->clear();
}

void einstCode::cmdPin_Click()
{
    // Copied before anything else, because Form_Load empties the field.
    const QString neu = txtPinNeu->text();
    // With an empty first field nothing happens: no message, no write, and the second field keeps
    // its content.
    if (neu.isEmpty())
        return;
    if (txtPinNeu2->text() != neu) {
        Meldung::zeigen(this, TextVerschieden, TitelVerschieden, Meldung::Symbol::Ausruf);
        // Both fields are emptied after a mismatch, since it is unknown which one holds the slip.
        // The teacher starts again in the first field and the stored code is untouched.
        Form_Load();
        txtPinNeu->setFocus();
        return;
    }
    // Reached only with two equal entries that are not empty. A failed write is reported, and the
    // reload below runs in either case.
    if (!Zugangscode::speichern(neu))
        Meldung::zeigen(this, textNichtGespeichert(), TitelNichtGespeichert, Meldung::Symbol::Kritisch);
    // Shows what is stored now: the new code, or after a refused write the old one.
    Form_Load();
}

void einstCode::cmdDatenablage_Click() { frmPfad::öffnen(); }

} // namespace kh
