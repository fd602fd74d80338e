/*
 * Checks the teacher's window for choosing, editing, creating, deleting and assigning keyboard
 * layouts. The fixture fills a data folder with three layouts, a variant model, key pictures and
 * the accounts of two classes. A test then builds an einstPad, which loads the layout of the child
 * named by Klasse and Kind, and calls its click handlers directly. Results are read back from the
 * files and accounts as well as from the widgets. Sounds and messages collect in shared lists,
 * which are emptied before a test starts.
 */
#include "frame/Tonausgabe.h"
#include "pad/Padhilfe.h"
#include "pad/einstPad.h"
#include "pad/Tastaturbrett.h"
#include "platform/Meldung.h"

#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>

#include <sys/stat.h>

namespace kh {
namespace {

using namespace padtest;

class einstPadTest : public testing::Test {
protected:
    // The layouts differ on purpose. The default is open with lock value 2, 'Zweite.pad is locked,
    // and Eigen.pad is locked with variant 2, so a face or picture colour shows which one is
    // loaded. Cem stores his layout name in small letters and Emil is in another class, which
    // tests case-blind matching and the limit to one class.
    void SetUp() override
    {
        Klasse = QStringLiteral("1a");
        Kind = QStringLiteral("Ida");
        padmodell(o);
        layout(o, Standardpad, 1, 2);
        layout(o, QStringLiteral("'Zweite.pad"), 1, 1);
        layout(o, QStringLiteral("Eigen.pad"), 2, 1);
        alleBilder(o, 3);
        kind(o, Klasse, Kind, QStringLiteral("Eigen.pad"));
        kind(o, Klasse, QStringLiteral("Ben"), QStringLiteral("Eigen.pad"));
        kind(o, Klasse, QStringLiteral("Cem"), QStringLiteral("eigen.pad"));
        kind(o, Klasse, QStringLiteral("Dana"), Standardpad);
        kind(o, QStringLiteral("2b"), QStringLiteral("Emil"), QStringLiteral("Eigen.pad"));
        Tonaufnahme::leeren();
        Meldung::vergessen();
    }
    void TearDown() override { Klasse.clear(), Kind.clear(); }

    QStringList lesefibel() const
    {
        return QDir(o.absolut(QStringLiteral("Lesefibel"))).entryList(QDir::Files, QDir::Name);
    }
    // Returns the raw bytes so that a test can prove a file was not touched at all. A missing file
    // gives a marker text instead of an empty result.
    QByteArray inhalt(const QString& datei) const
    {
        QFile f(o.absolut(QStringLiteral("Lesefibel/") + datei));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    // Reads from disk through a new Satzdatei, so it sees what was really stored and not what the
    // window remembers. A file that cannot be opened gives -1, which no test expects as a stored
    // value.
    int satz(const QString& datei, int n) const
    {
        Satzdatei d;
        if (!d.Öffnen(o.absolut(QStringLiteral("Lesefibel/") + datei)))
            return -1;
        return int(d.ZahlLesen(n).wert());
    }
    static QColor bildfarbe(const einstPad& f, int k)
    {
        const QPixmap p = f.Taste[k - 1]->pixmap();
        return p.isNull() ? QColor() : p.toImage().pixelColor(0, 0);
    }
    // isHidden reads the covers' own state and so works although the window is not shown in most
    // tests.
    static bool abgedeckt(const einstPad& f)
    {
        return !f.lblGiftschrank[0]->isHidden() && !f.lblGiftschrank[1]->isHidden();
    }
    QStringList meldungen() const
    {
        QStringList t;
        for (const auto& m : Meldung::gezeigt())
            t << m.text;
        return t;
    }

    // Sends real key events because the name box filters characters as they are typed; setText
    // would go round that filter. sendEvent delivers at once, so the text is complete on return.
    static void tippen(QWidget* w, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent drücken(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &drücken);
        }
    }

    TestDatenordner o;
};

TEST_F(einstPadTest, ÖffnenZeigtDieAnlauttastaturDesKindes)
{
    einstPad f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Anlaut-Tastatur"));
    EXPECT_EQ(f.ausgewählt(), QStringLiteral("Eigen.pad"));
    // The variant model lies in the same folder but is no layout, so the list has 3 entries and
    // not 4.
    EXPECT_EQ(f.FilePad->count(), 3);
    EXPECT_EQ(f.FilePad->item(0)->text(), Standardpad);
    EXPECT_EQ(bildfarbe(f, 1), farbe(1, 2));
    EXPECT_EQ(bildfarbe(f, 3), farbe(3, 1)) << "ek has one variant: a stored 2 shows 1";
    EXPECT_EQ(f.gesicht(), einstPad::Gesicht::Gesperrt);
    EXPECT_TRUE(abgedeckt(f));
    EXPECT_TRUE(f.txtPad->isHidden());
    EXPECT_EQ(padnameVon(o, Klasse, Kind), QStringLiteral("Eigen.pad"));
}

// When the stored name leads to no listed layout, the window shows the default and writes its name
// to the account, yet leaves the list without a selection. Here opening does write the name,
// unlike PadLaden. The open face follows from lock value 2 in the default.
TEST_F(einstPadTest, ÖffnenOhneTrefferSpeichertStandardOhneDateiAnzulegen)
{
    for (const QString& alt : {QStringLiteral("Gelöscht.pad"), QString(), QStringLiteral("..\\x.pad")}) {
        kind(o, Klasse, Kind, alt);
        einstPad f;
        EXPECT_TRUE(f.ausgewählt().isEmpty());
        EXPECT_EQ(bildfarbe(f, 1), farbe(1, 1));
        EXPECT_EQ(f.gesicht(), einstPad::Gesicht::Erlaubt);
        EXPECT_FALSE(abgedeckt(f));
        EXPECT_EQ(padnameVon(o, Klasse, Kind), Standardpad);
        // Nothing selected: keys, toggle, delete and assign change nothing.
        const QByteArray vorher = inhalt(Standardpad);
        f.Taste_MouseDown(0);
        f.Giftschrank_MouseDown();
        f.cmdPadLöschen_Click();
        f.cmdPadZuweisen_Click();
        EXPECT_EQ(inhalt(Standardpad), vorher);
        // Assigning without a selection must not reach the other children, so Ben keeps his
        // layout.
        EXPECT_EQ(padnameVon(o, Klasse, QStringLiteral("Ben")), QStringLiteral("Eigen.pad"));
    }
    EXPECT_EQ(lesefibel(), QStringList({"'Standard.pad", "'Zweite.pad", "Eigen.pad", "Padmod.mdl"}));
    EXPECT_TRUE(Meldung::gezeigt().empty());
}

TEST_F(einstPadTest, FokusAufDerListeWähltKeineAnlauttastatur)
{
    // Focus makes the first row current without selecting it: no layout is
    // given to the child, and keys still edit nothing.
    kind(o, Klasse, Kind, QStringLiteral("Gelöscht.pad"));
    einstPad f;
    QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
    // The event is sent directly because the window is not shown and would not get the focus by
    // itself.
    QApplication::sendEvent(f.FilePad, &fokus);
    EXPECT_TRUE(f.ausgewählt().isEmpty());
    EXPECT_EQ(padnameVon(o, Klasse, Kind), Standardpad);
    const QByteArray vorher = inhalt(QStringLiteral("'Zweite.pad"));
    f.Taste_MouseDown(0);
    // A click on a selected predefined layout would bring up a message, so an empty list shows
    // that the row was not taken as selected.
    EXPECT_TRUE(Meldung::gezeigt().empty());
    EXPECT_EQ(inhalt(QStringLiteral("'Zweite.pad")), vorher);
}

// The stored small spelling still finds its row and its pictures. Opening leaves the account as it
// is, since the name already leads to a layout.
TEST_F(einstPadTest, PadnameInAndererSchreibungBleibt)
{
    Kind = QStringLiteral("Cem");
    einstPad f;
    EXPECT_EQ(f.ausgewählt(), QStringLiteral("Eigen.pad"));
    EXPECT_EQ(bildfarbe(f, 1), farbe(1, 2));
    EXPECT_EQ(padnameVon(o, Klasse, Kind), QStringLiteral("eigen.pad"));
    // A choice by the teacher is written as listed.
    f.FilePad->setCurrentRow(1);
    EXPECT_EQ(padnameVon(o, Klasse, Kind), QStringLiteral("'Zweite.pad"));
}

// A click raises the stored variant by one and starts again at 1 after the key's count. For qu
// with count 3 and a stored 2, four clicks give 3, 1, 2 and 3. File, picture and sound must agree
// after each of them.
TEST_F(einstPadTest, TastenklickSchaltetVariantenDurch)
{
    o.schreibe(QStringLiteral("Lesefibel\\3\\Anlaut_qu.wav"), "x");
    o.schreibe(QStringLiteral("Lesefibel\\1\\Anlaut_qu.wav"), "x");
    einstPad f;
    // qu has 3 variants and starts at 2.
    const int erwartet[] = {3, 1, 2, 3};
    for (int v : erwartet) {
        Tonaufnahme::leeren();
        f.Taste_MouseDown(0);
        EXPECT_EQ(satz(QStringLiteral("Eigen.pad"), 1), v);
        EXPECT_EQ(bildfarbe(f, 1), farbe(1, v));
        std::vector<Tonaufnahme::Eintrag> ton;
        if (v != 2) // variant 2 has no word: silent, no default beep
            ton.push_back({QStringLiteral("Lesefibel\\%1\\Anlaut_qu.wav").arg(v), TonModus::Asynchron});
        EXPECT_EQ(Tonaufnahme::liste(), ton) << v;
    }
    // ek (count 1) and x (count 1) write 1 again; a stored 7 on key 2 (count 8) goes to 8, then 1.
    f.Taste_MouseDown(2);
    f.Taste_MouseDown(30);
    EXPECT_EQ(satz(QStringLiteral("Eigen.pad"), 3), 1);
    EXPECT_EQ(satz(QStringLiteral("Eigen.pad"), 31), 1);
    // A stored value that is no variant of the key goes to 1 on the next
    // click: at or above the count, 0 or empty.
    const struct {
        int index;
        Satzzahl gespeichert;
        int danach;
    } fälle[] = {
        {1, Satzzahl::integer(7), 8},  // w, count 8
        {1, Satzzahl::integer(8), 1},
        {3, Satzzahl::integer(9), 1},  // e, count 2
        {3, Satzzahl::integer(2), 1},
        {3, Satzzahl::integer(0), 1},
        {3, Satzzahl{}, 1},
        {3, Satzzahl::integer(-4), 1},
        {3, Satzzahl::integer(1), 2},
    };
    for (const auto& fall : fälle) {
        const int k = fall.index + 1;
        // The record is changed behind the open window. The click has to start from the value in
        // the file and not from one kept in memory.
        satzdatei(QStringLiteral("Lesefibel\\Eigen.pad"), {{k, fall.gespeichert}});
        f.Taste_MouseDown(fall.index);
        EXPECT_EQ(satz(QStringLiteral("Eigen.pad"), k), fall.danach) << k << " " << fall.gespeichert.wert();
        if (fall.danach <= 3) { // the folder has pictures of variants 1 to 3
            EXPECT_EQ(bildfarbe(f, k), farbe(k, fall.danach));
        }
    }
    EXPECT_EQ(satz(QStringLiteral("Eigen.pad"), 43), 1) << "records beyond the key stay";
    EXPECT_TRUE(Meldung::gezeigt().empty());
}

// Without the model no count is known, so key 24 goes from its stored 2 to 1. Reading the missing
// model must not create it either.
TEST_F(einstPadTest, OhnePadmodellSchreibtJederKlick1)
{
    QFile::remove(o.absolut(QStringLiteral("Lesefibel/Padmod.mdl")));
    einstPad f;
    f.Taste_MouseDown(23);
    EXPECT_EQ(satz(QStringLiteral("Eigen.pad"), 24), 1);
    EXPECT_FALSE(QFile::exists(o.absolut(QStringLiteral("Lesefibel/Padmod.mdl"))));
}

// Layouts whose name begins with an apostrophe are the predefined ones. Their keys and the file
// itself are protected, and the refusal comes before any sound. The two messages appear in the
// order of the two attempts.
TEST_F(einstPadTest, VordefinierteAnlauttastaturBleibtUnverändert)
{
    einstPad f;
    f.FilePad->setCurrentRow(0);
    ASSERT_EQ(f.ausgewählt(), Standardpad);
    const QByteArray vorher = inhalt(Standardpad);
    Tonaufnahme::leeren();
    f.Taste_MouseDown(5);
    EXPECT_EQ(inhalt(Standardpad), vorher);
    EXPECT_TRUE(Tonaufnahme::liste().empty());
    f.cmdPadLöschen_Click();
    EXPECT_TRUE(QFile::exists(o.absolut(QStringLiteral("Lesefibel/'Standard.pad"))));
    ASSERT_EQ(Meldung::gezeigt().size(), 2u);
    EXPECT_EQ(Meldung::gezeigt()[0].text, einstPad::TextNichtVeränderbar);
    EXPECT_EQ(Meldung::gezeigt()[0].titel, QStringLiteral("Hinweis"));
    EXPECT_EQ(Meldung::gezeigt()[0].symbol, Meldung::Symbol::Kritisch);
    EXPECT_EQ(Meldung::gezeigt()[1].text, einstPad::TextNichtLöschbar);
    // The lock of a predefined layout can be switched.
    f.Giftschrank_MouseDown();
    // The default starts with lock value 2, so one press stores 1.
    EXPECT_EQ(satz(Standardpad, 43), 1);
}

// The toggle swaps 1 and 2 in record 43, and face and covers follow. It takes its direction from
// the stored value, so a layout with neither value gives it nothing to swap.
TEST_F(einstPadTest, GiftschrankSchalter)
{
    einstPad f;
    f.Giftschrank_MouseDown();
    EXPECT_EQ(satz(QStringLiteral("Eigen.pad"), 43), 2);
    EXPECT_EQ(f.gesicht(), einstPad::Gesicht::Erlaubt);
    EXPECT_FALSE(abgedeckt(f));
    f.Giftschrank_MouseDown();
    EXPECT_EQ(satz(QStringLiteral("Eigen.pad"), 43), 1);
    EXPECT_EQ(f.gesicht(), einstPad::Gesicht::Gesperrt);
    EXPECT_TRUE(abgedeckt(f));
    // A layout with neither 1 nor 2 keeps the neutral face; the toggle does nothing.
    layout(o, QStringLiteral("Neutral.pad"), 1, 0);
    kind(o, Klasse, Kind, QStringLiteral("Neutral.pad"));
    einstPad g;
    EXPECT_EQ(g.gesicht(), einstPad::Gesicht::Neutral);
    g.Giftschrank_MouseDown();
    // The layout was written without record 43, and a missing record reads as 0. The 0 here shows
    // that the press stored no lock value.
    EXPECT_EQ(satz(QStringLiteral("Neutral.pad"), 43), 0);
}

// The file disappears while the window still has it selected, as when another user deletes it. A
// write that simply opened the file could bring it back with a single record, so both handlers
// must report the loss instead. The face stays on the last known state.
TEST_F(einstPadTest, NachLöschenAnderswoEntstehtKeineDatei)
{
    einstPad f;
    QFile::remove(o.absolut(QStringLiteral("Lesefibel/Eigen.pad")));
    f.Taste_MouseDown(0);
    f.Giftschrank_MouseDown();
    EXPECT_FALSE(QFile::exists(o.absolut(QStringLiteral("Lesefibel/Eigen.pad"))));
    EXPECT_EQ(meldungen(), QStringList({einstPad::TextVerschwunden, einstPad::TextVerschwunden}));
    EXPECT_EQ(f.gesicht(), einstPad::Gesicht::Gesperrt);
}

// Deleting a layout moves the children of the current class who used it to the default. Cem is
// included although his stored spelling differs. Emil in class 2b keeps the old name, which falls
// back to the default when his layout is loaded.
TEST_F(einstPadTest, LöschenGibtDerKlasseDenStandard)
{
    o.schreibe(QStringLiteral("Klassen\\1a\\Fehlt._")); // marker without folder
    einstPad f;
    f.cmdPadLöschen_Click();
    EXPECT_FALSE(QFile::exists(o.absolut(QStringLiteral("Lesefibel/Eigen.pad"))));
    EXPECT_EQ(padnameVon(o, Klasse, QStringLiteral("Ben")), Standardpad);
    EXPECT_EQ(padnameVon(o, Klasse, QStringLiteral("Cem")), Standardpad);
    EXPECT_EQ(padnameVon(o, Klasse, QStringLiteral("Dana")), Standardpad);
    EXPECT_EQ(padnameVon(o, QStringLiteral("2b"), QStringLiteral("Emil")), QStringLiteral("Eigen.pad"));
    // The first entry becomes the current child's layout.
    EXPECT_EQ(f.ausgewählt(), Standardpad);
    EXPECT_EQ(padnameVon(o, Klasse, Kind), Standardpad);
    EXPECT_EQ(f.gesicht(), einstPad::Gesicht::Erlaubt);
    // The account with a marker but no folder is named in one message, and its folder is not
    // created by the attempt to write there.
    EXPECT_EQ(meldungen(), QStringList({einstPad::textOhneOrdner({"Fehlt"})}));
    EXPECT_FALSE(QDir(o.absolut(QStringLiteral("Klassen/1a/Fehlt"))).exists());
    EXPECT_EQ(lesefibel(), QStringList({"'Standard.pad", "'Zweite.pad", "Padmod.mdl"}));
}

// Choosing the row already gives the layout to Ida, the current child. The button then writes it
// for the rest of the class, whatever layout they had before, and stops at the class border.
TEST_F(einstPadTest, AllenKindernZuweisen)
{
    o.schreibe(QStringLiteral("Klassen\\1a\\Fehlt._"));
    einstPad f;
    f.FilePad->setCurrentRow(1);
    f.cmdPadZuweisen_Click();
    for (const char* kind : {"Ben", "Cem", "Dana", "Ida"})
        EXPECT_EQ(padnameVon(o, Klasse, QString::fromUtf8(kind)), QStringLiteral("'Zweite.pad")) << kind;
    EXPECT_EQ(padnameVon(o, QStringLiteral("2b"), QStringLiteral("Emil")), QStringLiteral("Eigen.pad"));
    EXPECT_EQ(meldungen(), QStringList({einstPad::textOhneOrdner({"Fehlt"})}));
    EXPECT_FALSE(QDir(o.absolut(QStringLiteral("Klassen/1a/Fehlt"))).exists());
}

TEST_F(einstPadTest, NeueAnlauttastatur)
{
    einstPad f;
    // The window is shown here because the next check uses isVisible, which needs a visible
    // parent.
    f.show();
    f.cmdPadErzeugen_Click();
    EXPECT_TRUE(f.txtPad->isVisible());
    tippen(f.txtPad, QStringLiteral("Meine.Tiere"));
    // The dot is dropped while typing, since the window adds the extension itself.
    EXPECT_EQ(f.txtPad->text(), QStringLiteral("MeineTiere"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(f.txtPad, &enter);
    EXPECT_FALSE(QFile::exists(o.absolut(QStringLiteral("Lesefibel/MeineTiere.pad")))) << "Enter does not confirm";
    f.cmdPadOk_Click();
    EXPECT_TRUE(f.txtPad->isHidden());
    QByteArray neu;
    // A new layout is 45 records of the integer 1: 42 keys, the lock and two more. Comparing the
    // whole content also catches a wrong number type or extra bytes at the end.
    for (int n = 0; n < 45; ++n)
        neu += Satzdatei::zahlSatz(Satzzahl::integer(1));
    EXPECT_EQ(inhalt(QStringLiteral("MeineTiere.pad")), neu);
    // The new layout is selected, given to the child and shown straight away. Its lock value 1
    // makes it start with the covers closed.
    EXPECT_EQ(f.ausgewählt(), QStringLiteral("MeineTiere.pad"));
    EXPECT_EQ(padnameVon(o, Klasse, Kind), QStringLiteral("MeineTiere.pad"));
    EXPECT_EQ(bildfarbe(f, 1), farbe(1, 1));
    EXPECT_EQ(f.gesicht(), einstPad::Gesicht::Gesperrt);
    EXPECT_TRUE(abgedeckt(f));
    EXPECT_TRUE(Meldung::gezeigt().empty());

    // An empty name only hides the box.
    f.cmdPadErzeugen_Click();
    // The name typed before must be gone, or a second OK would try to create the same layout
    // again.
    EXPECT_TRUE(f.txtPad->text().isEmpty());
    f.cmdPadOk_Click();
    EXPECT_TRUE(f.txtPad->isHidden());
    EXPECT_TRUE(Meldung::gezeigt().empty());
}

// A key's field is the key together with the strip above it that carries its letters. A cover has
// to take in both for its own keys and must not touch either for the others.
TEST_F(einstPadTest, DeckelVerdeckenGanzeFelderUndSchneidenKeineAnderen)
{
    einstPad f;
    const QRect brett = f.Image1->geometry();
    for (int k = 1; k <= Tastenzahl; ++k) {
        const QRect taste = f.Taste[k - 1]->geometry();
        const QRect feld = Tastenfeld(k);
        EXPECT_TRUE(brett.contains(feld)) << k;
        // The letters stand above the key.
        const QRect schrift(taste.left() + 1, feld.top(), taste.width() - 2, taste.top() - feld.top());
        EXPECT_GE(schrift.height(), 16) << k;
        for (QWidget* deckel : f.lblGiftschrank) {
            const QRect d = deckel->geometry();
            if (d.contains(taste.center())) // the ch cover stands 1 px right of its key
                EXPECT_TRUE(d.adjusted(-1, 0, 0, 0).contains(schrift.united(taste))) << k;
            else
                EXPECT_FALSE(d.intersects(schrift.united(taste))) << k;
        }
    }
}

TEST_F(einstPadTest, KnopftexteSindGanzZuLesen)
{
    einstPad f;
    // Texts are measured with each button's own font, line by line, because QPushButton does not
    // wrap them. The 8 and 4 pixels leave room for the button's edge.
    for (const QPushButton* k : {f.cmdPadLöschen, f.cmdPadZuweisen, f.cmdPadErzeugen, f.cmdPadOk}) {
        const QFontMetrics m(k->font());
        const QStringList zeilen = k->text().split(u'\n');
        for (const QString& zeile : zeilen)
            EXPECT_LE(m.horizontalAdvance(zeile), k->width() - 8) << zeile.toStdString();
        EXPECT_LE(zeilen.size() * m.height(), k->height() - 4) << k->text().toStdString();
    }
}

TEST_F(einstPadTest, NeueAnlauttastaturIstFürDieGruppeWieJedeNeueDatei)
{
    // Children log in under other users of the group on a shared data
    // folder: a new layout gets the group's mode of every file the program
    // writes there, not a private temp file's, whatever the creation mask.
    const mode_t alt = ::umask(022);
    einstPad f;
    f.cmdPadErzeugen_Click();
    f.txtPad->setText(QStringLiteral("Klasse1"));
    f.cmdPadOk_Click();
    ::umask(alt);
    const QFile::Permissions rechte = QFile::permissions(o.absolut(QStringLiteral("Lesefibel/Klasse1.pad")));
    EXPECT_EQ(rechte & (QFile::ReadGroup | QFile::WriteGroup | QFile::WriteOwner),
              QFile::ReadGroup | QFile::WriteGroup | QFile::WriteOwner);
    // Users outside the group get no access, so a mode such as 0664 would fail here.
    EXPECT_FALSE(rechte & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
}

// A refused name must leave files and account untouched and give exactly one message. Names are
// compared without regard to case, so "EIGEN" counts as taken. Characters with a meaning in paths,
// control characters and letters the records cannot hold, such as Ω, are refused.
TEST_F(einstPadTest, NeueAnlauttastaturMitVorhandenemOderUnzulässigemNamen)
{
    einstPad f;
    const QByteArray standard = inhalt(Standardpad);
    const QByteArray eigen = inhalt(QStringLiteral("Eigen.pad"));
    const QStringList vorher = lesefibel();
    const std::pair<QString, QString> fälle[] = {
        {QStringLiteral("'standard"), einstPad::TextNameVorhanden},
        {QStringLiteral("'Standard"), einstPad::TextNameVorhanden},
        {QStringLiteral("EIGEN"), einstPad::TextNameVorhanden},
        {QStringLiteral("a\\b"), einstPad::TextNameUnzulässig},
        {QStringLiteral("a/b"), einstPad::TextNameUnzulässig},
        {QStringLiteral("a:b"), einstPad::TextNameUnzulässig},
        {QStringLiteral("."), einstPad::TextNameUnzulässig},
        {QStringLiteral(".."), einstPad::TextNameUnzulässig},
        {QStringLiteral("a\tb"), einstPad::TextNameUnzulässig},
        {QStringLiteral("Ω-Tasten"), einstPad::TextNameUnzulässig},
        {QString(123, u'x'), einstPad::TextNameUnzulässig},
        {QStringLiteral("w*"), einstPad::TextNameUnzulässig},
    };
    for (const auto& [name, text] : fälle) {
        // Forgetting the messages in each round lets the check below demand a single one for the
        // current name.
        Meldung::vergessen();
        f.cmdPadErzeugen_Click();
        // setText goes round the typing filter, so that names such as "." reach the check behind
        // the OK button.
        f.txtPad->setText(name);
        f.cmdPadOk_Click();
        EXPECT_EQ(meldungen(), QStringList({text})) << name.toStdString();
    }
    EXPECT_EQ(inhalt(Standardpad), standard);
    EXPECT_EQ(inhalt(QStringLiteral("Eigen.pad")), eigen);
    EXPECT_EQ(lesefibel(), vorher);
    EXPECT_EQ(padnameVon(o, Klasse, Kind), QStringLiteral("Eigen.pad"));

    // 122 characters fit Padname.
    f.txtPad->setText(QString(122, u'ä'));
    f.cmdPadOk_Click();
    EXPECT_EQ(padnameVon(o, Klasse, Kind), QString(122, u'ä') + QStringLiteral(".pad"));
}

} // namespace
} // namespace kh
