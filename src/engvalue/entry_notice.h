// The notice of a value taken in a meaning the user may well not have meant:
// the letters keep their meanings, but where one of them reads a value a
// thousand or a million times from what a calculator would, the field says so
// as it takes the value (on the bottom row, and on the standard error of
// `voltrix solve`).
//
// Two readings have a notice:
// - a leading point and no letter in a volt or ampere field, read in
//   micro-units (a convention for capacitors: .47 is 0.47 µF, where no notice
//   is given): ".5 is 0.5 µA here: a leading point means micro; type 0.5 for
//   0.5 A";
// - the letter m in a resistance, mega as M is: "1m is 1 MΩ here: m means
//   mega; type 0.001 for 1 mΩ".
// A notice fits the bottom row (78 cells) of a field's six: where the whole
// sentence would not, "here" is left out. Pure: it prints nothing.
#pragma once

#include "console/cp437_text.h"
#include "engvalue/entry_rules.h"
#include "engvalue/value_reading.h"

namespace voltrix {

// The cells of the bottom row a notice may fill.
inline constexpr std::size_t kNoticeCells = 78;

// The notice of `text`, accepted as `reading` in a field of `quantity`; empty
// when the value was taken as it reads.
Cp437String entry_notice(Cp437Text text, const ValueReading& reading, Quantity quantity);

}  // namespace voltrix
