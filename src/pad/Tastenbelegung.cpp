/*
 * Loads a key's picture, lays it on a white face and hands it to the window through a
 * Tastensetzer. The setter keeps this code independent of the kind of control; the overload for
 * labels merely wraps them in one.
 */
#include "pad/Tastenbelegung.h"

#include "frame/Globals.h"
#include "pad/Tasten.h"

#include <QImageReader>
#include <QLabel>
#include <QPainter>

namespace kh {

Tastensetzer LabelTasten(const QList<QLabel*>& Taste)
{
    // The list is captured by value: later changes to the caller's list are not seen, and the
    // labels must outlive the setter.
    return [Taste](int index, const QPixmap& bild) {
        if (index < 0 || index >= Taste.size() || !Taste[index])
            return;
        if (bild.isNull())
            Taste[index]->clear();
        else
            Taste[index]->setPixmap(bild);
    };
}

static QPixmap ladenOderLeer(int tastenNr, int variante)
{
    const auto pfad = Datei(Tastenbild(tastenNr, variante));
    if (!pfad)
        return {};
    QImageReader leser(*pfad);
    // Goes by the file's content, so a picture of another format behind the .gif name still loads.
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

QPixmap AufTastenfläche(const QPixmap& bild)
{
    if (bild.isNull())
        return bild;
    QPixmap taste(bild.size());
    // Without the same ratio the picture would not cover its face exactly on scaled displays.
    taste.setDevicePixelRatio(bild.devicePixelRatio());
    taste.fill(Qt::white);
    QPainter p(&taste);
    p.drawPixmap(0, 0, bild);
    return taste;
}

void Tastenbelegung(const Tastensetzer& Taste, int TastenNr, int Variante)
{
    if (TastenNr < 1 || TastenNr > Tastenzahl || !Taste)
        return;
    Taste(TastenNr - 1, AufTastenfläche(Tastenbildladen(TastenNr, Variante)));
}

void Tastenbelegung(const QList<QLabel*>& Taste, int TastenNr, int Variante)
{
    Tastenbelegung(LabelTasten(Taste), TastenNr, Variante);
}

} // namespace kh
