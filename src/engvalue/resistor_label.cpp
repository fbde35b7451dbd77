// FMTOHMS: the six-character resistor label.
#include "engvalue/resistor_label.h"

#include "console/cp437.h"
#include "engvalue/ohms_digits.h"
#include "engvalue/room_text.h"

namespace voltrix {
namespace {

// The number with up to `decimals` decimals in at most `width` characters (the
// sign counting only when `sign_counts`), or "" when even the whole part is
// too wide.
std::string fixed_within(const OhmsDigits& digits, int decimals, int width, bool sign_counts) {
  const int sign = digits.negative && !sign_counts ? 1 : 0;
  for (int d = decimals; d >= 0; --d) {
    std::string text = fixed_form(digits, d);
    if (static_cast<int>(text.size()) - sign <= width) return text;
  }
  return "";
}

// Ω: at most four characters besides the sign, every fraction digit that fits.
Cp437String ohms_label(const OhmsDigits& digits) {
  const std::string text = fixed_within(digits, static_cast<int>(digits.fraction.size()), 4, false);
  return in_room(text, 5, "Ω"_cp);
}

// A scaled unit: four characters, sign included; the decimals by the whole
// digits, (1, 0, 0) for kilohms, (2, 1, 0) for the others.
Cp437String scaled_label(const OhmsDigits& digits, Cp437Text prefix) {
  const std::size_t whole = digits.whole.size();
  const int decimals = prefix == "k" ? (whole <= 2 ? 1 : 0) : (whole <= 1 ? 2 : whole == 2 ? 1 : 0);
  Cp437String label = in_room(fixed_within(digits, decimals, 4, true), 4, prefix);
  label += "Ω"_cp;
  return label;
}

// The exponent of the ohms in five cells and "Ω"; where it needs six, without
// the unit; where even that is too wide (a negative value below 10^-99 Ω), the
// room of "#", the sign of a number too wide for its place.
Cp437String exponent_label(const OhmsDigits& digits) {
  const Cp437String text = utf8_to_cp437(exponent_within(digits, 5));
  if (text.size() <= 5) return right_aligned(text, 5) + "Ω"_cp;
  return text.size() <= kLabelRoom ? text : Cp437String::repeated('#', kLabelRoom);
}

Cp437String label(const OhmsDigits& digits) {
  const std::size_t whole = digits.whole.size();
  if (whole <= 3) {
    Cp437String ohms = ohms_label(digits);
    if (!reads_zero(ohms.view()) || digits.fraction.empty()) return ohms;
    Cp437String milliohms = scaled_label(in_unit(digits, -3), "m");
    if (!reads_zero(milliohms.view())) return milliohms;
    return exponent_label(digits);
  }
  if (whole <= 6) return scaled_label(in_unit(digits, 3), "k");
  if (whole <= 9) return scaled_label(in_unit(digits, 6), "M");
  if (whole <= 12) return scaled_label(in_unit(digits, 9), "G");
  return exponent_label(digits);
}

}  // namespace

Cp437String FMTOHMS(double value) {
  const auto digits = ohms_digits(value);
  if (!digits) return unknown_text(kLabelRoom, 5);
  return label(*digits);
}

}  // namespace voltrix
