#pragma once
#include "Wortzeichnung.h"

#include <QPainter>
#include <QString>
#include <map>

// Key pictures drawn for the pad where no emoji says the word: each painter
// draws on a 192 x 192 canvas with a transparent ground, antialiased, no pen.

namespace kh::daten {

// Drawn motifs by name: creatures, farm animals, things, food and oil,
// places and garden.
const std::map<QString, Maler>& Padtiere();
const std::map<QString, Maler>& Padhoftiere();
const std::map<QString, Maler>& Paddinge();
const std::map<QString, Maler>& Padessen();
const std::map<QString, Maler>& Padwelt();

} // namespace kh::daten
