#include "platform/Bildschirm.h"

#include "platform/Twips.h"

namespace kh {

Bildschirm::Bildschirm(QWidget* eltern) : QWidget(eltern)
{
    setFixedSize(twips(12000), twips(9000));
    setAttribute(Qt::WA_DeleteOnClose, false);
}

} // namespace kh
