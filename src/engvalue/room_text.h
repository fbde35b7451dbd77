// What every display operation builds its text from: the room a value is
// shown in, the unknown marker, and numbers rounded into the cells of a unit.
//
// A display owns a fixed room, the width of its normal form, and its text is
// always exactly that wide (code page 437, one byte a cell), so writing it
// blanks whatever an older value left there and never runs past the room. A
// value whose normal form does not fit takes the next larger unit, and past
// the last unit a short exponent form ("1.000E6", "4.9E-12"); no text ever
// carries the console's "%" overflow form. Every number is first guarded
// (console/numbers.h: rounded to 12 significant digits, so binary noise never
// decides a digit); then it is rounded half away from zero on those decimal
// digits to the decimals of its unit (0.245 is a tie and gives .25), and the
// unit is chosen after rounding, so 999.9996 mA is 1.000 A, never 1000.000 mA.
//
// The truncated resistance texts cut their digits in ohms_digits.h; the
// operations themselves are in value_display.h, resistor_label.h and
// timeconst/time_display.h. Nothing here prints.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/arith.h"
#include "console/cp437_text.h"

namespace voltrix {

// True for the values a display shows as unknown: not-a-number (an unknown
// value, console/arith.h) and the infinities, which no stored value is.
bool shown_as_unknown(double value);

// `room` blanks with the marker in them, its last dash in cell `last`
// (1-based, at least 3, at most `room`).
Cp437String unknown_text(int room, int last);

// `text` behind enough blanks to fill `width` cells; a text as wide or wider
// stays as it is.
Cp437String right_aligned(Cp437Text text, int width);

// `text` followed by enough blanks to fill `width` cells; a text as wide or
// wider stays as it is.
Cp437String left_aligned(Cp437Text text, int width);

// The room of a display: `number` (ASCII, which code page 437 shares)
// right-aligned in `field` cells, then `unit`, then blanks to `room` cells,
// made in one piece.
Cp437String in_room(std::string_view number, int field, Cp437Text unit, int room = 0);

// True when the number in `text` has no digit other than 0 ("0.00", "-0.0").
bool reads_zero(std::string_view text);

// One unit of a display: a number of `size` base units (1e-9 nano, 1e3 kilo,
// 60 for minutes) with up to `whole` digits before the point and `decimals`
// after it, followed by `unit` (code page 437, its blanks included). A unit
// that the next one counts in sixties (seconds and minutes of a time) sets
// `below` 60: a number that rounds to 60 or more takes the next unit, so
// 59.9999 s is 1.000 min, never 60.000 s. Zero leaves only the digits to
// decide.
struct Rung {
  double size;
  int whole;
  int decimals;
  Cp437String unit;
  double below = 0;

  // The cells of the number: the whole digits, the point and the decimals.
  int field() const { return whole + (decimals > 0 ? 1 + decimals : 0); }
};

// `value` in the rung's unit, rounded to its decimals: the sign, the whole
// digits ("0" below one), the point and the decimals ("-0.50", "999.000"), in
// ASCII.
// Where a sign makes the text wider than the rung's field, decimals give way
// one at a time ("-550.0"). Nothing when the rounded whole part needs more
// digits than the rung has, or reaches the rung's `below`. A text that reads zero is returned as it is.
std::optional<std::string> rounded_in(double value, const Rung& rung);

// The same with a field of `cells` instead of the rung's own.
std::optional<std::string> rounded_in(double value, const Rung& rung, int cells);

// The short exponent form of a nonzero finite `value`, rounded to the most
// mantissa decimals (at most 3) that fit in `cells`: "1.000E6", "4.9E-12",
// "-5E-12". The exponent has no plus sign and no leading zero. At least 7
// cells hold every double ("-1E-308"). ASCII.
std::string rounded_exponent(double value, int cells);

// A display's units from the smallest up, the rung whose unit and field the
// exponent form uses (and where the marker ends), and the room.
struct Ladder {
  std::vector<Rung> rungs;
  std::size_t base;
  int room;
};

// The room text of `value` on `ladder`, from rung `first` up: the first rung
// whose rounded number fits, the number right-aligned in the rung's field,
// then its unit, then blanks to the room. Past the top rung, and where rung
// `first` reads zero for a value that is not zero, the exponent form in the
// base rung's field and unit. Zero (of either sign) is "0" with the decimals of
// rung `first`; unknown values show the marker ending with the base rung's
// field.
Cp437String ladder_text(double value, const Ladder& ladder, std::size_t first);

}  // namespace voltrix
