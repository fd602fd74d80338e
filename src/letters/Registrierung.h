#pragma once

namespace kh {

// Registers the letter exercises' windows with the exercise table.
void BuchstabenuebungenRegistrieren();

} // namespace kh
