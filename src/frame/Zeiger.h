#pragma once
#include <QCursor>

namespace kh {

// The program's own mouse pointer over everything a child can click: a
// large yellow arrow with a dark outline, easy to find for small children.
const QCursor& Handzeiger();

} // namespace kh
