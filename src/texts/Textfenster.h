#pragma once

namespace kh {

class Bildschirm;

// Loads the story writing screen. A plain function, so the window register
// can open it without seeing the screen's class.
Bildschirm* SchreibenLaden();

} // namespace kh
