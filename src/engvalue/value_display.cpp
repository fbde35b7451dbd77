// The picture operations, DISPVSRC and DISPOHMS.
#include "engvalue/value_display.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "console/numbers.h"
#include "engvalue/ohms_digits.h"
#include "engvalue/room_text.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

// Where the base unit stands on every picture ladder: nano, micro, milli first.
constexpr std::size_t kBase = 3;

// The nano, micro and milli rungs of a unit, then its base rung and the larger ones.
Ladder picture_ladder(Cp437Text unit, Rung base, std::vector<Rung> larger) {
  Ladder ladder{{{1e-9, 3, 2, "n" + unit}, {1e-6, 3, 2, "µ"_cp + unit}, {1e-3, 3, 2, "m" + unit}, std::move(base)},
                kBase,
                kPictureRoom};
  for (Rung& rung : larger) ladder.rungs.push_back(std::move(rung));
  return ladder;
}

const Ladder& amp_ladder() {
  static const Ladder ladder = picture_ladder("A", {1, 3, 3, "A"_cp}, {{1e3, 3, 2, "kA"_cp}});
  return ladder;
}
const Ladder& volt_ladder() {
  static const Ladder ladder = picture_ladder("V", {1, 4, 2, "V"_cp}, {{1e3, 3, 2, "kV"_cp}});
  return ladder;
}
const Ladder& watt_ladder() {
  static const Ladder ladder = picture_ladder("W", {1, 3, 3, "W"_cp}, {{1e3, 3, 2, "kW"_cp}, {1e6, 3, 2, "MW"_cp}});
  return ladder;
}

// The rung a value starts on: by its size, strictly below the nano, micro and
// milli limits in that order, else the base unit.
std::size_t band(double value) {
  const double size = std::fabs(guarded(value));
  if (size < kNanoLimit) return 0;
  if (size < kMicroLimit) return 1;
  if (size < kMilliLimit) return 2;
  return kBase;
}

// Prints a room text at (row, column) in the colours and ends the line.
void show(int row, int column, Colour foreground, Colour background, Cp437Text text) {
  set_colour(foreground, background);
  locate(row, column);
  print(text);
  print_line();
}

// Places the number `text` so that its point falls in `point_column`, or as
// near after it as the sign allows; "" when it does not fit in `width`.
std::string point_aligned(const std::string& text, int point_column, int width) {
  const std::size_t point = text.find('.');
  const int size = static_cast<int>(text.size());
  const int pad =
      point == std::string::npos ? width - size : std::max(0, point_column - 1 - static_cast<int>(point));
  if (pad < 0 || pad + size > width) return "";
  return std::string(static_cast<std::size_t>(pad), ' ') + text;
}

// The truncated number in `width` cells with its point at `point_column` and
// up to `decimals` decimals; decimals give way to a sign that finds no cell.
std::string fitted(const OhmsDigits& digits, int point_column, int decimals, int width) {
  for (int d = decimals;; --d) {
    std::string text = point_aligned(fixed_form(digits, d), point_column, width);
    if (!text.empty() || d == 0) return text;
  }
}

// A resistance in the form of its size (the rules in the header), without
// the blanks that fill the room behind it.
Cp437String ohms_form(const OhmsDigits& digits) {
  const std::size_t whole = digits.whole.size();
  if (whole <= 3) {
    const int decimals = digits.fraction.empty() ? 3 : std::min(3, static_cast<int>(digits.fraction.size()));
    const std::string ohms = fitted(digits, 5, decimals, 8);
    if (!reads_zero(ohms) || digits.fraction.empty()) return utf8_to_cp437(ohms) + "Ω"_cp;
    const std::string milliohms = fitted(in_unit(digits, -3), 4, 3, 7);
    if (!reads_zero(milliohms)) return utf8_to_cp437(milliohms) + "mΩ"_cp;
  } else if (whole <= 6) {
    return utf8_to_cp437(fitted(in_unit(digits, 3), 4, 3, 7)) + "kΩ"_cp;
  } else if (whole <= 12) {
    const bool mega = whole <= 9;
    const OhmsDigits scaled = in_unit(digits, mega ? 6 : 9);
    const std::string number = scaled.whole.size() == 1 ? fitted(scaled, 4, 3, 7) : fitted(scaled, 5, 2, 7);
    return utf8_to_cp437(number) + (mega ? "MΩ"_cp : "GΩ"_cp);
  }
  return right_aligned(utf8_to_cp437(exponent_within(digits, 8)), 8) + "Ω"_cp;
}

}  // namespace

Cp437String amps_text(double value) { return ladder_text(value, amp_ladder(), band(value)); }

Cp437String volts_text(double value) { return ladder_text(value, volt_ladder(), band(value)); }

Cp437String watts_text(double value) {
  const std::size_t first = band(value) == kBase && std::fabs(guarded(value)) >= 999.0 ? kBase + 1 : band(value);
  return ladder_text(value, watt_ladder(), first);
}

Cp437String source_volts_text(double value) {
  if (shown_as_unknown(value)) return unknown_text(kSourceRoom, 4);
  const double size = std::fabs(guarded(value));
  if (size < kMilliLimit) return left_aligned(volts_text(value), kSourceRoom);
  const double v = value;
  const Rung& volts = volt_ladder().rungs[kBase];
  // Exactly 10 and exactly 100 keep the four-digit picture.
  if (size == 10.0 || size == 100.0) {
    return left_aligned(right_aligned(utf8_to_cp437(*rounded_in(v, volts)), volts.field()) + volts.unit, kSourceRoom);
  }
  // The rest is written from the first cell, the sign included, in 8 cells.
  if (const auto number = rounded_in(v, volts, kSourceRoom - 1)) {
    return left_aligned(utf8_to_cp437(*number + "V"), kSourceRoom);
  }
  const Rung& kilovolts = volt_ladder().rungs[kBase + 1];
  if (const auto number = rounded_in(v, kilovolts, kSourceRoom - 2)) {
    return left_aligned(utf8_to_cp437(*number) + kilovolts.unit, kSourceRoom);
  }
  return left_aligned(utf8_to_cp437(rounded_exponent(v, kSourceRoom - 1) + "V"), kSourceRoom);
}

Cp437String ohms_text(double value) {
  const auto digits = ohms_digits(value);
  if (!digits) return unknown_text(kOhmsRoom, 8);
  return left_aligned(ohms_form(*digits), kOhmsRoom);
}

void DISPAMPS(int row, int column, Colour foreground, Colour background, double value) {
  show(row, column, foreground, background, amps_text(value));
}

void DISPVOLT(int row, int column, Colour foreground, Colour background, double value) {
  show(row, column, foreground, background, volts_text(value));
}

void DISPWATT(int row, int column, Colour foreground, Colour background, double value) {
  show(row, column, foreground, background, watts_text(value));
}

void DISPVSRC(int row, int column, Colour foreground, Colour background, double value) {
  show(row, column, foreground, background, source_volts_text(value));
}

void DISPOHMS(int row, int column, Colour foreground, Colour background, double value) {
  PLACETEXT(row, column, foreground, background, ohms_text(value));
}

}  // namespace voltrix
