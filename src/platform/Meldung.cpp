/*
 * Shows a modal message box and translates the clicked button into an answer, or, in test mode,
 * records the request and answers without a window. The mode, the answering function and the
 * record are shared by the whole process and have no lock, so calls belong on one thread. Test
 * mode has to be switched on before the first box that should be caught.
 */
#include "platform/Meldung.h"

#include <QMessageBox>
#include <QPushButton>

namespace kh::Meldung {
namespace {

bool gTestmodus = false;
std::function<Antwort(const Eintrag&)> gAntworter;
std::vector<Eintrag> gGezeigt;

QMessageBox::Icon icon(Symbol s)
{
    switch (s) {
    case Symbol::Information: return QMessageBox::Information;
    case Symbol::Kritisch: return QMessageBox::Critical;
    case Symbol::Frage: return QMessageBox::Question;
    case Symbol::Ausruf: return QMessageBox::Warning;
    case Symbol::Keins: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Antwort zeigen(QWidget* eltern, const QString& text, const QString& titel, Symbol symbol, Knöpfe knöpfe)
{
    const Eintrag eintrag{text, titel, symbol, knöpfe};
    if (gTestmodus) {
        // Recorded before the answering function runs, so that function already finds this box in
        // gezeigt().
        gGezeigt.push_back(eintrag);
        if (gAntworter)
            return gAntworter(eintrag);
        // With no answering function, both question forms get Ja, and Ok with or without Abbrechen
        // gets Ok.
        return knöpfe == Knöpfe::JaNein || knöpfe == Knöpfe::JaNeinAbbrechen ? Antwort::Ja : Antwort::Ok;
    }
    QMessageBox box(icon(symbol), titel, text, QMessageBox::NoButton, eltern);
    // Without this, Qt guesses the format, and a text with angle brackets could be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    switch (knöpfe) {
    case Knöpfe::Ok:
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
        return Antwort::Ok;
    case Knöpfe::JaNein: {
        auto* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
        box.exec();
        // Whatever is not the Ja button counts as Nein, also when the box is closed without a
        // click.
        return box.clickedButton() == static_cast<QAbstractButton*>(ja) ? Antwort::Ja : Antwort::Nein;
    }
    case Knöpfe::JaNeinAbbrechen: {
        auto* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        auto* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
        box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        box.exec();
        if (box.clickedButton() == static_cast<QAbstractButton*>(ja))
            return Antwort::Ja;
        // Closing the box falls to Abbrechen here, so it is never taken for a Nein.
        return box.clickedButton() == static_cast<QAbstractButton*>(nein) ? Antwort::Nein : Antwort::Abbrechen;
    }
    case Knöpfe::OkAbbrechen: {
        auto* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        box.exec();
        return box.clickedButton() == static_cast<QAbstractButton*>(ok) ? Antwort::Ok : Antwort::Abbrechen;
    }
    }
    // Each named value returns above; this only serves a value outside the enumeration.
    return Antwort::Ok;
}

// An empty function selects the fixed answers. Nothing here leaves test mode again, and a second
// call replaces the function but keeps the record.
void testmodus(std::function<Antwort(const Eintrag&)> antworter)
{
    gTestmodus = true;
    gAntworter = std::move(antworter);
}

// Refers to the live list: a later box may move its entries, and vergessen() empties it.
const std::vector<Eintrag>& gezeigt() { return gGezeigt; }

void vergessen() { gGezeigt.clear(); }

} // namespace kh::Meldung
