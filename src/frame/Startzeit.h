#pragma once

namespace kh {

// Start-up timing for bench/startzeit.sh: with the environment variable
// KH_STARTZEIT set, the first paint of the main screen prints the line
// "KH_STARTZEIT Haupt gezeichnet" and ends the program. Without it, nothing.
void StartzeitMessen();

} // namespace kh
