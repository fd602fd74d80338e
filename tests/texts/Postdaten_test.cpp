/*
 * Checks the files that come with the starter folder against what the gallery and mail screens
 * use. It tests size and colours of the two backgrounds, then clicks through both screens with a
 * fresh account while the sounds are recorded, and finally looks up each recorded sound in the
 * folder. The account and the globals Klasse and Kind have to be set before the screens are built.
 */
#include "frame/Globals.h"
#include "frame/Kinderkonto.h"
#include "frame/Tonausgabe.h"
#include "platform/Meldung.h"
#include "platform/RichTextBox.h"
#include "platform/Temp.h"
#include "support/Starterordner.h"
#include "texts/Lesen.h"
#include "texts/Mail.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QSet>
#include <algorithm>

using namespace kh;

namespace {

using Postdaten = Starterordner;

// The gallery and the mail screen in the starter folder: their backgrounds,
// and every sound they play on the way through lies there.
TEST_F(Postdaten, HintergründeUndJederGespielteTon)
{
    for (const char* bild : {"Screens\\Textgalerie.bmp", "Screens\\Mails.bmp"})
        EXPECT_EQ(QImage(Datei(QString::fromUtf8(bild)).value_or(QString())).size(), QSize(800, 600)) << bild;
    // Below the letter row the mail background shows no paper-white
    // envelopes: only real letters may look like letters.
    const QImage post(Datei(QStringLiteral("Screens\\Mails.bmp")).value_or(QString()));
    int papier = 0;
    for (int y = 445; y < 600; ++y)
        for (int x = 0; x < 650; ++x) {
            const QColor c = post.pixelColor(x, y);
            // Counts a pixel when its darkest channel is above 200: (240, 235, 220) counts as
            // paper, (240, 235, 190) does not.
            papier += std::min({c.red(), c.green(), c.blue()}) > 200;
        }
    EXPECT_EQ(papier, 0);

    ASSERT_EQ(KlasseAnlegen("1a"), Kontoergebnis::Erledigt);
    ASSERT_EQ(KontoAnlegen("1a", "Anna"), Kontoergebnis::Erledigt);
    Klasse = "1a";
    Kind = "Anna";
    Tonaufnahme::leeren();
    // Answers the print question with no, so the walk does not reach a printer.
    Meldung::testmodus([](const Meldung::Eintrag&) { return Meldung::Antwort::Nein; });

    auto* lesen = new Lesen;
    Temp::instanz().zeigen(lesen);
    lesen->imgText_Click(1);
    lesen->imgende_MouseDown();

    auto* mail = new Mail;
    Temp::instanz().zeigen(mail);
    mail->imgText_Click(0);
    mail->cmdSend_MouseDown();
    // Sent on purpose with no class chosen, for the sound of the wrong answer.
    mail->cmdSend2_MouseDown();
    mail->cmdMeldungEnde_MouseDown();
    // The first rows have to lead to Anna herself, so that the lever further down finds a new
    // letter to announce.
    mail->List1->setCurrentRow(0);
    mail->FileKind->setCurrentRow(0);
    mail->cmdSend2_MouseDown();
    mail->cmdSendEnde_MouseDown();
    mail->imgNeu_MouseDown();
    mail->imgText_Click(1);
    mail->cmdMüll_MouseDown();
    mail->cmdLöschenNein_MouseDown();
    mail->cmdDontSend_MouseDown();
    mail->Print_MouseDown();
    mail->imgende_MouseDown();
    Meldung::testmodus();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QSet<QString> gespielt;
    for (const auto& e : Tonaufnahme::liste())
        gespielt.insert(e.datei);
    // Proves that the walk really reached these places; otherwise a walk that played nothing would
    // pass the check below.
    for (const char* ton : {"wav\\neuemail.wav", "wav\\maillöschen.wav", "wav\\richtig.wav", "wav\\falsch.wav"})
        EXPECT_TRUE(gespielt.contains(QString::fromUtf8(ton))) << ton;
    for (const QString& ton : gespielt)
        EXPECT_TRUE(QFile::exists(Datei(ton).value_or(QString()))) << ton.toStdString();
}

} // namespace
