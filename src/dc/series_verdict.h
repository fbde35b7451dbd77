// Why a series problem solved for Rx is impossible, with its numbers, for
// the screen's message and the batch's refusal alike.
#pragma once

#include <string>

#include "solution/series_circuit.h"

namespace voltrix {

// The entered resistors against V ÷ I, each value as its echo says it in full
// (UTF-8): "R1 + R2 = 20kΩ, at least V ÷ I = 10V ÷ 1mA = 10kΩ".
std::string impossible_reason(const SeriesSolution& s);

// What follows from it: "no positive Rx is left".
inline constexpr const char* kNoRxLeft = "no positive Rx is left";

}  // namespace voltrix
