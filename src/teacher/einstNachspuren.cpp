/*
 * Adds a choice of stroke style, with a preview film for each, to the statistics window of the
 * tracing exercise. The two options carry the ids 1 and 2 in m_duktus, and these ids are the very
 * numbers written to the child's settings. A click writes at once; DuktusZeigen goes the other way
 * and checks the option that matches the file, at the start and after a failed write.
 */
#include "teacher/einstNachspuren.h"

#include "frame/Bildschirmkit.h"
#include "frame/Kinderdateien.h"
#include "letters/Nachspurfilm.h"
#include "platform/FilmSpieler.h"
#include "platform/Meldung.h"
#include "teacher/Optionsrahmen.h"
#include "teacher/einstAllgemein.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>

namespace kh {
namespace {

FilmSpieler* Vorschau(QWidget* eltern, const QRect& platz, const QString& film)
{
    auto* f = new FilmSpieler(eltern);
    f->setGeometry(platz);
    // If Datei returns no value, the player is given an empty path.
    f->setMovie(Datei(film).value_or(QString()));
    return f;
}

} // namespace

einstNachspuren::einstNachspuren()
    : Lautstatistikfenster(Lautstatistik::Übung::Nachspuren, QStringLiteral("Buchstaben nachspuren"))
{
    setFixedSize(Platz(0, 0, 7110, 5595).size());
    Frame1 = Optionsrahmen(QStringLiteral("Schreibduktus"), Platz(210, 4410, 6720, 1065), this);
    m_duktus = new QButtonGroup(this);
    optDuktus[1] = Option(QStringLiteral("Schreibduktus abgesetzt"), Platz(120, 360, 2325, 540), Frame1, m_duktus, 1);
    Flash1 = Vorschau(Frame1, Platz(2745, 360, 540, 540), DuktusAbgesetzt);
    Flash2 = Vorschau(Frame1, Platz(3435, 360, 540, 540), DuktusDurchgehend);
    optDuktus[2] =
        Option(QStringLiteral("Schreibduktus durchgehend"), Platz(4275, 360, 2325, 540), Frame1, m_duktus, 2);
    // idClicked fires on a click but not on setChecked, so DuktusZeigen can check an option
    // without causing a write.
    connect(m_duktus, &QButtonGroup::idClicked, this, [this](int i) { optDuktus_Click(i); });
    DuktusZeigen();
}

void einstNachspuren::DuktusZeigen()
{
    const bool durchgehend = Kindeinstellungen().Lesen(Kindeinstellungen::Schreibduktus) == 2;
    optDuktus[durchgehend ? 2 : 1]->setChecked(true);
}

void einstNachspuren::optDuktus_Click(int i)
{
    if (Kindeinstellungen().Schreiben(Kindeinstellungen::Schreibduktus, i))
        return;
    Meldung::zeigen(this, einstAllgemein::TextNichtGespeichert, Meldung::Programmtitel, Meldung::Symbol::Kritisch);
    DuktusZeigen(); // what the file still holds
}

} // namespace kh
