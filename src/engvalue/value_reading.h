// The reading of a typed engineering value: the text of a value field (or of a
// command line) to a double in base units, or the reason it
// is refused. GETVALUE and GETOHMS (value_entry.h) are loops over it.
//
// Pure: it touches no screen, key, tone or error trap, and never faults.
//
// What is read (code page 437 text; a blank is ' '):
// - Blanks before and after the value are skipped; nothing else may stand
//   around it. Blanks inside the number are refused ("1 2").
// - An optional sign (+ or -), then one of
//   - a number with an optional prefix letter after it, blanks allowed in
//     between: 47n, 4.7 k, 1e3m, 5. (a number is digits with an optional point,
//     or a point and digits, then an optional exponent: E or D in either case,
//     an optional sign and digits);
//   - digits, a prefix letter standing for the decimal point, digits (the
//     notation printed on parts): 4k7, 2R2, 4u7;
//   - for ohms only, R and digits: R47 is 0.47 ohms.
// - The field's unit may follow the value, right after its letter or in the
//   letter's place (12V, 500mV, 2.2uF, 4k7Ω, 100ohm), in either case: V for
//   volts, A amperes, F farads, H henries, W watts (a power, typed on the
//   command line only), Ω (code page 437's, as both ohm characters arrive)
//   or ohm for ohms. Another field's unit is refused
//   (12A for volts, 4.7kV for ohms); so is a unit after a letter the field
//   does not know (1.5kV). A field of no unit (a count) knows none: its
//   letters are read as before.
// - Anything else is refused: an empty text, a lone sign or point, a letter
//   the field does not know (5k for farads, 1.5u for ohms, x5, µ5, 5q), two
//   letters, an exponent without digits (1e), 4k7 with a point or exponent.
//   The refusal tells an empty text, a wrong unit and an unknown letter from
//   the rest.
// - The sign never changes how the rest is read: -5m is -0.005.
//
// Prefix letters, either case:
// - EntryKind::Value: p 10^-12, n 10^-9, u or µ 10^-6 (code page 437's µ, as
//   both micro characters of the keyboard arrive), m or M 10^-3. A number that
//   begins with a point and has no letter is in micro-units: .47 is 0.47e-6,
//   -.47 is -0.47e-6. A letter typed after it counts instead: .47u is 0.47e-6,
//   .5m is 0.5e-3, .5 in a capacitance field is 0.5 µF.
// - EntryKind::Ohms: k 10^3, M or m 10^6, R 1 (4R7, 47R, R47). The value must
//   be above zero: every zero (0, 00, 0.0, -0) and every negative is refused.
//
// The value is the double nearest the decimal as typed, its letter applied as
// a power of ten to the decimal itself (console/numbers.h, decimal_read): 4k7
// is 4700, 2m the double nearest 0.002, with no rounding before that one. A
// value beyond a double is refused: one that overflows it (1e309), and one
// with a non-zero digit below its normal numbers (1e-310).
#pragma once

#include <string>

#include "console/cp437_text.h"
#include "console/numbers.h"

namespace voltrix {

// Which field a text is typed into.
enum class EntryKind {
  Value,  // GETVALUE: volts, amperes, farads, henries, counts
  Ohms,   // GETOHMS: resistances
};

// The unit of a field, which may be typed after its value.
enum class FieldUnit { None, Volts, Amperes, Farads, Henries, Ohms, Watts };

// Why a text is refused.
enum class Refusal {
  None,           // accepted
  Empty,          // nothing but blanks
  UnknownLetter,  // a number with a letter the field does not know (5k for farads, 4u7 for ohms)
  WrongUnit,      // a number with the unit of another field (12A for volts)
  NotAValue,      // any other text that is not a number with at most one letter the field knows
  BeyondRange,    // overflows a double, or a non-zero number falls below its normal numbers
  NotAboveZero,  // a resistance of zero or below
};

// The outcome of reading one text.
struct ValueReading {
  Refusal refusal = Refusal::NotAValue;
  double value = 0.0;  // in base units; 0 when refused

  // What the text said, for an accepted one: the decimal it writes, exactly
  // (its letter applied, so 4k7 is 0.47 × 10^4), the number without its letter
  // or unit ("4.7" for 4k7, "-.5" for -.5V), the prefix letter as typed ('\0'
  // for none, 'R' for R47) and whether the number began with its point.
  DecimalDigits exact;
  std::string number;
  char letter = '\0';
  bool leading_point = false;

  bool accepted() const { return refusal == Refusal::None; }
};

// Reads `text` as a value of the given kind in a field of `unit` (rules
// above). Never throws.
ValueReading read_value(Cp437Text text, EntryKind kind, FieldUnit unit = FieldUnit::None);

}  // namespace voltrix
