#include "pad/Tastenbelegung.h"

#include "frame/Globals.h"
#include "pad/Tasten.h"

#include <QImageReader>
#include <QLabel>

namespace kh {

static QPixmap ladenOderLeer(int tastenNr, int variante)
{
    const auto pfad = Datei(Tastenbild(tastenNr, variante));
    if (!pfad)
        return {};
    QImageReader leser(*pfad);
    leser.setDecideFormatFromContent(true);
    return QPixmap::fromImage(leser.read());
}

QPixmap Tastenbildladen(int tastenNr, int variante)
{
    QPixmap bild = ladenOderLeer(tastenNr, variante);
    if (bild.isNull() && variante != 1)
        bild = ladenOderLeer(tastenNr, 1);
    return bild;
}

void Tastenbelegung(const QList<QLabel*>& Taste, int TastenNr, int Variante)
{
    if (TastenNr < 1 || TastenNr > Tastenzahl || TastenNr > Taste.size() || !Taste[TastenNr - 1])
        return;
    QLabel* taste = Taste[TastenNr - 1];
    const QPixmap bild = Tastenbildladen(TastenNr, Variante);
    if (bild.isNull())
        taste->clear();
    else
        taste->setPixmap(bild);
}

} // namespace kh
