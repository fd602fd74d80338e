#pragma once
#include <QList>
#include <QPixmap>

class QLabel;

namespace kh {

// The picture of key `tastenNr` in variant `variante`. A missing or
// unreadable picture falls back to variant 1, then to an empty picture.
QPixmap Tastenbildladen(int tastenNr, int variante);

// Puts the picture of key `TastenNr` in variant `Variante` on Taste(TastenNr - 1).
// Keys outside 1..42 (and a window's extra writing keys) are never touched.
void Tastenbelegung(const QList<QLabel*>& Taste, int TastenNr, int Variante);

} // namespace kh
