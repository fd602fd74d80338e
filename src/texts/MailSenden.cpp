/*
 * Handles the clicks around sending and deleting mail. The send button saves the own letter before
 * it opens the recipient frame; picking a class fills the list of children, and the confirm button
 * hands both choices to Postkasten::Verschicken, whose result comes back as a message in that same
 * frame. Deleting asks first, and the answer acts on OffenerBrief, the letter now on the screen.
 * The handlers share frmSend, frmMeldung and frmLöschen, so they also hide what an earlier click
 * may have left open.
 */
#include "texts/Mail.h"

#include "frame/Bildfeld.h"
#include "frame/Bildschirmkit.h"
#include "frame/Globals.h"
#include "frame/Kontonamen.h"
#include "frame/Tonausgabe.h"
#include "platform/Meldung.h"
#include "platform/RichTextBox.h"
#include "texts/Postkasten.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>

// The mailbox handlers of the mail screen: sending, the recipient choice,
// the messages, deleting and the lever.

namespace kh {

void Mail::cmdSend_MouseDown()
{
    Tonausgabe(QStringLiteral("wav\\knopf2.wav"));
    frmLöschen->hide();
    // Only a letter that was saved can be sent: the send copies the file.
    if (!MailentwurfSpeichern())
        MeldungZeigen(TextNichtGespeichert, false, true);
    else
        frmMeldung->hide();
    frmSend->show();
    frmSend->raise();
    // Keeps the delete question above the recipient frame in the stacking order, also while it is
    // hidden.
    frmLöschen->raise();
}

void Mail::List1_Click()
{
    frmLöschen->hide();
    Tonausgabe(QStringLiteral("wav\\Knopf1.wav"));
    // Emptied first, so that no child of the class chosen before can be picked. The new entries
    // carry the ending "._", which cmdSend2_MouseDown cuts off again.
    FileKind->clear();
    if (const QListWidgetItem* klasse = GewählteZeile(*List1))
        for (const QString& kind : Kinderliste(klasse->text()))
            FileKind->addItem(kind + QStringLiteral("._"));
}

void Mail::FileKind_Click()
{
    frmLöschen->hide();
    Tonausgabe(QStringLiteral("wav\\knopf2.wav"));
}

void Mail::cmdSend2_MouseDown()
{
    frmLöschen->hide();
    const QListWidgetItem* klasseEintrag = GewählteZeile(*List1);
    const QListWidgetItem* kindEintrag = GewählteZeile(*FileKind);
    // Closes with the button that leads back to the recipient choice, so the child can pick again
    // without reopening the frame.
    const auto schlecht = [this](const QString& text) {
        Tonausgabe(QStringLiteral("wav\\falsch.wav"));
        MeldungZeigen(text, false, false);
    };
    if (!klasseEintrag || klasseEintrag->text().isEmpty())
        return schlecht(QStringLiteral("Du hast keine Klasse ausgewählt."));
    if (!kindEintrag)
        return schlecht(QStringLiteral("Du hast kein Kind ausgewählt."));

    const QString klasse = klasseEintrag->text();
    // Cuts off the ending added by List1_Click: "Anna._" becomes "Anna".
    const QString kind = kindEintrag->text().chopped(2);
    switch (Postkasten::Verschicken(klasse, kind).ergebnis) {
    case Postkasten::Ergebnis::Verschickt:
        Tonausgabe(QStringLiteral("wav\\richtig.wav"));
        MeldungZeigen(QStringLiteral("Deine Mail wurde erfolgreich an ") + kind + QStringLiteral(" (") + klasse
                          + QStringLiteral(") verschickt."),
                      true, true);
        return;
    case Postkasten::Ergebnis::Voll:
        return schlecht(QStringLiteral("Der Postkasten von ") + kind + QStringLiteral(" (") + klasse
                        + QStringLiteral(") ist voll."));
    // The results other than sent and full share one text that names the recipient.
    default:
        return schlecht(TextNichtVerschickt(kind, klasse));
    }
}

void Mail::cmdDontSend_MouseDown()
{
    Tonausgabe(QStringLiteral("wav\\knopf2.wav"));
    frameSchließen(true, true);
}

void Mail::cmdMeldungEnde_MouseDown()
{
    Tonausgabe(QStringLiteral("wav\\knopf2.wav"));
    // Hides the message alone; frmSend stays open with its lists.
    frmMeldung->hide();
    frmLöschen->hide();
}

void Mail::cmdSendEnde_MouseDown()
{
    frmLöschen->hide();
    Tonausgabe(QStringLiteral("wav\\knopf2.wav"));
    frmSend->hide();
}

void Mail::cmdMüll_MouseDown()
{
    frmLöschen->show();
    frmLöschen->raise();
    Tonausgabe(QStringLiteral("wav\\maillöschen.wav"));
}

void Mail::cmdLöschenNein_MouseDown()
{
    frameSchließen(true, true);
    Tonausgabe(QStringLiteral("wav\\knopf2.wav"));
}

void Mail::cmdLöschenJa_MouseDown()
{
    frameSchließen(true, true);
    Tonausgabe(QStringLiteral("wav\\knopf2.wav"));
    if (OffenerBrief >= 1) {
        if (!Postkasten::Löschen(OffenerBrief)) {
            // The message sits inside the recipient frame, so frmSend has to be shown for the
            // child to see it.
            MeldungZeigen(TextNichtGelöscht, false, true);
            frmSend->show();
            return;
        }
        lblAbsender->clear();
        imgText[OffenerBrief]->hide();
        imgKreis->hide();
        rtfText->clear();
        // No letter is open now, so a second "yes" runs into neither branch.
        OffenerBrief = -1;
    } else if (OffenerBrief == 0 && !rtfText->Locked()) {
        // Only the own letter on the screen is emptied, never one unseen.
        rtfText->setText(QString());
        if (!MailentwurfSpeichern())
            Meldung::zeigen(this, TextNichtGespeichert, Meldung::Programmtitel, Meldung::Symbol::Kritisch);
    }
}

void Mail::imgNeu_MouseDown()
{
    frameSchließen(true, true);
    HebelAnimation(*imgHebel, [this] { MailRefresh(); });
}

} // namespace kh
