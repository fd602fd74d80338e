#pragma once

namespace kh {

// Registers every exercise window and the teacher window with the frame.
void FensterRegistrieren();

} // namespace kh
