#pragma once
#include <future>

namespace kh {

// Maps the font names the screens ask for ("KorvoN", "Arial", ...) onto
// installed free fonts. Called once at start-up.
void SchriftenEinrichten();

// Reads the font configuration in a thread of its own while the window
// system starts up: the first text drawn needs it, and the window system
// does not. Called first thing at start-up.
void SchriftenVorladen();

// Builds the font list and the screens' fallback faces in a worker while
// the first window is being created. The result must be waited for before
// the application object goes.
[[nodiscard]] std::future<void> SchriftenVorwärmen();

} // namespace kh
