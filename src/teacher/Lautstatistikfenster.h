#pragma once
#include "frame/Einstellungsseite.h"
#include "teacher/Lautstatistikraster.h"

#include <QWidget>

namespace kh {

// A statistics window of one letter exercise: the shared grid over the
// current child's file, read once when the window loads. Writes nothing.
class Lautstatistikfenster : public Einstellungsseite {
public:
    Lautstatistikraster* Raster;

protected:
    Lautstatistikfenster(Lautstatistik::Übung übung, const QString& titel);
};

// "Buchstaben lernen"
class einstBibumat : public Lautstatistikfenster {
public:
    einstBibumat();
};

// "Buchstaben unterscheiden"
class einstUnterscheiden : public Lautstatistikfenster {
public:
    einstUnterscheiden();
};

// "Anlaute vergleichen"
class einstAnlautVgl : public Lautstatistikfenster {
public:
    einstAnlautVgl();
};

} // namespace kh
