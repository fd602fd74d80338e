/*
 * Builds a fixed-size window around the statistics grid and fills it while being constructed. The
 * three concrete windows differ only in the exercise and title they pass on.
 */
#include "teacher/Lautstatistikfenster.h"

namespace kh {

Lautstatistikfenster::Lautstatistikfenster(Lautstatistik::Übung übung, const QString& titel)
{
    setWindowTitle(titel);
    // Without this a child widget would not paint the palette's background colour.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    Raster = new Lautstatistikraster(this);
    // The grid sets its own size in its constructor, so it has to exist first.
    setFixedSize(Raster->size());
    Raster->LautstatistikAnzeigen(übung);
}

einstBibumat::einstBibumat()
    : Lautstatistikfenster(Lautstatistik::Übung::Lernen, QStringLiteral("Buchstaben lernen"))
{
}

einstUnterscheiden::einstUnterscheiden()
    : Lautstatistikfenster(Lautstatistik::Übung::Unterscheiden, QStringLiteral("Buchstaben unterscheiden"))
{
}

einstAnlautVgl::einstAnlautVgl()
    : Lautstatistikfenster(Lautstatistik::Übung::Vergleichen, QStringLiteral("Anlaute vergleichen"))
{
}

} // namespace kh
