// What the fields of the RC and L/R problems take, and the rooms their
// echoes have on the pictures: the reading of the count, and its rounding.
//
// Pure: no screen; the batch front end echoes the values in the same rooms.
#pragma once

#include <optional>

#include "console/cp437_text.h"

namespace voltrix {

// The rooms the pictures leave for the echoes of the entered values: "Vs="
// and 8 cells, "R=" and 7, "C=" or "L=" and 8: each holds every value its
// field takes, with all its digits ("Vs=-123.4nV", "R=4.753kΩ", "C=123.45nF").
inline constexpr int kSourceEchoCells = 8, kResistanceEchoCells = 7, kReactanceEchoCells = 8;

// The nearest whole number as the dialect's CINT forms it: halves go to the
// even neighbour (2.5 gives 2, 3.5 gives 4). Raises RuntimeFault when the
// result does not fit a 16-bit integer.
int nearest_whole(double value);

// What the count fields read from `text` besides their own refusals: the
// nearest whole number (CINT: halves to even) of a text that begins with a
// digit, when it is 1 to 10 (a count of 0 gives no table); nothing otherwise.
// Raises RuntimeFault when the number does not fit a 16-bit integer.
std::optional<int> read_time_constant_count(Cp437Text text);

}  // namespace voltrix
