#include "texts/Lesen.h"
#include "texts/Schulschrift.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Kinderdateien.h"
#include "frame/Kontonamen.h"
#include "frame/Tonausgabe.h"
#include "frame/Zeiger.h"
#include "frame/bilder.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"
#include "texts/Mailbilder.h"
#include "texts/TextVorlesen.h"
#include "texts/Textbilder.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace kh {
namespace {

constexpr int Geschichtenzahl = 10;
constexpr double Namengröße = 15; // as on the main screen's lists

// Number records 1..17 of a child's settings, read without creating the
// file: the gallery writes nothing, also not for a classmate whose file is
// missing (then every record reads as empty, that is 0).
std::array<double, 18> Einstellungen(const QString& kind)
{
    std::array<double, 18> werte{};
    Satzdatei datei;
    if (datei.ÖffnenDaten(Kindsatzdatei(1, Klasse, kind), Satzdatei::Anlegen::Nein))
        for (int n = 1; n < int(werte.size()); ++n)
            werte[size_t(n)] = datei.ZahlLesen(n).wert();
    return werte;
}

} // namespace

bool GeschichteGezeigt(const QString& klartext, double veröffentlicht)
{
    return !klartext.isEmpty() && veröffentlicht != 0;
}

Lesen::Lesen(QWidget* eltern) : Bildschirm(eltern)
{
    // Form_Load: background and the children of the class; the host centres.
    Hintergrund(Datei(QStringLiteral("Screens\\Textgalerie.bmp")).value_or(QString()));
    m_lesebotAuf = Textbilder::Lesebot(true);
    m_lesebotZu = Textbilder::Lesebot(false);

    // Acts on the row picked however it was picked, keys included.
    // Names as large as on the main screen's lists, rows as easy to hit.
    FileKind = Auswahlliste(this, Platz(9990, 2310, 1785, 4980), Schrift(QStringLiteral("Arial"), Namengröße, true),
                            [this](int) { FileKind_Click(); });
    FileKind->setCursor(Handzeiger());
    FileKind->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FileKind->setStyleSheet(QStringLiteral("QListWidget { background: rgb(224,224,224); color: rgb(128,0,0); }"
                                           "QListWidget::item { padding: 4px 2px; }"));
    for (const QString& kind : Kinderliste(Klasse))
        FileKind->addItem(kind + QStringLiteral("._"));

    rtfText = new RichTextBox(this);
    rtfText->setGeometry(Platz(360, 405, 9030, 5775));
    // Only read here: nothing typed into a story could ever be kept.
    rtfText->setLocked(true);

    for (int k = 1; k <= Geschichtenzahl; ++k) {
        imgText[k] = new Bildfeld(this);
        imgText[k]->setGeometry(k < Geschichtenzahl ? Platz(270 + 945 * (k - 1), 6855, 855, 1095)
                                                    : Platz(8775, 6825, 855, 1095));
        imgText[k]->setBild(bilder::instanz().txt2(k));
        imgText[k]->hide();
        connect(imgText[k], &Bildfeld::Click, this, [this, k] { imgText_Click(k); });
    }
    imgKreis = new Bildfeld(this, false);
    imgKreis->setBild(Mailbilder::Ring(900, 945));
    imgKreis->resize(twips(900), twips(945));
    imgKreis->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgKreis->hide();

    lblKind = new QLabel(this);
    lblKind->setTextFormat(Qt::PlainText);
    lblKind->setAlignment(Qt::AlignCenter);
    // Taller than the name's line around the same centre: the school
    // faces' umlaut dots and tails need the room.
    lblKind->setGeometry(Platz(9870, 180, 1995, 390));
    SchriftSetzen(lblKind, lblKind->font().family(), 12);

    cmdGliedern = new Bildfeld(this);
    cmdGliedern->setGeometry(Platz(10290, 780, 1080, 1200));
    cmdGliedern->setBild(m_lesebotAuf);
    cmdGliedern->hide();
    connect(cmdGliedern, &Bildfeld::MouseDown, this, &Lesen::cmdGliedern_MouseDown);

    imgende = new Bildfeld(this);
    imgende->setGeometry(Platz(11250, 8010, 735, 990));
    connect(imgende, &Bildfeld::MouseDown, this, &Lesen::imgende_MouseDown);
}

Lesen::~Lesen()
{
    // Unloaded some other way than by the door: the reader is the child again.
    if (!EigenesKind.isEmpty())
        Kind = EigenesKind;
}

void Lesen::Form_Activate()
{
    // Activated again while a classmate is chosen: the reader first.
    if (!EigenesKind.isEmpty())
        Kind = EigenesKind;
    const auto eigene = Einstellungen(Kind);
    cmdGliedern->setVisible(eigene[Kindeinstellungen::LeserobotLesen] == 1);
    imgende->setBild(bilder::instanz().imgTür(0));
    lblKind->setText(Kind);
    const QString schrift = Schulschrift(eigene[Kindeinstellungen::Schriftart]);
    if (!schrift.isEmpty()) {
        SchriftSetzen(lblKind, schrift, 0);
        SchriftSetzen(FileKind, schrift, 0);
    }
    NamenEinpassen();
    EigenesKind = Kind;
    if (FileKind->count() > 0) {
        // The first classmate again, also when that row is picked already.
        {
            const QSignalBlocker still(FileKind);
            FileKind->setCurrentRow(0);
        }
        FileKind_Click();
    }
}

void Lesen::NamenEinpassen()
{
    // As large as the main screen's names, smaller only as far as the
    // longest name needs to stay whole in the narrow list.
    QFont f = FileKind->font();
    const int breite = FileKind->contentsRect().width() - FileKind->verticalScrollBar()->sizeHint().width() - 6;
    for (f.setPixelSize(punktInPixel(Namengröße)); f.pixelSize() > punktInPixel(8.25); f.setPixelSize(f.pixelSize() - 1)) {
        const QFontMetrics maß(f);
        int längste = 0;
        for (int i = 0; i < FileKind->count(); ++i)
            längste = std::max(längste, maß.horizontalAdvance(FileKind->item(i)->text()));
        if (längste <= breite)
            break;
    }
    FileKind->setFont(f);
}

QString Lesen::geschichtenpfad(int k) const
{
    return Datei(Kinddatei(QStringLiteral("Text%1.rtf").arg(k))).value_or(QString());
}

void Lesen::FileKind_Click()
{
    const QListWidgetItem* eintrag = GewählteZeile(*FileKind);
    if (!eintrag)
        return;
    Tonausgabe(QStringLiteral("wav\\Knopf2.wav"), TonModus::Asynchron);
    Kind = eintrag->text().chopped(2);
    // A missing or unreadable story loads as empty and shows no icon.
    const auto veröffentlicht = Einstellungen(Kind);
    for (int k = 1; k <= Geschichtenzahl; ++k) {
        rtfText->LoadFile(geschichtenpfad(k));
        imgText[k]->setVisible(GeschichteGezeigt(rtfText->Text(), veröffentlicht[size_t(k)]));
    }
    imgKreis->hide();
    rtfText->clear();
}

void Lesen::imgText_Click(int index)
{
    if (index < 1 || index > Geschichtenzahl)
        return;
    Tonausgabe(QStringLiteral("wav\\papier.wav"), TonModus::Asynchron);
    const QRect icon = imgText[index]->geometry();
    imgKreis->move(icon.x() - (imgKreis->width() - icon.width()) / 2,
                   icon.y() - (imgKreis->height() - icon.height()) / 2);
    imgKreis->show();
    imgKreis->raise();
    // A story that vanished since the choice shows as empty.
    rtfText->LoadFile(geschichtenpfad(index));
}

void Lesen::imgende_MouseDown()
{
    TürAnimation(*imgende);
    Kind = EigenesKind;
    EigenesKind.clear();
    ZurückZumHauptbildschirm(*this);
}

void Lesen::cmdGliedern_MouseDown()
{
    TextVorlesen(*rtfText, *cmdGliedern, m_lesebotAuf, m_lesebotZu, NachDemVorlesen::HinterDieMarkierung);
}

} // namespace kh
