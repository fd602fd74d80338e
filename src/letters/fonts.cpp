/*
 * Runs a search game: among 25 letters in various fonts the child marks those that match the
 * target letter, then has the board checked by pressing the eye. The board m_brett holds text,
 * font and colour of each letter; methods change the board first and then redraw the labels from
 * it. NeueAufgabe draws a board, lbl_MouseDown marks, and kontrolle_MouseDown evaluates, ending
 * either in Erfolg or in spoken hints followed by another try. m_richtige locks the board once it
 * reaches 25. The pad state from Pad() carries the target's key number, on which picture and word
 * depend.
 */
#include "letters/fonts.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Tonausgabe.h"
#include "frame/Warten.h"
#include "frame/Zeiger.h"
#include "frame/Zustand.h"
#include "frame/bilder.h"
#include "letters/Fontsbilder.h"
#include "pad/Lautausgabe.h"
#include "pad/Schreibpadbilder.h"
#include "pad/Tastenbelegung.h"
#include "texts/Schulschrift.h"

#include <QLabel>
#include <QTime>

namespace kh {
namespace {

// Left and top of the letters 1..25, in twips.
constexpr std::array<std::array<int, 2>, 25> Buchstabenorte = {{
    {4455, 3615}, {3120, 3360}, {2880, 720},  {4380, 765},  {6480, 555},  {3240, 2160}, {4380, 6075},
    {5400, 1350}, {5640, 3975}, {7440, 1920}, {2520, 4440}, {4605, 4755}, {4515, 2205}, {8760, 6165},
    {8760, 960},  {2910, 6090}, {6045, 2640}, {3600, 5055}, {8565, 4395}, {8400, 2880}, {5520, 5895},
    {6600, 4560}, {7200, 3480}, {6600, 5685}, {7785, 5250},
}};
constexpr int Buchstabenbreite = 765, Buchstabenhöhe = 1110;
// Wide faces overhang their place to the right; the text is drawn whole,
// the place alone takes the mouse.
constexpr int Überhang = 450;

QColor Farbwert(Fontsfarbe f)
{
    // Black leaves the switch and shares the last return, which also serves a value outside the
    // enum. Without a default label, compilers can warn when a new colour is not handled.
    switch (f) {
    case Fontsfarbe::Blau: return QColor(0, 0, 255);
    case Fontsfarbe::Rot: return QColor(255, 0, 0);
    case Fontsfarbe::Gruen: return QColor(0, 255, 0);
    case Fontsfarbe::Schwarz: break;
    }
    return QColor(0, 0, 0);
}

void zeigen(Bildfeld* feld, const QPixmap& bild)
{
    feld->setBild(bild);
    // Paints immediately, so that a picture shown for just 0.1 s, like the closed eye, is seen
    // during the wait that follows.
    feld->repaint();
}

} // namespace

fonts::fonts(QWidget* eltern) : Bildschirm(eltern)
{
    m_augeAuf = Fontsbilder::Auge(true);
    m_augeZu = Fontsbilder::Auge(false);

    // Form_Load
    Hintergrund(Datei(QStringLiteral("Screens\\fonts.bmp")).value_or(QString()));

    for (int i = 1; i <= Fontsbrett::Buchstabenzahl; ++i) {
        const auto [links, oben] = Buchstabenorte[size_t(i - 1)];
        // The label is 765 + 450 = 1215 twips wide, while the field that takes the press keeps
        // 765. Font 1 and the empty text are placeholders until BrettZeigen fills them from the
        // board. The label array is used from index 1, like the board's letters.
        QLabel* l = Etikett(this, Platz(links, oben, Buchstabenbreite + Überhang, Buchstabenhöhe), QString(),
                            Schrift(Fontsname(1), 36), Qt::AlignLeft | Qt::AlignTop);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        lbl[size_t(i)] = l;
    }
    // A second pass, so that every press field lies above every label, including the overhanging
    // text of a neighbour.
    for (int i = 1; i <= Fontsbrett::Buchstabenzahl; ++i) {
        const auto [links, oben] = Buchstabenorte[size_t(i - 1)];
        lblFeld[size_t(i)] = Bildknopf(this, Platz(links, oben, Buchstabenbreite, Buchstabenhöhe), QPixmap(),
                                       [this, i] { lbl_MouseDown(i); });
    }
    kontrolle = Bildknopf(this, Platz(9765, 1710, 1845, 2580), m_augeAuf, [this] { kontrolle_MouseDown(); });
    lautsprecher = Bildknopf(this, Platz(240, 3960, 1845, 2370), bilder::instanz().Roboter(0),
                             [this] { lautsprecher_MouseDown(); });
    speaker = Bildknopf(this, Platz(945, 2640, 915, 1110), QPixmap(), [this] { speaker_MouseDown(); });
    imgBild = Bild(this, Platz(795, 750, 720, 720));
    imgBild->setEigeneGröße(true);
    imgHebel = Bild(this, Platz(9765, 4560, 1890, 2850), bilder::instanz().imgHebel(0));
    // The press handler is left empty on purpose: this control starts the lever on the Click
    // signal connected below, unlike the others here, which act through the function given to
    // Bildknopf.
    imgNeu = Bildknopf(this, Platz(10845, 4560, 765, 795), QPixmap(), [] {});
    connect(imgNeu, &Bildfeld::Click, this, [this] { imgNeu_Click(); });
    vMeter = Bild(this, Platz(10035, 585, 1635, 870), bilder::instanz().vMeter(0));
    // Taller than the name's line around the same centre: the school
    // faces' umlaut dots and tails need the room.
    lblKind = Etikett(this, Platz(9870, 180, 2010, 390), Kind, Schrift(QStringLiteral("Arial"), 12), Qt::AlignCenter);
    imgende = Bildknopf(this, Platz(11250, 8010, 735, 990), bilder::instanz().imgTür(0), [this] { imgende_MouseDown(); });
    PadGroß0 = Bildknopf(this, Platz(7845, 8250, 2880, 450), Schreibpadbilder::Großtaste(1),
                         [this] { PadGroß_MouseDown(); });
}

// The pad state lives in the screen state and not in a member of this window, so the methods fetch
// it here by reference, and changes to it remain there.
Padstand& fonts::Pad() { return Bildschirmzustand<fontsZustand>().pad; }

void fonts::Form_Activate()
{
    // Comes before NeueAufgabe, which reads the lock on the rare keys and the picture variant from
    // the pad.
    PadLaden(Pad());
    imgHebel->setBild(bilder::instanz().imgHebel(0));
    lblKind->setText(Kind);

    Kindeinstellungen einstellungen;
    // Anything but capitals only, which the teacher window never writes
    // otherwise, is taken as lower case with the case key.
    m_schreibweise = einstellungen.Lesen(Kindeinstellungen::Schreibweise) == 2 ? 2 : 1;
    // Each activation begins again in the child's set case, whatever the case key showed before.
    // It must be set before NeueAufgabe, which draws the board in this case.
    m_groß = m_schreibweise == 2;
    PadGroß0->setBild(Schreibpadbilder::Großtaste(m_groß ? 2 : 1));
    PadGroß0->setVisible(m_schreibweise != 2);
    if (const QString schrift = Schulschrift(einstellungen.Zahl(Kindeinstellungen::Schriftart).wert());
        !schrift.isEmpty())
        SchriftSetzen(lblKind, schrift);

    imgende->setBild(bilder::instanz().imgTür(0));
    kontrolle->setBild(m_augeAuf);
    lautsprecher->setBild(bilder::instanz().Roboter(0));
    NeueAufgabe();
}

void fonts::NeueAufgabe()
{
    m_gelöst = false;
    // Unlocks the board; with the 25 of a solved task left in place, letters and eye would ignore
    // every press.
    m_richtige = 0;
    Zeiger(true);
    // Milliseconds since midnight stay below 86,400,000 and so fit into the 32-bit seed.
    m_zufall.seed(quint32(QTime::currentTime().msecsSinceStartOfDay()));
    m_brett.Ziehen(m_zufall, m_groß, Pad().GiftschrankGesperrt);
    BrettZeigen();
}

void fonts::AufgabeZeigen(int zielnummer, const QString& buchstaben25)
{
    // Shows a given board in place of a drawn one, in the case that is current now.
    m_brett.Setzen(zielnummer, m_groß, buchstaben25);
    BrettZeigen();
}

void fonts::BrettZeigen()
{
    for (int i = 1; i <= Fontsbrett::Buchstabenzahl; ++i) {
        // Fonts are set here alone, since they change only with a new board; BuchstabeZeigen
        // renews just colour and text and so suffices after marking, checking or a change of case.
        SchriftSetzen(lbl[size_t(i)], Fontsname(m_brett.Buchstabe(i).schrift));
        BuchstabeZeigen(i);
    }
    // The key number has to be in the pad before the next line looks up its variant; Anlautwort
    // relies on the same number later.
    Pad().TastenNr = TasteVonLaut(m_brett.Zielnummer());
    imgBild->setBild(Tastenbildladen(Pad().TastenNr, Pad().varianteVon(Pad().TastenNr)));
    m_versuche = 0;
    Versuchsanzeige(*vMeter, m_versuche);
}

void fonts::BuchstabeZeigen(int i)
{
    QLabel* l = lbl[size_t(i)];
    const Fontsbuchstabe& b = m_brett.Buchstabe(i);
    Färben(l, Farbwert(b.farbe));
    l->setText(b.text);
}

void fonts::Zeiger(bool hand)
{
    for (int i = 1; i <= Fontsbrett::Buchstabenzahl; ++i)
        lblFeld[size_t(i)]->setCursor(hand ? Handzeiger() : QCursor(Qt::ArrowCursor));
    kontrolle->setCursor(hand ? Handzeiger() : QCursor(Qt::ArrowCursor));
}

void fonts::lbl_MouseDown(int i)
{
    // Once all 25 letters are right, further marking would spoil the solved board.
    if (m_richtige == Fontsbrett::Buchstabenzahl)
        return;
    Tonausgabe(QStringLiteral("wav\\Knopf2.wav"), TonModus::Asynchron);
    m_brett.Markieren(i);
    BuchstabeZeigen(i);
}

void fonts::kontrolle_MouseDown()
{
    if (m_richtige == Fontsbrett::Buchstabenzahl)
        return;
    Tonausgabe(QStringLiteral("wav\\auge.wav"), TonModus::Asynchron);
    // The eye closes for 0.1 s and is open for another 0.2 s, so the verdict appears about 0.3 s
    // after the press.
    zeigen(kontrolle, m_augeZu);
    Warten(0.1);
    zeigen(kontrolle, m_augeAuf);
    Warten(0.2);

    const Fontsbefund befund = m_brett.Prüfen();
    // Kept in a member because it also serves as the lock tested at the start of this method and
    // in lbl_MouseDown.
    m_richtige = befund.Richtige;
    for (int i = 1; i <= Fontsbrett::Buchstabenzahl; ++i)
        if (m_brett.Buchstabe(i).farbe == Fontsfarbe::Rot) {
            // Prüfen has changed the board, not the labels. The red letters are painted now,
            // before the spoken sentences hold up the event loop.
            BuchstabeZeigen(i);
            lbl[size_t(i)]->repaint();
        }
    // Counts the successful check too, and comes before Erfolg, which enters m_versuche in the
    // statistics.
    VersuchZählen(*vMeter, m_versuche);
    if (befund.gelöst()) {
        Erfolg();
        return;
    }
    for (const QString& satz : Fehlansage(befund))
        Tonausgabe(satz, TonModus::Synchron);
    Buchstabenlaut();
    // Follows the announcements, so the red letters stay in view while the hints are spoken. The
    // loop below then brings the reset colours to the labels.
    m_brett.RoteZurücksetzen();
    for (int i = 1; i <= Fontsbrett::Buchstabenzahl; ++i)
        BuchstabeZeigen(i);
}

void fonts::Erfolg()
{
    // Tells the robot in lautsprecher_MouseDown that the task is over; the lock on the letters
    // hangs on m_richtige instead.
    m_gelöst = true;
    m_brett.Lösen();
    for (int i = 1; i <= Fontsbrett::Buchstabenzahl; ++i) {
        BuchstabeZeigen(i);
        // Painted at once, as the synchronous sounds below would otherwise delay the finished
        // board.
        lbl[size_t(i)]->repaint();
    }
    // Each part is played synchronously so that praise, letter sound, "wie" and word follow one
    // another.
    Tonausgabe(QStringLiteral("wav\\richtig.wav"), TonModus::Synchron);
    Buchstabenlaut();
    Tonausgabe(QStringLiteral("wav\\wie.wav"), TonModus::Synchron);
    Anlautwort();
    Zeiger(false);
    // A statistics file that cannot be written costs the child nothing here.
    Lautstatistik statistik(Lautstatistik::Übung::Unterscheiden);
    (void)statistik.Eintragen(m_brett.Zielnummer(), m_versuche);
}

void fonts::Buchstabenlaut() { lautausgabe::fonts(Pad(), m_brett.Zielbuchstabe()); }

void fonts::Anlautwort()
{
    const Padstand& pad = Pad();
    // The kh:: reaches the free function that gives the sound's file; the plain name would find
    // this member. The variant matches the picture that BrettZeigen chose, so word and picture
    // agree.
    Tonausgabe(kh::Anlautwort(m_brett.Zielbuchstabe(), pad.varianteVon(pad.TastenNr)), TonModus::Synchron);
}

void fonts::lautsprecher_MouseDown()
{
    RoboterAnsage(*lautsprecher, m_gelöst ? 1 : 0, [this] {
        // The instruction is put together with the target's sound in the middle, so the parts
        // before the last must finish in turn. The last one is asynchronous, as nothing has to
        // wait for it.
        Tonausgabe(QStringLiteral("wav\\Klicke jedes.wav"), TonModus::Synchron);
        Buchstabenlaut();
        Tonausgabe(QStringLiteral("wav\\an.wav"), TonModus::Synchron);
        Tonausgabe(QStringLiteral("wav\\fontsAuge.wav"), TonModus::Asynchron);
    });
}

void fonts::speaker_MouseDown()
{
    Buchstabenlaut();
    Tonausgabe(QStringLiteral("wav\\wie.wav"), TonModus::Synchron);
    Anlautwort();
}

void fonts::PadGroß_MouseDown()
{
    Tonausgabe(QStringLiteral("wav\\padgroß.wav"), TonModus::Asynchron);
    m_groß = !m_groß;
    PadGroß0->setBild(Schreibpadbilder::Großtaste(m_groß ? 2 : 1));
    // The same board goes on in the other case: nothing is drawn anew and the attempts stand. In
    // capitals only the case key is hidden, so m_groß keeps the value set in Form_Activate.
    m_brett.Schreibweise(m_groß);
    for (int i = 1; i <= Fontsbrett::Buchstabenzahl; ++i)
        BuchstabeZeigen(i);
}

void fonts::imgNeu_Click()
{
    HebelAnimation(*imgHebel, [this] { NeueAufgabe(); });
}

void fonts::imgende_MouseDown() { ÜbungVerlassen(*this, *imgende); }

} // namespace kh
