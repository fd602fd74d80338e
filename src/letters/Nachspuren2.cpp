/*
 * Runs a recognition game: a film draws a letter and the child presses the key that carries it.
 * Form_Activate sets up the pad, NeueAufgabe draws a sound number, and ZielSetzen turns that
 * number into the target name and starts the film. Taste_MouseDown compares the pressed key's
 * caption with this name; a match enters the attempts in the statistics and plays the letter's
 * sound and word. Target name, captions and film follow the pad's case state, so a change of case
 * has to update them together.
 */
#include "letters/Nachspuren2.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "frame/Warten.h"
#include "frame/Zeiger.h"
#include "frame/bilder.h"
#include "letters/Nachspurpad.h"
#include "pad/Tasten.h"
#include "platform/FilmSpieler.h"

#include <QDateTime>
#include <QFrame>
#include <QLabel>

namespace kh {
namespace {

const QColor Grün(0, 255, 0), Rot(255, 0, 0), Schwarz(0, 0, 0);

Nachspurpadmaße maße()
{
    // Keys are found by name, so their order within a row is free, but a name left out would leave
    // its key at (0, 0). The hidden keys are therefore listed too. The first rectangle is the
    // cover: it ends at 1140 + 2985 = 4125, the right edge of v (3375 + 750).
    return {750,
            Tastenorte({
                {5985, {{"qu", 450}, {"w", 1185}, {"ek", 1920}, {"e", 2655}, {"r", 3390}, {"t", 4125}, {"z", 4905},
                        {"uk", 5625}, {"u", 6390}, {"ik", 7110}, {"i", 7830}, {"ok", 8595}, {"o", 9315}, {"p", 10080}}},
                {7035, {{"ak", 450}, {"a", 1185}, {"s", 1920}, {"d", 2655}, {"f", 3390}, {"g", 4125}, {"h", 4860},
                        {"j", 5595}, {"k", 6330}, {"l", 7110}, {"ö", 7875}, {"ä", 8595}, {"ü", 9315}, {"sp", 10035},
                        {"st", 10755}, {"sch", 11475}}},
                {8130, {{"y", 1170}, {"c", 1890}, {"x", 2655}, {"v", 3375}, {"b", 4140}, {"n", 4905}, {"m", 5625},
                        {"pf", 7080}, {"au", 7815}, {"ei", 8550}, {"eu", 9285}, {"ch", 10020}}},
            }),
            QRect(1140, 7785, 2985, 1140),
            QRect(7410, 8355, 2880, 450)};
}

// A rule between two key rows, at `y` from `x1` to `x2` (twips).
void linie(QWidget* fenster, int y, int x1, int x2)
{
    auto* l = new QFrame(fenster);
    l->setGeometry(Platz(x1, y, x2 - x1, 15));
    l->setFrameShape(QFrame::HLine);
    l->setLineWidth(1);
    // The rule shares the last 15 twips with the key row above it (5985 + 750 = 6735, rule 6720 to
    // 6735), so it goes to the bottom of the stack and the keys stay in front.
    l->lower();
}

} // namespace

Nachspuren2::Nachspuren2(QWidget* eltern) : Bildschirm(eltern)
{
    // Form_Load
    Hintergrund(Datei(QStringLiteral("Screens\\Nachspuren2.bmp")).value_or(QString()));

    ShockwaveFlash1 = new FilmSpieler(this);
    ShockwaveFlash1->setGeometry(Platz(2655, 315, 5550, 4770));
    linie(this, 6720, 450, 10740);
    linie(this, 7770, 450, 10005);
    pad = new Nachspurpad(this, maße(), [this](int i) { Taste_MouseDown(i); }, [this] { PadGroß_MouseDown(); });
    Roboter = Bildknopf(this, Platz(495, 2385, 1860, 2340), bilder::instanz().Roboter(0), [this] { Roboter_MouseDown(); });
    imgHebel = Bild(this, Platz(8460, 1950, 1890, 2850), bilder::instanz().imgHebel(0));
    // An empty picture over the lever's upper right corner (9540 + 810 = 8460 + 1890); it is
    // created after the lever and so lies above it to take the press.
    imgNeu = Bildknopf(this, Platz(9540, 1950, 810, 735), QPixmap(), [this] { imgNeu_MouseDown(); });
    vMeter = Bild(this, Platz(10080, 555, 1635, 870), bilder::instanz().vMeter(0));
    // Taller than the name's line around the same centre: the school
    // faces' umlaut dots and tails need the room.
    lblKind = Etikett(this, Platz(9900, 180, 1965, 390), Kind, Schrift(QStringLiteral("KorvoN"), 12), Qt::AlignCenter);
    imgende = Bildknopf(this, Platz(11250, 8010, 735, 990), bilder::instanz().imgTür(0), [this] { imgende_MouseDown(); });
}

void Nachspuren2::Form_Activate()
{
    // This has to come first: NeueAufgabe reads the case state and the cover that Einrichten sets,
    // and FilmAb needs the folders it returns.
    m_ordner = pad->Einrichten(lblKind);
    imgende->setBild(bilder::instanz().imgTür(0));
    Roboter->setBild(bilder::instanz().Roboter(0));
    imgHebel->setBild(bilder::instanz().imgHebel(0));
    NeueAufgabe();
}

void Nachspuren2::NeueAufgabe()
{
    pad->alleSchwarz();
    TastenZeiger(true);
    // A default QRandomGenerator starts from a fixed seed, so without the clock each new screen
    // would repeat the same letters.
    m_zufall.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
    ZielSetzen(NachspurzielZiehen([this] { return m_zufall.generateDouble(); }, pad->Giftschrankzu()));
}

void Nachspuren2::ZielSetzen(int laut)
{
    m_ziel = laut;
    // The name is built in the pad's present case because Taste_MouseDown compares it with the
    // captions as they read on the screen.
    m_zielname = Zielbuchstabe(laut, pad->großstellung());
    m_versuche = 0;
    m_gelöst = false;
    Versuchsanzeige(*vMeter, 0);
    FilmAb();
}

void Nachspuren2::TastenZeiger(bool offen)
{
    // This changes the look alone; presses after a solved task are turned away by m_gelöst in
    // Taste_MouseDown.
    for (Bildfeld* t : pad->Taste)
        t->setCursor(offen ? Handzeiger() : QCursor(Qt::ArrowCursor));
}

void Nachspuren2::Taste_MouseDown(int index)
{
    if (m_gelöst || index < 0 || index >= Tastenzahl || pad->zugedeckt(index))
        return;
    pad->TasteAufblitzen(index);
    // A short-vowel key answers with its vowel's wide caption.
    const bool kurz = istKurzvokaltaste(index);
    // The short-vowel key's own caption is hidden. Its vowel is the next key, so text and colour
    // are taken from there, and either key answers for the vowel.
    const int c = kurz ? index + 1 : index;
    QString buchstabe = pad->Lbl[c]->text();
    // In capitals only the caption reads "QU" while the target name is "Qu"; without this step the
    // right key would count as wrong.
    if (buchstabe == QLatin1String("QU"))
        buchstabe = QStringLiteral("Qu");
    // Counting before the comparison puts the solving press among the attempts that go into the
    // statistics.
    VersuchZählen(*vMeter, m_versuche);
    if (buchstabe != m_zielname) {
        Tonausgabe(QStringLiteral("wav\\falsch.wav"), TonModus::Asynchron);
        pad->färben(c, Rot);
        return;
    }
    // Clears the red left by earlier wrong presses before the right caption turns green.
    pad->alleSchwarz();
    pad->färben(c, Grün);
    Tonausgabe(QStringLiteral("wav\\richtig.wav"), TonModus::Synchron);
    // A statistics file that cannot be written leaves the child's answer
    // standing; there is nothing a child could do about it.
    (void)Lautstatistik(Lautstatistik::Übung::Nachspuren).Eintragen(m_ziel, m_versuche);
    // Five rounds of 0.1 s black and 0.1 s green blink for about a second and end on green.
    for (int n = 0; n < 5; ++n) {
        pad->färben(c, Schwarz);
        Tonausgabe(QStringLiteral("wav\\points.wav"), TonModus::Asynchron);
        Warten(0.1);
        pad->färben(c, Grün);
        Warten(0.1);
    }
    m_gelöst = true;
    TastenZeiger(false);
    // The comparison needed the bare vowel, but sound and word belong to the short-vowel key: "E"
    // from the ek key becomes "Ek" here, and Padausgabe finds that key by this name.
    if (kurz)
        buchstabe += QLatin1Char('k');
    // Goes before the word, since it stores the key number whose variant Anlautwort is given
    // below.
    Padausgabe(buchstabe);
    Tonausgabe(QStringLiteral("wav\\wie.wav"), TonModus::Synchron);
    Tonausgabe(Anlautwort(buchstabe, pad->varianteVon(pad->stand().TastenNr)), TonModus::Asynchron);
}

void Nachspuren2::Padausgabe(const QString& buchstabe)
{
    // A name without a key gives 0, and the pad then keeps its previous key number.
    if (const int k = Lauttaste(buchstabe))
        pad->stand().TastenNr = k;
    Tonausgabe(Buchstabenlaut(Lautdateiname(buchstabe), pad->varianteVon(pad->stand().TastenNr)), TonModus::Synchron);
}

void Nachspuren2::PadGroß_MouseDown()
{
    pad->GroßUmschalten();
    // Runs after the switch, as it reads the new state. The task goes on with its attempts: "E"
    // becomes "e" and the film is started again in the other case.
    m_zielname = pad->großstellung() == Großstellung::Klein ? Kleinanfang(m_zielname) : Großanfang(m_zielname);
    FilmAb();
}

void Nachspuren2::FilmAb()
{
    const Großstellung g = pad->großstellung();
    m_filmname = Nachspurfilm(m_ordner, Filmbuchstabe(m_zielname, g, Nachspurbildschirm::Erkennen), g,
                              Nachspurbildschirm::Erkennen);
    FilmLaden(*ShockwaveFlash1, m_filmname);
}

void Nachspuren2::Roboter_MouseDown()
{
    RoboterAnsage(*Roboter, m_gelöst, [] { Tonausgabe(QStringLiteral("wav\\nachspuren2.wav"), TonModus::Asynchron); });
}

void Nachspuren2::imgNeu_MouseDown()
{
    HebelAnimation(*imgHebel, [this] { NeueAufgabe(); });
}

void Nachspuren2::imgende_MouseDown() { ÜbungVerlassen(*this, *imgende); }

} // namespace kh
