#pragma once
#include "teacher/Lautstatistikfenster.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace kh {

class FilmSpieler;

// "Buchstaben nachspuren": the current child's tracing statistics and its
// stroke style, each style beside a film of the small n written in it. The
// style is written the moment the teacher picks it; nothing else is.
class einstNachspuren : public Lautstatistikfenster {
public:
    einstNachspuren();

    // The style as the tracing screens take it from the file: 2 joined,
    // anything else separate strokes. A record outside 1..2 stays in the
    // file until the teacher picks a style.
    void DuktusZeigen();
    void optDuktus_Click(int i);

    QGroupBox* Frame1;
    std::array<QPushButton*, 3> optDuktus{}; // 1 abgesetzt, 2 durchgehend
    FilmSpieler* Flash1;
    FilmSpieler* Flash2;

private:
    QButtonGroup* m_duktus;
};

} // namespace kh
