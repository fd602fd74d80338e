/*
 * Lets the child pick a letter on the key pad and shows the film for it. m_buchstabe is the
 * current letter, and the pad holds the key number and the upper or lower case setting. A key
 * press updates the letter and picture, plays the sound through Padausgabe and loads the film
 * through FilmAb; switching the case reloads the film alone. Form_Activate must set up the pad
 * first, because the film's name depends on the folder it returns.
 */
#include "letters/Nachspuren1.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Tonausgabe.h"
#include "frame/bilder.h"
#include "letters/Nachspurpad.h"
#include "pad/Tasten.h"
#include "pad/Tastenbelegung.h"
#include "platform/FilmSpieler.h"

#include <QLabel>

namespace kh {
namespace {

// Each row gives its vertical position and then its keys with their left edges, in twips. The
// cover runs from 450 to 4140 and so lies over y, c, x and v; Taste_MouseDown ignores keys that
// the pad reports as covered.
Nachspurpadmaße maße()
{
    return {720,
            Tastenorte({
                {5985, {{"qu", 450}, {"w", 1185}, {"ek", 1920}, {"e", 2655}, {"r", 3375}, {"t", 4140}, {"z", 4905},
                        {"uk", 5670}, {"u", 6345}, {"ik", 7110}, {"i", 7830}, {"ok", 8595}, {"o", 9345}, {"p", 10080}}},
                {7035, {{"ak", 450}, {"a", 1185}, {"s", 1920}, {"d", 2655}, {"f", 3390}, {"g", 4125}, {"h", 4860},
                        {"j", 5595}, {"k", 6330}, {"l", 7065}, {"ö", 7830}, {"ä", 8595}, {"ü", 9315}, {"sp", 10005},
                        {"st", 10755}, {"sch", 11475}}},
                {8085, {{"y", 1170}, {"c", 1890}, {"x", 2655}, {"v", 3420}, {"b", 4140}, {"n", 4860}, {"m", 5625},
                        {"pf", 7080}, {"au", 7770}, {"ei", 8505}, {"eu", 9240}, {"ch", 9975}}},
            }),
            // The cover reaches over the whole of key v (it ends at b's left edge).
            QRect(450, 7770, 3690, 1095),
            QRect(7395, 8265, 2880, 450)};
}

} // namespace

Nachspuren1::Nachspuren1(QWidget* eltern) : Bildschirm(eltern)
{
    // Form_Load
    Hintergrund(Datei(QStringLiteral("Screens\\nachspuren1.bmp")).value_or(QString()));

    ShockwaveFlash1 = new FilmSpieler(this);
    ShockwaveFlash1->setGeometry(Platz(2655, 360, 5550, 4725));
    imgBild = Bild(this, Platz(945, 765, 720, 720));
    imgBild->setEigeneGröße(true);
    // Has no picture of its own and just takes the clicks at this place.
    speaker = Bildknopf(this, Platz(1035, 2700, 945, 1095), QPixmap(), [this] { speaker_MouseDown(); });
    Roboter = Bildknopf(this, Platz(8730, 2385, 1860, 2340), bilder::instanz().Roboter(0), [this] { Roboter_MouseDown(); });
    pad = new Nachspurpad(this, maße(), [this](int i) { Taste_MouseDown(i); }, [this] { PadGroß_MouseDown(); });
    // Taller than the name's line around the same centre: the school
    // faces' umlaut dots and tails need the room.
    lblKind = Etikett(this, Platz(9870, 195, 1965, 390), Kind, Schrift(QStringLiteral("KorvoN"), 12), Qt::AlignCenter);
    imgende = Bildknopf(this, Platz(11250, 8010, 735, 990), bilder::instanz().imgTür(0), [this] { imgende_MouseDown(); });
}

void Nachspuren1::Form_Activate()
{
    // Has to come before NeueAufgabe, whose call of FilmAb reads m_ordner.
    m_ordner = pad->Einrichten(lblKind);
    imgende->setBild(bilder::instanz().imgTür(0));
    Roboter->setBild(bilder::instanz().Roboter(0));
    NeueAufgabe();
}

void Nachspuren1::NeueAufgabe()
{
    // Each activation starts again with A, showing its picture and film without a sound.
    m_buchstabe = QStringLiteral("A");
    pad->stand().TastenNr = Lauttaste(m_buchstabe);
    imgBild->setBild(Tastenbildladen(pad->stand().TastenNr, pad->varianteVon(pad->stand().TastenNr)));
    FilmAb();
}

void Nachspuren1::Taste_MouseDown(int index)
{
    // The range is tested first, so zugedeckt is not asked about an index outside the pad.
    if (index < 0 || index >= Tastenzahl || pad->zugedeckt(index))
        return;
    pad->TasteAufblitzen(index);
    // The index counts from 0 but key numbers from 1, hence index + 1 here and for the picture.
    m_buchstabe = Tastenbuchstabe(index + 1, pad->großstellung());
    // The picture itself, not the key with its white face.
    imgBild->setBild(Tastenbildladen(index + 1, pad->varianteVon(index + 1)));
    imgBild->repaint();
    Padausgabe();
    FilmAb();
}

void Nachspuren1::Padausgabe()
{
    // "Qugr" is the qu key's letter too, whichever key came before.
    if (const int k = Lauttaste(m_buchstabe))
        pad->stand().TastenNr = k;
    // The variant is looked up by key number, so TastenNr must already match the letter, which the
    // lines above see to.
    Tonausgabe(Buchstabenlaut(Lautdateiname(m_buchstabe), pad->varianteVon(pad->stand().TastenNr)),
               TonModus::Synchron);
}

void Nachspuren1::speaker_MouseDown()
{
    // Also brings TastenNr up to date for the variant used below. The three sounds are synchronous
    // so that they follow one another; an asynchronous one would be cut short by the next.
    Padausgabe();
    Tonausgabe(QStringLiteral("wav\\wie.wav"), TonModus::Synchron);
    Tonausgabe(Anlautwort(Lautdateiname(m_buchstabe), pad->varianteVon(pad->stand().TastenNr)), TonModus::Synchron);
}

void Nachspuren1::PadGroß_MouseDown()
{
    // m_buchstabe stays as it was; FilmAb combines it with the new case setting.
    pad->GroßUmschalten();
    FilmAb();
}

void Nachspuren1::FilmAb()
{
    // Read once, so that the letter's film name and the film's path are built from the same case
    // setting. The name is kept in m_filmname before loading, so Filmname() tells what was asked
    // for.
    const Großstellung g = pad->großstellung();
    m_filmname = Nachspurfilm(m_ordner, Filmbuchstabe(m_buchstabe, g, Nachspurbildschirm::Freiwahl), g,
                              Nachspurbildschirm::Freiwahl);
    FilmLaden(*ShockwaveFlash1, m_filmname);
}

void Nachspuren1::Roboter_MouseDown()
{
    RoboterAnsage(*Roboter, 0, [] { Tonausgabe(QStringLiteral("wav\\nachspuren1.wav"), TonModus::Asynchron); });
}

void Nachspuren1::imgende_MouseDown() { ÜbungVerlassen(*this, *imgende); }

} // namespace kh
