#pragma once
#include "frame/Tonausgabe.h"

#include <QtGlobal>
#include <functional>

namespace kh {

class Bildfeld;
class Bildschirm;

// The moving parts every exercise screen is built from. Each swaps store
// pictures in the screen's own picture control and repaints it at once, so
// the swap shows although the thread then waits.

// The exit door: "Tür.wav", closed door for 0.3 s, open door again.
void TürAnimation(Bildfeld& tür);

// Unloads the exercise screen and shows the main screen again, which then
// offers the same child its machines. For screens whose closing work must
// run between the door and leaving.
void ZurückZumHauptbildschirm(Bildschirm& fenster);

// The door of an exercise screen: TürAnimation, unload, show the main screen.
void ÜbungVerlassen(Bildschirm& fenster, Bildfeld& tür);

// The lever: "hebel.wav", pulled lever for 0.3 s, lever up, then the
// screen's new task (run whether or not the task is solved).
void HebelAnimation(Bildfeld& hebel, const std::function<void()>& neustart);

// The robot: speaking face while "roboter.wav" plays to its end, idle face,
// then the screen's instruction while the task is open, or the lever hint
// "Hebelhinweis.wav" in `hinweisModus` once it is solved.
void RoboterAnsage(Bildfeld& roboter, int aufgabeGelöst, const std::function<void()>& anweisung,
                   TonModus hinweisModus = TonModus::Asynchron);

// Shows the dial of `versuche` (held to 0..4) on the screen's meter.
void Versuchsanzeige(Bildfeld& vMeter, int versuche);

// One more attempt: raises `versuche` unless it is 4 already and shows it.
void VersuchZählen(Bildfeld& vMeter, qint16& versuche);

} // namespace kh
