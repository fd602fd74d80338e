#pragma once

namespace kh {

// Registers the word exercises' windows with the exercise table.
void WortuebungenRegistrieren();

} // namespace kh
