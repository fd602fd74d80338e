#pragma once

namespace kh {

// Maps the font names the screens ask for ("KorvoN", "Arial", ...) onto
// installed free fonts. Called once at start-up.
void SchriftenEinrichten();

// Reads the font configuration in a thread of its own while the window
// system starts up: the first text drawn needs it, and the window system
// does not. Called first thing at start-up.
void SchriftenVorladen();

} // namespace kh
