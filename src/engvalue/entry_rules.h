// What a value field takes, and the one-line reason it gives for what it
// refuses: the same words on the screen (the bottom row) and on the command
// line of `voltrix solve`.
//
// A rule names the quantity of a field, its upper limit and whether it must
// be above zero; check_entry reads a text by it (read_value, value_reading.h,
// with the quantity's unit), holds the decimal typed to the limit exactly (so
// 600.00000000000001 is above 600), says why a text is refused, and gives the
// notice of a value taken in a meaning the user may not have meant
// (entry_notice.h). Pure: it prints nothing and raises nothing.
//
// The reasons (N the field's width, L its limit):
//   (a full field is LINEEDIT's: "This field holds N characters")
//   empty             "Type a value, then Enter"
//   unknown letter    "A capacitance takes p, n, u (µ) or m" (voltage, current,
//                     inductance, power, time alike), "A resistance takes k, M or R"
//   another unit      "This field is in volts" (amperes, ohms, farads,
//                     henries, watts alike)
//   not a value       "Type a number and at most one letter"
//   above the limit   "The voltage must be at most L V", "The current must be
//                     at most L A"
//   not above zero    "The current must be above zero" (resistance,
//                     capacitance, inductance alike)
//   a count           "The number of resistors is 2 to 5", "The number of time
//                     constants is a whole number from 1 to 10"
//   beyond a double   "The number is beyond the range of the arithmetic"
#pragma once

#include <limits>

#include "console/cp437_text.h"
#include "engvalue/value_reading.h"

namespace voltrix {

// The quantity a field holds.
// Power is typed on the command line only (voltrix solve ohms --watts), and
// as an answer to a practice problem; so is a time, whose unit (s, min, h)
// the answer's reading takes off before the rule reads the rest
// (practice/marking.h).
enum class Quantity { Voltage, Current, Resistance, Capacitance, Inductance, Power, Time, ResistorCount };

struct EntryRule {
  Quantity quantity = Quantity::Voltage;
  double at_most = std::numeric_limits<double>::infinity();  // the limit, itself accepted
  bool above_zero = false;                                 // zero and negatives refused
  double at_least = -std::numeric_limits<double>::infinity();  // a count's least, itself accepted
};

// Why a text is refused by a rule, beyond what read_value refuses.
enum class RuleRefusal { None, Reading, AboveLimit, NotAboveZero, OutOfRange };

// The outcome of checking one text.
struct CheckedEntry {
  Refusal reading = Refusal::None;  // read_value's verdict
  RuleRefusal rule = RuleRefusal::None;
  double value = 0.0;               // in base units; 0 when refused
  Cp437String reason;               // empty when accepted
  Cp437String notice;               // what an accepted text was taken as; mostly empty
  int significant_digits = 0;       // of the decimal typed, from its first to its last digit other than 0

  bool accepted() const { return reading == Refusal::None && rule == RuleRefusal::None; }
};

// The kind of reading a quantity's field does: GETOHMS for resistances,
// GETVALUE for the rest.
EntryKind entry_kind(Quantity quantity);

// The unit a quantity's field takes after its value; none for a count.
FieldUnit field_unit(Quantity quantity);

// Reads `text` by `rule`. Never throws.
CheckedEntry check_entry(Cp437Text text, const EntryRule& rule);

// The reason of a refused count of time constants.
Cp437String time_constant_count_reason();

}  // namespace voltrix
