#include "frame/Zugangscode.h"
#include "frame/frmPfad.h"
#include "frame/mdlRegistry.h"
#include "platform/Einstellungsspeicher.h"
#include "platform/Meldung.h"
#include "support/Bildschirmtest.h"
#include "teacher/einstCode.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace kh;

namespace {

// The machine-wide settings file starts and ends missing.
class CodeTest : public Bildschirmtest {
protected:
    void SetUp() override
    {
        Bildschirmtest::SetUp();
        QFile::remove(Einstellungsspeicher::dateipfad());
    }
    void TearDown() override
    {
        QFile::remove(Einstellungsspeicher::dateipfad());
        Bildschirmtest::TearDown();
    }

    // What the main screen's prompt does: read the code in force, compare.
    static bool promptNimmt(const QString& eingabe) { return Zugangscode::prüfen(eingabe, Zugangscode::inKraft()); }
    static QString gespeichert()
    {
        QVariant pin;
        return RegWertLesen(QStringLiteral("Pin"), pin) == RegOk ? pin.toString() : QString();
    }
    void eingeben(einstCode& w, const QString& code, const QString& bestätigung)
    {
        w.txtPinNeu->setText(code);
        w.txtPinNeu2->setText(bestätigung);
        w.cmdPin->click();
    }
    void eingeben(einstCode& w, const QString& code) { eingeben(w, code, code); }
};

} // namespace

TEST_F(CodeTest, NeuerCodeGiltAmPromptUndWirdNieGezeigt)
{
    einstCode w;
    EXPECT_EQ(w.txtPinAlt->text(), einstCode::TextWerkscode);
    EXPECT_TRUE(w.txtPinAlt->isReadOnly());
    EXPECT_EQ(w.txtPinNeu->maxLength(), 4);
    EXPECT_EQ(w.txtPinNeu2->maxLength(), 4);

    eingeben(w, QString());
    EXPECT_TRUE(gespeichert().isEmpty());
    EXPECT_TRUE(promptNimmt(QStringLiteral("7364")));

    QString vorher = QStringLiteral("7364");
    for (const QString& code : {QStringLiteral("7"), QStringLiteral("Xy"), QStringLiteral("a1B2")}) {
        SCOPED_TRACE(code.toStdString());
        eingeben(w, code);
        EXPECT_TRUE(promptNimmt(code));
        EXPECT_FALSE(promptNimmt(vorher));
        EXPECT_TRUE(Zugangscode::istVerschlüsselt(gespeichert()));
        EXPECT_EQ(w.txtPinAlt->text(), einstCode::TextEigenerCode);
        EXPECT_TRUE(w.txtPinNeu->text().isEmpty());
        EXPECT_TRUE(w.txtPinNeu2->text().isEmpty());
        vorher = code;
    }
    // Opened again: still no code in sight.
    einstCode wieder;
    EXPECT_EQ(wieder.txtPinAlt->text(), einstCode::TextEigenerCode);
    EXPECT_TRUE(Meldung::gezeigt().empty());
}

TEST_F(CodeTest, VerweigerterSchreibvorgangLässtDenAltenCodeInKraft)
{
    ASSERT_TRUE(Zugangscode::speichern(QStringLiteral("4711")));
    // The stored code is still read from the second folder.
    GesperrterSpeicher gesperrt;

    einstCode w;
    eingeben(w, QStringLiteral("99"));
    const bool alterGilt = promptNimmt(QStringLiteral("4711"));
    const bool neuerGilt = promptNimmt(QStringLiteral("99"));

    EXPECT_TRUE(alterGilt);
    EXPECT_FALSE(neuerGilt);
    ASSERT_EQ(Meldung::gezeigt().size(), 1u);
    EXPECT_EQ(Meldung::gezeigt()[0].titel, einstCode::TitelNichtGespeichert);
    EXPECT_EQ(Meldung::gezeigt()[0].symbol, Meldung::Symbol::Kritisch);
    // It names the file an administrator has to change.
    EXPECT_TRUE(
        Meldung::gezeigt()[0].text.contains(gesperrt.ordner() + QStringLiteral("/Kladdenhafen 2/Kladdenhafen.conf")))
        << Meldung::gezeigt()[0].text.toStdString();
    EXPECT_EQ(w.txtPinAlt->text(), einstCode::TextEigenerCode);
}

// A slip in either entry is caught before it locks the teacher out: nothing
// is stored, the code in force still opens the prompt, both fields are
// emptied for a fresh try, and the teacher is told why.
TEST_F(CodeTest, ZweiVerschiedeneEingabenSpeichernNichts)
{
    ASSERT_TRUE(Zugangscode::speichern(QStringLiteral("4711")));
    const QString gespeichertVorher = gespeichert();
    const std::pair<const char*, const char*> fälle[] = {
        {"1234", "1243"}, {"1234", ""}, {"12", "123"}, {"abcd", "ABCD"}, {"1", " 1"},
    };
    for (const auto& [code, bestätigung] : fälle) {
        SCOPED_TRACE(std::string(code) + " / " + bestätigung);
        Meldung::vergessen();
        einstCode w;
        eingeben(w, QString::fromUtf8(code), QString::fromUtf8(bestätigung));
        EXPECT_EQ(gespeichert(), gespeichertVorher);
        EXPECT_TRUE(promptNimmt(QStringLiteral("4711")));
        EXPECT_FALSE(promptNimmt(QString::fromUtf8(code)));
        EXPECT_TRUE(w.txtPinNeu->text().isEmpty());
        EXPECT_TRUE(w.txtPinNeu2->text().isEmpty());
        ASSERT_EQ(Meldung::gezeigt().size(), 1u);
        EXPECT_EQ(Meldung::gezeigt()[0].titel, einstCode::TitelVerschieden);
    }
    // Only the confirmation filled in: as with no new code, nothing happens.
    Meldung::vergessen();
    einstCode w;
    eingeben(w, QString(), QStringLiteral("1234"));
    EXPECT_EQ(gespeichert(), gespeichertVorher);
    EXPECT_TRUE(Meldung::gezeigt().empty());
}

TEST_F(CodeTest, DatenablageÖffnetDenOrdnerdialog)
{
    einstCode w;
    EXPECT_EQ(w.cmdDatenablage->text(), "Datenablage einstellen...");
    w.cmdDatenablage->click();
    frmPfad* dialog = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frmPfad*>(t); d && d->isVisible())
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    dialog->close();
}
