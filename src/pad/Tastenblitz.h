#pragma once
#include <QPixmap>

namespace kh {

class Bildfeld;

// The flash of a pressed key: its picture is kept in `merkbild`, the key
// shows the store's flash for 0.1 s, then its own picture again; both
// swaps are painted at once.
void TasteAufblitzen(Bildfeld& taste, QPixmap& merkbild);

} // namespace kh
