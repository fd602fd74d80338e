#pragma once
#include <QList>
#include <QPixmap>
#include <functional>

class QLabel;

namespace kh {

// How a window puts a picture on its key control Taste(index), index = key
// number - 1; an empty picture shows the key empty. Windows keep their keys
// in whatever controls they like and hand this in.
using Tastensetzer = std::function<void(int index, const QPixmap& bild)>;
// The setter for keys that are labels.
Tastensetzer LabelTasten(const QList<QLabel*>& Taste);

// The picture of key `tastenNr` in variant `variante`. A missing or
// unreadable picture falls back to variant 1, then to an empty picture.
QPixmap Tastenbildladen(int tastenNr, int variante);

// A key picture as a pad key shows it: on the key's white face (the
// pictures themselves have a transparent ground for the exercise boards).
QPixmap AufTastenfläche(const QPixmap& bild);

// Puts the picture of key `TastenNr` in variant `Variante`, on its face, on
// Taste(TastenNr - 1).
// Keys outside 1..42 (and a window's extra writing keys) are never touched.
void Tastenbelegung(const Tastensetzer& Taste, int TastenNr, int Variante);
void Tastenbelegung(const QList<QLabel*>& Taste, int TastenNr, int Variante);

} // namespace kh
