/*
 * Swaps a key's picture for the flash and back within one call, repainting directly after each
 * swap.
 */
#include "pad/Tastenblitz.h"

#include "frame/Bildfeld.h"
#include "frame/Warten.h"
#include "frame/bilder.h"

namespace kh {

void TasteAufblitzen(Bildfeld& taste, QPixmap& merkbild)
{
    merkbild = taste.bild();
    taste.setBild(bilder::instanz().Blitz());
    taste.repaint();
    Warten(0.1);
    taste.setBild(merkbild);
    taste.repaint();
}

} // namespace kh
