/*
 * Turns what the user typed into a folder path, reads back the stored data folder for display, and
 * builds the longer messages of the dialog. The functions keep no state and change no setting. The
 * messages that name the settings file ask for its path at each call, which is why they are
 * functions and not constants like the titles.
 */
#include "frame/Pfadwahl.h"

#include "frame/Startpruefung.h"
#include "frame/mdlRegistry.h"
#include "platform/Einstellungsspeicher.h"

#include <QDir>

namespace kh::Pfadwahl {

QString ordnerAusEingabe(const QString& eingabe)
{
    QString ordner = eingabe;
    // The "~" forms must be tested first, because Qt would take them for relative paths. mid(1)
    // keeps the slash, so "~/Daten" becomes the home folder plus "/Daten"; "~anna" is not expanded
    // and counts as relative.
    if (ordner == QLatin1String("~") || ordner.startsWith(QLatin1String("~/")))
        ordner = QDir::homePath() + ordner.mid(1);
    else if (!ordner.isEmpty() && QDir::isRelativePath(ordner))
        ordner = QDir::cleanPath(QDir::current().absoluteFilePath(ordner));
    // cleanPath drops a closing slash, so it is added only now: "../b/" typed in /srv/a becomes
    // "/srv/b" and then "/srv/b/".
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    return ordner;
}

QString gespeicherterOrdner()
{
    QVariant gelesen;
    // After a failed read the value is emptied, so anzeigename gets an empty text, the same as
    // when nothing is stored.
    if (RegWertLesen(QStringLiteral("Datenablage"), gelesen) != RegOk)
        gelesen.clear();
    return Startpruefung::anzeigename(gelesen.toString());
}

QString textAchtung()
{
    return QStringLiteral("ACHTUNG: Unter Linux ist die Datenablage-Einstellung, die Sie im Begriff sind "
                          "vorzunehmen, AUSSCHLIEßLICH dann möglich, wenn das Kladdenhafen von Ihnen wie folgt "
                          "gestartet wurde: als Administrator (root) oder als ein Benutzer mit Schreibrecht auf "
                          "die Einstellungsdatei '")
        + Einstellungsspeicher::dateipfad()
        + QStringLiteral("'. Haben Sie das Kladdenhafen so nicht gestartet (z. B. durch den normalen Doppelklick "
                         "auf das Programmsymbol), beenden Sie jetzt das Kladdenhafen, starten Sie es entsprechend "
                         "dieser Vorgaben erneut, navigieren Sie sich wieder in das hiesige Datenablage-Menü und "
                         "stellen Sie sodann die Datenablage wie gewünscht ein.");
}

// The text announces that the program ends now, but nothing here ends it; that is left to the
// caller.
QString textHinweis()
{
    return QStringLiteral("Sie müssen als Administrator angemeldet sein, um die von Ihnen gewünschte Einstellung "
                          "vornehmen zu können. Im Moment sind Sie lediglich als eingeschränkter Benutzer angemeldet "
                          "bzw. als ein Benutzer, der nicht über das Recht verfügt, in die Einstellungsdatei '")
        + Einstellungsspeicher::dateipfad()
        + QStringLiteral("' zu schreiben. Wechseln Sie also den Benutzer und melden Sie sich als Administrator an "
                         "und nehmen Sie die von Ihnen gewünschte Einstellung erneut vor! Das Kladdenhafen beendet "
                         "sich jetzt automatisch.");
}

QString textAbgelehnt(const QString& ordner)
{
    return QStringLiteral("Der angegebene Ordner '") + ordner
        + QStringLiteral("' ist kein zulässiger Ordner für die Datenablage.\n\n")
        + Startpruefung::textZulässigerOrdner();
}

} // namespace kh::Pfadwahl
