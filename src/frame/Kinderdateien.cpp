/*
 * Reads and updates the numbered records that hold a child's settings and learning progress. Each
 * class picks its file by number or name and leaves opening, typed reading and writing to
 * Kindsatz. Updates are made record by record, read first and then written back, so one that fails
 * halfway keeps the records already written and reports false. New values are mostly formed by
 * adding to the stored one, which keeps the number type found in the file.
 */
#include "frame/Kinderdateien.h"

#include <algorithm>
#include <cmath>

namespace kh {

QString Kinddatei(const QString& datei, const QString& klasse, const QString& kind)
{
    return Kinderordner(klasse, kind) + datei;
}

QString Kindsatzdatei(int n, const QString& klasse, const QString& kind)
{
    return Kinddatei(kind + QStringLiteral(".lg") + QString::number(n), klasse, kind);
}

Kindsatz::Kindsatz(const QString& relativ)
{
    // A failed open leaves the file closed: reads give empty, writes fail.
    (void)m_datei.ÖffnenDaten(relativ);
}

bool Kindsatz::Stufenpunkt(int stufeSatz, int punkteSatz, int höchsteStufe)
{
    // At the top level nothing is written, and that counts as success.
    if (Zahl(stufeSatz).wert() >= höchsteStufe)
        return true;
    const Satzzahl punkte = Zahl(punkteSatz).plus(1);
    if (punkte.wert() < 10)
        return ZahlSchreiben(punkteSatz, punkte);
    // Back to 0 in the type read: a level the teacher stored as Single stays one.
    return Zählen(stufeSatz) && ZahlSchreiben(punkteSatz, punkte.plus(-punkte.ganz()));
}

Freigaben::Freigaben(const QString& klasse, const QString& kind) : Kindsatz(Kindsatzdatei(0, klasse, kind)) {}

bool Freigaben::ÜbungsfreigabenSchreiben(const std::array<bool, 11>& frei)
{
    bool gut = true;
    // The write stands before "&& gut", so the remaining records are still written after one has
    // failed. frei[0] belongs to record 1.
    for (int k = 1; k <= 11; ++k)
        gut = ZahlSchreiben(k, Satzzahl::integer(frei[size_t(k - 1)] ? 1 : 0)) && gut;
    return gut;
}

Kindeinstellungen::Kindeinstellungen(const QString& klasse, const QString& kind)
    : Kindsatz(Kindsatzdatei(1, klasse, kind))
{
}

LernstandWörterSchreiben::LernstandWörterSchreiben(const QString& klasse, const QString& kind)
    : Kindsatz(Kindsatzdatei(2, klasse, kind))
{
}

Lautstatistik::Lautstatistik(Übung übung, const QString& klasse, const QString& kind)
    : Kindsatz(Kindsatzdatei(static_cast<int>(übung), klasse, kind))
{
}

long long Lautstatistik::MittelInZehnteln(double altesMittel, long long anzahl, int versuche)
{
    // The stored mean has one decimal; as whole tenths the sum and the cut
    // are exact, where 1.2 * 6 in binary would fall just short of 7.2.
    const long long alt = std::llround(altesMittel * 10.0);
    // `anzahl` already includes the new task. A mean of 1.2, the sixth task and 2 attempts give 12
    // * 5 + 20 = 80, and 80 / 6 is cut to 13, that is 1.3.
    const long long summe = alt * (anzahl - 1) + 10LL * versuche;
    return anzahl > 0 ? summe / anzahl : 0;
}

bool Lautstatistik::Eintragen(int laut, int versuche)
{
    // Means lie in records 1 to 35 and counts in 36 to 70, so sound 3 uses 3 and 38. A sound
    // number of 36 would overwrite the count of sound 1.
    if (laut < 1 || laut > Lautzahl)
        return false;
    const Satzzahl anzahl = Zahl(Lautzahl + laut).plus(1);
    if (!ZahlSchreiben(Lautzahl + laut, anzahl))
        return false;
    const long long zehntel = MittelInZehnteln(Zahl(laut).wert(), anzahl.ganz(), versuche);
    return ZahlSchreiben(laut, Satzzahl::double_(double(zehntel) / 10.0));
}

LernstandVerwandeln1::LernstandVerwandeln1(const QString& klasse, const QString& kind)
    : Kindsatz(Kindsatzdatei(5, klasse, kind))
{
}

bool LernstandVerwandeln1::FehlerfreiEintragen()
{
    return Zählen(FehlerfreiGelöst) && Stufenpunkt(Stufe, Stufenpunkte, HöchsteStufe);
}

bool LernstandVerwandeln1::AufgabeEintragen(bool gelöst, int prüfungen, int falschePlatz, int falscherLaut,
                                            int übersprungen)
{
    // Checks are summed separately for solved and unsolved tasks. The first write that fails stops
    // those after it.
    bool gut = gelöst ? Zählen(LetztlichGelöst) && Zählen(VersucheBisLösung, prüfungen)
                      : Zählen(NichtGelöst) && Zählen(VersucheOhneLösung, prüfungen);
    gut = gut && Zählen(Durchgliederungsfehler, falschePlatz) && Zählen(Lautfehler, falscherLaut)
        && Zählen(Bearbeitet);
    return gut && ÜbersprungenSchreiben(übersprungen);
}

bool LernstandVerwandeln1::ÜbersprungenSchreiben(int übersprungen)
{
    const Satzzahl alt = Zahl(Übersprungen);
    // Adds the difference instead of writing the number itself: 3 stored and 5 given adds 2, and
    // the record's type survives.
    return ZahlSchreiben(Übersprungen, alt.plus(übersprungen - alt.ganz()));
}

bool LernstandVerwandeln1::StufeZuweisen(int stufe)
{
    // The points are cleared too, so none earned at the old level count towards the next rise.
    return ZahlSchreiben(Stufe, Satzzahl::single(float(stufe))) && ZahlSchreiben(Stufenpunkte, Satzzahl::single(0));
}

MemoryGröße::MemoryGröße(const QString& klasse, const QString& kind) : Kindsatz(Kindsatzdatei(7, klasse, kind)) {}

int MemoryGröße::Kartenzahl(const Satzzahl& satz)
{
    const double wert = satz.wert();
    // NaN would pass through the clamp unchanged, and its conversion to int is undefined.
    if (satz.istLeer() || !std::isfinite(wert))
        return Größte;
    // Clamped before the conversion, so that huge values cannot overflow. 15.9 becomes 15 and then
    // 16; rounding up cannot pass 48, as that end is even.
    const int karten = static_cast<int>(std::clamp(std::trunc(wert), double(Kleinste), double(Größte)));
    return karten % 2 == 0 ? karten : karten + 1;
}

Wortkettenstatistik::Wortkettenstatistik(const QString& klasse, const QString& kind)
    : Kindsatz(Kindsatzdatei(9, klasse, kind))
{
}

bool Wortkettenstatistik::BesuchEintragen(int begonnen, int erfolgreich, int maxLänge, int summeLängen,
                                          int fehlversuche)
{
    // Three counters are added to and two totals replaced, so a second call for the same visit
    // would count the three twice.
    return Zählen(KettenBegonnen, begonnen) && Zählen(KettenErfolgreich, erfolgreich)
        && ZahlSchreiben(MaxKettenlänge, Ganzzahl(maxLänge)) && ZahlSchreiben(SummeKettenlängen, Ganzzahl(summeLängen))
        && Zählen(Fehlversuche, fehlversuche);
}

Absenderliste::Absenderliste(const QString& klasse, const QString& kind)
    : Kindsatz(Kinddatei(QStringLiteral("Absender.abs"), klasse, kind))
{
}

} // namespace kh
