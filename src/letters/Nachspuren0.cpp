/*
 * Offers the choice between two tracing exercises and opens the chosen one. Form_Activate loads
 * the previews and sets the child's name and font. The robot's speech is a fixed run of poses and
 * synchronous sounds inside one click handler. An OK button plays its press, shows the waiting
 * text and then replaces this screen through Temp.
 */
#include "letters/Nachspuren0.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "frame/Warten.h"
#include "frame/bilder.h"
#include "letters/Nachspuren1.h"
#include "letters/Nachspuren2.h"
#include "letters/Nachspurbilder.h"
#include "letters/Nachspurfilm.h"
#include "platform/FilmSpieler.h"
#include "platform/Temp.h"
#include "texts/Schulschrift.h"

#include <QLabel>

namespace kh {

Nachspuren0::Nachspuren0(QWidget* eltern) : Bildschirm(eltern)
{
    // Form_Load
    Hintergrund(Datei(QStringLiteral("Screens\\Nachspuren0.bmp")).value_or(QString()));

    Flash1 = new FilmSpieler(this);
    Flash1->setGeometry(Platz(1440, 2835, 1380, 1215));
    Flash2 = new FilmSpieler(this);
    Flash2->setGeometry(Platz(8370, 2865, 1365, 1170));
    imgOk[1] = Bildknopf(this, Platz(1695, 4920, 1170, 540), Nachspurbilder::OkKnopf(0), [this] { imgOk_MouseDown(1); });
    imgOk[2] = Bildknopf(this, Platz(8505, 4905, 1170, 540), Nachspurbilder::OkKnopf(0), [this] { imgOk_MouseDown(2); });
    Image1 = Bild(this, Platz(3105, 1125, 4950, 3900), Nachspurbilder::Roboter(0));
    // Has no picture of its own: it is the clickable area over the upper middle of the robot,
    // whose picture Image1 has no handler here.
    Image3 = Bildknopf(this, Platz(4485, 1230, 2085, 2130), QPixmap(), [this] { Image3_MouseDown(); });
    lblWarten = Etikett(this, Platz(2895, 6375, 5535, 960), QStringLiteral("Bitte warten..."),
                        Schrift(QStringLiteral("KorvoN"), 36), Qt::AlignCenter);
    lblWarten->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblWarten->hide();
    // Taller than the name's line around the same centre: the school
    // faces' umlaut dots and tails need the room.
    lblKind = Etikett(this, Platz(9870, 180, 1965, 390), QString(), Schrift(QStringLiteral("KorvoN"), 12),
                      Qt::AlignCenter);
    lblKind->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    imgende = Bildknopf(this, Platz(11250, 8010, 735, 990), bilder::instanz().imgTür(0), [this] { imgende_MouseDown(); });
}

void Nachspuren0::Form_Activate()
{
    imgende->setBild(bilder::instanz().imgTür(0));
    lblKind->setText(Kind);
    const QString schrift = Schulschrift(Kindeinstellungen().Lesen(Kindeinstellungen::Schriftart));
    // An empty name leaves the labels in the font they were created with.
    if (!schrift.isEmpty()) {
        SchriftSetzen(lblKind, schrift);
        SchriftSetzen(lblWarten, schrift);
    }
    FilmLaden(*Flash1, VorschauFreiwahl);
    FilmLaden(*Flash2, VorschauErkennen);
}

void Nachspuren0::roboterBild(int bild, double sekunden)
{
    // Painted at once, since the callers carry on with a wait or a synchronous sound before
    // returning to the event loop. With the default of 0 seconds there is no wait.
    Image1->setBild(Nachspurbilder::Roboter(bild));
    Image1->repaint();
    if (sekunden > 0)
        Warten(sekunden);
}

void Nachspuren0::Image3_MouseDown()
{
    roboterBild(1);
    Tonausgabe(QStringLiteral("wav\\roboter.wav"), TonModus::Synchron);
    // The robot leans to the left exercise and holds pose 3 while the first text plays. It then
    // swings through upright to the right in five steps of 0.1 s, holds pose 5 for the second text
    // and returns to idle.
    for (int bild : {2, 3})
        roboterBild(bild, 0.1);
    Tonausgabe(QStringLiteral("wav\\nachspuren01.wav"), TonModus::Synchron);
    for (int bild : {3, 2, 1, 4, 5})
        roboterBild(bild, 0.1);
    Tonausgabe(QStringLiteral("wav\\nachspuren02.wav"), TonModus::Synchron);
    for (int bild : {5, 4})
        roboterBild(bild, 0.1);
    roboterBild(0);
}

void Nachspuren0::imgOk_MouseDown(int index)
{
    // Entry 0 of imgOk is a null pointer, so any index other than 1 and 2 must stop here.
    if (index != 1 && index != 2)
        return;
    Bildfeld* knopf = imgOk[size_t(index)];
    knopf->setBild(Nachspurbilder::OkKnopf(1));
    knopf->repaint();
    Tonausgabe(QStringLiteral("wav\\knopf1.wav"), TonModus::Synchron);
    Warten(0.05);
    knopf->setBild(Nachspurbilder::OkKnopf(0));
    knopf->repaint();
    Warten(0.05);
    // The waiting text has to be painted before the next screen is built, as its constructor runs
    // in this same call; hence the direct repaint.
    lblWarten->show();
    Flash1->hide();
    Flash2->hide();
    repaint();
    // From here on the code uses the parameter index and Temp but no member of this screen. Keep
    // it that way, so that nothing depends on the screen still existing.
    Temp::instanz().entladen(this);
    if (index == 1)
        Temp::instanz().zeigen(new Nachspuren1);
    else
        Temp::instanz().zeigen(new Nachspuren2);
}

void Nachspuren0::imgende_MouseDown() { ÜbungVerlassen(*this, *imgende); }

} // namespace kh
