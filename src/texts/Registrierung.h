#pragma once

namespace kh {

// Registers the text exercises' windows with the exercise table.
void TextuebungenRegistrieren();

} // namespace kh
