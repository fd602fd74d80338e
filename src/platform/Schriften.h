#pragma once

namespace kh {

// Maps the font names the screens ask for ("KorvoN", "Arial", ...) onto
// installed free fonts. Called once at start-up.
void SchriftenEinrichten();

} // namespace kh
